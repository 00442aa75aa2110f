// The tax-reform groups: the objects, their writer (which groups exist for which document kind and
// tax situation) and their reader, checked together by writing, reading and writing again.
#include "doda/dfe/base/DODaDFeRTCXmlReader.h"
#include "doda/dfe/base/DODaDFeRTCXmlWriter.h"

#include <functional>

#include <gtest/gtest.h>

using namespace doda;

namespace {

class Escritor : public TDFeRTCXmlWriter {
public:
    bool MontarDocumento() override { return true; }

    // The element as text; empty when no element was made.
    QString Xml(std::unique_ptr<TDODaXmlNode> no)
    {
        if (!no) return QString();
        Documento().SetRaiz(std::move(no));
        return Documento().GetTextoXml().trimmed();
    }
};

class Leitor : public TDFeRTCXmlReader {
public:
    bool LerXml() override { return true; }

    const TDODaXmlNode* Carregar(const QString& xml)
    {
        Documento().CarregarTexto(xml);
        return Documento().Raiz();
    }
};

// A valid access key (check digit included).
const QString kChave = QStringLiteral("35250711222333000181550010000001231123456784");

QString Alerta(const char* id, const char* tag, const char* descricao, const char* msg)
{
    return QStringLiteral("TAG:%TAGNIVEL% ID:") + QString::fromUtf8(id) + QLatin1Char('/') + QString::fromUtf8(tag) +
           QLatin1Char('(') + QString::fromUtf8(descricao) + QStringLiteral(") - ") + QString::fromUtf8(msg) +
           QLatin1Char('.');
}

void Preencher(TIBSCBS& g, TCSTIBSCBS cst, const char* classe)
{
    g.CST = cst;
    g.cClassTrib = QString::fromLatin1(classe);
}

} // namespace

TEST(DFeRTCGrupos, NewGroupsHoldNothingAndOwnDistinctSubgroups)
{
    TIBSCBS g;
    EXPECT_EQ(g.CST, TCSTIBSCBS::cstNenhum);
    EXPECT_TRUE(g.cClassTrib.isEmpty());
    EXPECT_EQ(g.indDoacao, TIndicadorEx::tieNenhum);
    EXPECT_EQ(g.gIBSCBS->gCBS->gALCZFMCBS->vTribRegCBS, 0.0);
    EXPECT_EQ(g.gIBSCBSMono->gCBSMonoAdValorem->gpBioDiferenca->vCBSDiferenca, 0.0);
    EXPECT_EQ(g.gCredPresOper->cCredPres, TcCredPres::cpNenhum);
    EXPECT_NE(g.gCredPresOper->gIBSCredPres.get(), g.gCredPresOper->gCBSCredPres.get());
    EXPECT_FALSE(g.gAjusteCompet->competApur.isValid());
    EXPECT_EQ(g.gCredPresIBSZFM->tpCredPresIBSZFM, TTpCredPresIBSZFM::tcpNenhum);

    TIBSCBSTot tot;
    tot.gEstornoCred->vIBSEstCred = 1;
    EXPECT_EQ(g.gEstornoCred->vIBSEstCred, 0.0);

    TgCompraGov gov;
    for (int i = 0; i < 3; ++i) gov.refDFeAnt->New()->refDFeAnt = kChave;
    EXPECT_EQ(gov.refDFeAnt->Count(), 3);
}

