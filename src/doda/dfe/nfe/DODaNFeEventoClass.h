#pragma once
// One NF-e event in memory (TInfEvento with its details TDetEvento) and the authority's result for
// it (TRetInfEvento). The fiscal event records fill the model, the event request writer turns it
// into XML and the answer reader fills it back from answers and stored event files. The model is
// passive: every owned group and list exists while its owner lives.
#include "doda/dfe/base/DODaDFeConversao.h"
#include "doda/dfe/base/DODaDFeRTC.h"
#include "doda/dfe/base/DODaNFeConversao.h"
#include "doda/dfe/base/DODaObjectList.h"
#include "doda/dfe/nfe/DODaNFeClasses.h"
#include "platform/base/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace doda {

// The conditions-of-use text a correction letter carries when none is given.
extern const QString kCondicaoUsoCCe;

// The description ("descEvento") of an event type; the empty text for types without one.
QString DescricaoTipoEvento(TDODaTipoEvento tipo);

class TDestinatario {
public:
    QString UF;
    QString CNPJCPF;
    QString idEstrangeiro;
    QString IE;
};

class TitemPedidoCollectionItem {
public:
    platform::Currency qtdeItem;
    int numItem = 0;
};
using TitemPedidoCollection = TDODaObjectList<TitemPedidoCollectionItem>;

class TdetPagCollectionItem {
public:
    TdfeIndicadorPagamento indPag = TdfeIndicadorPagamento::ipNenhum;
    TdfeFormaPagamento tPag = TdfeFormaPagamento::fpDinheiro;
    QString xPag;
    platform::Currency vPag;
    QDate dPag;
    QString CNPJPag;
    QString UFPag;
    QString CNPJIF;
    TdfeBandeiraCartao tBand = TdfeBandeiraCartao::bcVisa;
    QString cAut;
    QString CNPJReceb;
    QString UFReceb;
};
using TdetPagCollection = TDODaObjectList<TdetPagCollectionItem>;

// Tax-reform items: the item number of the NF-e, the IBS and CBS amounts and a stock-control group.
class TgControleEstoque {
public:
    double qConsumo = 0;
    QString uConsumo;
};
class TgConsumoCollectionItem {
public:
    int nItem = 0;
    double vIBS = 0;
    double vCBS = 0;
    TOwned<TgControleEstoque> gControleEstoque = std::make_unique<TgControleEstoque>();
    TOwned<TDFeReferenciado> DFeReferenciado = std::make_unique<TDFeReferenciado>();
};
using TgConsumoCollection = TDODaObjectList<TgConsumoCollectionItem>;

class TgControleEstoqueZFM {
public:
    double qtde = 0;
    QString unidade;
};
class TgConsumoZFMCollectionItem {
public:
    int nItem = 0;
    double vIBS = 0;
    double vCBS = 0;
    TOwned<TgControleEstoqueZFM> gControleEstoque = std::make_unique<TgControleEstoqueZFM>();
};
using TgConsumoZFMCollection = TDODaObjectList<TgConsumoZFMCollectionItem>;

class TgControleEstoquePerecimento {
public:
    double qPerecimento = 0;
    QString uPerecimento;
};
class TgPerecimentoCollectionItem {
public:
    int nItem = 0;
    double vIBS = 0;
    double vCBS = 0;
    TOwned<TgControleEstoquePerecimento> gControleEstoque = std::make_unique<TgControleEstoquePerecimento>();
};
using TgPerecimentoCollection = TDODaObjectList<TgPerecimentoCollectionItem>;

class TgControleEstoquePerecimentoForn {
public:
    double qPerecimento = 0;
    QString uPerecimento;
    double vCBS = 0;
    double vIBS = 0;
};
class TgPerecimentoFornCollectionItem {
public:
    int nItem = 0;
    double vIBS = 0;
    double vCBS = 0;
    TOwned<TgControleEstoquePerecimentoForn> gControleEstoque = std::make_unique<TgControleEstoquePerecimentoForn>();
};
using TgPerecimentoFornCollection = TDODaObjectList<TgPerecimentoFornCollectionItem>;

