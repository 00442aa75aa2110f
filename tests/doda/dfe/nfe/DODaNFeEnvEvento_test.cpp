// The event request writer: the envelope, the event Id, the author's document, the limits and
// alerts, the detail groups of every event type, the published schemas (xmllint) and the
// signature of each event (xmlsec1).
#include "doda/dfe/nfe/DODaNFeEnvEvento.h"

#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/nfe/NFeEventosTeste.h"
#include "platform/net/DFeSSL.h"
#include "support/required.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

using namespace doda;
using namespace nfeeventos;
using enum TDODaTipoEvento;

namespace {

const QDateTime kDhEvento(QDate(2024, 3, 15), QTime(10, 20, 30));

TInfEvento& NovoEvento(TEventoNFe& ev, TDODaTipoEvento tipo, const QString& chave = kChave, int nSeq = 1)
{
    TInfEvento& inf = *ev.Evento->New()->InfEvento;
    inf.tpEvento = tipo;
    inf.chNFe = chave;
    inf.nSeqEvento = nSeq;
    inf.dhEvento = kDhEvento;
    inf.tpAmb = TDODaTipoAmbiente::taHomologacao;
    inf.CNPJ = kCnpj;
    return inf;
}

QString Montar(TEventoNFe& ev)
{
    ev.idLote = 1;
    ev.Versao = QStringLiteral("1.00");
    EXPECT_TRUE(ev.MontarDocumento());
    return ev.Xml;
}

bool TemAlerta(const TEventoNFe& ev, const QString& trecho)
{
    for (const QString& a : ev.ListaDeAlertas)
        if (a.contains(trecho)) return true;
    return false;
}

// Every field a detail writer may read, filled with values the published schemas accept.
void PreencherDetalhes(TInfEvento& inf)
{
    TDetEvento& d = *inf.detEvento;
    const QDateTime dh(QDate(2024, 3, 16), QTime(8, 0, 0));
    d.xCorrecao = QStringLiteral("Corrigido o endereco de entrega");
    d.SetxCondUso(QString());
    d.nProt = QStringLiteral("135240000000001");
    d.xJust = QStringLiteral("Pedido cancelado pelo cliente");
    d.cOrgaoAutor = 35;
    d.tpAutor = TdfeTipoAutor::taEmpresaEmitente;
    d.verAplic = QStringLiteral("Ordavo 1.0");
    d.dhEmi = dh;
    d.tpNF = TTipoNFe::tnSaida;
    d.IE = QStringLiteral("110042490114");
    d.dest->UF = QStringLiteral("SP");
    d.dest->CNPJCPF = QStringLiteral("11.222.333/0001-81");
    d.vNF = platform::Currency(1500.5);
    d.vICMS = platform::Currency(270.09);
    d.vST = platform::Currency(0);
    auto* pedido = d.itemPedido->New();
    pedido->numItem = 1;
    pedido->qtdeItem = platform::Currency(2);
    d.idPedidoCancelado = QStringLiteral("ID111500") + kChave + QStringLiteral("01");
    d.chNFeRef = QStringLiteral("35240311222333000181550010000001241123456700");
    d.dhEntrega = dh;
    d.nDoc = QStringLiteral("123456789");
    d.xNome = QStringLiteral("Maria da Silva");
    d.latGPS = -23.55052;
    d.longGPS = -46.633308;
    d.hashComprovante = QStringLiteral("q2Vg3cCN0xVq6H9V1sW0kcGh6mM=");
    d.dhHashComprovante = dh;
    d.nProtEvento = QStringLiteral("135240000000002");
    d.autXML->New()->CNPJCPF = QStringLiteral("11222333000181");
    d.tpAutorizacao = TAutorizacao::taPermite;
    d.dhTentativaEntrega = dh;
    d.nTentativa = 1;
    d.tpMotivo = TtpMotivo::tmOutro;
    d.xJustMotivo = QStringLiteral("Destinatario ausente no endereco informado");
    d.hashTentativaEntrega = QStringLiteral("q2Vg3cCN0xVq6H9V1sW0kcGh6mM=");
    d.dhHashTentativaEntrega = dh;
    d.UF = QStringLiteral("SP");
    auto* pag = d.detPag->New();
    pag->indPag = TdfeIndicadorPagamento::ipVista;
    pag->tPag = TdfeFormaPagamento::fpCartaoCredito;
    pag->vPag = platform::Currency(1500.5);
    pag->dPag = QDate(2024, 3, 16);
    pag->CNPJPag = kCnpj;
    pag->UFPag = QStringLiteral("SP");
    pag->CNPJIF = kCnpj;
    pag->tBand = TdfeBandeiraCartao::bcVisa;
    pag->cAut = QStringLiteral("A1B2C3");
    pag->CNPJReceb = kCnpj;
    pag->UFReceb = QStringLiteral("SP");
    d.tpEventoAut = QStringLiteral("112110");
    d.indAceitacao = TIndAceitacao::iaAceite;
    d.dPrevEntrega = QDate(2024, 4, 1);

    auto* zfm = d.gConsumoZFM->New();
    zfm->nItem = 1, zfm->vIBS = 10, zfm->vCBS = 5;
    zfm->gControleEstoque->qtde = 1.5, zfm->gControleEstoque->unidade = QStringLiteral("UN");
    auto* pf = d.gPerecimentoForn->New();
    pf->nItem = 1, pf->vIBS = 10, pf->vCBS = 5;
    pf->gControleEstoque->qPerecimento = 1, pf->gControleEstoque->uPerecimento = QStringLiteral("KG");
    pf->gControleEstoque->vIBS = 10, pf->gControleEstoque->vCBS = 5;
    auto* nf = d.gItemNaoFornecido->New();
    nf->nItem = 1, nf->vIBS = 10, nf->vCBS = 5;
    nf->gControleEstoque->qNaoFornecida = 3, nf->gControleEstoque->uNaoFornecida = QStringLiteral("UN");
    auto* cp = d.gCredPres->New();
    cp->nItem = 1, cp->vBCCredPres = 100, cp->cCredPres = TcCredPres::cp01;
    cp->gIBSCredPres->pCredPres = 1, cp->gIBSCredPres->vCredPres = 1;
    cp->gCBSCredPres->pCredPres = 2, cp->gCBSCredPres->vCredPres = 2;
    auto* co = d.gConsumo->New();
    co->nItem = 1, co->vIBS = 10, co->vCBS = 5;
    co->gControleEstoque->qConsumo = 1, co->gControleEstoque->uConsumo = QStringLiteral("UN");
    co->DFeReferenciado->chaveAcesso = kChave, co->DFeReferenciado->nItem = 1;
    auto* pe = d.gPerecimento->New();
    pe->nItem = 1, pe->vIBS = 10, pe->vCBS = 5;
    pe->gControleEstoque->qPerecimento = 2, pe->gControleEstoque->uPerecimento = QStringLiteral("KG");
    auto* im = d.gImobilizacao->New();
    im->nItem = 1, im->vIBS = 10, im->vCBS = 5;
    im->gControleEstoque->qImobilizado = 1, im->gControleEstoque->uImobilizado = QStringLiteral("UN");
    auto* cb = d.gConsumoComb->New();
    cb->nItem = 1, cb->vIBS = 10, cb->vCBS = 5;
    cb->gControleEstoque->qComb = 50, cb->gControleEstoque->uComb = QStringLiteral("L");
    auto* cr = d.gCredito->New();
    cr->nItem = 1, cr->vCredIBS = 10, cr->vCredCBS = 5;
}

// The event types this system writes a detail group for, each with its published detail schema.
const struct {
    TDODaTipoEvento tipo;
    const char* schema;
    TdfeTipoAutor autor = TdfeTipoAutor::taEmpresaEmitente;
} kTiposComDetalhe[] = {
    {teCCe, "e110110_v1.00.xsd"},
    {teCancelamento, "e110111_v1.00.xsd"},
    {teCancSubst, "e110112_v1.00.xsd"},
    {teEPECNFe, "e110140_v1.00.xsd"},
    {teManifDestConfirmacao, "e210200_v1.00.xsd"},
    {teManifDestCiencia, "e210210_v1.00.xsd"},
    {teManifDestDesconhecimento, "e210220_v1.00.xsd"},
    {teManifDestOperNaoRealizada, "e210240_v1.00.xsd"},
    {tePedProrrog1, "e111500_v1.00.xsd"},
    {tePedProrrog2, "e111501_v1.00.xsd"},
    {teCanPedProrrog1, "e111502_v1.00.xsd"},
    {teCanPedProrrog2, "e111503_v1.00.xsd"},
    {teComprEntregaNFe, "e110130_v1.00.xsd"},
    {teCancComprEntregaNFe, "e110131_v1.00.xsd"},
    {teAtorInteressadoNFe, "e110150_v1.00.xsd"},
    {teInsucessoEntregaNFe, "e110192_v1.00.xsd"},
    {teCancInsucessoEntregaNFe, "e110193_v1.00.xsd"},
    {teConcFinanceira, "e110750_v1.00.xsd"},
    {teCancConcFinanceira, "e110751_v1.00.xsd"},
    {teCancGenerico, "e110001_v1.00.xsd"},
    {tePagIntegLibCredPresAdq, "e112110_v1.00.xsd"},
    {teImporALCZFM, "e112120_v1.00.xsd"},
    {tePerecPerdaRouboFurtoTranspContratFornec, "e112130_v1.00.xsd"},
    {teFornecNaoRealizPagAntec, "e112140_v1.00.xsd"},
    {teAtualizacaoDataPrevisaoEntrega, "e112150_v1.00.xsd"},
    {teSolicApropCredPres, "e211110_v1.00.xsd"},
    {teDestItemConsPessoal, "e211120_v1.00.xsd", TdfeTipoAutor::taEmpresaDestinataria},
    {tePerecPerdaRouboFurtoTranspContratAqu, "e211124_v1.00.xsd", TdfeTipoAutor::taEmpresaDestinataria},
    {teAceiteDebitoApuracaoNotaCredito, "e211128_v1.00.xsd", TdfeTipoAutor::taEmpresaDestinataria},
    {teImobilizacaoItem, "e211130_v1.00.xsd", TdfeTipoAutor::taEmpresaDestinataria},
    {teSolicApropCredCombustivel, "e211140_v1.00.xsd", TdfeTipoAutor::taEmpresaDestinataria},
    {teSolicApropCredBensServicos, "e211150_v1.00.xsd", TdfeTipoAutor::taEmpresaDestinataria},
    {teManifPedTransfCredIBSSucessao, "e212110_v1.00.xsd", TdfeTipoAutor::taEmpresaSucessora},
    {teManifPedTransfCredCBSSucessao, "e212120_v1.00.xsd", TdfeTipoAutor::taEmpresaSucessora},
};

} // namespace