// Which groups an item's IBS/CBS group and the IS group hold, by document kind and tax situation.
TEST(DFeRTCXmlWriter, ItemGroupsByDocumentKindAndSituation)
{
    const QString vazioGIBSCBS = QStringLiteral(
        "<gIBSCBS><vBC>100.00</vBC><gIBSUF><pIBSUF>0.1000</pIBSUF><vIBSUF>0.10</vIBSUF></gIBSUF>"
        "<gIBSMun><pIBSMun>0.0000</pIBSMun><vIBSMun>0.00</vIBSMun></gIBSMun><vIBS>0.10</vIBS>"
        "<gCBS><pCBS>0.9000</pCBS><vCBS>0.90</vCBS></gCBS></gIBSCBS>");
    auto comValores = [](TIBSCBS& g) {
        g.gIBSCBS->vBC = 100;
        g.gIBSCBS->vIBS = 0.1;
        g.gIBSCBS->gIBSUF->pIBSUF = 0.1;
        g.gIBSCBS->gIBSUF->vIBSUF = 0.1;
        g.gIBSCBS->gCBS->pCBS = 0.9;
        g.gIBSCBS->gCBS->vCBS = 0.9;
    };
    struct Caso {
        const char* nome;
        TdfeModeloDF modelo;
        TtpNFDebito debito;
        std::function<void(TIBSCBS&)> preparar;
        QString xml;
    };
    const Caso casos[] = {
        {"NFC-e 510 holds the codes only", TdfeModeloDF::moNFCe, TtpNFDebito::tdNenhum,
         [&](TIBSCBS& g) { Preencher(g, TCSTIBSCBS::cst510, "510001"); comValores(g); },
         QStringLiteral("<IBSCBS><CST>510</CST><cClassTrib>510001</cClassTrib></IBSCBS>")},
        {"NF-e 510 holds the value group", TdfeModeloDF::moNFe, TtpNFDebito::tdNenhum,
         [&](TIBSCBS& g) { Preencher(g, TCSTIBSCBS::cst510, "510001"); comValores(g); },
         QStringLiteral("<IBSCBS><CST>510</CST><cClassTrib>510001</cClassTrib>") + vazioGIBSCBS +
             QStringLiteral("</IBSCBS>")},
        {"NFC-e 000 with a donation", TdfeModeloDF::moNFCe, TtpNFDebito::tdNenhum,
         [&](TIBSCBS& g) { Preencher(g, TCSTIBSCBS::cst000, "000001"); comValores(g); g.indDoacao = TIndicadorEx::tieSim; },
         QStringLiteral("<IBSCBS><CST>000</CST><cClassTrib>000001</cClassTrib><indDoacao>1</indDoacao>") + vazioGIBSCBS +
             QStringLiteral("</IBSCBS>")},
        {"indDoacao 0 is not written", TdfeModeloDF::moNFCe, TtpNFDebito::tdNenhum,
         [&](TIBSCBS& g) { Preencher(g, TCSTIBSCBS::cst410, "410001"); g.indDoacao = TIndicadorEx::tieNao; },
         QStringLiteral("<IBSCBS><CST>410</CST><cClassTrib>410001</cClassTrib></IBSCBS>")},
        {"NF-e 620, IBS ad rem quantity only", TdfeModeloDF::moNFe, TtpNFDebito::tdNenhum,
         [](TIBSCBS& g) {
             Preencher(g, TCSTIBSCBS::cst620, "620001");
             g.gIBSCBSMono->gIBSMonoAdRem->gMonoPadrao->qBCMono = 10;
             g.gIBSCBSMono->gIBSMonoAdRem->gpBioDiferenca->vIBSDiferenca = 3; // its first value is 0
             g.gIBSCBSMono->gCBSMonoAdRem->gpBioDiferenca->qBCBioComb = 4;     // counts for no presence
         },
         QStringLiteral("<IBSCBS><CST>620</CST><cClassTrib>620001</cClassTrib><gIBSCBSMono><gIBSMonoAdRem>"
                        "<gMonoPadrao><qBCMono>10.0000</qBCMono><adRemIBS>0.0000</adRemIBS><vIBSMono>0.00</vIBSMono>"
                        "</gMonoPadrao></gIBSMonoAdRem><vTotIBSMonoItem>0.00</vTotIBSMonoItem>"
                        "<vTotCBSMonoItem>0.00</vTotCBSMonoItem></gIBSCBSMono></IBSCBS>")},
        {"NF-e 620 without any monophase value", TdfeModeloDF::moNFe, TtpNFDebito::tdNenhum,
         [](TIBSCBS& g) { Preencher(g, TCSTIBSCBS::cst620, "620001"); },
         QStringLiteral("<IBSCBS><CST>620</CST><cClassTrib>620001</cClassTrib></IBSCBS>")},
        {"ad rem wins over ad valorem", TdfeModeloDF::moNFCe, TtpNFDebito::tdNenhum,
         [](TIBSCBS& g) {
             Preencher(g, TCSTIBSCBS::cst620, "620001");
             g.gIBSCBSMono->gIBSMonoAdRem->gMonoRet->vIBSMonoRet = 1;
             g.gIBSCBSMono->gIBSMonoAdValorem->gMonoPadrao->vBCMono = 5;
             g.gIBSCBSMono->gCBSMonoAdValorem->gMonoReten->vBCMonoReten = 2;
         },
         QStringLiteral("<IBSCBS><CST>620</CST><cClassTrib>620001</cClassTrib><gIBSCBSMono><gIBSMonoAdRem>"
                        "<gMonoRet><vIBSMonoRet>1.00</vIBSMonoRet></gMonoRet></gIBSMonoAdRem><gCBSMonoAdValorem>"
                        "<gMonoReten><vBCMonoReten>2.00</vBCMonoReten><pAliqMonoReten>0.0000</pAliqMonoReten>"
                        "<vCBSMonoReten>0.00</vCBSMonoReten></gMonoReten></gCBSMonoAdValorem>"
                        "<vTotIBSMonoItem>0.00</vTotIBSMonoItem><vTotCBSMonoItem>0.00</vTotCBSMonoItem>"
                        "</gIBSCBSMono></IBSCBS>")},
        {"000 without classification writes nothing", TdfeModeloDF::moNFe, TtpNFDebito::tdNenhum,
         [&](TIBSCBS& g) { g.CST = TCSTIBSCBS::cst000; comValores(g); }, QString()},
        {"loss of stock reverses credit with zeros", TdfeModeloDF::moNFe, TtpNFDebito::tdPerdaEmEstoque,
         [](TIBSCBS& g) { Preencher(g, TCSTIBSCBS::cst410, "410001"); },
         QStringLiteral("<IBSCBS><CST>410</CST><cClassTrib>410001</cClassTrib><gEstornoCred>"
                        "<vIBSEstCred>0.00</vIBSEstCred><vCBSEstCred>0.00</vCBSEstCred></gEstornoCred></IBSCBS>")},
        {"loss of stock does not apply to an NFC-e", TdfeModeloDF::moNFCe, TtpNFDebito::tdPerdaEmEstoque,
         [](TIBSCBS& g) { Preencher(g, TCSTIBSCBS::cst410, "410001"); },
         QStringLiteral("<IBSCBS><CST>410</CST><cClassTrib>410001</cClassTrib></IBSCBS>")},
        {"NF-e 800 transfers credit", TdfeModeloDF::moNFe, TtpNFDebito::tdNenhum,
         [](TIBSCBS& g) { Preencher(g, TCSTIBSCBS::cst800, "800001"); g.gTransfCred->vIBS = 1.5; g.gTransfCred->vCBS = 2; },
         QStringLiteral("<IBSCBS><CST>800</CST><cClassTrib>800001</cClassTrib><gTransfCred><vIBS>1.50</vIBS>"
                        "<vCBS>2.00</vCBS></gTransfCred></IBSCBS>")},
        {"NF-e 811 adjusts the competence; presumed credit with both values", TdfeModeloDF::moNFe,
         TtpNFDebito::tdNenhum,
         [](TIBSCBS& g) {
             Preencher(g, TCSTIBSCBS::cst811, "811001");
             g.gAjusteCompet->competApur = QDate(2025, 7, 19);
             g.gAjusteCompet->vIBS = 3;
             g.gCredPresOper->cCredPres = TcCredPres::cp02;
             g.gCredPresOper->vBCCredPres = 50;
             g.gCredPresOper->gIBSCredPres->pCredPres = 1;
             g.gCredPresOper->gIBSCredPres->vCredPres = 0.5;
             g.gCredPresOper->gIBSCredPres->vCredPresCondSus = 0.25;
             g.gCredPresOper->gCBSCredPres->vCredPres = 9; // no rate: not written
             g.gCredPresIBSZFM->tpCredPresIBSZFM = TTpCredPresIBSZFM::tcpBensCapital; // one of the two only
         },
         QStringLiteral("<IBSCBS><CST>811</CST><cClassTrib>811001</cClassTrib><gAjusteCompet>"
                        "<competApur>2025-07</competApur><vIBS>3.00</vIBS><vCBS>0.00</vCBS></gAjusteCompet>"
                        "<gCredPresOper><vBCCredPres>50.00</vBCCredPres><cCredPres>02</cCredPres><gIBSCredPres>"
                        "<pCredPres>1.0000</pCredPres><vCredPresCondSus>0.25</vCredPresCondSus></gIBSCredPres>"
                        "</gCredPresOper></IBSCBS>")},
        {"an NFC-e writes neither presumed credit", TdfeModeloDF::moNFCe, TtpNFDebito::tdNenhum,
         [](TIBSCBS& g) {
             Preencher(g, TCSTIBSCBS::cst410, "410001");
             g.gCredPresOper->cCredPres = TcCredPres::cp02;
             g.gCredPresIBSZFM->tpCredPresIBSZFM = TTpCredPresIBSZFM::tcpBensCapital;
         },
         QStringLiteral("<IBSCBS><CST>410</CST><cClassTrib>410001</cClassTrib></IBSCBS>")},
    };
    for (const Caso& caso : casos) {
        Escritor w;
        w.ModeloRTC = caso.modelo;
        w.tpNFDebito = caso.debito;
        TIBSCBS g;
        caso.preparar(g);
        EXPECT_EQ(w.Xml(w.GerarIBSCBS(g)), caso.xml) << caso.nome;
        EXPECT_EQ(w.GerouIBSCBS, !caso.xml.isEmpty()) << caso.nome;
        TIBSCBSTot tot;
        EXPECT_EQ(w.GerarIBSCBSTot(tot) != nullptr, !caso.xml.isEmpty()) << caso.nome;
    }
}

