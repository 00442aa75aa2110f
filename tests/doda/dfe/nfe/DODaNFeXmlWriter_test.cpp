// The NF-e writer: the frame (key, root, protocol), the header and parties, the occurrence limits,
// items and their tax groups, payments, text safety and amounts; every document a table row
// writes is signed and checked against the published schema.
#include "NFeEscritaComum.h"

#include "doda/dfe/base/DODaDFeUtil.h"
#include "support/required.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace doda;
using namespace nfeescrita;

namespace {

// The first element named `tag` with its content, as written ("" when absent).
QString Elemento(const QString& xml, const QString& tag)
{
    const QRegularExpression re(QStringLiteral("<%1(?:\\s[^>]*)?>.*?</%1>").arg(tag),
                                QRegularExpression::DotMatchesEverythingOption);
    return re.match(xml).captured(0);
}

int Contar(const QString& xml, const QString& tag)
{
    return static_cast<int>(xml.count(QStringLiteral("<%1>").arg(tag)) + xml.count(QStringLiteral("<%1 ").arg(tag)));
}

bool TemAlerta(const QStringList& alertas, const QString& trecho)
{
    for (const QString& a : alertas)
        if (a.contains(trecho)) return true;
    return false;
}

// The schema's verdict on the signed text (in-process, with the kept schema).
::testing::AssertionResult ValidoNoSchema(const QString& xml, const QString& schema)
{
    QString erros;
    if (TCacheSchemas::Validar(xml, schema, erros)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << erros.toStdString() << "\n" << xml.toStdString();
}

// Signed, the text passes the schema and the signature check of the library.
::testing::AssertionResult AssinadoEValido(const QString& xml, const QString& schema)
{
    const QString assinado = Assinar(xml);
    ::testing::AssertionResult r = ValidoNoSchema(assinado, schema);
    if (!r) return r;
    platform::TDFeSSL ssl;
    QString erro;
    if (!ssl.VerificarAssinatura(assinado, erro, QStringLiteral("infNFe")))
        return ::testing::AssertionFailure() << "signature: " << erro.toStdString();
    return ::testing::AssertionSuccess();
}

} // namespace

// Frame -------------------------------------------------------------------------------------------

TEST(TNFeXmlWriter, DrawnCodeAndCheckDigitAreStoredBackAndTheIdIsAValidKey)
{
    TNFe nfe;
    PreencherNFe(nfe);
    nfe.ide->cNF = 0;
    TNFeXmlWriter w(nfe);
    w.MontarDocumento();
    const QString id = nfe.infNFe->Id;
    ASSERT_EQ(id.size(), 47);
    EXPECT_TRUE(id.startsWith(QStringLiteral("NFe")));
    EXPECT_TRUE(ChaveAcessoValida(id));
    EXPECT_EQ(id.mid(9, 14), QStringLiteral("11222333000181"));
    EXPECT_NE(nfe.ide->cNF, 0);
    EXPECT_EQ(QString::number(nfe.ide->cNF).rightJustified(8, u'0'), id.mid(38, 8));
    EXPECT_EQ(nfe.ide->cDV, id.right(1).toInt());
    const QString xml = w.Documento().GetTextoXml();
    EXPECT_TRUE(xml.contains(QStringLiteral("<cDV>%1</cDV>").arg(id.right(1))));
    EXPECT_TRUE(xml.contains(QStringLiteral("<cNF>%1</cNF>").arg(id.mid(38, 8))));
    // A second build keeps the drawn code.
    const int codigo = nfe.ide->cNF;
    w.MontarDocumento();
    EXPECT_EQ(nfe.ide->cNF, codigo);
}

TEST(TNFeXmlWriter, RootTextAndProtocolWrapping)
{
    TNFe nfe;
    PreencherNFe(nfe);
    nfe.avulsa->CNPJ = QStringLiteral("00000000000191");
    QString xml = Escrever(nfe);
    EXPECT_EQ(nfe.infNFe->Id.mid(9, 14), QStringLiteral("00000000000191")) << "the tax office's CNPJ makes the key";
    EXPECT_TRUE(xml.startsWith(QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"NFe")));
    EXPECT_FALSE(xml.contains(QStringLiteral("<?xml")));
    EXPECT_FALSE(xml.trimmed().contains(u'\n'));
    EXPECT_FALSE(xml.contains(QStringLiteral("/>")));