TEST(TEventoNFe, EventIdJoinsCodeKeyAndSequenceAndFlagsWhatBreaksTheLayout)
{
    const struct {
        QString chave;
        int nSeq;
        QString id;
        const char* alerta; // an alert expected, or nullptr for none
    } casos[] = {
        {kChave, 1, QStringLiteral("ID110111") + kChave + QStringLiteral("01"), nullptr},
        {kChave, 100, QStringLiteral("ID110111") + kChave + QStringLiteral("100"), "ID:HP15/nSeqEvento"},
        // a key with its prefix still composes 54 characters; the key itself is written as given
        {QStringLiteral("NFe") + kChave, 1, QStringLiteral("ID110111") + kChave + QStringLiteral("01"),
         "Chave de NF-e inválida"},
        {kChave.left(40), 1, QStringLiteral("ID110111") + kChave.left(40) + QStringLiteral("01"),
         "ID:HP07/ID() - ID de Evento inválido"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id.toStdString());
        TEventoNFe ev;
        TInfEvento& inf = NovoEvento(ev, teCancelamento, c.chave, c.nSeq);
        PreencherDetalhes(inf);
        const QString xml = Montar(ev);
        EXPECT_EQ(inf.Id, c.id);
        EXPECT_TRUE(xml.contains(QStringLiteral("<infEvento Id=\"") + c.id + u'"'));
        if (c.alerta)
            EXPECT_TRUE(TemAlerta(ev, QString::fromUtf8(c.alerta))) << ev.ListaDeAlertas.join(u'\n').toStdString();
        else
            EXPECT_TRUE(ev.ListaDeAlertas.isEmpty()) << ev.ListaDeAlertas.join(u'\n').toStdString();
    }
    TEventoNFe ev;
    NovoEvento(ev, teCancelamento, QStringLiteral("NFe") + kChave);
    EXPECT_EQ(Conteudo(Montar(ev), QStringLiteral("chNFe")), QStringLiteral("NFe") + kChave);
    EXPECT_TRUE(TemAlerta(ev, QStringLiteral("ID:HP12/chNFe")));
}

