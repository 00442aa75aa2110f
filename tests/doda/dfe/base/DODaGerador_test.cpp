#include "doda/dfe/base/DODaGerador.h"
#include "doda/common/DODaException.h"

#include <gtest/gtest.h>

#include <QDateTime>

using namespace doda;

TEST(DODaGerador, RequiredEmptyFieldShortAndLongForm)
{
    TGerador g;
    g.GerarCampo(tcxTexto, QStringLiteral("A01"), QStringLiteral("tag"), 1, 10, 1, QString(), QStringLiteral("Campo"));
    EXPECT_EQ(g.ArquivoFormatoXML, QStringLiteral("<tag/>"));
    ASSERT_EQ(g.ListaDeAlertas.size(), 1);
    EXPECT_EQ(g.ListaDeAlertas.at(0), QStringLiteral("TAG: ID:A01/tag(Campo) - Nenhum valor informado."));

    TGerador longa;
    longa.Opcoes().TagVaziaNoFormatoResumido = false;
    longa.GerarCampo(tcxTexto, QStringLiteral("A01"), QStringLiteral("tag"), 1, 10, 1, QString(), QString(), true,
                     QStringLiteral("a=\"1\""));
    EXPECT_EQ(longa.ArquivoFormatoXML, QStringLiteral("<tag a=\"1\"></tag>"));

    TGerador opcional;
    opcional.GerarCampo(tcxTexto, QStringLiteral("A01"), QStringLiteral("tag"), 1, 10, 0, QString());
    opcional.GerarCampo(tcxTexto, QStringLiteral("A02"), QStringLiteral("off"), 1, 2, -1, QStringLiteral("muito longo"));
    EXPECT_EQ(opcional.ArquivoFormatoXML, QString());
    EXPECT_TRUE(opcional.ListaDeAlertas.isEmpty());
}

TEST(DODaGerador, IntegersAndDecimals)
{
    const struct {
        TTipoCampoXml tipo; int min; int max; int ocorr; QVariant valor; QChar decimal; bool suprimir; const char* xml;
    } casos[] = {
        {tcxInteiro, 1, 5, 1, 0, u'.', false, "<n>0</n>"},
        {tcxInteiro, 1, 5, 0, 0, u'.', false, ""},
        {tcxInteiro, 3, 5, 1, 7, u'.', false, "<n>007</n>"},
        {tcxInteiro, 1, 5, 1, QStringLiteral("x"), u'.', false, "<n>0</n>"},
        {tcxInteiro64, 1, 15, 1, QStringLiteral("12345678901"), u'.', false, "<n>12345678901</n>"},
        {tcxDecimal2, 1, 15, 1, 12.5, u',', false, "<n>12,50</n>"},
        {tcxDecimal2, 1, 15, 1, 12.0, u'.', true, "<n>12</n>"},
        {tcxDecimal4, 1, 15, 1, 2, u'.', false, "<n>2.0000</n>"},
        {tcxDecimal2, 1, 15, 0, 0.0, u'.', false, ""},
        {tcxDecimal2, 1, 15, 1, 0.0, u'.', false, "<n>0.00</n>"},
        {tcxDecimal3, 1, 15, 1, 1.0005, u'.', false, "<n>1.001</n>"},
        {tcxLogico, 1, 5, 1, true, u'.', false, "<n>true</n>"},
        {tcxTextoZeros, 4, 5, 1, QStringLiteral("12"), u'.', false, "<n>0012</n>"},
    };
    for (const auto& c : casos) {
        TGerador g;
        g.Opcoes().DecimalChar = c.decimal;
        g.Opcoes().SuprimirDecimais = c.suprimir;
        g.GerarCampo(c.tipo, QStringLiteral("X"), QStringLiteral("n"), c.min, c.max, c.ocorr, c.valor);
        EXPECT_EQ(g.ArquivoFormatoXML, QString::fromUtf8(c.xml)) << c.xml;
        EXPECT_TRUE(g.ListaDeAlertas.isEmpty()) << c.xml;
    }
}

