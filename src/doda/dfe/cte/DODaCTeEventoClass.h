#pragma once
// The CT-e event model shared by the event request, the event and situation answers and the event
// service: one event (TInfEvento with its details TDetEvento and their groups), its signature and
// the authority's result (TRetInfEvento).
#include "doda/dfe/base/DODaDFeConversao.h"
#include "doda/dfe/base/DODaObjectList.h"
#include "doda/dfe/base/DODaXmlBase.h"
#include "doda/dfe/cte/DODaCTeConversao.h"
#include "platform/base/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace doda::cte {

class TInfCorrecaoCollectionItem {
public:
    QString grupoAlterado, campoAlterado, valorAlterado;
    int nroItemAlterado = 0;
};
using TInfCorrecaoCollection = TDODaObjectList<TInfCorrecaoCollectionItem>;

class TInfEspecieCollectionItem {
public:
    TEspecie tpEspecie = TEspecie::teNumerario;
    platform::Currency vEspecie;
};
using TInfEspecieCollection = TDODaObjectList<TInfEspecieCollectionItem>;

class TInfRemDest {
public:
    QString CNPJCPF, IE, UF, xNome;
};

class TInfGTVCollectionItem {
public:
    QString nDoc, id, serie, subserie;
    QDate dEmi;
    int nDV = 0;
    platform::Currency qCarga;
    TOwned<TInfEspecieCollection> infEspecie = std::make_unique<TInfEspecieCollection>();
    TOwned<TInfRemDest> rem = std::make_unique<TInfRemDest>();
    TOwned<TInfRemDest> dest = std::make_unique<TInfRemDest>();
    QString placa, UF, RNTRC;
};
using TInfGTVCollection = TDODaObjectList<TInfGTVCollectionItem>;

class TInfEntregaCollectionItem {
public:
    QString chNFe;
};
using TInfEntregaCollection = TDODaObjectList<TInfEntregaCollectionItem>;

// The MDF-e of the authority's events on a CT-e.
class TEventoMDFe {
public:
    QString chMDFe;
    TModal modal = TModal::mdRodoviario;
    QDateTime dhEmi;
    QString nProt;
    QDateTime dhRecbto;
};

class Tpgto {
public:
    QString tpMeioPgto, CNPJReceb, CNPJBasePSP;
    int nPag = 0;
    QString idTransacao;
};

class TDetEvento {
public:
    QString descEvento;
    QString nProt;
    QString xJust;
    QString xObs;
    platform::Currency vICMS, vICMSST, vTPrest, vCarga;
    TdcteTomador toma = TdcteTomador::tmRemetente;
    QString UF, CNPJCPF, IE;
    TModal modal = TModal::mdRodoviario;
    QString UFIni, UFFim;
    TdcteTipoCTe tpCTe = TdcteTipoCTe::tcNormal;
    QDateTime dhEmi;
    QString xRegistro;
    QString nDoc;
    TOwned<TInfCorrecaoCollection> infCorrecao = std::make_unique<TInfCorrecaoCollection>();
    TOwned<TInfGTVCollection> infGTV = std::make_unique<TInfGTVCollection>();
    QDateTime dhEntrega;
    QString xNome;
    double latitude = 0;
    double longitude = 0;
    QString hashEntrega;
    QDateTime dhHashEntrega;
    TOwned<TInfEntregaCollection> infEntrega = std::make_unique<TInfEntregaCollection>();
    QString nProtCE;
    QDateTime dhTentativaEntrega;
    int nTentativa = 0;
    TtpMotivo tpMotivo = TtpMotivo::tmNaoEncontrado;
    QString xJustMotivo;
    QString hashTentativaEntrega;
    QDateTime dhHashTentativaEntrega;
    QString nProtIE;
    TOwned<TEventoMDFe> MDFe = std::make_unique<TEventoMDFe>();
    TOwned<TInfRemDest> emit = std::make_unique<TInfRemDest>();
    int cUFTransito = 0;
    int cUnidFiscal = 0;
    QString xUnidFiscal;
    QDateTime dhPass;
    QString CPFFunc, xFunc, tpTransm, tpSentido, placa, chMDFe, SegCodBarras;
    TOwned<Tpgto> pgto = std::make_unique<Tpgto>();
    QString nProtVincPgto;

    QString xCondUso() const { return FxCondUso; }
    // Whatever the value, stores the fixed conditions of use of the correction letter.
    void SetxCondUso(const QString& valor = QString());

private:
    QString FxCondUso;
};

class TInfEvento {
public:
    QString Id;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taProducao;
    QString CNPJ;
    QString chCTe;
    QDateTime dhEvento;
    TDODaTipoEvento tpEvento = TDODaTipoEvento::teNaoMapeado;
    int nSeqEvento = 0;
    QString versaoEvento;
    TOwned<TDetEvento> detEvento = std::make_unique<TDetEvento>();

    // The stored organ code, or the state code in the key's first two digits when it is 0.
    int GetcOrgao() const;
    void SetcOrgao(int valor) { FcOrgao = valor; }
    // The six-digit event code ("110111"); empty when the kind has none.
    QString TipoEvento() const;
    // The event's description ("Cancelamento"); empty for a kind without one.
    QString GetDescEvento() const;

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
    QString chCTe;
    TDODaTipoEvento tpEvento = TDODaTipoEvento::teNaoMapeado;
    QString xEvento;
    int nSeqEvento = 0;
    QString CNPJDest;
    QDateTime dhRegEvento;
    QString nProt;
    QString XML;
    QString NomeArquivo;
};

class TInfEventoCollectionItem {
public:
    TOwned<TInfEvento> InfEvento = std::make_unique<TInfEvento>();
    TOwned<TSignature> signature = std::make_unique<TSignature>();
    TOwned<TRetInfEvento> RetInfEvento = std::make_unique<TRetInfEvento>();
    QString XML;
};
using TInfEventoCollection = TDODaObjectList<TInfEventoCollectionItem>;

// Copies every detail of an event with its lists; the conditions of use become the fixed text and
// the payment's CNPJs keep letters and digits only.
void CopiarDetEvento(const TDetEvento& origem, TDetEvento& destino);

// The description of an event kind as the request writes it; empty for a kind without one.
QString DescricaoEventoCTe(TDODaTipoEvento tipo);
// The detail group element of a kind the request writes ("evCCeCTe"); empty for any other.
QString GrupoEventoCTe(TDODaTipoEvento tipo);
// The schema of the detail group of a kind; schErro for a kind without one.
TSchemaCTe SchemaEventoCTe(TDODaTipoEvento tipo);

} // namespace doda::cte