    nfe.avulsa->CNPJ.clear();
    nfe.protNFe->nProt = QStringLiteral("135260000000001");
    nfe.protNFe->cStat = 100;
    nfe.protNFe->dhRecbto = QDateTime(QDate(2026, 12, 17), QTime(10, 31, 0));
    nfe.protNFe->xMotivo = QStringLiteral("Autorizado<![CDATA[ o uso") + QChar(0x0001);
    xml = Escrever(nfe);
    EXPECT_TRUE(xml.contains(QStringLiteral("<cStat>100</cStat><xMotivo>Autorizado o uso</xMotivo></infProt>")));
    EXPECT_TRUE(xml.startsWith(QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><NFe ")))
        << xml.left(120).toStdString();
    EXPECT_TRUE(xml.trimmed().endsWith(QStringLiteral("</protNFe></nfeProc>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("</infNFe></NFe><protNFe versao=\"4.00\"><infProt>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<dhRecbto>2026-12-17T10:31:00-03:00</dhRecbto><nProt>135260000000001</nProt>")));
}

// Header and parties --------------------------------------------------------------------------------

TEST(TNFeXmlWriter, HeaderAndPartyCases)
{
    struct Caso {
        const char* nome;
        std::function<void(TNFe&)> preparar;
        QStringList contem;
        QStringList ausente;
    };
    const std::vector<Caso> casos = {
        {"cNF padded to eight digits", [](TNFe& n) { n.ide->cNF = 1234; }, {"<cNF>00001234</cNF>"}, {}},
        {"dhEmi with the offset of SP", [](TNFe&) {}, {"<dhEmi>2026-12-17T10:30:00-03:00</dhEmi>"}, {}},
        {"NFC-e never has dhSaiEnt",
         [](TNFe& n) {
             n.ide->mod = 65;
             n.ide->dSaiEnt = QDateTime(QDate(2026, 12, 17), QTime(11, 0));
         },
         {},
         {"dhSaiEnt"}},
        {"NF-e with an exit date has dhSaiEnt",
         [](TNFe& n) { n.ide->dSaiEnt = QDateTime(QDate(2026, 12, 17), QTime(11, 0)); },
         {"<dhSaiEnt>2026-12-17T11:00:00-03:00</dhSaiEnt>"},
         {}},
        {"recipient abroad",
         [](TNFe& n) {
             n.dest->CNPJCPF.clear();
             n.dest->enderDest->cPais = 249;
             n.dest->enderDest->xPais = QStringLiteral("ESTADOS UNIDOS");
         },
         {"<idEstrangeiro></idEstrangeiro>", "<cMun>9999999</cMun><xMun>EXTERIOR</xMun><UF>EX</UF>"},
         {"<CNPJ>00000000000191</CNPJ>"}},
        {"homologation recipient name",
         [](TNFe&) {},
         {"<xNome>NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL</xNome>"},
         {"CLIENTE TESTE SA"}},
        {"NFC-e first item in homologation",
         [](TNFe& n) {
             n.ide->mod = 65;
             NovoItem(n);
         },
         {"<xProd>NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL</xProd>", "<xProd>PRODUTO 2</xProd>"},
         {}},
        {"NFC-e without recipient data has no dest",
         [](TNFe& n) {
             n.ide->mod = 65;
             n.dest->CNPJCPF.clear();
             n.dest->enderDest->UF = QStringLiteral("SP");
         },
         {},
         {"<dest>"}},
        {"NFC-e recipient with only a CPF",
         [](TNFe& n) {
             n.ide->mod = 65;
             n.dest->CNPJCPF = QStringLiteral("11144477735");
             n.dest->xNome.clear();
             n.dest->enderDest->xLgr.clear();
             n.ide->tpAmb = TDODaTipoAmbiente::taProducao;
         },
         {"<dest><CPF>11144477735</CPF><indIEDest>9</indIEDest></dest>"},
         {"enderDest"}},
        {"address number completed", [](TNFe&) {}, {"<nro>100</nro>"}, {}},
        {"credit note of 4.00",
         [](TNFe& n) {
             n.ide->finNFe = TdfeFinalidadeNFe::fnCredito;
             n.ide->tpNFCredito = TtpNFCredito::tcMultaJuros;
         },
         {"<finNFe>5</finNFe><tpNFCredito>01</tpNFCredito>"},
         {"tpNFDebito"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TNFe nfe;
        PreencherNFe(nfe);
        c.preparar(nfe);
        const QString xml = Escrever(nfe);
        for (const QString& t : c.contem) EXPECT_TRUE(xml.contains(t)) << t.toStdString() << "\n" << xml.toStdString();
        for (const QString& t : c.ausente) EXPECT_FALSE(xml.contains(t)) << t.toStdString();
        if (!Schema400().isEmpty()) {
            EXPECT_TRUE(AssinadoEValido(xml, Schema400()));
        }
    }
}

TEST(TNFeXmlWriter, OccurrenceLimitsWriteEveryEntryAndAlert)
{
    struct Caso {
        const char* nome;
        std::function<void(TNFe&)> encher;
        const char* tag;
        int quantidade;
        const char* alerta;
    };
    const std::vector<Caso> casos = {
        {"NFref",
         [](TNFe& n) {
             for (int i = 0; i < 1000; ++i)
                 n.ide->NFref->New()->refNFe = QStringLiteral("35261211222333000181550010000001231123456780");
         },
         "NFref", 1000, "ID:B12a/NFref(Quantidade de Documento Fiscal) - Número de ocorrências maior que o máximo permitido - Máximo 999"},
        {"autXML",
         [](TNFe& n) {
             for (int i = 0; i < 11; ++i) n.autXML->New()->CNPJCPF = QStringLiteral("00000000000191");
         },
         "autXML", 11, "ID:G50/autXML() - Número de ocorrências maior que o máximo permitido - Máximo 10"},
        {"items",
         [](TNFe& n) {
             for (int i = 0; i < 990; ++i) NovoItem(n);
         },
         "det", 991, "ID:H02/nItem(Numero do item) - Número de ocorrências maior que o máximo permitido - Máximo 990"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TNFe nfe;
        PreencherNFe(nfe);
        c.encher(nfe);
        QStringList alertas;
        const QString xml = Escrever(nfe, &alertas);
        EXPECT_EQ(Contar(xml, QString::fromUtf8(c.tag)), c.quantidade);
        EXPECT_TRUE(TemAlerta(alertas, QString::fromUtf8(c.alerta))) << alertas.join(u'\n').toStdString();
    }
}

// Items -------------------------------------------------------------------------------------------

TEST(TNFeXmlWriter, BarcodeUnitPriceAndServiceItems)
{
    TNFe nfe;
    PreencherNFe(nfe);
    nfe.ide->dEmi = QDateTime(QDate(2018, 12, 2), QTime(0, 0, 1));
    QString xml = Escrever(nfe);
    EXPECT_TRUE(xml.contains(QStringLiteral("<cEAN>SEM GTIN</cEAN>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<cEANTrib>SEM GTIN</cEANTrib>")));
    EXPECT_EQ((*nfe.det)[0]->prod->cEAN, QStringLiteral("SEM GTIN"));
    EXPECT_TRUE(xml.contains(QStringLiteral("<vUnCom>10.5000000000</vUnCom>")));

    TNFe antes;
    PreencherNFe(antes);
    antes.ide->dEmi = QDateTime(QDate(2018, 12, 1), QTime(23, 59, 59));
    (*antes.det)[0]->prod->vUnCom = 1.5;
    xml = Escrever(antes);
    EXPECT_TRUE(xml.contains(QStringLiteral("<cEAN></cEAN>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<cEANTrib></cEANTrib>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<vUnCom>1.5000000000</vUnCom>")));

    TNFe servico;
    PreencherNFe(servico);
    TImposto& imp = *(*servico.det)[0]->imposto;
    imp.ISSQN->vBC = Currency(21);
    imp.ISSQN->vAliq = Currency(5);
    imp.ISSQN->vISSQN = Currency(1.05);
    imp.ISSQN->cMunFG = 3550308;
    imp.ISSQN->cListServ = QStringLiteral("14.01");
    imp.IPI->CST = TdfeCstIpi::ipi53;
    xml = Escrever(servico);
    const QString imposto = Elemento(xml, QStringLiteral("imposto"));
    EXPECT_TRUE(imposto.contains(QStringLiteral("<IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI><ISSQN>")));
    EXPECT_FALSE(imposto.contains(QStringLiteral("<ICMS>")));
}

// ICMS ------------------------------------------------------------------------------------------------

namespace {

struct CasoICMS {
    const char* nome;
    double versao;
    std::function<void(TNFe&, TICMS&)> preparar;
    const char* grupo;     // the expected text of the ICMS element's inner group
    bool schemaRecusa = false; // the group no schema accepts (with the CST alert)
};

} // namespace

TEST(TNFeXmlWriter, IcmsGroupByCstAndCsosn)
{
    using enum TCSTIcms;
    const std::vector<CasoICMS> casos = {
        {"cst00 FCP with zero rate", 4.00,
         [](TNFe&, TICMS& i) { i.vFCP = Currency(1); },
         "<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>21.00</vBC><pICMS>18.0000</pICMS><vICMS>3.78</vICMS>"
         "<pFCP>0.0000</pFCP><vFCP>1.00</vFCP></ICMS00>"},
        {"cstRep60 in 3.10", 3.10,
         [](TNFe&, TICMS& i) { i.CST = cstRep60; },
         "<ICMS60><orig>0</orig><CST>60</CST><vBCSTRet>0.00</vBCSTRet><vICMSSTRet>0.00</vICMSSTRet>"
         "<vBCSTDest>0.00</vBCSTDest><vICMSSTDest>0.00</vICMSSTDest></ICMS60>",
         true},
        {"cstRep60 in 4.00", 4.00,
         [](TNFe&, TICMS& i) { i.CST = cstRep60; },
         "<ICMSST><orig>0</orig><CST>60</CST><vBCSTRet>0.00</vBCSTRet><vICMSSTRet>0.00</vICMSSTRet>"
         "<vBCSTDest>0.00</vBCSTDest><vICMSSTDest>0.00</vICMSSTDest></ICMSST>"},
        {"cst02 of a Simples Nacional issuer", 4.00,
         [](TNFe& n, TICMS& i) {
             n.emit->CRT = TdfeCRT::crtSimplesNacional;
             i.CST = cst02;
             i.qBCMono = Currency(10);
             i.adRemICMS = Currency(1.2);
             i.vICMSMono = Currency(12);
         },
         "<ICMS02><orig>0</orig><CST>02</CST><qBCMono>10.0000</qBCMono><adRemICMS>1.2000</adRemICMS>"
         "<vICMSMono>12.00</vICMSMono></ICMS02>"},
        {"csosn300", 4.00,
         [](TNFe& n, TICMS& i) {
             n.emit->CRT = TdfeCRT::crtSimplesNacional;
             i.CSOSN = TCSOSNIcms::csosn300;
         },
         "<ICMSSN102><orig>0</orig><CSOSN>300</CSOSN></ICMSSN102>"},
        {"cst60 forced by the 938 option", 4.00,
         [](TNFe&, TICMS& i) { i.CST = cst60; },
         "<ICMS60><orig>0</orig><CST>60</CST><vBCSTRet>0.00</vBCSTRet><pST>0.0000</pST>"
         "<vICMSSubstituto>0.00</vICMSSubstituto><vICMSSTRet>0.00</vICMSSTRet></ICMS60>"},
        {"cst53 deferral of 100", 4.00,
         [](TNFe&, TICMS& i) {
             i.CST = cst53;
             i.qBCMono = Currency(10);
             i.pDif = Currency(100);
         },
         "<ICMS53><orig>0</orig><CST>53</CST><qBCMono>10.0000</qBCMono><pDif>100.00</pDif></ICMS53>"},
        {"cst53 deferral of 33.3333", 4.00,
         [](TNFe&, TICMS& i) {
             i.CST = cst53;
             i.qBCMono = Currency(10);
             i.pDif = Currency(33.3333);
         },
         "<ICMS53><orig>0</orig><CST>53</CST><qBCMono>10.0000</qBCMono><pDif>33.3333</pDif></ICMS53>"},
        {"cst51 in SP", 4.00,
         [](TNFe&, TICMS& i) {
             i.CST = cst51;
             i.vBC = i.pICMS = i.vICMS = Currency();
         },
         "<ICMS51><orig>0</orig><CST>51</CST><modBC>3</modBC><pRedBC>0.0000</pRedBC><vBC>0.00</vBC>"
         "<pICMS>0.0000</pICMS><vICMSOp>0.00</vICMSOp><pDif>0.0000</pDif><vICMSDif>0.00</vICMSDif>"
         "<vICMS>0.00</vICMS></ICMS51>"},
        {"cst51 in MG", 4.00,
         [](TNFe& n, TICMS& i) {
             n.ide->cUF = 31;
             i.CST = cst51;
             i.vBC = i.pICMS = i.vICMS = Currency();
         },
         "<ICMS51><orig>0</orig><CST>51</CST><modBC>3</modBC></ICMS51>"},
        {"cst10 with UFST", 4.00,
         [](TNFe&, TICMS& i) {
             i.CST = cst10;
             i.UFST = QStringLiteral("RJ");
         },
         "<ICMS10><orig>0</orig><CST>10</CST><modBC>3</modBC><vBC>21.00</vBC><pICMS>18.0000</pICMS>"
         "<vICMS>3.78</vICMS><modBCST>0</modBCST><vBCST>0.00</vBCST><pICMSST>0.0000</pICMSST>"
         "<vICMSST>0.00</vICMSST><pBCOp>0.0000</pBCOp><UFST>RJ</UFST></ICMS10>",
         true},
        {"cst45 without a group of its own", 4.00,
         [](TNFe&, TICMS& i) { i.CST = cst45; },
         "<ICMS><orig>0</orig><CST>45</CST></ICMS>", true},
        {"cst40 relief in 3.10", 3.10,
         [](TNFe&, TICMS& i) {
             i.CST = cst40;
             i.vICMSDeson = Currency(5);
             i.motDesICMS = TdfeMotivoDesoneracaoICMS::mdiTaxi;
         },
         "<ICMS40><orig>0</orig><CST>40</CST><vICMSDeson>5.00</vICMSDeson><motDesICMS>1</motDesICMS></ICMS40>"},
    };
    const QString s400 = Schema400();
    const QString s310 = Schema310();
    for (const CasoICMS& c : casos) {
        SCOPED_TRACE(c.nome);
        TNFe nfe;
        PreencherNFe(nfe, 55, c.versao);
        c.preparar(nfe, *(*nfe.det)[0]->imposto->ICMS);
        TNFeXmlWriter w(nfe);
        if (QString::fromUtf8(c.nome).contains(QStringLiteral("938")))
            w.OpcoesNFe().ForcarGerarTagRejeicao938 = TForcarGeracaoTag::fgtSempre;
        w.MontarDocumento();
        const QString xml = w.Documento().GetTextoXml();
        EXPECT_TRUE(xml.contains(QStringLiteral("<imposto><ICMS>") + QString::fromUtf8(c.grupo) + QStringLiteral("</ICMS>")))
            << xml.toStdString();
        const bool alertaCST = TemAlerta(w.ListaDeAlertas, QStringLiteral("/CST(")) ||
                               TemAlerta(w.ListaDeAlertas, QStringLiteral("/UFST("));
        EXPECT_EQ(alertaCST, c.schemaRecusa) << w.ListaDeAlertas.join(u'\n').toStdString();
        const QString schema = c.versao >= 4.0 ? s400 : s310;
        if (!c.schemaRecusa && !schema.isEmpty()) {
            EXPECT_TRUE(AssinadoEValido(xml, schema));
        }
    }
}

// Group ICMSPart takes the FCP of the ST right after the ST and the relief after UFST; it has no
// place for the own operation's FCP, so that is left out. Without relief the document passes both
// layouts; with it, the current one (the older has no relief in this group).
TEST(TNFeXmlWriter, IcmsPartPlacesFcpAndReliefWhereTheLayoutTakesThem)
{
    for (const TCSTIcms cst : {TCSTIcms::cstPart10, TCSTIcms::cstPart90}) {
        for (const bool desonerado : {false, true}) {
            SCOPED_TRACE(std::string(cst == TCSTIcms::cstPart10 ? "Part10" : "Part90") + (desonerado ? " relief" : ""));
            TNFe nfe;
            PreencherNFe(nfe, 55, 4.00);
            TICMS& i = *(*nfe.det)[0]->imposto->ICMS;
            i.CST = cst;
            i.UFST = QStringLiteral("RJ");
            i.pBCOp = Currency(50);
            i.vBCST = Currency(10);
            i.pICMSST = Currency(18);
            i.vICMSST = Currency(1.8);
            i.vBCFCPST = Currency(10);
            i.pFCPST = Currency(2);
            i.vFCPST = Currency(0.2);
            i.vBCFCP = Currency(21);
            i.pFCP = Currency(2);
            i.vFCP = Currency(0.42);
            if (desonerado) {
                i.vICMSDeson = Currency(1);
                i.motDesICMS = TdfeMotivoDesoneracaoICMS::mdiOutros;
            }
            QStringList alertas;
            const QString xml = Escrever(nfe, &alertas);
            const QString grupo = Elemento(xml, QStringLiteral("ICMSPart"));
            ASSERT_FALSE(grupo.isEmpty()) << xml.toStdString();
            EXPECT_LT(grupo.indexOf(QStringLiteral("<vICMSST>")), grupo.indexOf(QStringLiteral("<vBCFCPST>"))) << grupo.toStdString();
            EXPECT_LT(grupo.indexOf(QStringLiteral("<vFCPST>")), grupo.indexOf(QStringLiteral("<pBCOp>"))) << grupo.toStdString();
            EXPECT_FALSE(grupo.contains(QStringLiteral("<vFCP>"))) << grupo.toStdString();
            if (desonerado) {
                EXPECT_LT(grupo.indexOf(QStringLiteral("</UFST>")), grupo.indexOf(QStringLiteral("<vICMSDeson>")))
                    << grupo.toStdString();
            }
            EXPECT_TRUE(AssinadoEValido(xml, Schema400()));
            if (!desonerado) {
                EXPECT_TRUE(AssinadoEValido(xml, Schema400Classico()));
            }
        }
    }
}

// The schema allows Latin-1 text only: typographic quotes, dashes and the ellipsis become the
// plain characters, as the Pix fields do, and the document passes both layouts.
TEST(TNFeXmlWriter, TypographicCharactersBecomeOnesTheSchemaAllows)
{
    TNFe nfe;
    PreencherNFe(nfe);
    (*nfe.det)[0]->prod->xProd = QStringLiteral("CAF\u00c9 \u201cEXPRESSO\u201d \u2013 D\u2019OURO\u2026");
    nfe.infAdic->infCpl = QStringLiteral("ENTREGA \u2014 PORT\u00c3O \u2018B\u2019 \U0001F600");
    QStringList alertas;
    const QString xml = Escrever(nfe, &alertas);
    EXPECT_TRUE(xml.contains(QStringLiteral("<xProd>CAFE \"EXPRESSO\" - D'OURO...</xProd>")))
        << Elemento(xml, QStringLiteral("prod")).toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral(" - PORT"))) << Elemento(xml, QStringLiteral("infAdic")).toStdString();
    EXPECT_FALSE(xml.contains(QChar(0x201C)) || xml.contains(QChar(0x2013)) || xml.contains(QChar(0x2026)));
    EXPECT_TRUE(AssinadoEValido(xml, Schema400()));
    EXPECT_TRUE(AssinadoEValido(xml, Schema400Classico()));
}

TEST(TNFeXmlWriter, IcmsForcingOptionsFollowTheEnvironment)
{
    TNFe nfe;
    PreencherNFe(nfe);
    nfe.ide->tpAmb = TDODaTipoAmbiente::taProducao;
    nfe.ide->indFinal = TdfeConsumidorFinal::cfConsumidorFinal;
    (*nfe.det)[0]->imposto->ICMS->CST = TCSTIcms::cst60;
    TNFeXmlWriter w(nfe);
    w.OpcoesNFe().ForcarGerarTagRejeicao938 = TForcarGeracaoTag::fgtSomenteHomologacao;
    w.OpcoesNFe().ForcarGerarTagRejeicao906 = TForcarGeracaoTag::fgtSempre;
    w.MontarDocumento();
    EXPECT_EQ(Elemento(w.Documento().GetTextoXml(), QStringLiteral("ICMS60")),
              QStringLiteral("<ICMS60><orig>0</orig><CST>60</CST><pRedBCEfet>0.0000</pRedBCEfet><vBCEfet>0.00</vBCEfet>"
                             "<pICMSEfet>0.0000</pICMSEfet><vICMSEfet>0.00</vICMSEfet></ICMS60>"));
}

// IPI, II, PIS, COFINS ----------------------------------------------------------------------------

TEST(TNFeXmlWriter, FederalTaxGroups)
{
    struct Caso {
        const char* nome;
        int modelo;
        std::function<void(TDetCollectionItem&)> preparar;
        const char* tag;
        const char* esperado; // "" when the group must be absent
    };
    const std::vector<Caso> casos = {
        {"NFC-e has no IPI", 65, [](TDetCollectionItem& i) { i.imposto->IPI->CST = TdfeCstIpi::ipi50; }, "IPI", ""},
        {"ipi50 with zeros", 55, [](TDetCollectionItem& i) { i.imposto->IPI->CST = TdfeCstIpi::ipi50; }, "IPI",
         "<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>0.00</vBC><pIPI>0.0000</pIPI><vIPI>0.00</vIPI></IPITrib></IPI>"},
        {"ipi00 with zeros and no cEnq", 55, [](TDetCollectionItem&) {}, "IPI", ""},
        {"import with zeros", 55, [](TDetCollectionItem& i) { i.prod->SetCFOP(QStringLiteral("3102")); }, "II",
         "<II><vBC>0.00</vBC><vDespAdu>0.00</vDespAdu><vII>0.00</vII><vIOF>0.00</vIOF></II>"},
        {"domestic sale with zeros", 55, [](TDetCollectionItem&) {}, "II", ""},
        {"NFC-e PIS 01 with zeros", 65,
         [](TDetCollectionItem& i) {
             i.imposto->PIS->vBC = i.imposto->PIS->pPIS = i.imposto->PIS->vPIS = Currency();
         },
         "PIS", ""},
        {"NFC-e PIS 07", 65,
         [](TDetCollectionItem& i) {
             i.imposto->PIS->CST = TCSTPis::pis07;
             i.imposto->PIS->vBC = i.imposto->PIS->pPIS = i.imposto->PIS->vPIS = Currency();
         },
         "PIS", "<PIS><PISNT><CST>07</CST></PISNT></PIS>"},
        {"COFINS 99 in quantity form", 55,
         [](TDetCollectionItem& i) {
             TCOFINS& c = *i.imposto->COFINS;
             c.CST = TCSTCofins::cof99;
             c.qBCProd = Currency(2);
             c.vAliqProd = Currency(0.5);
             c.vCOFINS = Currency(1);
         },
         "COFINS",
         "<COFINS><COFINSOutr><CST>99</CST><qBCProd>2.0000</qBCProd><vAliqProd>0.5000</vAliqProd>"
         "<vCOFINS>1.00</vCOFINS></COFINSOutr></COFINS>"},
        {"PIS-ST with only its value", 55, [](TDetCollectionItem& i) { i.imposto->PISST->vPIS = Currency(1); }, "PISST", ""},
    };
    const QString schema = Schema400();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TNFe nfe;
        PreencherNFe(nfe, c.modelo);
        c.preparar(*(*nfe.det)[0]);
        QStringList alertas;
        const QString xml = Escrever(nfe, &alertas);
        EXPECT_EQ(Elemento(xml, QString::fromUtf8(c.tag)), QString::fromUtf8(c.esperado));
        if (!schema.isEmpty()) {
            EXPECT_TRUE(AssinadoEValido(xml, schema));
        }
    }
}

TEST(TNFeXmlWriter, ConflictingRateAndQuantityFormsAlert)
{
    TNFe nfe;
    PreencherNFe(nfe);
    TImposto& imp = *(*nfe.det)[0]->imposto;
    imp.PIS->CST = TCSTPis::pis99;
    imp.PIS->qBCProd = Currency(3);
    imp.PISST->vBC = Currency(10);
    imp.PISST->vAliqProd = Currency(0.1);
    QStringList alertas;
    const QString xml = Escrever(nfe, &alertas);
    EXPECT_TRUE(TemAlerta(alertas, QStringLiteral("ID:Q05/PISOutr")));
    EXPECT_TRUE(TemAlerta(alertas, QStringLiteral("ID:R01/PISST")));
    EXPECT_TRUE(Elemento(xml, QStringLiteral("PISOutr")).contains(QStringLiteral("<qBCProd>3.0000</qBCProd>")));
    EXPECT_EQ(Elemento(xml, QStringLiteral("PISST")),
              QStringLiteral("<PISST><qBCProd>0.0000</qBCProd><vAliqProd>0.1000</vAliqProd><vPIS>0.00</vPIS></PISST>"));
}

// Payments ----------------------------------------------------------------------------------------

TEST(TNFeXmlWriter, PaymentsByLayout)
{
    auto tres = [](TNFe& nfe) {
        nfe.pag->Clear();
        for (int i = 0; i < 3; ++i) {
            TpagCollectionItem& p = *nfe.pag->New();
            p.tPag = TdfeFormaPagamento::fpDinheiro;
            p.vPag = Currency(7) + Currency(i == 0 ? 5 : 0);
        }
        nfe.pag->vTroco = Currency(5);
    };
    TNFe nfe;
    PreencherNFe(nfe);
    tres(nfe);
    QString xml = Escrever(nfe);
    EXPECT_EQ(Contar(xml, QStringLiteral("pag")), 1);
    EXPECT_EQ(Contar(xml, QStringLiteral("detPag")), 3);
    EXPECT_TRUE(xml.contains(QStringLiteral("</detPag><vTroco>5.00</vTroco></pag>")));
    if (!Schema400().isEmpty()) {
        EXPECT_TRUE(AssinadoEValido(xml, Schema400()));
    }

    TNFe nfce;
    PreencherNFe(nfce, 65, 3.10);
    tres(nfce);
    xml = Escrever(nfce);
    EXPECT_EQ(Contar(xml, QStringLiteral("pag")), 3);
    EXPECT_FALSE(xml.contains(QStringLiteral("vTroco")));

    TNFe nfe310;
    PreencherNFe(nfe310, 55, 3.10);
    tres(nfe310);
    EXPECT_EQ(Contar(Escrever(nfe310), QStringLiteral("pag")), 0);
}

// Text and amounts --------------------------------------------------------------------------------

TEST(TNFeXmlWriter, TextThatXmlCannotHoldIsDroppedWithAnAlert)
{
    TNFe nfe;
    PreencherNFe(nfe);
    TDetCollectionItem& item = *(*nfe.det)[0];
    item.prod->xProd = QStringLiteral("CANETA") + QChar(0x0001) + QStringLiteral(" AZUL ]]> ") + QChar(0xD800) +
                       QStringLiteral("<![CDATA[X & <Y>");
    item.infAdProd = QStringLiteral("LINHA 1\nLINHA 2");
    nfe.infAdic->obsCont->New()->xCampo = QStringLiteral("CAMPO") + QChar(0x0002);
    (*nfe.infAdic->obsCont)[0]->xTexto = QStringLiteral("TEXTO");
    QStringList alertas;
    const QString xml = Escrever(nfe, &alertas);
    EXPECT_TRUE(xml.contains(QStringLiteral("<xProd>CANETA AZUL X &amp; &lt;Y&gt;</xProd>"))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<infAdProd>LINHA 1|LINHA 2</infAdProd>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<obsCont xCampo=\"CAMPO\">")));
    EXPECT_TRUE(TemAlerta(alertas, QStringLiteral("ID:I04/xProd(Descrição do Produto ou Serviço) - Conteúdo inválido")));
    EXPECT_TRUE(TemAlerta(alertas, QStringLiteral("ID:Z05/xCampo(Identificação do Campo) - Conteúdo inválido")));
    if (!Schema400().isEmpty()) {
        EXPECT_TRUE(AssinadoEValido(xml, Schema400()));
    }
}