TEST(TEventoNFe, TwentyOneEventsAreAllWrittenEachWithItsNamespaceAndOneAlert)
{
    TEventoNFe ev;
    for (int i = 1; i <= 21; ++i) PreencherDetalhes(NovoEvento(ev, teCancelamento, kChave, i % 20 + 1));
    const QString xml = Montar(ev);
    EXPECT_TRUE(xml.startsWith(QStringLiteral("<envEvento xmlns=\"") + kNFeNs
                               + QStringLiteral("\" versao=\"1.00\"><idLote>1</idLote><evento ")));
    EXPECT_EQ(xml.count(QStringLiteral("<evento xmlns=\"") + kNFeNs + QStringLiteral("\" versao=\"1.00\"><infEvento")), 21);
    EXPECT_FALSE(xml.contains(u'\n'));
    ASSERT_EQ(ev.ListaDeAlertas.size(), 1) << ev.ListaDeAlertas.join(u'\n').toStdString();
    EXPECT_TRUE(ev.ListaDeAlertas[0].contains(
        QStringLiteral("ID:#1/evento() - Número de ocorrências maior que o máximo permitido - Máximo 20")));
}

TEST(TEventoNFe, OrganCodeDatesAuthorDocumentAndMissingDetailFollowTheEntry)
{
    {   // cOrgao 0 takes the key's state, and the date its offset
        TEventoNFe ev;
        NovoEvento(ev, teCancelamento);
        const QString xml = Montar(ev);
        EXPECT_EQ(Conteudo(xml, QStringLiteral("cOrgao")), QStringLiteral("35"));
        EXPECT_EQ(Conteudo(xml, QStringLiteral("dhEvento")), QStringLiteral("2024-03-15T10:20:30-03:00"));
        EXPECT_EQ(Conteudo(xml, QStringLiteral("tpAmb")), QStringLiteral("2"));
        EXPECT_EQ(Conteudo(xml, QStringLiteral("verEvento")), QStringLiteral("1.00"));
    }
    {   // the national environment keeps its own code
        TEventoNFe ev;
        NovoEvento(ev, teManifDestCiencia).cOrgao = 91;
        EXPECT_EQ(Conteudo(Montar(ev), QStringLiteral("cOrgao")), QStringLiteral("91"));
    }
    {   // an unmapped type has no detail group
        TEventoNFe ev;
        NovoEvento(ev, teNaoMapeado);
        NovoEvento(ev, teVinculoPgto);
        const QString xml = Montar(ev);
        EXPECT_EQ(Elementos(xml, QStringLiteral("infEvento")).size(), 2);
        EXPECT_FALSE(xml.contains(QStringLiteral("detEvento")));
    }
    // Without CNPJ the author is the key's issuer; series 920 holds a CPF, except for the manifestations.
    const struct {
        QString chave;
        TDODaTipoEvento tipo;
        QString esperado;
    } autores[] = {
        {kChave, teCancelamento, QStringLiteral("<CNPJ>11222333000181</CNPJ>")},
        {kChaveSerie920, teCancelamento, QStringLiteral("<CPF>22333000181</CPF>")},
        {kChaveSerie920, teManifDestConfirmacao, QStringLiteral("<CNPJ>11222333000181</CNPJ>")},
    };
    for (const auto& a : autores) {
        TEventoNFe ev;
        NovoEvento(ev, a.tipo, a.chave).CNPJ.clear();
        EXPECT_TRUE(Montar(ev).contains(a.esperado)) << a.esperado.toStdString();
    }
}

