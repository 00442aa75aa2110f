// Status, receipt and register requests and the readers of their answers.
#include "doda/dfe/base/DODaDFeComumConsultas.h"
#include "doda/dfe/base/DODaDFeComumRetornos.h"

#include <gtest/gtest.h>

using namespace doda;

namespace {
const QString kNFe = QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/nfe\"");
}

TEST(DFeComumConsultas, StatusRequestForNFeAndMDFe)
{
    TConsStatServ nfe(QStringLiteral("4.00"), kNFe, QString(), true);
    nfe.tpAmb = TDODaTipoAmbiente::taHomologacao;
    nfe.cUF = 35;
    EXPECT_EQ(nfe.MontarXml(), QStringLiteral("<consStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
                                              "<tpAmb>2</tpAmb><cUF>35</cUF><xServ>STATUS</xServ></consStatServ>"));
    TConsStatServ mdfe(QStringLiteral("3.00"), QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/mdfe\""),
                       QStringLiteral("MDFe"), false);
    mdfe.tpAmb = TDODaTipoAmbiente::taProducao;
    mdfe.cUF = 35;
    EXPECT_EQ(mdfe.MontarXml(), QStringLiteral("<consStatServMDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\" "
                                               "versao=\"3.00\"><tpAmb>1</tpAmb><xServ>STATUS</xServ></consStatServMDFe>"));
}

TEST(DFeComumConsultas, ReceiptAndRegisterRequests)
{
    TConsReciDFe reci(QStringLiteral("4.00"), kNFe, QStringLiteral("NFe"));
    reci.nRec = QStringLiteral("351000000000001");
    EXPECT_EQ(reci.MontarXml(), QStringLiteral("<consReciNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
                                               "<tpAmb>2</tpAmb><nRec>351000000000001</nRec></consReciNFe>"));

    TConsCad cad;
    cad.Versao = QStringLiteral("2.00");
    cad.UF = QStringLiteral("SP");
    cad.IE = QStringLiteral("123");
    cad.CNPJ = QStringLiteral("11222333000181");
    EXPECT_EQ(cad.MontarXml(), QStringLiteral("<ConsCad xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\">"
                                              "<infCons><xServ>CONS-CAD</xServ><UF>SP</UF><IE>123</IE></infCons></ConsCad>"));
    cad.IE.clear();
    cad.CNPJ.clear();
    EXPECT_TRUE(cad.MontarXml().contains(QLatin1String("<UF>SP</UF><CPF></CPF></infCons>")));
}

TEST(DFeComumRetornos, StatusAnswerReadByLocalNames)
{
    TRetConsStatServ ret;
    ret.XmlRetorno = QStringLiteral(
        "<ns2:retConsStatServ xmlns:ns2=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><ns2:tpAmb>1</ns2:tpAmb>"
        "<ns2:verAplic>SP_4</ns2:verAplic><ns2:cStat>107</ns2:cStat><ns2:xMotivo>Serviço em Operação</ns2:xMotivo>"
        "<ns2:cUF>35</ns2:cUF><ns2:dhRecbto>2024-03-05T10:20:30-03:00</ns2:dhRecbto><ns2:tMed>2</ns2:tMed>"
        "<ns2:xObs>obs</ns2:xObs></ns2:retConsStatServ>");
    ASSERT_TRUE(ret.InterpretarXml());
    EXPECT_EQ(ret.versao, QStringLiteral("4.00"));
    EXPECT_EQ(ret.tpAmb, TDODaTipoAmbiente::taProducao);
    EXPECT_EQ(ret.verAplic, QStringLiteral("SP_4"));
    EXPECT_EQ(ret.cStat, 107);
    EXPECT_EQ(ret.xMotivo, QStringLiteral("Serviço em Operação"));
    EXPECT_EQ(ret.cUF, 35);
    EXPECT_EQ(ret.tMed, 2);
    EXPECT_EQ(ret.dhRecbto.date(), QDate(2024, 3, 5));
    EXPECT_EQ(ret.dhRecbto.time().hour(), 10);
    EXPECT_FALSE(ret.dhRetorno.isValid());
    EXPECT_EQ(ret.xObs, QStringLiteral("obs"));
}

TEST(DFeComumRetornos, StatusAnswerFailuresGiveFalse)
{
    for (const QString& xml : {QString(), QStringLiteral("<a><b></a>"),
                               QStringLiteral("<retConsStatServ versao=\"4.00\"><cStat>107</cStat></retConsStatServ>"),
                               QStringLiteral("<retConsStatServ><tpAmb>3</tpAmb></retConsStatServ>")}) {
        TRetConsStatServ ret;
        ret.XmlRetorno = xml;
        EXPECT_FALSE(ret.InterpretarXml()) << xml.toStdString();
    }
}

