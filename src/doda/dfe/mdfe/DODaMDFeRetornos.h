#pragma once
// The readers of the authority's MDF-e answers: TRetEventoMDFe (an event answer, a processed event
// or a bare event request) and TRetConsSitMDFe (the situation answer with the protocol and every
// processed event). Both take the whole text in XmlRetorno and report success as a Boolean; they
// never raise.
#include "doda/dfe/base/DODaDFeComumProc.h"
#include "doda/dfe/mdfe/DODaMDFeEventoClass.h"

namespace doda {
class TDODaXmlNode;
}

namespace doda::mdfe {

class TRetInfeventoCollectionItem {
public:
    TOwned<TRetInfEvento> RetInfEvento = std::make_unique<TRetInfEvento>();
};
using TRetInfEventoCollection = TDODaObjectList<TRetInfeventoCollectionItem>;

class TRetEventoMDFe {
public:
    qint64 idLote = 0;
    QString versao;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taProducao;
    QString verAplic;
    int cStat = 0;
    int cOrgao = 0;
    QString xMotivo;
    TOwned<TRetInfEventoCollection> retEvento = std::make_unique<TRetInfEventoCollection>();
    TOwned<TInfEvento> InfEvento = std::make_unique<TInfEvento>();
    TOwned<TSignature> Signature = std::make_unique<TSignature>();
    QString XML;
    QString XmlRetorno;

    bool LerXml();

private:
    void LerPedido(const TDODaXmlNode* infEvento);
    void LerResposta(const TDODaXmlNode* infEvento);
};

class TRetEventoMDFeCollectionItem {
public:
    TOwned<TRetEventoMDFe> RetEventoMDFe = std::make_unique<TRetEventoMDFe>();
};
using TRetEventoMDFeCollection = TDODaObjectList<TRetEventoMDFeCollectionItem>;

class TRetConsSitMDFe {
public:
    explicit TRetConsSitMDFe(const QString& versaoServico = QStringLiteral("3.00"));

    QString versao;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taProducao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QString chMDFe;
    TOwned<TProcDFe> protMDFe;
    std::unique_ptr<TRetEventoMDFeCollection> procEventoMDFe; // absent until the first reading
    QString XMLprotMDFe;
    TOwned<TProcInfraSA> procInfraSA = std::make_unique<TProcInfraSA>();
    QString XmlRetorno;

    bool LerXml();
};

} // namespace doda::mdfe
