#pragma once
// Documents of the due charge ("/cobv"): a charge with a due date, grace days and an amount
// with fine, interest, rebate and discounts. The value parts are also the bases of provider
// documents.
#include "doda/banking/pix/DODaPIXSchemasCob.h"

#include <cstdint>

namespace doda {

class TDODaPIXCalendarioCobVBase : public TDODaPIXSchema {
    DODA_PIX_SCHEMA(TDODaPIXCalendarioCobVBase)
    explicit TDODaPIXCalendarioCobVBase(const QString& objectName) : TDODaPIXSchema(objectName) {}
    const QDateTime& criacao() const { return Fcriacao; }
    // Keeps midnight of the value's day.
    void Setcriacao(const QDateTime& value);
    int criacaoBias = 0;
    const QDate& dataDeVencimento() const { return FdataDeVencimento; }
    void SetdataDeVencimento(const QDate& value) { FdataDeVencimento = value; }
    int validadeAposVencimento = 0; // days
    DODA_PIX_CAMPOS_OVERRIDES
    QDateTime Fcriacao;
    QDate FdataDeVencimento;
};

class TDODaPIXCalendarioCobVSolicitada : public TDODaPIXCalendarioCobVBase {
    DODA_PIX_SCHEMA(TDODaPIXCalendarioCobVSolicitada)
    using TDODaPIXCalendarioCobVBase::TDODaPIXCalendarioCobVBase;
};

class TDODaPIXCalendarioCobVGerada : public TDODaPIXCalendarioCobVSolicitada {
    DODA_PIX_SCHEMA(TDODaPIXCalendarioCobVGerada)
    using TDODaPIXCalendarioCobVSolicitada::TDODaPIXCalendarioCobVSolicitada;
};

// "abatimento" and "multa".
class TDODaPIXModalidadeValor : public TDODaPIXSchema {
    DODA_PIX_SCHEMA(TDODaPIXModalidadeValor)
    explicit TDODaPIXModalidadeValor(const QString& objectName) : TDODaPIXSchema(objectName) {}
    std::uint8_t modalidade = 0;
    platform::Currency valorPerc;
    void Clear() override;
    bool IsEmpty() const override { return modalidade == 0 && valorPerc == platform::Currency(); }
    DODA_PIX_CAMPOS
};

// "juros": the same behaviour as TDODaPIXModalidadeValor.
class TDODaPIXJuros : public TDODaPIXModalidadeValor {
    DODA_PIX_SCHEMA(TDODaPIXJuros)
    using TDODaPIXModalidadeValor::TDODaPIXModalidadeValor;
};

// A provider's form of an amount rule (Base: TDODaPIXModalidadeValor or a descendant): the
// modality and the value (a JSON number) under the member names Names::Modalidade and
// Names::Valor; nothing when the modality is 0.
template <class Base, class Names>
class TDODaPIXModalidadeNumeroOf : public Base {
public:
    explicit TDODaPIXModalidadeNumeroOf(const QString& objectName) : Base(objectName) {}