TEST(DFeComumRetornos, RegisterAnswerEntriesPaddedAndNotAccumulated)
{
    TRetConsCad ret;
    ret.XmlRetorno = QStringLiteral(
        "<retConsCad xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"><infCons><verAplic>SP</verAplic>"
        "<cStat>111</cStat><xMotivo>Consulta cadastro com uma ocorrência</xMotivo><UF>SP</UF>"
        "<CNPJ>1222333000181</CNPJ><dhCons>2024-03-05T10:00:00-03:00</dhCons><cUF>35</cUF>"
        "<infCad><IE>1</IE><CNPJ>1222333000181</CNPJ><UF>SP</UF><cSit>1</cSit><xNome>UM</xNome><CNAE>4711302</CNAE>"
        "<dIniAtiv>2010-01-02</dIniAtiv><ender><xLgr>Rua A</xLgr><nro>10</nro><cMun>3550308</cMun>"
        "<xMun>SAO PAULO</xMun><CEP>01001000</CEP></ender></infCad>"
        "<infCad><IE>2</IE><CPF>123</CPF><xNome>DOIS</xNome></infCad>"
        "<infCad><IE>3</IE><xNome>TRES</xNome></infCad></infCons></retConsCad>");
    for (int vez = 0; vez < 2; ++vez) {
        ASSERT_TRUE(ret.InterpretarXml());
        ASSERT_EQ(ret.InfCad.Count(), 3);
    }
    EXPECT_EQ(ret.CNPJ, QStringLiteral("01222333000181"));
    EXPECT_EQ(ret.CPF, QString());
    EXPECT_EQ(ret.cStat, 111);
    EXPECT_EQ(ret.cUF, 35);
    const TInfCadCollectionItem* um = ret.InfCad.GetItem(0);
    EXPECT_EQ(um->CNPJ, QStringLiteral("01222333000181"));
    EXPECT_EQ(um->CNAE, 4711302);
    EXPECT_EQ(um->dIniAtiv.date(), QDate(2010, 1, 2));
    EXPECT_EQ(um->xLgr, QStringLiteral("Rua A"));
    EXPECT_EQ(um->cMun, 3550308);
    EXPECT_EQ(um->CEP, QStringLiteral("01001000"));
    EXPECT_EQ(ret.InfCad.GetItem(1)->CPF, QStringLiteral("00000000123"));
    EXPECT_EQ(ret.InfCad.GetItem(2)->xNome, QStringLiteral("TRES"));

    TRetConsCad vazio;
    EXPECT_FALSE(vazio.InterpretarXml());
}

// ---- hostile answers and what the requests must satisfy -----------------------------------------

TEST(DFeComumRetornos, AnswersWithADoctypeAreRefusedBeforeAnyEntityIsExpanded)
{
    // 2,000 references to a 50,000-character entity: 10^8 characters if it were expanded.
    QString bomba = QStringLiteral("<!DOCTYPE r [<!ENTITY a \"") + QString(50000, QLatin1Char('x')) +
                    QStringLiteral("\">]><retConsStatServ versao=\"4.00\"><tpAmb>1</tpAmb><xMotivo>");
    for (int i = 0; i < 2000; ++i) bomba += QStringLiteral("&a;");
    bomba += QStringLiteral("</xMotivo></retConsStatServ>");
    const QString casos[] = {
        bomba,
        // an external entity naming a local file
        QStringLiteral("<!DOCTYPE r [<!ENTITY f SYSTEM \"file:///etc/passwd\">]>"
                       "<retConsStatServ><tpAmb>1</tpAmb><xMotivo>&f;</xMotivo></retConsStatServ>"),
        // a document type without an internal subset
        QStringLiteral("<!DOCTYPE retConsStatServ SYSTEM \"file:///etc/passwd\">"
                       "<retConsStatServ><tpAmb>1</tpAmb></retConsStatServ>"),
    };
    for (const QString& xml : casos) {
        TRetConsStatServ ret;
        ret.XmlRetorno = xml;
        EXPECT_FALSE(ret.InterpretarXml()) << xml.left(60).toStdString();
        EXPECT_TRUE(ret.xMotivo.isEmpty());
    }

    TRetConsCad cad;
    cad.XmlRetorno = casos[1];
    EXPECT_FALSE(cad.InterpretarXml());
}

TEST(DFeComumConsultas, ValuesCannotOpenOrCloseElements)
{
    TConsCad cad;
    cad.Versao = QStringLiteral("2.00");
    cad.UF = QStringLiteral("SP");
    cad.IE = QStringLiteral("1</IE><CNPJ>1");
    const QString xml = cad.MontarXml();
    EXPECT_TRUE(xml.contains(QStringLiteral("<IE>1&lt;/IE&gt;&lt;CNPJ&gt;1</IE>"))) << xml.toStdString();
    EXPECT_FALSE(xml.contains(QStringLiteral("<CNPJ>")));

    TConsReciDFe reci(QStringLiteral("4.00\" x=\"1"), kNFe, QStringLiteral("NFe"));
    reci.nRec = QStringLiteral("1&2");
    EXPECT_EQ(reci.MontarXml(), QStringLiteral("<consReciNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                                               "versao=\"4.00&quot; x=&quot;1\"><tpAmb>2</tpAmb><nRec>1&amp;2</nRec>"
                                               "</consReciNFe>"));
}
