#pragma once
// The readers of the authority's CT-e answers: TRetEventoCTe (an event answer, a processed event or
// a bare event request), TRetConsSitCTe (the situation answer with the protocol, the cancellation
// record of the older layouts and every processed event) and the writer of the situation request
// TConsSitCTe. The readers take the whole text in XmlRetorno and report success as a Boolean; they
// never raise.
#include "doda/dfe/base/DODaDFeComumProc.h"
#include "doda/dfe/cte/DODaCTeEventoClass.h"

namespace doda {
class TDODaXmlNode;
}

namespace doda::cte {

class TRetInfeventoCollectionItem {
public:
    TOwned<TRetInfEvento> RetInfEvento = std::make_unique<TRetInfEvento>();
};
using TRetInfEventoCollection = TDODaObjectList<TRetInfeventoCollectionItem>;

class TRetEventoCTe {
public:
    QString versao;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taProducao;
    int cStat = 0;
    QString xMotivo;
    TOwned<TRetInfEventoCollection> retEvento = std::make_unique<TRetInfEventoCollection>();
    TOwned<TInfEvento> InfEvento = std::make_unique<TInfEvento>();
    TOwned<TSignature> signature = std::make_unique<TSignature>();
    QString XML;
    QString XmlRetorno;

    bool LerXml();

private:
    void LerPedido(const TDODaXmlNode* infEvento);
    void LerResposta(const TDODaXmlNode* infEvento);
};

class TRetEventoCTeCollectionItem {
public:
    TOwned<TRetEventoCTe> RetEventoCTe = std::make_unique<TRetEventoCTe>();
};
using TRetEventoCTeCollection = TDODaObjectList<TRetEventoCTeCollectionItem>;

class TRetCancCTe {
public:
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taProducao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QString chCTe;
    QDateTime dhRecbto;
    QString nProt;
};

class TConsSitCTe {
public:
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taProducao;
    QString chCTe;
    QString versao;
    // One line, no declaration; the values as given.
    QString GerarXML() const;
};

class TRetConsSitCTe {
public:
    explicit TRetConsSitCTe(const QString& versaoServico = QStringLiteral("4.00"));

    QString versao;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taProducao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QDateTime dhRecbto;
    QString chCTe;
    QString nRec;
    TOwned<TProcDFe> protCTe;
    QString XMLprotCTe;
    TOwned<TRetCancCTe> retCancCTe = std::make_unique<TRetCancCTe>();
    std::unique_ptr<TRetEventoCTeCollection> procEventoCTe; // absent until the first reading
    QString XmlRetorno;

    bool LerXml();
};

} // namespace doda::cte