TEST(DFeRTCXmlWriter, SelectiveTaxAndTotals)
{
    struct Caso {
        const char* nome;
        std::function<void(TgIS&)> preparar;
        const char* xml;
    };
    const Caso casos[] = {
        {"all zero", [](TgIS&) {}, "<IS><CSTIS>000</CSTIS><cClassTribIS>000001</cClassTribIS></IS>"},
        {"value without unit",
         [](TgIS& g) { g.vBCIS = 10; g.pIS = 2; g.vIS = 0.2; },
         "<IS><CSTIS>000</CSTIS><cClassTribIS>000001</cClassTribIS><vBCIS>10.00</vBCIS><pIS>2.00</pIS>"
         "<vIS>0.20</vIS></IS>"},
        {"unit only",
         [](TgIS& g) { g.uTrib = QStringLiteral("LT"); g.adRemIS = 1.5; },
         "<IS><CSTIS>000</CSTIS><cClassTribIS>000001</cClassTribIS><vBCIS>0.00</vBCIS><pIS>0.00</pIS>"
         "<adRemIS>1.5000</adRemIS><uTrib>LT</uTrib><vIS>0.00</vIS></IS>"},
    };
    for (const Caso& caso : casos) {
        Escritor w;
        TgIS g;
        g.CSTIS = QStringLiteral("000");
        g.cClassTribIS = QStringLiteral("000001");
        caso.preparar(g);
        EXPECT_EQ(w.Xml(w.GerarIS(g)), QString::fromUtf8(caso.xml)) << caso.nome;
    }

    Escritor w;
    TISTot is;
    EXPECT_EQ(w.GerarISTot(is), nullptr);
    is.vIS = 7;
    EXPECT_EQ(w.Xml(w.GerarISTot(is)), QStringLiteral("<ISTot><vIS>7.00</vIS></ISTot>"));
}