TEST(TEventoNFe, AccentsAreKeptFromTheFirstEventThatKeepsThemOn)
{
    TEventoNFe ev;
    for (TDODaTipoEvento tipo : {teCancelamento, teCancConcFinanceira, teCancelamento}) {
        TInfEvento& inf = NovoEvento(ev, tipo);
        PreencherDetalhes(inf);
        inf.detEvento->xJust = QStringLiteral("Operação não concluída");
    }
    const QStringList justificativas = Elementos(Montar(ev), QStringLiteral("xJust"));
    ASSERT_EQ(justificativas.size(), 2);
    EXPECT_EQ(justificativas[0], QStringLiteral("<xJust>Operacao nao concluida</xJust>"));
    EXPECT_EQ(justificativas[1], QStringLiteral("<xJust>Operação não concluída</xJust>"));
    EXPECT_TRUE(ev.Xml.contains(QStringLiteral("<descEvento>Cancelamento Conciliação Financeira</descEvento>")));
}

// A correction letter whose model holds no conditions of use (never set, or blank) still carries
// the fixed text: never an empty xCondUso written with only an alert.
TEST(TEventoNFe, CorrectionLetterWithoutConditionsOfUseGetsTheFixedText)
{
    for (const char* condicoes : {static_cast<const char*>(nullptr), "   "}) {
        TEventoNFe ev;
        TInfEvento& inf = NovoEvento(ev, teCCe);
        inf.detEvento->xCorrecao = QStringLiteral("Corrigido o endereco de entrega");
        if (condicoes) {
            inf.detEvento->SetxCondUso(QLatin1String(condicoes));
        }
        const QString xml = Montar(ev);
        EXPECT_EQ(Elementos(xml, QStringLiteral("xCondUso")),
                  QStringList{QStringLiteral("<xCondUso>") + kCondicaoUsoCCe + QStringLiteral("</xCondUso>")});
        EXPECT_FALSE(TemAlerta(ev, QStringLiteral("xCondUso"))) << ev.ListaDeAlertas.join(u'\n').toStdString();
    }
}

