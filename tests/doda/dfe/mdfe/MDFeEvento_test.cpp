// The MDF-e event request and the readers of the event and situation answers.
#include "MDFeTeste.h"

#include "doda/dfe/mdfe/DODaMDFeRetornos.h"

using namespace mdfeteste;

namespace {

const QString kChaveEvento = Chave(58, 123, QStringLiteral("11222333000181"));

TInfEvento& NovoEvento(TEventoMDFe& e, TDODaTipoEvento tipo, int seq = 1)
{
    TInfEvento& ev = *e.Evento->New()->InfEvento;
    ev.chMDFe = kChaveEvento;
    ev.CNPJ = QStringLiteral("11222333000181");
    ev.dhEvento = Momento();
    ev.tpEvento = tipo;
    ev.nSeqEvento = seq;
    ev.tpAmb = TDODaTipoAmbiente::taHomologacao;
    return ev;
}

bool Alertou(const QStringList& alertas, const QString& texto)
{
    for (const QString& a : alertas)
        if (a.contains(texto)) return true;
    return false;
}

} // namespace

TEST(MDFeEvento, TheIdentifierAndTheAuthorDocument)
{
    TEventoMDFe e;
    TInfEvento& ev = NovoEvento(e, TDODaTipoEvento::teCancelamento);
    e.GerarXml();
    EXPECT_EQ(ev.Id, QStringLiteral("ID110111") + kChaveEvento + QStringLiteral("01"));
    EXPECT_EQ(ev.Id.size(), 54);
    EXPECT_FALSE(Alertou(e.ListaDeAlertas, U("ID de Evento inválido")));
    EXPECT_FALSE(e.Xml.contains(u'\n'));
    EXPECT_TRUE(e.Xml.contains(QStringLiteral("<dhEvento>2026-03-10T14:30:00-03:00</dhEvento>")));

    ev.nSeqEvento = 100;
    e.GerarXml();
    EXPECT_EQ(ev.Id.size(), 55);
    EXPECT_TRUE(Alertou(e.ListaDeAlertas, QStringLiteral("nSeqEvento")));

    // Series 910-969 belong to a person: the author goes as a CPF of the key's last 11 digits.
    TEventoMDFe f;
    TInfEvento& pf = NovoEvento(f, TDODaTipoEvento::teEncerramento);
    pf.CNPJ.clear();
    pf.chMDFe = MontarChaveAcesso(35, Momento(), QStringLiteral("00052998224725"), 58, 920, 5, 1, 12345678);
    f.GerarXml();
    EXPECT_TRUE(f.Xml.contains(QStringLiteral("<CPF>52998224725</CPF>"))) << f.Xml.toStdString();

    f.Versao = QStringLiteral("1.00");
    f.GerarXml();
    EXPECT_TRUE(f.Xml.contains(QStringLiteral("<dhEvento>2026-03-10T14:30:00</dhEvento>")));
}