TEST(DODaGerador, DecimalLimitsCountTheMark)
{
    // 12,50 has 5 characters: within 1..4 only without the extra character of the mark.
    TGerador g;
    g.GerarCampo(tcxDecimal2, QStringLiteral("X"), QStringLiteral("v"), 1, 4, 1, 12.5);
    EXPECT_TRUE(g.ListaDeAlertas.isEmpty());
    TGerador limite;
    limite.GerarCampo(tcxDecimal2, QStringLiteral("X"), QStringLiteral("v"), 1, 3, 1, 12.5);
    ASSERT_EQ(limite.ListaDeAlertas.size(), 1);
    EXPECT_TRUE(limite.ListaDeAlertas.at(0).endsWith(QStringLiteral("Tamanho maior que o máximo permitido [12.5].")));
}

TEST(DODaGerador, SizeAndContentAlerts)
{
    TGerador g;
    const QString vinte = QStringLiteral("abcdefghijklmnopqrst");
    g.GerarCampo(tcxTexto, QStringLiteral("B01"), QStringLiteral("xNome"), 1, 15, 1, vinte, QStringLiteral("Nome"));
    EXPECT_EQ(g.ArquivoFormatoXML, QStringLiteral("<xNome>") + vinte + QStringLiteral("</xNome>"));
    ASSERT_EQ(g.ListaDeAlertas.size(), 1);
    EXPECT_EQ(g.ListaDeAlertas.at(0),
              QStringLiteral("TAG: ID:B01/xNome(Nome) - Tamanho maior que o máximo permitido [") + vinte + QStringLiteral("]."));

    TGerador curto;
    curto.GerarCampo(tcxTexto, QStringLiteral("B02"), QStringLiteral("c"), 3, 5, 1, QStringLiteral("ab"));
    ASSERT_EQ(curto.ListaDeAlertas.size(), 1);
    EXPECT_TRUE(curto.ListaDeAlertas.at(0).contains(QStringLiteral("Tamanho menor que o mínimo permitido [ab]")));

    TGerador numerico;
    numerico.GerarCampo(tcxNumerico, QStringLiteral("B03"), QStringLiteral("n"), 1, 3, 1, QStringLiteral("12a4"));
    EXPECT_EQ(numerico.ListaDeAlertas.size(), 2); // invalid content, then too long
    EXPECT_TRUE(numerico.ListaDeAlertas.at(0).contains(QStringLiteral("Conteúdo inválido")));
    numerico.ListaDeAlertas.clear();
    numerico.ArquivoFormatoXML.clear();
    numerico.GerarCampo(tcxNumerico, QStringLiteral("B03"), QStringLiteral("n"), 1, 3, 0, QString());
    EXPECT_EQ(numerico.ListaDeAlertas.size(), 1);
    EXPECT_EQ(numerico.ArquivoFormatoXML, QString());
}

TEST(DODaGerador, TextFilterAndDates)
{
    TGerador g;
    g.GerarCampo(tcxTexto, QStringLiteral("C1"), QStringLiteral("x"), 0, 60, 1, QStringLiteral("Ação  &  <b>\ncafé"));
    EXPECT_EQ(g.ArquivoFormatoXML, QStringLiteral("<x>Acao &amp; &lt;b&gt;cafe</x>"));
    g.ArquivoFormatoXML.clear();
    g.GerarCampo(tcxTexto, QStringLiteral("C1"), QStringLiteral("x"), 0, 60, 1, QStringLiteral("a  &"), QString(), false);
    EXPECT_EQ(g.ArquivoFormatoXML, QStringLiteral("<x>a  &</x>"));

    const QDateTime dt(QDate(2024, 3, 5), QTime(14, 7, 9));
    const struct { TTipoCampoXml tipo; const char* texto; } casos[] = {
        {tcxData, "2024-03-05"}, {tcxDataHora, "2024-03-05T14:07:09"}, {tcxHora, "14:07:09"},
        {tcxDataCompacta, "20240305"}, {tcxHoraCompacta, "140709"}, {tcxDataBR, "05/03/2024"},
        {tcxDataHoraCompacta, "20240305140709"},
    };
    for (const auto& c : casos) {
        TGerador d;
        d.GerarCampo(c.tipo, QStringLiteral("D"), QStringLiteral("d"), 0, 30, 1, dt);
        EXPECT_EQ(d.ArquivoFormatoXML, QStringLiteral("<d>") + QString::fromLatin1(c.texto) + QStringLiteral("</d>"));
    }
    TGerador zero;
    zero.GerarCampo(tcxData, QStringLiteral("D"), QStringLiteral("d"), 0, 30, 0, QDate(1899, 12, 30));
    EXPECT_EQ(zero.ArquivoFormatoXML, QString());
    EXPECT_THROW(zero.GerarCampo(tcxData, QStringLiteral("D"), QStringLiteral("d"), 0, 30, 1, QStringLiteral("nada")),
                 EDODaException);
}