TEST(DFeRTCXmlWriter, GovernmentPurchaseReachesEveryItemShare)
{
    Escritor w;
    TgCompraGov gov;
    gov.tpEnteGov = TtpEnteGov::tcgUniao;
    gov.pRedutor = 5;
    gov.tpOperGov = TtpOperGov::togFornecimento;
    gov.refDFeAnt->New()->refDFeAnt = kChave;
    EXPECT_EQ(w.Xml(w.GerarGCompraGov(gov)),
              QStringLiteral("<gCompraGov><tpEnteGov>1</tpEnteGov><pRedutor>5.0000</pRedutor><tpOperGov>1</tpOperGov>"
                             "<refDFeAnt>") + kChave + QStringLiteral("</refDFeAnt></gCompraGov>"));

    TIBSCBS g;
    Preencher(g, TCSTIBSCBS::cst000, "000001");
    g.gIBSCBS->gTribCompraGov->pAliqIBSUF = 0.1;
    const QString gRed = QStringLiteral("<gRed><pRedAliq>0.0000</pRedAliq><pAliqEfet>0.0000</pAliqEfet></gRed>");
    const QString xml = w.Xml(w.GerarIBSCBS(g));
    EXPECT_EQ(xml,
              QStringLiteral("<IBSCBS><CST>000</CST><cClassTrib>000001</cClassTrib><gIBSCBS><vBC>0.00</vBC>"
                             "<gIBSUF><pIBSUF>0.0000</pIBSUF>") + gRed + QStringLiteral("<vIBSUF>0.00</vIBSUF></gIBSUF>"
                             "<gIBSMun><pIBSMun>0.0000</pIBSMun>") + gRed + QStringLiteral("<vIBSMun>0.00</vIBSMun></gIBSMun>"
                             "<vIBS>0.00</vIBS><gCBS><pCBS>0.0000</pCBS>") + gRed + QStringLiteral("<vCBS>0.00</vCBS></gCBS>"
                             "<gTribCompraGov><pAliqIBSUF>0.1000</pAliqIBSUF><vTribIBSUF>0.00</vTribIBSUF>"
                             "<pAliqIBSMun>0.0000</pAliqIBSMun><vTribIBSMun>0.00</vTribIBSMun><pAliqCBS>0.0000</pAliqCBS>"
                             "<vTribCBS>0.00</vTribCBS></gTribCompraGov></gIBSCBS></IBSCBS>"));

    // No reducer: no group, no rate reduction, but the entity still brings the purchase taxation.
    gov.pRedutor = 0;
    EXPECT_EQ(w.GerarGCompraGov(gov), nullptr);
    const QString semRedutor = w.Xml(w.GerarIBSCBS(g));
    EXPECT_FALSE(semRedutor.contains(QStringLiteral("gRed")));
    EXPECT_TRUE(semRedutor.contains(QStringLiteral("<gTribCompraGov>")));
    EXPECT_TRUE(w.ListaDeAlertas.isEmpty()) << w.ListaDeAlertas.join(QLatin1Char('\n')).toStdString();
}

TEST(DFeRTCXmlWriter, AdvancePaymentReferencesAndReferencedDocumentAlerts)
{
    Escritor w;
    TgPagAntecipado pag;
    EXPECT_EQ(w.GerarGPagAntecipado(pag), nullptr);
    for (int i = 0; i < 100; ++i) pag.refNFe->New()->refNFe = kChave;
    const QString xml = w.Xml(w.GerarGPagAntecipado(pag));
    EXPECT_EQ(xml.count(QStringLiteral("<refNFe>")), 100);
    EXPECT_EQ(w.ListaDeAlertas,
              QStringList{Alerta("BB02", "refNFe", "NFe Referenciada",
                                 "Número de ocorrências maior que o máximo permitido - Máximo 99")});

    struct Caso {
        QString chave;
        int nItem;
        QString xml;
        QStringList alertas;
    };
    const QString invalida = kChave.left(43) + QString::number((kChave.right(1).toInt() + 1) % 10);
    const Caso casos[] = {
        {QStringLiteral("  "), 3, QString(), {}},
        {kChave, 3, QStringLiteral("<DFeReferenciado><chaveAcesso>") + kChave + QStringLiteral("</chaveAcesso><nItem>3</nItem></DFeReferenciado>"), {}},
        {kChave, 0, QStringLiteral("<DFeReferenciado><chaveAcesso>") + kChave + QStringLiteral("</chaveAcesso></DFeReferenciado>"), {}},
        {invalida, 1, QStringLiteral("<DFeReferenciado><chaveAcesso>") + invalida + QStringLiteral("</chaveAcesso><nItem>1</nItem></DFeReferenciado>"),
         {Alerta("VB02", "chaveAcesso", "Chave de acesso do DF-e referenciado", "Conteúdo inválido")}},
    };
    for (const Caso& caso : casos) {
        Escritor e;
        TDFeReferenciado ref;
        ref.chaveAcesso = caso.chave;
        ref.nItem = caso.nItem;
        EXPECT_EQ(e.Xml(e.GerarDFeReferenciado(ref)), caso.xml) << caso.chave.toStdString();
        EXPECT_EQ(e.ListaDeAlertas, caso.alertas) << caso.chave.toStdString();
    }
}

