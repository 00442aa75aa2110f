// The MDF-e writer: the frame, the modals, the transported documents and the groups after them,
// with the alerts the layout's limits raise.
#include "MDFeTeste.h"

#include <QCryptographicHash>
#include <QRegularExpression>

using namespace mdfeteste;

namespace {

QString Elemento(const QString& xml, const QString& tag)
{
    const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(tag));
    return re.match(xml).captured(1);
}

bool TemAlerta(const QStringList& alertas, const QString& id, const QString& tag, const QString& msg)
{
    for (const QString& a : alertas)
        if (a.contains(QStringLiteral("ID:") + id + QLatin1Char('/') + tag + QLatin1Char('(')) && a.contains(msg)) return true;
    return false;
}

} // namespace

TEST(MDFeEscrita, TheKeyIsDrawnOnceAndKeptInTheModel)
{
    TMDFe m;
    PreencherRodoviario(m);
    m.ide->cMDF = 0;
    Escrever(m);
    const QString id = m.infMDFe->Id;
    EXPECT_EQ(id.size(), 48);
    EXPECT_TRUE(id.startsWith(QStringLiteral("MDFe35")));
    EXPECT_NE(m.ide->cMDF, 0);
    EXPECT_EQ(m.ide->cDV, id.right(1).toInt());
    EXPECT_TRUE(ChaveAcessoValida(id));
    Escrever(m);
    EXPECT_EQ(m.infMDFe->Id, id);
}

TEST(MDFeEscrita, Layout300AgainstLayout100InTheFrame)
{
    TMDFe m;
    PreencherRodoviario(m);
    const QString xml300 = Escrever(m);
    EXPECT_EQ(Elemento(xml300, QStringLiteral("dhEmi")), u"2026-03-10T14:30:00-03:00");
    EXPECT_TRUE(xml300.contains(QStringLiteral("<tpTransp>1</tpTransp>")));
    EXPECT_TRUE(xml300.contains(QStringLiteral("versaoModal=\"3.00\"")));
    EXPECT_TRUE(xml300.contains(QStringLiteral("<seg>")) && xml300.contains(QStringLiteral("<prodPred>")) &&
                xml300.contains(QStringLiteral("<infRespTec>")));
    EXPECT_TRUE(xml300.startsWith(QStringLiteral("<MDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\">")));

    m.infMDFe->versao = 1.00;
    const QString xml100 = Escrever(m);
    EXPECT_EQ(Elemento(xml100, QStringLiteral("dhEmi")), u"2026-03-10T14:30:00");
    for (const char* ausente : {"<tpTransp>", "<seg>", "<prodPred>", "<infRespTec>", "<infANTT>", "<lacRodo>"})
        EXPECT_FALSE(xml100.contains(QString::fromLatin1(ausente))) << ausente;
    EXPECT_TRUE(xml100.contains(QStringLiteral("versaoModal=\"1.00\"")));

    // Version 4 writes layout 1.00, yet the two indicators compare the number.
    m.infMDFe->versao = 4;
    m.ide->indCanalVerde = TIndicador::tiSim;
    const QString xml4 = Escrever(m);
    EXPECT_TRUE(xml4.contains(QStringLiteral("<indCanalVerde>1</indCanalVerde>")));
    EXPECT_FALSE(xml4.contains(QStringLiteral("<tpTransp>")));
}

TEST(MDFeEscrita, AProcessedManifestIsWrappedWithItsProtocolLast)
{
    TMDFe m;
    PreencherRodoviario(m);
    m.procMDFe->nProt = QStringLiteral("935260000000001");
    m.procMDFe->cStat = 100;
    m.procMDFe->tpAmb = TDODaTipoAmbiente::taHomologacao;
    m.procMDFe->dhRecbto = Momento(10, 15);
    const QString xml = Escrever(m);
    EXPECT_TRUE(xml.startsWith(QStringLiteral("<mdfeProc xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\"><MDFe")));
    EXPECT_TRUE(xml.endsWith(QStringLiteral("</protMDFe></mdfeProc>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<dhRecbto>2026-03-10T15:30:00-03:00</dhRecbto>")));
}