class TgControleEstoqueImobilizacao {
public:
    double qImobilizado = 0;
    QString uImobilizado;
};
class TgImobilizacaoCollectionItem {
public:
    int nItem = 0;
    double vIBS = 0;
    double vCBS = 0;
    TOwned<TgControleEstoqueImobilizacao> gControleEstoque = std::make_unique<TgControleEstoqueImobilizacao>();
};
using TgImobilizacaoCollection = TDODaObjectList<TgImobilizacaoCollectionItem>;

class TgControleEstoqueComb {
public:
    double qComb = 0;
    QString uComb;
};
class TgConsumoCombCollectionItem {
public:
    int nItem = 0;
    double vIBS = 0;
    double vCBS = 0;
    TOwned<TgControleEstoqueComb> gControleEstoque = std::make_unique<TgControleEstoqueComb>();
};
using TgConsumoCombCollection = TDODaObjectList<TgConsumoCombCollectionItem>;

class TgControleEstoqueItemNaoFornecido {
public:
    double qNaoFornecida = 0;
    QString uNaoFornecida;
};
class TgItemNaoFornecidoCollectionItem {
public:
    int nItem = 0;
    double vIBS = 0;
    double vCBS = 0;
    TOwned<TgControleEstoqueItemNaoFornecido> gControleEstoque =
        std::make_unique<TgControleEstoqueItemNaoFornecido>();
};
using TgItemNaoFornecidoCollection = TDODaObjectList<TgItemNaoFornecidoCollectionItem>;

class TgIBSgCBS_CredPres {
public:
    double pCredPres = 0;
    double vCredPres = 0;
};
class TgCredPresCollectionItem {
public:
    int nItem = 0;
    double vBCCredPres = 0;
    TOwned<TgIBSgCBS_CredPres> gIBSCredPres = std::make_unique<TgIBSgCBS_CredPres>();
    TOwned<TgIBSgCBS_CredPres> gCBSCredPres = std::make_unique<TgIBSgCBS_CredPres>();
    TcCredPres cCredPres = TcCredPres::cpNenhum;
};
using TgCredPresCollection = TDODaObjectList<TgCredPresCollectionItem>;

class TgCreditoCollectionItem {
public:
    int nItem = 0;
    double vCredIBS = 0;
    double vCredCBS = 0;
};
using TgCreditoCollection = TDODaObjectList<TgCreditoCollectionItem>;