// One writer for two documents: what the first left behind does not reach the second.
TEST(DFeRTCXmlWriter, ASecondDocumentStartsFromAClearState)
{
    Escritor w;
    TgCompraGov gov;
    gov.tpEnteGov = TtpEnteGov::tcgUniao;
    gov.pRedutor = 5;
    w.GerarGCompraGov(gov);
    TIBSCBS com;
    Preencher(com, TCSTIBSCBS::cst000, "000001");
    w.GerarIBSCBS(com);
    TIBSCBSTot tot;
    ASSERT_NE(w.GerarIBSCBSTot(tot), nullptr);

    // Second document: no government purchase, items without IBS/CBS.
    TgCompraGov nenhum;
    EXPECT_EQ(w.GerarGCompraGov(nenhum), nullptr);
    EXPECT_FALSE(w.GerouIBSCBS);
    EXPECT_EQ(w.pRedutorCompraGov, 0.0);
    EXPECT_EQ(w.tpEnteGovCompraGov, TtpEnteGov::tcgNenhum);
    TIBSCBS sem;
    EXPECT_EQ(w.GerarIBSCBS(sem), nullptr);
    EXPECT_EQ(w.GerarIBSCBSTot(tot), nullptr);
    EXPECT_FALSE(w.Xml(w.GerarIBSCBS(com)).contains(QStringLiteral("gRed")));

    // A writer of a document without the header group starts it itself.
    w.IniciarDocumentoRTC();
    EXPECT_EQ(w.GerarIBSCBSTot(tot), nullptr);
}

TEST(DFeRTCXmlReader, ReadsWhatIsPresentAndKeepsTheRestOfTheObject)
{
    Leitor r;
    TIBSCBS g;
    g.gIBSCBS->vBC = 99; // no gIBSCBS below: stays
    r.LerIBSCBS(r.Carregar(QStringLiteral(
                    "<IBSCBS><CST>800</CST><cClassTrib>800001</cClassTrib><indDoacao>0</indDoacao>"
                    "<gTransfCred><vIBS>1.5</vIBS><vCBS>2</vCBS></gTransfCred>"
                    "<gAjusteCompet><competApur>2025-07</competApur><vIBS>1</vIBS><vCBS>2</vCBS></gAjusteCompet>"
                    "<gCredPresOper><vBCCredPres>10</vBCCredPres><cCredPres>03</cCredPres><gIBSCredPres>"
                    "<pCredPres>1</pCredPres><vCredPres>0.5</vCredPres><vCredPresCondSus>0.25</vCredPresCondSus>"
                    "</gIBSCredPres></gCredPresOper></IBSCBS>")),
                g);
    EXPECT_EQ(g.CST, TCSTIBSCBS::cst800);
    EXPECT_EQ(g.indDoacao, TIndicadorEx::tieNao);
    EXPECT_EQ(g.gTransfCred->vIBS, 1.5);
    EXPECT_EQ(g.gTransfCred->vCBS, 2.0);
    EXPECT_EQ(g.gAjusteCompet->competApur, QDate(2025, 7, 1));
    EXPECT_EQ(g.gCredPresOper->cCredPres, TcCredPres::cp03);
    EXPECT_EQ(g.gCredPresOper->gIBSCredPres->vCredPres, 0.5);
    EXPECT_EQ(g.gCredPresOper->gIBSCredPres->vCredPresCondSus, 0.25);
    EXPECT_EQ(g.gIBSCBS->vBC, 99.0);

    // Written back as an NF-e: the competence as year-month, one presumed-credit value, no
    // donation indicator.
    Escritor w;
    const QString xml = w.Xml(w.GerarIBSCBS(g));
    EXPECT_TRUE(xml.contains(QStringLiteral("<gTransfCred><vIBS>1.50</vIBS><vCBS>2.00</vCBS></gTransfCred>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<gIBSCredPres><pCredPres>1.0000</pCredPres><vCredPresCondSus>0.25</vCredPresCondSus></gIBSCredPres>")));
    EXPECT_FALSE(xml.contains(QStringLiteral("indDoacao")));
    g.CST = TCSTIBSCBS::cst811;
    EXPECT_TRUE(w.Xml(w.GerarIBSCBS(g)).contains(QStringLiteral("<competApur>2025-07</competApur>")));

    // Lists are replaced, not extended, when the same group is read twice.
    const QString compra = QStringLiteral("<gCompraGov><tpEnteGov>1</tpEnteGov><pRedutor>5</pRedutor><tpOperGov>2</tpOperGov>"
                                          "<refDFeAnt>A</refDFeAnt><refDFeAnt>B</refDFeAnt></gCompraGov>");
    TgCompraGov gov;
    r.LerGCompraGov(r.Carregar(compra), gov);
    r.LerGCompraGov(r.Carregar(compra), gov);
    ASSERT_EQ(gov.refDFeAnt->Count(), 2);
    EXPECT_EQ(gov.refDFeAnt->GetItem(0)->refDFeAnt, QStringLiteral("A"));
    EXPECT_EQ(gov.refDFeAnt->GetItem(1)->refDFeAnt, QStringLiteral("B"));
    EXPECT_EQ(gov.tpOperGov, TtpOperGov::togRecebimentoPag);
    TgPagAntecipado pag;
    const QString antecipado = QStringLiteral("<gPagAntecipado><refNFe>X</refNFe><refNFe>Y</refNFe><refNFe>Z</refNFe></gPagAntecipado>");
    r.LerGPagAntecipado(r.Carregar(antecipado), pag);
    r.LerGPagAntecipado(r.Carregar(antecipado), pag);
    EXPECT_EQ(pag.refNFe->Count(), 3);

    // An absent element leaves the object as it was.
    TIBSCBSTot tot;
    tot.vBCIBSCBS = 5;
    r.LerIBSCBSTot(nullptr, tot);
    EXPECT_EQ(tot.vBCIBSCBS, 5.0);
}