TEST(MDFeEscrita, OccurrenceLimitsAndContentAlerts)
{
    const QString excesso = U("Número de ocorrências maior que o máximo permitido - Máximo ");
    struct Caso {
        const char* nome;
        std::function<void(TMDFe&)> preparar;
        const char* id;
        const char* tag;
        QString mensagem;
        const char* noXml;
    };
    const Caso casos[] = {
        {"51 loading municipalities",
         [](TMDFe& m) {
             for (int i = 0; i < 50; ++i) {
                 auto* c = m.ide->infMunCarrega->New();
                 c->cMunCarrega = 3550308;
                 c->xMunCarrega = QStringLiteral("SAO PAULO");
             }
         },
         "#20", "infMunCarrega", excesso + QStringLiteral("50"), nullptr},
        {"municipality code 0",
         [](TMDFe& m) { m.emit->enderEmit->cMun = 0; }, "#29", "cMun", U("Conteúdo inválido"), "<cMun>0000000</cMun>"},
        {"state code 0", [](TMDFe& m) { m.ide->cUF = 0; }, "#5", "cUF", U("Conteúdo inválido"), "<cUF>00</cUF>"},
        {"four trailers",
         [](TMDFe& m) {
             for (int i = 0; i < 2; ++i) {
                 auto* r = m.rodo->veicReboque->New();
                 r->placa = QStringLiteral("XYZ9K88");
                 r->tara = 1;
                 r->capKG = 1;
             }
         },
         "#15", "veicReboque", excesso + QStringLiteral("3"), nullptr},
        {"eleven drivers",
         [](TMDFe& m) {
             for (int i = 0; i < 10; ++i) {
                 auto* c = m.rodo->veicTracao->condutor->New();
                 c->xNome = QStringLiteral("MOTORISTA");
                 c->CPF = QStringLiteral("11144477735");
             }
         },
         "#18", "condutor", excesso + QStringLiteral("10"), nullptr},
        {"lower-case vehicle state", [](TMDFe& m) { m.rodo->veicTracao->UF = QStringLiteral("sp"); }, "#23", "UF",
         U("Conteúdo inválido"), "<UF>sp</UF>"},
        {"a CT-e key that fails its check", [](TMDFe& m) {
             m.infDoc->infMunDescarga->GetItem(0)->infCTe->GetItem(0)->chCTe = QStringLiteral("CTe") + QString(44, u'1');
         },
         "#049", "chCTe", U("Conteúdo inválido"), "<chCTe>11111111111111111111111111111111111111111111</chCTe>"},
        {"3-digit toll payer", [](TMDFe& m) { m.rodo->infANTT->valePed->disp->GetItem(0)->CNPJCPFPg = QStringLiteral("123"); },
         "#26", "CPFPg", U("Tamanho menor que o mínimo permitido [123]"), "<CPFPg>123</CPFPg>"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TMDFe m;
        PreencherRodoviario(m);
        c.preparar(m);
        QStringList alertas;
        const QString xml = Escrever(m, &alertas);
        EXPECT_TRUE(TemAlerta(alertas, QString::fromLatin1(c.id), QString::fromLatin1(c.tag), c.mensagem))
            << alertas.join(QLatin1Char('\n')).toStdString();
        if (c.noXml) {
            EXPECT_TRUE(xml.contains(QString::fromUtf8(c.noXml))) << xml.toStdString();
        }
    }

    // Every municipality is still written, and the alert names only the excess.
    TMDFe m;
    PreencherRodoviario(m);
    casos[0].preparar(m);
    EXPECT_EQ(Escrever(m).count(QStringLiteral("<infMunCarrega>")), 51);
}

TEST(MDFeEscrita, RoadGroupsFollowWhatTheModelHolds)
{
    TMDFe m;
    PreencherRodoviario(m);
    QString xml = Escrever(m);
    // Pix wins over the bank data; instalments go with a term payment.
    EXPECT_TRUE(xml.contains(QStringLiteral("<infBanc><PIX>fiscal@transteste.com.br</PIX></infBanc>")));
    EXPECT_EQ(xml.count(QStringLiteral("<infPrazo>")), 2);
    EXPECT_TRUE(xml.contains(QStringLiteral("<nParcela>002</nParcela>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<categCombVeic>04</categCombVeic>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<IE>ISENTO</IE>")));
    // A carrier writes its CT-e and not the NF-e the model also holds.
    EXPECT_TRUE(xml.contains(QStringLiteral("<infCTe>")));
    EXPECT_FALSE(xml.contains(QStringLiteral("<infNFe>")));

    TinfPagCollectionItem& pag = *m.rodo->infANTT->infPag->GetItem(0);
    pag.indPag = TIndPag::ipVista;
    pag.infBanc->PIX.clear();
    xml = Escrever(m);
    EXPECT_FALSE(xml.contains(QStringLiteral("<infPrazo>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<infBanc><codBanco>001</codBanco><codAgencia>1234</codAgencia></infBanc>")));

    // An empty road-agency group is left out.
    TMDFe vazio;
    PreencherCargaPropria(vazio);
    xml = Escrever(vazio);
    EXPECT_FALSE(xml.contains(QStringLiteral("<infANTT>")));
    // Own cargo writes its NF-e (without the key's prefix) and never a CT-e.
    EXPECT_TRUE(xml.contains(QStringLiteral("<infNFe><chNFe>") + Chave(55, 77) + QStringLiteral("</chNFe>")));
    EXPECT_FALSE(xml.contains(QStringLiteral("<infCTe>")));
}

TEST(MDFeEscrita, WaterRailAndTheSmallerGroups)
{
    TMDFe agua;
    PreencherAquaviario(agua);
    for (int i = 0; i < 5; ++i) {
        auto* t = agua.aquav->infTermCarreg->New();
        t->cTermCarreg = QStringLiteral("T");
        t->xTermCarreg = QStringLiteral("TERMINAL");
    }
    QStringList alertas;
    QString xml = Escrever(agua, &alertas);
    EXPECT_TRUE(TemAlerta(alertas, QStringLiteral("#12"), QStringLiteral("infTermCarreg"),
                          U("Número de ocorrências maior que o máximo permitido - Máximo 5")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<infMDFeTransp>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<tpNav>1</tpNav>")));

    TMDFe trem;
    PreencherFerroviario100(trem);
    xml = Escrever(trem);
    EXPECT_TRUE(xml.contains(QStringLiteral("<vag><serie>ABC</serie>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<TU>12.500</TU>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<dhTrem>2026-03-10T08:30:00</dhTrem>")));
    trem.infMDFe->versao = 3.00;
    trem.ferrov->dhTrem = QDateTime();
    xml = Escrever(trem);
    EXPECT_TRUE(xml.contains(QStringLiteral("<vag><pesoBC>40.000</pesoBC><pesoR>41.250</pesoR>")));
    EXPECT_FALSE(xml.contains(QStringLiteral("<dhTrem>"))); // a zero release moment is left out

    TMDFe m;
    PreencherRodoviario(m);
    m.prodPred->infLocalCarrega->CEP = 1234567;
    m.prodPred->infLocalDescarrega->CEP = 0;
    xml = Escrever(m);
    EXPECT_TRUE(xml.contains(QStringLiteral("<infLocalCarrega><CEP>01234567</CEP></infLocalCarrega><infLocalDescarrega></infLocalDescarrega>")));
    EXPECT_FALSE(xml.contains(QStringLiteral("<qNFe>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<qCTe>1</qCTe>")));
}

TEST(MDFeEscrita, TheResponsibleHashIsBase64OfSha1OfCodeAndKey)
{
    TMDFe m;
    PreencherRodoviario(m);
    TMDFeXmlWriter w(m);
    w.IdCSRT = 1;
    w.CSRT = QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
    w.MontarDocumento();
    const QString xml = w.Documento().GetTextoXml();
    const QString esperado = QString::fromLatin1(
        QCryptographicHash::hash((w.CSRT + w.ChaveMDFe).toLatin1(), QCryptographicHash::Sha1).toBase64());
    EXPECT_EQ(Elemento(xml, QStringLiteral("hashCSRT")), esperado);
    EXPECT_EQ(esperado.size(), 28);
    EXPECT_EQ(Elemento(xml, QStringLiteral("idCSRT")), u"001");
    EXPECT_FALSE(xml.contains(w.CSRT));
    for (const QString& a : w.ListaDeAlertas) EXPECT_FALSE(a.contains(w.CSRT));
}

TEST(MDFeEscrita, HostileTextsNeitherBreakTheDocumentNorOpenASection)
{
    TMDFe m;
    PreencherRodoviario(m);
    m.emit->xNome = QStringLiteral("EMPRESA ]]><![CDATA[ X") + QChar(0x01);
    QStringList alertas;
    const QString xml = Escrever(m, &alertas);
    EXPECT_TRUE(TemAlerta(alertas, QStringLiteral("#22"), QStringLiteral("xNome"), U("Conteúdo inválido")));
    TDODaXmlDocument doc;
    EXPECT_NO_THROW(doc.CarregarTexto(xml));
    EXPECT_FALSE(xml.contains(QStringLiteral("CDATA")));
}