TEST(DODaGerador, GroupsPathIndentationAndPrefix)
{
    TGerador g;
    g.Opcoes().IdentarXML = true;
    g.EscreverGrupo(QStringLiteral("NFe"), QStringLiteral("A01"));
    g.EscreverGrupo(QStringLiteral("infNFe"), QStringLiteral("A02"));
    g.GerarCampo(tcxTexto, QStringLiteral("B01"), QStringLiteral("cUF"), 2, 2, 1, QStringLiteral("35"));
    const QString antes = g.TagNivel;
    g.EscreverGrupo(QStringLiteral("det nItem=\"1\""), QStringLiteral("H01"));
    g.GerarCampo(tcxTexto, QStringLiteral("I01"), QStringLiteral("xProd"), 1, 5, 1, QString(), QStringLiteral("Produto"));
    g.EscreverGrupo(QStringLiteral("/det"));
    EXPECT_EQ(g.TagNivel, antes);
    g.EscreverGrupo(QStringLiteral("/infNFe"));
    g.EscreverGrupo(QStringLiteral("/NFe"));
    EXPECT_EQ(g.ArquivoFormatoXML, QStringLiteral("<NFe>\r\n"
                                                  "   <infNFe>\r\n"
                                                  "      <cUF>35</cUF>\r\n"
                                                  "      <det nItem=\"1\">\r\n"
                                                  "         <xProd/>\r\n"
                                                  "      </det>\r\n"
                                                  "   </infNFe>\r\n"
                                                  "</NFe>\r\n"));
    EXPECT_EQ(g.Opcoes().Nivel, 0);
    EXPECT_EQ(g.TagNivel, QString());
    ASSERT_EQ(g.ListaDeAlertas.size(), 1);
    EXPECT_EQ(g.ListaDeAlertas.at(0),
              QStringLiteral("TAG:<NFe><infNFe><det nItem=\"1\"> ID:I01/xProd(Produto) - Nenhum valor informado."));

    TGerador p;
    p.Prefixo = QStringLiteral("ns2:");
    p.EscreverGrupo(QStringLiteral("a"));
    p.GerarCampo(tcxTexto, QStringLiteral("X"), QStringLiteral("b"), 0, 5, 1, QStringLiteral("1"));
    p.EscreverGrupo(QStringLiteral("/a"));
    EXPECT_EQ(p.ArquivoFormatoXML, QStringLiteral("<ns2:a><ns2:b>1</ns2:b></ns2:a>"));
}

TEST(DODaGerador, OnlyValidateAndAlertPattern)
{
    TGerador g;
    g.Opcoes().SomenteValidar = true;
    g.Opcoes().FormatoAlerta = QStringLiteral("%ID%|%TAG%|%MSG%");
    g.GerarCampo(tcxTexto, QStringLiteral(" X1 "), QStringLiteral("a"), 1, 2, 1, QString());
    EXPECT_EQ(g.ArquivoFormatoXML, QString());
    EXPECT_EQ(g.ListaDeAlertas, QStringList{QStringLiteral("X1|a|Nenhum valor informado")});
    g.IncluirAlerta(QStringLiteral("X"), QStringLiteral("t"), QStringLiteral("  "), QString());
    EXPECT_EQ(g.ListaDeAlertas.size(), 1);
}

TEST(DODaGerador, FixedLayoutText)
{
    TGerador g;
    g.LayoutArquivoTXT << QStringLiteral("<B01>B|CUF\u00A8|NOME\u00A8|");
    g.EscreverGrupo(QStringLiteral("ide"), QStringLiteral("b01"));
    g.GerarCampo(tcxTexto, QStringLiteral("B02"), QStringLiteral("cUF"), 2, 2, 1, QStringLiteral("35"));
    g.GerarCampo(tcxTexto, QStringLiteral("B03"), QStringLiteral("nome"), 0, 9, 0, QString());
    g.EscreverGrupo(QStringLiteral("/ide"));
    EXPECT_EQ(g.ArquivoFormatoTXT, QStringLiteral("<B01>B|35||\r\n"));
}