// One signed batch of the types from `de` on (at most 20) checked against the batch schema, and
// each of its detail groups against the type's own schema; the batch raises no alert.
void ValidarLote(size_t de, size_t ate)
{
    ORDAVO_REQUIRE(TemPrograma("xmllint"), "xmllint not installed");
    ASSERT_FALSE(PastaSchemas().isEmpty()) << "the schemas of install/Schemas are missing";
    TEventoNFe ev;
    for (size_t i = de; i < ate; ++i) {
        TInfEvento& inf = NovoEvento(ev, kTiposComDetalhe[i].tipo);
        PreencherDetalhes(inf);
        inf.detEvento->tpAutor = kTiposComDetalhe[i].autor;
    }
    QString xml = Montar(ev);
    EXPECT_TRUE(ev.ListaDeAlertas.isEmpty()) << ev.ListaDeAlertas.join(u'\n').toStdString();
    // the batch schema asks for each event's signature
    platform::TDFeSSL ssl;
    ssl.SetDadosPFX(pki().a1.pfx);
    ssl.SetSenha(kSenha);
    for (const TInfEventoCollectionItem* item : *ev.Evento)
        xml = ssl.Assinar(xml, QStringLiteral("evento"), QStringLiteral("infEvento"), QString(), QString(), QString(),
                          QStringLiteral("Id"), item->InfEvento->Id);
    QString saida;
    EXPECT_TRUE(ValidoNoSchema(xml, QStringLiteral("envEvento_v1.00.xsd"), saida)) << saida.toStdString();
    const QStringList detalhes = Elementos(xml, QStringLiteral("detEvento"));
    ASSERT_EQ(detalhes.size(), qsizetype(ate - de));
    for (size_t i = de; i < ate; ++i) {
        SCOPED_TRACE(kTiposComDetalhe[i].schema);
        QString detalhe = detalhes[qsizetype(i - de)];
        detalhe.insert(10, QStringLiteral(" xmlns=\"") + kNFeNs + u'"');
        EXPECT_TRUE(ValidoNoSchema(detalhe, QString::fromLatin1(kTiposComDetalhe[i].schema), saida))
            << saida.toStdString();
    }
}