    // A modality outside 0..255 raises (never wraps).
    template <class V>
    void Campos(V& v)
    {
        v.Campo(Names::Modalidade, this->modalidade, pixjson::FInteiro{}, pixjson::Se(this->modalidade != 0));
        v.Campo(Names::Valor, this->valorPerc, pixjson::FNumero{}, pixjson::Se(this->modalidade != 0));
    }
    DODA_PIX_CAMPOS_JSON_INLINE(TDODaPIXModalidadeNumeroOf)
};

class TDODaPIXDescontoDataFixa : public TDODaPIXSchema {
    DODA_PIX_SCHEMA_ITEM(TDODaPIXDescontoDataFixa)
    explicit TDODaPIXDescontoDataFixa(const QString& objectName) : TDODaPIXSchema(objectName) {}
    const QDate& data() const { return Fdata; }
    void Setdata(const QDate& value) { Fdata = value; }
    platform::Currency valorPerc;
    void Clear() override;
    // Empty when the date or the amount is not set.
    bool IsEmpty() const override { return !Fdata.isValid() || valorPerc == platform::Currency(); }
    DODA_PIX_CAMPOS

private:
    QDate Fdata;
};

// At most 3 items ("Limite de descontoDataFixa atingido (3)").
class TDODaPIXDescontosDataFixa : public TDODaPIXSchemaArrayOf<TDODaPIXDescontoDataFixa> {
public:
    explicit TDODaPIXDescontosDataFixa(const QString& arrayName = QStringLiteral("descontoDataFixa"))
        : TDODaPIXSchemaArrayOf(arrayName) {}
    QString ClassName() const override { return QStringLiteral("TDODaPIXDescontosDataFixa"); }

protected:
    TDODaPIXDescontoDataFixa& Add(std::unique_ptr<TDODaPIXDescontoDataFixa> item) override;
};

// Modality 1 or 2: discounts on fixed dates (the list); 3 and above: one value in valorPerc.
class TDODaPIXDesconto : public TDODaPIXSchema {
    DODA_PIX_SCHEMA(TDODaPIXDesconto)
    // listName: the JSON name of the dated discounts (provider documents use their own).
    explicit TDODaPIXDesconto(const QString& objectName, const QString& listName = QStringLiteral("descontoDataFixa"))
        : TDODaPIXSchema(objectName), descontosDataFixa(listName) {}
    std::uint8_t modalidade = 0;
    platform::Currency valorPerc;
    TDODaPIXDescontosDataFixa descontosDataFixa;
    DODA_PIX_SCHEMA_OVERRIDES
    // The JSON form under the given member names: the modality, then the value (modality 3 and
    // above; valueAsNumber: a JSON number) or the dated discounts (1 and 2); nothing for 0.
    void WriteDesconto(TDODaJSONObject& j, const char* modalityName, const char* valueName, bool valueAsNumber) const;
    void ReadDesconto(TDODaJSONObject& j, const char* modalityName, const char* valueName);
};

class TDODaPIXCobVValor : public TDODaPIXSchema {
    DODA_PIX_SCHEMA(TDODaPIXCobVValor)
    explicit TDODaPIXCobVValor(const QString& objectName) : TDODaPIXSchema(objectName) {}
    TDODaPIXModalidadeValor abatimento{QStringLiteral("abatimento")};
    TDODaPIXDesconto desconto{QStringLiteral("desconto")};
    TDODaPIXJuros juros{QStringLiteral("juros")};
    TDODaPIXModalidadeValor multa{QStringLiteral("multa")};
    platform::Currency original;
    DODA_PIX_CAMPOS_OVERRIDES
};

class TDODaPIXCobVSolicitada
    : public TDODaPIXCobPartsOf<TDODaPIXCobBaseCopiaCola, TDODaPIXCalendarioCobVSolicitada, TDODaPIXDadosDevedor,
                                TDODaPIXLocationCobSolicitada, TDODaPIXCobVValor, false> {
    DODA_PIX_SCHEMA(TDODaPIXCobVSolicitada)
    explicit TDODaPIXCobVSolicitada(const QString& objectName = {}) : TDODaPIXCobPartsOf(objectName) {}
    void LoadFromIni(const QString& iniOrFileName) override;

protected:
    void LoadSection(const platform::TCustomIniFile& ini, const QString& section) override;
    // fullDebtor: also e-mail, street, city, state and CEP of the debtor.
    void LoadDueSection(const platform::TCustomIniFile& ini, const QString& section, bool fullDebtor);
};

class TDODaPIXCobVRevisada : public TDODaPIXCobRevisadaOf<TDODaPIXCobVSolicitada> {
    DODA_PIX_SCHEMA(TDODaPIXCobVRevisada)
    explicit TDODaPIXCobVRevisada(const QString& objectName = {}) : TDODaPIXCobRevisadaOf(objectName) {}
    void LoadFromIni(const QString& iniOrFileName) override;

protected:
    // The revision reads the debtor's documents and name only.
    void LoadSection(const platform::TCustomIniFile& ini, const QString& section) override;
};

class TDODaPIXCobVGerada : public TDODaPIXCobBaseCopiaCola {
    DODA_PIX_SCHEMA(TDODaPIXCobVGerada)
    explicit TDODaPIXCobVGerada(const QString& objectName = {}) : TDODaPIXCobBaseCopiaCola(objectName) {}
    TDODaPIXCalendarioCobVGerada calendario{QStringLiteral("calendario")};
    TDODaPIXDadosDevedor devedor{QStringLiteral("devedor")};
    TDODaPIXLocationCompleta loc{QStringLiteral("loc")};
    TDODaPIXDadosRecebedor recebedor{QStringLiteral("recebedor")};
    int revisao = 0;
    TDODaPIXChargeStatus status = TDODaPIXChargeStatus::csNone;
    QString txid;
    TDODaPIXCobVValor valor{QStringLiteral("valor")};
    DODA_PIX_CAMPOS_OVERRIDES
};

class TDODaPIXCobVCompleta : public TDODaPIXCobCompletaOf<TDODaPIXCobVGerada> {
    DODA_PIX_SCHEMA_ITEM(TDODaPIXCobVCompleta)
    explicit TDODaPIXCobVCompleta(const QString& objectName = {}) : TDODaPIXCobCompletaOf(objectName) {}
};

class TDODaPIXCobVCompletaArray : public TDODaPIXSchemaArrayOf<TDODaPIXCobVCompleta> {
public:
    explicit TDODaPIXCobVCompletaArray(const QString& arrayName) : TDODaPIXSchemaArrayOf(arrayName) {}
    QString ClassName() const override { return QStringLiteral("TDODaPIXCobVCompletaArray"); }
};

} // namespace doda