TEST(DFeRTCXmlReader, UnknownCodesAndTextsForNumbersRaiseNamingTheProblem)
{
    struct Caso {
        const char* xml;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"<IBSCBS><CST>999</CST><cClassTrib>000001</cClassTrib></IBSCBS>", "Valor string inválido para TCSTIBSCBS: 999"},
        {"<IBSCBS><CST>000</CST><gIBSCBS><gCBS><gALCZFMCBS><pAliqEfetRegCBS>1</pAliqEfetRegCBS></gALCZFMCBS></gCBS>"
         "</gIBSCBS></IBSCBS>",
         "Valor string inválido para TtpALCZFMCBS: "},
        {"<IBSCBS><CST>000</CST><gIBSCBS><vBC>12a</vBC></gIBSCBS></IBSCBS>", "Node <vBC> com conteúdo inválido. 12a"},
        {"<IBSCBS><CST>000</CST><gIBSCBS><vBC>1e999</vBC></gIBSCBS></IBSCBS>", "Node <vBC> com conteúdo inválido. 1e999"},
        {"<IBSCBS><CST>811</CST><gAjusteCompet><competApur>2025-13</competApur></gAjusteCompet></IBSCBS>",
         "Node <competApur> com conteúdo inválido. 2025-13"},
    };
    for (const Caso& caso : casos) {
        Leitor r;
        TIBSCBS g;
        try {
            r.LerIBSCBS(r.Carregar(QString::fromUtf8(caso.xml)), g);
            ADD_FAILURE() << "no error for " << caso.xml;
        } catch (const EDODaException& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(caso.mensagem)) << caso.xml;
        }
    }

    Leitor r;
    TDFeReferenciado ref;
    EXPECT_THROW(r.LerDFeReferenciado(r.Carregar(QStringLiteral("<DFeReferenciado><nItem>dois</nItem></DFeReferenciado>")), ref),
                 EDODaException);
}

