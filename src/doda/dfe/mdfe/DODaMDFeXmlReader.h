#pragma once
// TMDFeXmlReader: reads the XML text of one MDF-e (root MDFe, or the processed forms mdfeProc,
// MDFeProc and procMDFe with their protocol) into a TMDFe. Elements are found by exact name among
// the direct children of their group; an absent group keeps what the model held, a present one
// empties its lists first. A malformed text or an unknown code of a shared enumeration raises;
// MDF-e codes outside their table give the table's first value.
#include "doda/dfe/base/DODaXmlReader.h"
#include "doda/dfe/mdfe/DODaMDFeClasses.h"

namespace doda::mdfe {

class TMDFeXmlReader : public TDODaXmlReader {
public:
    explicit TMDFeXmlReader(mdfe::TMDFe* mdfe) : MDFe(mdfe) {}

    mdfe::TMDFe* MDFe;

    bool LerXml() override;

private:
    QString Texto(const TDODaXmlNode* pai, const char* nome);
    int Inteiro(const TDODaXmlNode* pai, const char* nome);
    double Decimal(const TDODaXmlNode* pai, const char* nome);
    platform::Currency Valor(const TDODaXmlNode* pai, const char* nome);
    QDateTime DataHora(const TDODaXmlNode* pai, const char* nome);
    static const TDODaXmlNode* Filho(const TDODaXmlNode* pai, const char* nome);
    static std::vector<TDODaXmlNode*> Filhos(const TDODaXmlNode* pai, const char* nome);

    void LerProtocolo(const TDODaXmlNode* infProt);
    void LerIde(const TDODaXmlNode* no);
    void LerEmit(const TDODaXmlNode* no);
    void LerRodo(const TDODaXmlNode* no);
    void LerInfANTT(const TDODaXmlNode* no);
    void LerVeiculo(const TDODaXmlNode* no);
    void LerProp(const TDODaXmlNode* no, mdfe::Tprop& prop);
    void LerAereo(const TDODaXmlNode* no);
    void LerAquav(const TDODaXmlNode* no);
    void LerFerrov(const TDODaXmlNode* no);
    void LerInfDoc(const TDODaXmlNode* no);
    void LerUnidades(const TDODaXmlNode* no, mdfe::TinfUnidTranspCTeCollection& lista);
    void LerPeri(const TDODaXmlNode* no, mdfe::TPeriCTeCollection& lista);
    void LerLacres(const TDODaXmlNode* no, const char* nome, mdfe::TlacresCollection& lista);
    void LerSeg(const TDODaXmlNode* infMDFe);
    void LerProdPred(const TDODaXmlNode* no);
    void LerTot(const TDODaXmlNode* no);
};

} // namespace doda::mdfe

namespace doda {
using mdfe::TMDFeXmlReader;
} // namespace doda