TEST(TNFeXmlWriter, AmountsRoundFromTheirExactDecimalValue)
{
    TNFe nfe;
    PreencherNFe(nfe);
    nfe.total->ICMSTot->vOutro = Currency::FromString(QStringLiteral("100.005"), u'.');
    nfe.total->ICMSTot->vSeg = Currency::FromString(QStringLiteral("-0.005"), u'.');
    (*nfe.det)[0]->prod->vProd = Currency::FromString(QStringLiteral("12345678901234.5"), u'.');
    QStringList alertas;
    const QString xml = Escrever(nfe, &alertas);
    EXPECT_TRUE(xml.contains(QStringLiteral("<vOutro>100.01</vOutro>"))) << Elemento(xml, "ICMSTot").toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<vSeg>-0.01</vSeg>")));
    EXPECT_TRUE(TemAlerta(alertas, QStringLiteral("ID:I11/vProd")));
}

// Signature -----------------------------------------------------------------------------------------

TEST(TNFeXmlWriter, SignedDocumentsPassTheSchemaAndXmlsec)
{
    ORDAVO_REQUIRE(XmlsecInstalado(), "xmlsec1 not installed");
    const QString schema = Schema400();
    ASSERT_FALSE(schema.isEmpty()) << "the schemas of install/Schemas are missing";

    TNFe nfe;
    PreencherNFe(nfe, 55, 4.00, 3);
    QStringList alertas;
    const QString assinado = Assinar(Escrever(nfe, &alertas));
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(u'\n').toStdString();
    EXPECT_TRUE(ValidoNoSchema(assinado, schema));
    EXPECT_TRUE(ValidoNoSchema(assinado, Schema400Classico()));
    EXPECT_TRUE(assinado.contains(QStringLiteral("<Reference URI=\"#%1\">").arg(nfe.infNFe->Id)));
    QString saida;
    EXPECT_TRUE(XmlsecAceita(assinado, saida)) << saida.toStdString();

    QString alterado = assinado;
    alterado.replace(QStringLiteral("<natOp>VENDA DE MERCADORIA</natOp>"), QStringLiteral("<natOp>VENDA DE MERCADORIB</natOp>"));
    ASSERT_NE(alterado, assinado);
    EXPECT_FALSE(XmlsecAceita(alterado, saida));

    // An NFC-e with its QR-code group outside the signed element.
    TNFe nfce;
    PreencherNFe(nfce, 65);
    nfce.infNFeSupl->qrCode = QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=") +
                              QStringLiteral("35261211222333000181650010000001231123456780|2|2|1|ABCDEF0123456789ABCDEF0123456789ABCDEF01");
    nfce.infNFeSupl->urlChave = QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/consulta");
    const QString nfceAssinada = Assinar(Escrever(nfce, &alertas));
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(u'\n').toStdString();
    EXPECT_TRUE(nfceAssinada.contains(QStringLiteral("</infNFe><infNFeSupl><qrCode>https://")));
    EXPECT_TRUE(nfceAssinada.contains(QStringLiteral("</infNFeSupl><Signature")));
    EXPECT_TRUE(ValidoNoSchema(nfceAssinada, schema));
    EXPECT_TRUE(XmlsecAceita(nfceAssinada, saida)) << saida.toStdString();
}