TEST(MDFeEvento, EachKindWritesItsGroupAndPassesItsSchema)
{
    ExigirFerramentas();
    struct Caso {
        TDODaTipoEvento tipo;
        const char* grupo;
        const char* schema;
        std::function<void(TDetEvento&)> preencher;
    };
    auto pagamento = [](TDetEvento& d) {
        TinfPagCollectionItem* p = d.infPag->New();
        p->xNome = QStringLiteral("CONTRATANTE TESTE LTDA");
        p->CNPJCPF = QStringLiteral("11444777000161");
        TCompCollectionItem* c = p->Comp->New();
        c->tpComp = TComp::tcFrete;
        c->vComp = platform::Currency(100);
        p->vContrato = platform::Currency(100);
        p->indPag = TIndPag::ipVista;
        p->infPrazo->New()->nParcela = 1; // a cash payment writes no instalment
        p->infBanc->PIX = QStringLiteral("chave@pix.com.br");
        p->infBanc->codBanco = QStringLiteral("001");
    };
    const Caso casos[] = {
        {TDODaTipoEvento::teCancelamento, "evCancMDFe", "evCancMDFe_v3.00.xsd",
         [](TDetEvento& d) {
             d.nProt = QStringLiteral("935260000000001");
             d.xJust = QStringLiteral("VIAGEM CANCELADA PELO CLIENTE");
             d.xNome = QStringLiteral("NAO VAI");
         }},
        {TDODaTipoEvento::teEncerramento, "evEncMDFe", "evEncMDFe_v3.00.xsd",
         [](TDetEvento& d) {
             d.nProt = QStringLiteral("935260000000001");
             d.dtEnc = Momento(11);
             d.cUF = 33;
             d.cMun = 3304557;
         }},
        {TDODaTipoEvento::teInclusaoCondutor, "evIncCondutorMDFe", "evIncCondutorMDFe_v3.00.xsd",
         [](TDetEvento& d) {
             d.xNome = QStringLiteral("PEDRO ALVES");
             d.CPF = QStringLiteral("11144477735");
         }},
        {TDODaTipoEvento::teInclusaoDFe, "evIncDFeMDFe", "evInclusaoDFeMDFe_v3.00.xsd",
         [](TDetEvento& d) {
             d.nProt = QStringLiteral("935260000000001");
             d.cMunCarrega = 3550308;
             d.xMunCarrega = QStringLiteral("SAO PAULO");
             TInfDocCollectionItem* doc = d.infDoc->New();
             doc->cMunDescarga = 3304557;
             doc->xMunDescarga = QStringLiteral("RIO DE JANEIRO");
             doc->chNFe = Chave(55, 88);
         }},
        {TDODaTipoEvento::tePagamentoOperacao, "evPagtoOperMDFe", "evPagtoOperMDFe_v3.00.xsd",
         [pagamento](TDetEvento& d) {
             d.nProt = QStringLiteral("935260000000001");
             d.infViagens->qtdViagens = 1;
             d.infViagens->nroViagem = 1;
             pagamento(d);
         }},
        {TDODaTipoEvento::teConfirmaServMDFe, "evConfirmaServMDFe", "evConfirmaServMDFe_v3.00.xsd",
         [](TDetEvento& d) { d.nProt = QStringLiteral("935260000000001"); }},
        {TDODaTipoEvento::teAlteracaoPagtoServMDFe, "evAlteracaoPagtoServMDFe", "evAlteracaoPagtoServMDFe_v3.00.xsd",
         [pagamento](TDetEvento& d) {
             d.nProt = QStringLiteral("935260000000001");
             pagamento(d);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.grupo);
        TEventoMDFe e;
        TInfEvento& ev = NovoEvento(e, c.tipo);
        c.preencher(*ev.detEvento);
        e.GerarXml();
        EXPECT_TRUE(e.ListaDeAlertas.isEmpty()) << e.ListaDeAlertas.join(QLatin1Char('\n')).toStdString();
        const QString assinado = Assinar(e.Xml, QStringLiteral("eventoMDFe"), QStringLiteral("infEvento"));
        QString saida;
        EXPECT_TRUE(Xmllint(assinado, QStringLiteral("eventoMDFe_v3.00.xsd"), saida)) << saida.toStdString();
        const QString grupo = QString::fromLatin1(c.grupo);
        const QString detalhe = QLatin1Char('<') + grupo + QStringLiteral(" xmlns=\"http://www.portalfiscal.inf.br/mdfe\">") +
                                RetornarConteudoEntre(e.Xml, QLatin1Char('<') + grupo + QLatin1Char('>'),
                                                      QStringLiteral("</") + grupo + QLatin1Char('>')) +
                                QStringLiteral("</") + grupo + QLatin1Char('>');
        EXPECT_TRUE(Xmllint(detalhe, QString::fromLatin1(c.schema), saida)) << saida.toStdString() << detalhe.toStdString();
        if (QStandardPaths::findExecutable(QStringLiteral("xmlsec1")).isEmpty()) continue;
        EXPECT_TRUE(Xmlsec(assinado, QStringLiteral("http://www.portalfiscal.inf.br/mdfe:infEvento"), saida)) << saida.toStdString();
    }

    TEventoMDFe enc;
    NovoEvento(enc, TDODaTipoEvento::teEncerramento);
    enc.GerarXml();
    EXPECT_FALSE(enc.Xml.contains(QStringLiteral("indEncPorTerceiro")));
    TEventoMDFe canc;
    casos[0].preencher(*NovoEvento(canc, TDODaTipoEvento::teCancelamento).detEvento);
    canc.GerarXml();
    EXPECT_FALSE(canc.Xml.contains(QStringLiteral("NAO VAI")));
    TEventoMDFe pag;
    casos[4].preencher(*NovoEvento(pag, TDODaTipoEvento::tePagamentoOperacao).detEvento);
    pag.GerarXml();
    EXPECT_FALSE(pag.Xml.contains(QStringLiteral("<infPrazo>")));
    EXPECT_TRUE(pag.Xml.contains(QStringLiteral("<infBanc><PIX>chave@pix.com.br</PIX></infBanc>")));
    TEventoMDFe fisco;
    NovoEvento(fisco, TDODaTipoEvento::teEncerramentoFisco);
    fisco.GerarXml();
    EXPECT_TRUE(fisco.Xml.contains(QStringLiteral("<detEvento versaoEvento=\"3.00\"></detEvento>")));
}

TEST(MDFeRetornos, EventAnswersProcessedEventsAndSituations)
{
    TRetEventoMDFe r;
    r.XmlRetorno = Fixture(QStringLiteral("ws/evento-135.xml"));
    ASSERT_TRUE(r.LerXml());
    ASSERT_EQ(r.retEvento->Count(), 1);
    EXPECT_EQ(r.cStat, 135);
    EXPECT_EQ(r.retEvento->GetItem(0)->RetInfEvento->tpEvento, TDODaTipoEvento::teCancelamento);
    EXPECT_EQ(r.retEvento->GetItem(0)->RetInfEvento->nProt, u"935260000000002");

    TRetEventoMDFe vazio;
    EXPECT_FALSE(vazio.LerXml());
    TRetEventoMDFe malformado;
    malformado.XmlRetorno = QStringLiteral("<retEventoMDFe><infEvento>");
    EXPECT_FALSE(malformado.LerXml());

    // A situation other than 100, 101 and 132 reads the events, not the protocol.
    TRetConsSitMDFe s;
    s.XmlRetorno = Fixture(QStringLiteral("ws/situacao-217.xml"));
    ASSERT_TRUE(s.LerXml());
    EXPECT_EQ(s.cStat, 217);
    EXPECT_TRUE(s.protMDFe->nProt.isEmpty());
    ASSERT_EQ(s.procEventoMDFe->Count(), 1);
    const TRetEventoMDFe& ev = *s.procEventoMDFe->GetItem(0)->RetEventoMDFe;
    EXPECT_EQ(ev.InfEvento->tpEvento, TDODaTipoEvento::teEncerramento);
    EXPECT_EQ(ev.InfEvento->detEvento->cMun, 3304557);
    EXPECT_EQ(ev.InfEvento->detEvento->indEncPorTerceiro, TIndicador::tiNao);
    EXPECT_EQ(ev.retEvento->GetItem(0)->RetInfEvento->cStat, 135);

    TRetConsSitMDFe ruim;
    ruim.XmlRetorno = QStringLiteral("nada disso");
    EXPECT_FALSE(ruim.LerXml());
}