class TDetEvento {
public:
    QString descEvento;
    QString xCorrecao;
    // Assigning the empty text stores the correction letter's fixed conditions-of-use text.
    const QString& xCondUso() const { return FxCondUso; }
    void SetxCondUso(const QString& texto) { FxCondUso = texto.isEmpty() ? kCondicaoUsoCCe : texto; }
    QString nProt;
    QString xJust;
    int cOrgaoAutor = 0;
    TdfeTipoAutor tpAutor = TdfeTipoAutor::taEmpresaEmitente;
    QString verAplic;
    QDateTime dhEmi;
    TTipoNFe tpNF = TTipoNFe::tnEntrada;
    QString IE;
    TOwned<TDestinatario> dest = std::make_unique<TDestinatario>();
    platform::Currency vNF;
    platform::Currency vICMS;
    platform::Currency vST;
    TOwned<TitemPedidoCollection> itemPedido = std::make_unique<TitemPedidoCollection>();
    QString idPedidoCancelado;
    QString chNFeRef;
    QDateTime dhEntrega;
    QString nDoc;
    QString xNome;
    double latGPS = 0;
    double longGPS = 0;
    QString hashComprovante;
    QDateTime dhHashComprovante;
    QString nProtEvento;
    TOwned<TautXMLCollection> autXML = std::make_unique<TautXMLCollection>();
    TAutorizacao tpAutorizacao = TAutorizacao::taNaoPermite;
    QDateTime dhTentativaEntrega;
    int nTentativa = 0;
    TtpMotivo tpMotivo = TtpMotivo::tmNaoEncontrado;
    QString xJustMotivo;
    QString hashTentativaEntrega;
    QDateTime dhHashTentativaEntrega;
    QString UF; // the state whose UTC offset the delivery-failure times carry; no element of its own
    TOwned<TdetPagCollection> detPag = std::make_unique<TdetPagCollection>();
    QString tpEventoAut;
    TOwned<TgCredPresCollection> gCredPres = std::make_unique<TgCredPresCollection>();
    TOwned<TgConsumoCollection> gConsumo = std::make_unique<TgConsumoCollection>();
    TOwned<TgPerecimentoCollection> gPerecimento = std::make_unique<TgPerecimentoCollection>();
    TOwned<TgImobilizacaoCollection> gImobilizacao = std::make_unique<TgImobilizacaoCollection>();
    TOwned<TgConsumoCombCollection> gConsumoComb = std::make_unique<TgConsumoCombCollection>();
    TOwned<TgCreditoCollection> gCredito = std::make_unique<TgCreditoCollection>();
    TIndAceitacao indAceitacao = TIndAceitacao::iaNaoAceite;
    void SetIndAceitacao(TIndAceitacao valor) { indAceitacao = valor; }
    TOwned<TgConsumoZFMCollection> gConsumoZFM = std::make_unique<TgConsumoZFMCollection>();
    TOwned<TgPerecimentoFornCollection> gPerecimentoForn = std::make_unique<TgPerecimentoFornCollection>();
    TOwned<TgItemNaoFornecidoCollection> gItemNaoFornecido = std::make_unique<TgItemNaoFornecidoCollection>();
    QDate dPrevEntrega;

private:
    QString FxCondUso;
};

class TInfEvento {
public:
    QString Id;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taProducao;
    QString CNPJ;
    // The stored authority code; GetcOrgao gives the effective one.
    int cOrgao = 0;
    QString chNFe;
    QDateTime dhEvento;
    TDODaTipoEvento tpEvento = TDODaTipoEvento::teNaoMapeado;
    int nSeqEvento = 0;
    QString verEvento;
    TOwned<TDetEvento> detEvento = std::make_unique<TDetEvento>();

    // The stored code when not 0, else the first two characters of chNFe as a number (0 when they
    // are not one).
    int GetcOrgao() const;
    // The six-digit event code ("110111"); empty when the type has none.
    QString TipoEvento() const;
    QString CodigoTipoEvento() const { return TipoEvento(); }
    QString TextoDescEvento() const { return DescricaoTipoEvento(tpEvento); }
};

class TRetchNFePendCollectionItem {
public:
    QString chNFePend;
};
using TRetchNFePendCollection = TDODaObjectList<TRetchNFePendCollectionItem>;

class TRetInfEvento {
public:
    QString Id;
    QString NomeArquivo;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taProducao;
    QString verAplic;
    int cOrgao = 0;
    int cStat = 0;
    QString xMotivo;
    QString chNFe;
    TDODaTipoEvento tpEvento = TDODaTipoEvento::teNaoMapeado;
    QString xEvento;
    int nSeqEvento = 0;
    QString CNPJDest;
    QString emailDest;
    int cOrgaoAutor = 0;
    QDateTime dhRegEvento;
    QString nProt;
    TOwned<TRetchNFePendCollection> chNFePend = std::make_unique<TRetchNFePendCollection>();
    QString XML;
};

class TRetInfEventoCollectionItem {
public:
    TOwned<TRetInfEvento> RetInfEvento = std::make_unique<TRetInfEvento>();
};
using TRetInfEventoCollection = TDODaObjectList<TRetInfEventoCollectionItem>;

// Copies every field of the event, its details and all their lists (no link is kept).
void CopiarInfEvento(const TInfEvento& origem, TInfEvento& destino);

} // namespace doda