TEST(TNFeXmlWriter, QrCodeWithoutParametersIsCharacterData)
{
    TNFe nfce;
    PreencherNFe(nfce, 65, 3.10);
    nfce.infNFeSupl->qrCode = QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?chNFe=3526&nVersao=100");
    const QString xml = Escrever(nfce);
    EXPECT_TRUE(xml.contains(QStringLiteral("<infNFeSupl><qrCode><![CDATA[https://www.homologacao.nfce.fazenda.sp.gov.br/"
                                            "qrcode?chNFe=3526&nVersao=100]]></qrCode></infNFeSupl>")))
        << xml.toStdString();
}

TEST(TNFeXmlWriter, SignatureNodeFollowsTheOption)
{
    TNFe nfe;
    PreencherNFe(nfe);
    EXPECT_FALSE(Escrever(nfe).contains(QStringLiteral("<Signature")));
    nfe.Signature->DigestValue = QStringLiteral("ZGlnZXN0");
    nfe.Signature->SignatureValue = QStringLiteral("c2lnbmF0dXJl");
    nfe.Signature->X509Certificate = QStringLiteral("Y2VydA==");
    const QString xml = Escrever(nfe);
    EXPECT_TRUE(xml.contains(QStringLiteral("<Reference URI=\"#%1\">").arg(nfe.infNFe->Id)));
    EXPECT_EQ(nfe.Signature->URI, QStringLiteral("#") + nfe.infNFe->Id);
}