TEST(TEventoNFe, DetailGroupsMatchTheirPublishedSchemasWithoutAlerts)
{
    ValidarLote(0, 20);
}

TEST(TEventoNFe, TaxReformDetailGroupsMatchTheirPublishedSchemasWithoutAlerts)
{
    ValidarLote(20, std::size(kTiposComDetalhe));
}

TEST(TEventoNFe, EachEventIsSignedOverItsInfEventoAndASignedEventIsWrittenBackUnchanged)
{
    platform::TDFeSSL ssl;
    ssl.SetDadosPFX(pki().a1.pfx);
    ssl.SetSenha(kSenha);
    TEventoNFe ev;
    for (TDODaTipoEvento tipo : {teCancelamento, teCCe}) PreencherDetalhes(NovoEvento(ev, tipo));
    QString xml = Montar(ev);
    for (const TInfEventoCollectionItem* item : *ev.Evento)
        xml = ssl.Assinar(xml, QStringLiteral("evento"), QStringLiteral("infEvento"), QString(), QString(), QString(),
                          QStringLiteral("Id"), item->InfEvento->Id);
    const QStringList eventos = Elementos(xml, QStringLiteral("evento"));
    ASSERT_EQ(eventos.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(eventos[i].contains(QStringLiteral("</infEvento><Signature ")));
        EXPECT_TRUE(eventos[i].contains(QStringLiteral("URI=\"#") + ev.Evento->GetItem(i)->InfEvento->Id + u'"'));
    }
    QString msg;
    EXPECT_TRUE(ssl.VerificarAssinatura(xml, msg, QStringLiteral("infEvento"))) << msg.toStdString();

    // A stored, signed event read back and built again carries the same signature after infEvento.
    TEventoNFe lido;
    ASSERT_TRUE(lido.LerXMLFromString(eventos[0])) << lido.MsgErro.toStdString();
    EXPECT_EQ(lido.Evento->GetItem(0)->XML, eventos[0]);
    const QString reescrito = Elementos(Montar(lido), QStringLiteral("evento")).value(0);
    // the same elements and values; empty elements are written with an end tag
    QString original = eventos[0];
    original.replace(QRegularExpression(QStringLiteral("<(\\w+)([^<>]*)/>")), QStringLiteral("<\\1\\2></\\1>"));
    EXPECT_EQ(reescrito.mid(reescrito.indexOf(QStringLiteral("</infEvento>"))),
              original.mid(original.indexOf(QStringLiteral("</infEvento>"))));
    EXPECT_EQ(Elementos(reescrito, QStringLiteral("infEvento")), Elementos(eventos[0], QStringLiteral("infEvento")));
    // built in memory, an event has none
    EXPECT_FALSE(Montar(ev).contains(QStringLiteral("Signature")));

    ORDAVO_REQUIRE(TemPrograma("xmlsec1"), "xmlsec1 not installed");
    QTemporaryDir dir;
    const QString ca = pki().ca.WritePem(dir.path());
    QString saida;
    EXPECT_TRUE(AssinaturaValida(ca, QStringLiteral("infEvento"), eventos[0], saida)) << saida.toStdString();
    EXPECT_TRUE(AssinaturaValida(ca, QStringLiteral("infEvento"), reescrito, saida)) << saida.toStdString();
    QString alterado = reescrito;
    alterado.replace(QStringLiteral("<nSeqEvento>1<"), QStringLiteral("<nSeqEvento>2<"));
    ASSERT_NE(alterado, reescrito);
    EXPECT_FALSE(AssinaturaValida(ca, QStringLiteral("infEvento"), alterado, saida));
}
