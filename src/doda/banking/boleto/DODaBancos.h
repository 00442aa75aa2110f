#pragma once
// The bank layouts the bank selection creates. Each constructor sets its bank's constants; the
// bank-specific operations come with each bank's own unit.
#include "DODaBancoClass.h"

namespace doda {

class TDODaBancoBradesco : public TDODaBancoClass {
public:
    explicit TDODaBancoBradesco(TDODaBanco* AOwner);
};

class TDODaBancoBrasil : public TDODaBancoClass {
public:
    explicit TDODaBancoBrasil(TDODaBanco* AOwner);
};

class TDODaBancoAmazonia : public TDODaBancoClass {
public:
    explicit TDODaBancoAmazonia(TDODaBanco* AOwner);
};

class TDODaBancoBanestes : public TDODaBancoClass {
public:
    explicit TDODaBancoBanestes(TDODaBanco* AOwner);
};

class TDODaBancoItau : public TDODaBancoClass {
public:
    explicit TDODaBancoItau(TDODaBanco* AOwner);
};

class TDODaBancoSicredi : public TDODaBancoClass {
public:
    explicit TDODaBancoSicredi(TDODaBanco* AOwner);
};

class TDODaBancoMercantil : public TDODaBancoClass {
public:
    explicit TDODaBancoMercantil(TDODaBanco* AOwner);
};

class TDODaCaixaEconomica : public TDODaBancoClass {
public:
    explicit TDODaCaixaEconomica(TDODaBanco* AOwner);
};

class TDODaBanrisul : public TDODaBancoClass {
public:
    explicit TDODaBanrisul(TDODaBanco* AOwner);
};

class TDODaBancoSantander : public TDODaBancoClass {
public:
    explicit TDODaBancoSantander(TDODaBanco* AOwner);
};

class TDODaBancoSicoob : public TDODaBancoClass {
public:
    explicit TDODaBancoSicoob(TDODaBanco* AOwner);
};

class TDODaCaixaEconomicaSICOB : public TDODaBancoClass {
public:
    explicit TDODaCaixaEconomicaSICOB(TDODaBanco* AOwner);
};

class TDODaBancoHSBC : public TDODaBancoClass {
public:
    explicit TDODaBancoHSBC(TDODaBanco* AOwner);
};

class TDODaBancoNordeste : public TDODaBancoClass {
public:
    explicit TDODaBancoNordeste(TDODaBanco* AOwner);
};

class TDODaBancoBRB : public TDODaBancoClass {
public:
    explicit TDODaBancoBRB(TDODaBanco* AOwner);
};

class TDODaBancoBic : public TDODaBancoClass {
public:
    explicit TDODaBancoBic(TDODaBanco* AOwner);
};

class TDODaBancoBradescoSICOOB : public TDODaBancoClass {
public:
    explicit TDODaBancoBradescoSICOOB(TDODaBanco* AOwner);
};

class TDODaBancoSafra : public TDODaBancoClass {
public:
    explicit TDODaBancoSafra(TDODaBanco* AOwner);
};

class TDODaBancoSafraBradesco : public TDODaBancoClass {
public:
    explicit TDODaBancoSafraBradesco(TDODaBanco* AOwner);
};

class TDODaBancoAilos : public TDODaBancoClass {
public:
    explicit TDODaBancoAilos(TDODaBanco* AOwner);
};

class TDODaBancoBrasilSICOOB : public TDODaBancoClass {
public:
    explicit TDODaBancoBrasilSICOOB(TDODaBanco* AOwner);
};

class TDODaBancoUniprime : public TDODaBancoClass {
public:
    explicit TDODaBancoUniprime(TDODaBanco* AOwner);
};

class TDODaBancoUnicredRS : public TDODaBancoClass {
public:
    explicit TDODaBancoUnicredRS(TDODaBanco* AOwner);
};

class TDODaBancoBanese : public TDODaBancoClass {
public:
    explicit TDODaBancoBanese(TDODaBanco* AOwner);
};

class TDODaBancoCredisis : public TDODaBancoClass {
public:
    explicit TDODaBancoCredisis(TDODaBanco* AOwner);
};

class TDODaBancoUnicredES : public TDODaBancoUnicredRS {
public:
    explicit TDODaBancoUnicredES(TDODaBanco* AOwner);
};

class TDODaBancoCresolSCRS : public TDODaBancoClass {
public:
    explicit TDODaBancoCresolSCRS(TDODaBanco* AOwner);
};

class TDODaBancoCitiBank : public TDODaBancoClass {
public:
    explicit TDODaBancoCitiBank(TDODaBanco* AOwner);
};

class TDODaBancoABCBrasil : public TDODaBancoClass {
public:
    explicit TDODaBancoABCBrasil(TDODaBanco* AOwner);
};

class TDODaBancoDaycoval : public TDODaBancoClass {
public:
    explicit TDODaBancoDaycoval(TDODaBanco* AOwner);
};

class TDODaBancoSisprime : public TDODaBancoClass {
public:
    explicit TDODaBancoSisprime(TDODaBanco* AOwner);
};

class TDODaBancoPine : public TDODaBancoClass {
public:
    explicit TDODaBancoPine(TDODaBanco* AOwner);
};

class TDODaBancoPineBradesco : public TDODaBancoPine {
public:
    explicit TDODaBancoPineBradesco(TDODaBanco* AOwner);
};

class TDODaBancoUnicredSC : public TDODaBancoUnicredRS {
public:
    explicit TDODaBancoUnicredSC(TDODaBanco* AOwner);
};

class TDODaBancoAlfa : public TDODaBancoClass {
public:
    explicit TDODaBancoAlfa(TDODaBanco* AOwner);
};

class TDODaBancoCresol : public TDODaBancoCresolSCRS {
public:
    explicit TDODaBancoCresol(TDODaBanco* AOwner);
};

class TDODaBancoBradescoMoneyPlus : public TDODaBancoClass {
public:
    explicit TDODaBancoBradescoMoneyPlus(TDODaBanco* AOwner);
};

// Starts with the settings of its parent layout; bank operations of its own come later.
class TDODaBancoAthenaBradesco : public TDODaBancoBradesco {
public:
    using TDODaBancoBradesco::TDODaBancoBradesco;
};

// Starts with the settings of its parent layout; bank operations of its own come later.
class TDODaBancoMultiplicaBradesco : public TDODaBancoBradesco {
public:
    using TDODaBancoBradesco::TDODaBancoBradesco;
};

// Starts with the settings of its parent layout; bank operations of its own come later.
class TDODaBancoPetraBradesco : public TDODaBancoBradesco {
public:
    using TDODaBancoBradesco::TDODaBancoBradesco;
};

class TDODaBancoC6 : public TDODaBancoClass {
public:
    explicit TDODaBancoC6(TDODaBanco* AOwner);
};

class TDODaBancoRendimento : public TDODaBancoClass {
public:
    explicit TDODaBancoRendimento(TDODaBanco* AOwner);
};

class TDODaBancoInter : public TDODaBancoClass {
public:
    explicit TDODaBancoInter(TDODaBanco* AOwner);
};

class TDODaBancoSofisaSantander : public TDODaBancoClass {
public:
    explicit TDODaBancoSofisaSantander(TDODaBanco* AOwner);
};

class TDODaBancoBS2 : public TDODaBancoClass {
public:
    explicit TDODaBancoBS2(TDODaBanco* AOwner);
};

class TDODaBancoPenseBank : public TDODaBancoBrasil {
public:
    explicit TDODaBancoPenseBank(TDODaBanco* AOwner);
};

class TDODaBancoBTGPactual : public TDODaBancoClass {
public:
    explicit TDODaBancoBTGPactual(TDODaBanco* AOwner);
};

class TDODaBancoOriginal : public TDODaBancoClass {
public:
    explicit TDODaBancoOriginal(TDODaBanco* AOwner);
};

class TDODaBancoVotorantim : public TDODaBancoClass {
public:
    explicit TDODaBancoVotorantim(TDODaBanco* AOwner);
};

class TDODaBancoPefisa : public TDODaBancoClass {
public:
    explicit TDODaBancoPefisa(TDODaBanco* AOwner);
};

class TDODaBancoFibra : public TDODaBancoClass {
public:
    explicit TDODaBancoFibra(TDODaBanco* AOwner);
};

class TDODaBancoSofisaItau : public TDODaBancoItau {
public:
    explicit TDODaBancoSofisaItau(TDODaBanco* AOwner);
};

class TDODaBancoIndustrialBrasil : public TDODaBancoClass {
public:
    explicit TDODaBancoIndustrialBrasil(TDODaBanco* AOwner);
};

class TDODaBancoQITechSCD : public TDODaBancoBradesco {
public:
    explicit TDODaBancoQITechSCD(TDODaBanco* AOwner);
};

class TDODaBancoUY3 : public TDODaBancoBradesco {
public:
    explicit TDODaBancoUY3(TDODaBanco* AOwner);
};

class TDODaBancoBocomBBM : public TDODaBancoBradesco {
public:
    explicit TDODaBancoBocomBBM(TDODaBanco* AOwner);
};

class TDODaBancoCora : public TDODaBancoClass {
public:
    explicit TDODaBancoCora(TDODaBanco* AOwner);
};

class TDODaBancoSulcredi : public TDODaBancoClass {
public:
    explicit TDODaBancoSulcredi(TDODaBanco* AOwner);
};

class TDODaBancoCredisan : public TDODaBancoClass {
public:
    explicit TDODaBancoCredisan(TDODaBanco* AOwner);
};

class TDODaBancoSofisa : public TDODaBancoClass {
public:
    explicit TDODaBancoSofisa(TDODaBanco* AOwner);
};

class TDODaBancoVortx : public TDODaBancoClass {
public:
    explicit TDODaBancoVortx(TDODaBanco* AOwner);
};

class TDODaBancoAsaas : public TDODaBancoClass {
public:
    explicit TDODaBancoAsaas(TDODaBanco* AOwner);
};

} // namespace doda
