#pragma once
// The MDF-e event model shared by the event request, the event and situation answers, the send
// service and the event print: one event (TInfEvento with its detail TDetEvento), its signature
// and the authority's result (TRetInfEvento). The classes share names with the NF-e event model,
// so they live in doda::mdfe.
#include "doda/dfe/base/DODaDFeConversao.h"
#include "doda/dfe/base/DODaObjectList.h"
#include "doda/dfe/base/DODaXmlBase.h"
#include "doda/dfe/mdfe/DODaMDFeClasses.h"

#include <QDateTime>
#include <QString>

namespace doda::mdfe {

class TInfDocCollectionItem {
public:
    int cMunDescarga = 0;
    QString xMunDescarga;
    QString chNFe;
};
using TInfDocCollection = TDODaObjectList<TInfDocCollectionItem>;

class TInfViagens {
public:
    int qtdViagens = 0;
    int nroViagem = 0;
};

class TDetEvento {
public:
    QString descEvento;
    QString nProt;
    QDateTime dtEnc;
    int cUF = 0;
    int cMun = 0;
    QString xJust;
    QString xNome;
    QString CPF;
    int cMunCarrega = 0;
    QString xMunCarrega;
    TOwned<TInfDocCollection> infDoc = std::make_unique<TInfDocCollection>();
    TOwned<TInfViagens> infViagens = std::make_unique<TInfViagens>();
    TOwned<TinfPagCollection> infPag = std::make_unique<TinfPagCollection>();
    TIndicador indEncPorTerceiro = TIndicador::tiNao;
};

class TInfEvento {
public:
    QString Id;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taProducao;
    QString CNPJ;
    QString chMDFe;
    QDateTime dhEvento;
    TDODaTipoEvento tpEvento = TDODaTipoEvento::teNaoMapeado;
    int nSeqEvento = 0;
    QString versaoEvento;
    TOwned<TDetEvento> detEvento = std::make_unique<TDetEvento>();

    // The stored organ code, or the state code in the key's first two digits when it is 0.
    int cOrgao() const;
    void SetcOrgao(int valor) { FcOrgao = valor; }
    // The six-digit event code ("110111").
    QString TipoEvento() const;
    // The event's description ("Cancelamento"); empty for a kind without one.
    QString DescEvento() const;

private:
    int FcOrgao = 0;
};

class TRetInfEvento {
public:
    QString Id;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taProducao;
    QString verAplic;
    int cOrgao = 0;
    int cStat = 0;
    QString xMotivo;
    QString chMDFe;
    TDODaTipoEvento tpEvento = TDODaTipoEvento::teNaoMapeado;
    QString xEvento;
    int nSeqEvento = 0;
    QString CNPJDest;
    QString emailDest;
    QDateTime dhRegEvento;
    QString nProt;
    QString XML;
    QString NomeArquivo;
};

class TInfEventoCollectionItem {
public:
    TOwned<TInfEvento> InfEvento = std::make_unique<TInfEvento>();
    TOwned<TSignature> Signature = std::make_unique<TSignature>();
    TOwned<TRetInfEvento> RetInfEvento = std::make_unique<TRetInfEvento>();
};
using TInfEventoCollection = TDODaObjectList<TInfEventoCollectionItem>;

// The description of an event kind as the request writes it; empty for a kind without one.
QString DescricaoEventoMDFe(TDODaTipoEvento tipo);

} // namespace doda::mdfe