TEST(TNFeXmlWriter, TaxReformGroupsJoinTheItemAndTheTotals)
{
    TNFe nfe;
    PreencherNFe(nfe);
    TIBSCBS& g = *(*nfe.det)[0]->imposto->IBSCBS;
    g.CST = TCSTIBSCBS::cst000;
    g.cClassTrib = QStringLiteral("000001");
    g.gIBSCBS->vBC = 21;
    g.gIBSCBS->gIBSUF->pIBSUF = 0.1;
    g.gIBSCBS->gIBSUF->vIBSUF = 0.02;
    g.gIBSCBS->vIBS = 0.02;
    g.gIBSCBS->gCBS->pCBS = 0.9;
    g.gIBSCBS->gCBS->vCBS = 0.19;
    TIBSCBSTot& t = *nfe.total->IBSCBSTot;
    t.vBCIBSCBS = 21;
    t.gIBS->gIBSUF->vIBSUF = 0.02;
    t.gIBS->vIBS = 0.02;
    t.gCBS->vCBS = 0.19;
    QStringList alertas;
    const QString xml = Escrever(nfe, &alertas);
    EXPECT_TRUE(xml.contains(QStringLiteral("</COFINS><IBSCBS><CST>000</CST><cClassTrib>000001</cClassTrib>"))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("</ICMSTot><IBSCBSTot><vBCIBSCBS>21.00</vBCIBSCBS>")));
    if (!Schema400().isEmpty()) {
        EXPECT_TRUE(AssinadoEValido(xml, Schema400()));
    }
}