// Write, read into fresh objects, write again: the same text, for groups that together use every
// subgroup the writer knows.
TEST(DFeRTCXmlRoundTrip, EverySubgroupSurvivesWriteReadWrite)
{
    auto cheio = [](TIBSCBS& g) {
        Preencher(g, TCSTIBSCBS::cst000, "000001");
        g.indDoacao = TIndicadorEx::tieSim;
        TgIBSCBS& v = *g.gIBSCBS;
        v.vBC = 1000;
        v.vIBS = 12.34;
        v.gIBSUF->pIBSUF = 0.1;
        v.gIBSUF->gDif->pDif = 10;
        v.gIBSUF->gDif->vDif = 0.1;
        v.gIBSUF->gDevTrib->pDevTrib = 20;
        v.gIBSUF->gDevTrib->vDevTrib = 0.2;
        v.gIBSUF->gRed->pRedAliq = 60;
        v.gIBSUF->gRed->pAliqEfet = 0.04;
        v.gIBSUF->vIBSUF = 1;
        v.gIBSMun->pIBSMun = 0.05;
        v.gIBSMun->gDif->pDif = 5;
        v.gIBSMun->gDif->vDif = 0.05;
        v.gIBSMun->vIBSMun = 0.5;
        v.gCBS->pCBS = 0.9;
        v.gCBS->gDevTrib->vDevTrib = 0.3;
        v.gCBS->gALCZFMCBS->tpALCZFMCBS = TtpALCZFMCBS::tpALCZFMCBSOpInd;
        v.gCBS->gALCZFMCBS->nProcSuframa = QStringLiteral("123456789");
        v.gCBS->gALCZFMCBS->pAliqEfetRegCBS = 0.9;
        v.gCBS->gALCZFMCBS->vTribRegCBS = 9;
        v.gCBS->vCBS = 9;
        v.gTribRegular->CSTReg = TCSTIBSCBS::cst200;
        v.gTribRegular->cClassTribReg = QStringLiteral("200001");
        v.gTribRegular->pAliqEfetRegIBSUF = 0.1;
        v.gTribRegular->vTribRegIBSUF = 1;
        v.gTribRegular->pAliqEfetRegIBSMun = 0.05;
        v.gTribRegular->vTribRegIBSMun = 0.5;
        v.gTribRegular->pAliqEfetRegCBS = 0.9;
        v.gTribRegular->vTribRegCBS = 9;
        v.gTribCompraGov->pAliqIBSUF = 0.1;
        v.gTribCompraGov->vTribIBSUF = 1;
        v.gTribCompraGov->pAliqIBSMun = 0.05;
        v.gTribCompraGov->vTribIBSMun = 0.5;
        v.gTribCompraGov->pAliqCBS = 0.9;
        v.gTribCompraGov->vTribCBS = 9;
        g.gEstornoCred->vIBSEstCred = 1.1;
        g.gEstornoCred->vCBSEstCred = 2.2;
        g.gCredPresOper->vBCCredPres = 100;
        g.gCredPresOper->cCredPres = TcCredPres::cp13;
        g.gCredPresOper->gIBSCredPres->pCredPres = 1;
        g.gCredPresOper->gIBSCredPres->vCredPres = 1;
        g.gCredPresOper->gCBSCredPres->pCredPres = 2;
        g.gCredPresOper->gCBSCredPres->vCredPresCondSus = 2;
    };
    auto monoAdValorem = [](TIBSCBS& g) {
        Preencher(g, TCSTIBSCBS::cst620, "620001");
        TgIBSMonoAdValorem& i = *g.gIBSCBSMono->gIBSMonoAdValorem;
        i.gMonoPadrao->vBCMono = 100;
        i.gMonoPadrao->pAliqMonoUF = 0.1;
        i.gMonoPadrao->vIBSMonoUF = 0.1;
        i.gMonoPadrao->pAliqMonoMun = 0.05;
        i.gMonoPadrao->vIBSMonoMun = 0.05;
        i.gMonoPadrao->vIBSMono = 0.15;
        i.gMonoReten->vBCMonoReten = 50;
        i.gMonoReten->pAliqMonoReten = 0.1;
        i.gMonoReten->vIBSMonoReten = 0.05;
        i.gMonoRet->vIBSMonoRet = 0.01;
        i.gpBioDiferenca->qBCBioComb = 3.5;
        i.gpBioDiferenca->vIBSDiferenca = 0.02;
        TgCBSMonoAdRem& c = *g.gIBSCBSMono->gCBSMonoAdRem;
        c.gMonoPadrao->qBCMono = 10.1234;
        c.gMonoPadrao->adRemCBS = 0.5;
        c.gMonoPadrao->vCBSMono = 5.06;
        c.gMonoReten->qBCMonoReten = 2;
        c.gMonoReten->adRemCBSReten = 0.5;
        c.gMonoReten->vCBSMonoReten = 1;
        c.gMonoRet->vCBSMonoRet = 0.3;
        c.gpBioDiferenca->qBCBioComb = 1;
        c.gpBioDiferenca->vCBSDiferenca = 0.1;
        g.gIBSCBSMono->vTotIBSMonoItem = 0.2;
        g.gIBSCBSMono->vTotCBSMonoItem = 6.46;
    };
    auto monoAdRem = [](TIBSCBS& g) {
        Preencher(g, TCSTIBSCBS::cst620, "620002");
        TgIBSMonoAdRem& i = *g.gIBSCBSMono->gIBSMonoAdRem;
        i.gMonoPadrao->qBCMono = 10;
        i.gMonoPadrao->adRemIBS = 0.2;
        i.gMonoPadrao->vIBSMono = 2;
        i.gMonoReten->qBCMonoReten = 1;
        i.gMonoReten->adRemIBSReten = 0.2;
        i.gMonoReten->vIBSMonoReten = 0.2;
        i.gMonoRet->vIBSMonoRet = 0.1;
        i.gpBioDiferenca->qBCBioComb = 2;
        i.gpBioDiferenca->vIBSDiferenca = 0.4;
        TgCBSMonoAdValorem& c = *g.gIBSCBSMono->gCBSMonoAdValorem;
        c.gMonoPadrao->vBCMono = 80;
        c.gMonoPadrao->pAliqMonoCBS = 0.9;
        c.gMonoPadrao->vCBSMono = 0.72;
        c.gMonoReten->vBCMonoReten = 8;
        c.gMonoReten->pAliqMonoReten = 0.9;
        c.gMonoReten->vCBSMonoReten = 0.07;
        c.gMonoRet->vCBSMonoRet = 0.01;
        c.gpBioDiferenca->qBCBioComb = 0.5;
        c.gpBioDiferenca->vCBSDiferenca = 0.03;
        g.gIBSCBSMono->vTotIBSMonoItem = 2;
        g.gIBSCBSMono->vTotCBSMonoItem = 0.72;
    };
    auto transferencia = [](TIBSCBS& g) {
        Preencher(g, TCSTIBSCBS::cst800, "800001");
        g.gTransfCred->vIBS = 4.5;
        g.gTransfCred->vCBS = 6;
    };
    auto ajuste = [](TIBSCBS& g) {
        Preencher(g, TCSTIBSCBS::cst811, "811001");
        g.gAjusteCompet->competApur = QDate(2025, 7, 1);
        g.gAjusteCompet->vIBS = 1;
        g.gAjusteCompet->vCBS = 2;
        g.gCredPresIBSZFM->competApur = QDate(2026, 1, 1);
        g.gCredPresIBSZFM->tpCredPresIBSZFM = TTpCredPresIBSZFM::tcpBensInformaticaOutros;
        g.gCredPresIBSZFM->vCredPresIBSZFM = 3.3;
    };
    const std::function<void(TIBSCBS&)> itens[] = {cheio, monoAdValorem, monoAdRem, transferencia, ajuste};
    for (const auto& preparar : itens) {
        Escritor w1;
        w1.tpEnteGovCompraGov = TtpEnteGov::tcgMunicipios;
        TIBSCBS g1;
        preparar(g1);
        const QString primeiro = w1.Xml(w1.GerarIBSCBS(g1));
        Leitor r;
        TIBSCBS g2;
        r.LerIBSCBS(r.Carregar(primeiro), g2);
        Escritor w2;
        w2.tpEnteGovCompraGov = TtpEnteGov::tcgMunicipios;
        EXPECT_EQ(w2.Xml(w2.GerarIBSCBS(g2)), primeiro);
        EXPECT_TRUE(w1.ListaDeAlertas.isEmpty()) << primeiro.toStdString() << "\n"
                                                 << w1.ListaDeAlertas.join(QLatin1Char('\n')).toStdString();
    }
    // The checks above must have met every subgroup name at least once.
    {
        Escritor w;
        w.tpEnteGovCompraGov = TtpEnteGov::tcgMunicipios;
        QString todos;
        for (const auto& preparar : itens) {
            TIBSCBS g;
            preparar(g);
            todos += w.Xml(w.GerarIBSCBS(g));
        }
        for (const char* grupo : {"gIBSCBS>", "gIBSUF>", "gIBSMun>", "gCBS>", "gDif>", "gDevTrib>", "gRed>",
                                  "gALCZFMCBS>", "gTribRegular>", "gTribCompraGov>", "gIBSCBSMono>", "gIBSMonoAdRem>",
                                  "gIBSMonoAdValorem>", "gCBSMonoAdRem>", "gCBSMonoAdValorem>", "gMonoPadrao>",
                                  "gMonoReten>", "gMonoRet>", "gpBioDiferenca>", "gTransfCred>", "gAjusteCompet>",
                                  "gEstornoCred>", "gCredPresOper>", "gIBSCredPres>", "gCBSCredPres>",
                                  "gCredPresIBSZFM>", "indDoacao>"})
            EXPECT_TRUE(todos.contains(QLatin1String(grupo))) << grupo;
    }

    // The groups of the header, the item's referenced document, the selective tax and the totals.
    Escritor w1;
    Escritor w2;
    Leitor r;

    TgCompraGov gov1, gov2;
    gov1.tpEnteGov = TtpEnteGov::tcgComiteGestorIBS;
    gov1.pRedutor = 12.5;
    gov1.tpOperGov = TtpOperGov::togRecebimentoPagFornecPosterior;
    gov1.refDFeAnt->New()->refDFeAnt = kChave;
    gov1.refDFeAnt->New()->refDFeAnt = kChave;
    const QString compra = w1.Xml(w1.GerarGCompraGov(gov1));
    r.LerGCompraGov(r.Carregar(compra), gov2);
    EXPECT_EQ(w2.Xml(w2.GerarGCompraGov(gov2)), compra);

    TgPagAntecipado pag1, pag2;
    pag1.refNFe->New()->refNFe = kChave;
    const QString antecipado = w1.Xml(w1.GerarGPagAntecipado(pag1));
    r.LerGPagAntecipado(r.Carregar(antecipado), pag2);
    EXPECT_EQ(w2.Xml(w2.GerarGPagAntecipado(pag2)), antecipado);

    TDFeReferenciado ref1, ref2;
    ref1.chaveAcesso = kChave;
    ref1.nItem = 12;
    const QString referenciado = w1.Xml(w1.GerarDFeReferenciado(ref1));
    r.LerDFeReferenciado(r.Carregar(referenciado), ref2);
    EXPECT_EQ(w2.Xml(w2.GerarDFeReferenciado(ref2)), referenciado);

    TgIS is1, is2;
    is1.CSTIS = QStringLiteral("200");
    is1.cClassTribIS = QStringLiteral("200001");
    is1.vBCIS = 100;
    is1.pIS = 10;
    is1.adRemIS = 1.25;
    is1.uTrib = QStringLiteral("KG");
    is1.qTrib = 2.5;
    is1.vIS = 10;
    const QString seletivo = w1.Xml(w1.GerarIS(is1));
    r.LerIS(r.Carregar(seletivo), is2);
    EXPECT_EQ(w2.Xml(w2.GerarIS(is2)), seletivo);

    TISTot ist1, ist2;
    ist1.vIS = 10;
    const QString totIS = w1.Xml(w1.GerarISTot(ist1));
    r.LerISTot(r.Carregar(totIS), ist2);
    EXPECT_EQ(w2.Xml(w2.GerarISTot(ist2)), totIS);

    TIBSCBSTot t1, t2;
    w1.GerouIBSCBS = w2.GerouIBSCBS = true; // as after an item's group
    t1.vBCIBSCBS = 1000;
    t1.gIBS->gIBSUF->vDif = 1;
    t1.gIBS->gIBSUF->vDevTrib = 2;
    t1.gIBS->gIBSUF->vIBSUF = 3;
    t1.gIBS->gIBSMun->vDif = 4;
    t1.gIBS->gIBSMun->vDevTrib = 5;
    t1.gIBS->gIBSMun->vIBSMun = 6;
    t1.gIBS->vIBS = 9;
    t1.gIBS->vCredPres = 0.5;
    t1.gIBS->vCredPresCondSus = 0.25;
    t1.gCBS->vDif = 1;
    t1.gCBS->vDevTrib = 2;
    t1.gCBS->vCBS = 90;
    t1.gCBS->vCredPres = 0.75;
    t1.gCBS->vCredPresCondSus = 0.12;
    t1.gMono->vIBSMono = 1;
    t1.gMono->vCBSMono = 2;
    t1.gMono->vIBSMonoReten = 3;
    t1.gMono->vCBSMonoReten = 4;
    t1.gMono->vIBSMonoRet = 5;
    t1.gMono->vCBSMonoRet = 6;
    t1.gEstornoCred->vIBSEstCred = 7;
    t1.gEstornoCred->vCBSEstCred = 8;
    const QString totais = w1.Xml(w1.GerarIBSCBSTot(t1));
    for (const char* grupo : {"<gIBS>", "<gIBSUF>", "<gIBSMun>", "<gCBS>", "<gMono>", "<gEstornoCred>"})
        EXPECT_TRUE(totais.contains(QLatin1String(grupo))) << grupo;
    r.LerIBSCBSTot(r.Carregar(totais), t2);
    EXPECT_EQ(w2.Xml(w2.GerarIBSCBSTot(t2)), totais);
    EXPECT_TRUE(w1.ListaDeAlertas.isEmpty()) << w1.ListaDeAlertas.join(QLatin1Char('\n')).toStdString();
}