TEST(TNFeXmlWriter, ProductSpecificGroups)
{
    struct Caso {
        const char* nome;
        double versao;
        std::function<void(TProd&)> preparar;
        QStringList contem;
        QStringList ausente;
        const char* alerta; // "" for none expected
    };
    const std::vector<Caso> casos = {
        {"LPG entirely from petroleum", 4.00,
         [](TProd& p) {
             p.comb->cProdANP = 210203001;
             p.comb->descANP = QStringLiteral("GLP");
             p.comb->pGLP = Currency(100);
             p.comb->UFCons = QStringLiteral("SP");
         },
         {"<descANP>GLP</descANP><pGLP>100.00</pGLP><pGNn>0.0000</pGNn><pGNi>0.0000</pGNi><UFCons>SP</UFCons></comb>"},
         {"<CIDE>"},
         ""},
        {"LPG partly petroleum", 4.00,
         [](TProd& p) {
             p.comb->cProdANP = 210203001;
             p.comb->descANP = QStringLiteral("GLP");
             p.comb->pGLP = Currency(52.5);
             p.comb->pGNn = Currency(47.5);
             p.comb->UFCons = QStringLiteral("SP");
         },
         {"<pGLP>52.5000</pGLP><pGNn>47.5000</pGNn>"},
         {},
         ""},
        {"import by air", 4.00,
         [](TProd& p) {
             TDICollectionItem& di = *p.DI->New();
             di.nDI = QStringLiteral("2612345678");
             di.dDI = di.dDesemb = QDate(2026, 12, 1);
             di.xLocDesemb = QStringLiteral("GUARULHOS");
             di.UFDesemb = QStringLiteral("SP");
             di.tpViaTransp = static_cast<TdfeTipoViaTransp>(3);
             di.cExportador = QStringLiteral("EXP01");
             TAdiCollectionItem& adi = *di.adi->New();
             adi.nSeqAdic = 1;
             adi.cFabricante = QStringLiteral("FAB01");
         },
         {"<tpViaTransp>4</tpViaTransp><tpIntermedio>1</tpIntermedio><cExportador>EXP01</cExportador><adi><nSeqAdic>1</nSeqAdic>"},
         {"vAFRMM"},
         ""},
        {"import by sea without AFRMM", 4.00,
         [](TProd& p) {
             TDICollectionItem& di = *p.DI->New();
             di.nDI = QStringLiteral("2612345678");
             di.dDI = di.dDesemb = QDate(2026, 12, 1);
             di.xLocDesemb = QStringLiteral("SANTOS");
             di.UFDesemb = QStringLiteral("SP");
             di.tpViaTransp = TdfeTipoViaTransp::tvMaritima;
             di.cExportador = QStringLiteral("EXP01");
             TAdiCollectionItem& adi = *di.adi->New();
             adi.nSeqAdic = 1;
             adi.cFabricante = QStringLiteral("FAB01");
         },
         {"<tpViaTransp>1</tpViaTransp><vAFRMM>0.00</vAFRMM>"},
         {},
         ""},
        {"two medicines in 4.00", 4.00,
         [](TProd& p) {
             for (int i = 0; i < 2; ++i) {
                 TMedCollectionItem& m = *p.med->New();
                 m.cProdANVISA = QStringLiteral("1234567890123");
                 m.vPMC = Currency(10);
             }
         },
         {"<med><cProdANVISA>1234567890123</cProdANVISA><vPMC>10.00</vPMC></med><med>"},
         {},
         "ID:K01/med"},
        {"vehicle of layout 1.10", 1.10,
         [](TProd& p) {
             p.veicProd->chassi = QStringLiteral("9BWZZZ377VT004251");
             p.veicProd->cilin = QStringLiteral("1600");
             p.veicProd->CMT = QStringLiteral("000001500");
         },
         {"<CM3>1600</CM3>", "<CMKG>000001500</CMKG>"},
         {"cilin", "<CMT>", "cCorDENATRAN", "<lota>", "tpRest"},
         ""},
        {"export detail with only a drawback number", 4.00,
         [](TProd& p) { p.detExport->New()->nDraw = QStringLiteral("20260000001"); },
         {"<detExport><nDraw>20260000001</nDraw></detExport>"},
         {"exportInd"},
         ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TNFe nfe;
        PreencherNFe(nfe, 55, c.versao);
        c.preparar(*(*nfe.det)[0]->prod);
        QStringList alertas;
        const QString xml = Escrever(nfe, &alertas);
        for (const QString& t : c.contem) EXPECT_TRUE(xml.contains(t)) << t.toStdString() << "\n" << xml.toStdString();
        for (const QString& t : c.ausente) EXPECT_FALSE(xml.contains(t)) << t.toStdString();
        if (*c.alerta) {
            EXPECT_TRUE(TemAlerta(alertas, QString::fromUtf8(c.alerta))) << alertas.join(u'\n').toStdString();
        } else if (c.versao >= 4.0 && !Schema400().isEmpty()) {
            EXPECT_TRUE(AssinadoEValido(xml, Schema400()));
        }
    }
}
