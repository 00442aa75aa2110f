#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/common/DODaException.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

using namespace doda;

namespace {

const QString kChave = QStringLiteral("35240311222333000181550010000001231123456702");

// The sample key with characters replaced at a 1-based position and the check digit recomputed.
QString ChaveCom(int posicao, const QString& trecho)
{
    QString c = kChave.left(43);
    c.replace(posicao - 1, trecho.size(), trecho);
    return c + QString::number(DigitoVerificadorChave(c));
}

} // namespace

TEST(DODaDFeUtilChave, CheckDigitOfTheKey)
{
    EXPECT_EQ(DigitoVerificadorChave(QStringLiteral("3524031122233300018155001000000123112345670")), 2);
    int d = -1;
    EXPECT_TRUE(DigitoVerificadorChave(d, QStringLiteral("NFe3524031122233300018155001000000123112345670")));
    EXPECT_EQ(d, 2);
    // Not 43 characters: false and 0.
    EXPECT_FALSE(DigitoVerificadorChave(d, kChave.left(42)));
    EXPECT_EQ(d, 0);
    EXPECT_FALSE(DigitoVerificadorChave(d, kChave));
    // Remainder 0 gives 0 (sum of all-zero key), remainder 1 gives 0, remainder 2 gives 9.
    EXPECT_EQ(DigitoVerificadorChave(QString(43, u'0')), 0);
    EXPECT_EQ(DigitoVerificadorChave(QString(42, u'0') + u'1'), 9);  // weight 2 -> r = 2
}

TEST(DODaDFeUtilChave, RemainderOneGivesZero)
{
    // Weight 4 at position 1, value 3 -> sum 12, r = 1 -> digit 0.
    EXPECT_EQ(DigitoVerificadorChave(u'3' + QString(42, u'0')), 0);
}

TEST(DODaDFeUtilChave, ValidKeys)
{
    EXPECT_TRUE(ChaveAcessoValida(QStringLiteral("NFe35240311222333000181550010000001231123456702")));
    EXPECT_TRUE(ChaveAcessoValida(kChave));
    EXPECT_FALSE(ChaveAcessoValida(kChave.left(43) + u'3'));      // wrong check digit
    EXPECT_FALSE(ChaveAcessoValida(ChaveCom(5, QStringLiteral("13")))); // month 13
    EXPECT_FALSE(ChaveAcessoValida(ChaveCom(1, QStringLiteral("99")))); // no such state
    EXPECT_FALSE(ChaveAcessoValida(ChaveCom(19, QStringLiteral("82")))); // issuer CNPJ check digit off
    EXPECT_FALSE(ChaveAcessoValida(QString()));
    EXPECT_FALSE(ChaveAcessoValida(QStringLiteral("NFe")));
}

TEST(DODaDFeUtilChave, PartsOfTheKey)
{
    EXPECT_EQ(ChaveSemPrefixo(QStringLiteral("NFe") + kChave), kChave);
    EXPECT_EQ(ChaveSemPrefixo(QStringLiteral("ID1x")), QString());
    // digits of other scripts are not key digits: Arabic-Indic three and four, then 12
    EXPECT_EQ(ChaveSemPrefixo(QStringLiteral("NFe\u0663\u066412")), QStringLiteral("12"));
    EXPECT_EQ(ChaveSemPrefixo(QStringLiteral("\u0663\u0664")), QString());
    EXPECT_EQ(ModeloDaChave(kChave), QStringLiteral("55"));
    EXPECT_EQ(UFDaChave(kChave), 35);
    EXPECT_EQ(SerieDaChave(kChave), 1);
    EXPECT_EQ(TipoEmissaoDaChave(kChave), 1);
    EXPECT_EQ(CodigoNumericoDaChave(kChave), 12345670);
    EXPECT_EQ(DigitoDaChave(kChave), 2);
    EXPECT_EQ(CNPJCPFDaChave(kChave), QStringLiteral("11222333000181"));

    // Series 920 of an NF-e: a CPF issuer, 11 characters from position 10.
    EXPECT_EQ(CNPJCPFDaChave(ChaveCom(23, QStringLiteral("920"))), kChave.mid(9, 11));
    EXPECT_EQ(CNPJCPFDaChave(ChaveCom(23, QStringLiteral("900"))), kChave.mid(6, 14));

    // Model 59: 9-digit series at 23, 6-digit code at 38, no issue type.
    const QString sat = ChaveCom(21, QStringLiteral("59"));
    EXPECT_EQ(CodigoNumericoDaChave(sat), sat.mid(37, 6).toInt());
    EXPECT_EQ(SerieDaChave(sat), sat.mid(22, 9).toInt());
    EXPECT_EQ(TipoEmissaoDaChave(sat), 0);
    EXPECT_EQ(CodigoNumericoDaChave(ChaveCom(21, QStringLiteral("66"))), kChave.mid(36, 7).toInt());
}

TEST(DODaDFeUtilChave, Formatting)
{
    EXPECT_EQ(FormatarNumeroEmTrios(QStringLiteral("1234")), QStringLiteral("000.001.234"));
    EXPECT_EQ(FormatarNumeroEmTrios(QStringLiteral(" 123456789 ")), QStringLiteral("123.456.789"));
    const QString blocos = FormatarChaveEmBlocos(QStringLiteral("NFe") + kChave);
    EXPECT_EQ(blocos.size(), 54);
    EXPECT_TRUE(blocos.startsWith(QStringLiteral("3524 0311 2223")));
}

TEST(DODaDFeUtilChave, BuildsTheKey)
{
    const QDateTime emissao(QDate(2024, 3, 15), QTime(10, 0), QTimeZone(-3 * 3600));
    EXPECT_EQ(MontarChaveAcesso(35, emissao, QStringLiteral("11.222.333/0001-81"), 55, 1, 123, 1, 12345670), kChave);

    // A CPF issuer: 000 at 7-9, then the 11 digits.
    const QString cpf = MontarChaveAcesso(35, emissao, QStringLiteral("529.982.247-25"), 55, 920, 5, 1, 1);
    EXPECT_EQ(cpf.mid(6, 14), QStringLiteral("00052998224725"));
    EXPECT_TRUE(ChaveAcessoValida(cpf));

    // Code below -1 is written as zeros; 0 and -1 draw a code.
    EXPECT_EQ(MontarChaveAcesso(35, emissao, QStringLiteral("11222333000181"), 55, 1, 123, 1, -5).mid(35, 8),
              QStringLiteral("00000000"));
    for (int codigo : {0, -1}) {
        const QString k = MontarChaveAcesso(35, emissao, QStringLiteral("11222333000181"), 55, 1, 12345678, 1, codigo);
        EXPECT_TRUE(ChaveAcessoValida(k)) << k.toStdString();
        EXPECT_NE(k.mid(35, 8), QStringLiteral("12345678"));
    }

    // Site digit: one digit, then the code in 7.
    const QString site = MontarChaveAcesso(35, emissao, QStringLiteral("11222333000181"), 55, 1, 123, 1, 12345670, 4);
    EXPECT_EQ(site.mid(35, 8), QStringLiteral("41234567"));
    EXPECT_TRUE(ChaveAcessoValida(site));

    // The month is the one of the issuing state: 1 April 02:00 UTC is still March in Sao Paulo.
    const QDateTime utc(QDate(2024, 4, 1), QTime(2, 0), Qt::UTC);
    EXPECT_EQ(MontarChaveAcesso(35, utc, QStringLiteral("11222333000181"), 55, 1, 1, 1, 1).mid(2, 4),
              QStringLiteral("2403"));
}

TEST(DODaDFeUtilChave, NumericCodeAvoidsTheForbiddenValues)
{
    for (int i = 0; i < 200; ++i) {
        const int c = GerarCodigoNumerico(5, 1); // 0..8, never 5
        EXPECT_NE(c, 5);
        EXPECT_GE(c, 0);
        EXPECT_LT(c, 9);
    }
    for (int i = 0; i < 50; ++i) {
        const int c = GerarCodigoNumerico(42, 8);
        EXPECT_LT(c, 99999999);
        EXPECT_NE(c, 42);
    }
}

TEST(DODaDFeUtilChecks, StatesAndMunicipalities)
{
    EXPECT_TRUE(CodigoUFValido(35));
    EXPECT_TRUE(CodigoUFValido(91));
    EXPECT_FALSE(CodigoUFValido(34));
    EXPECT_FALSE(CodigoUFValido(2)); // "2" is inside ".12." but not between dots
    EXPECT_TRUE(SiglaUFValida(QStringLiteral("SP")));
    EXPECT_TRUE(SiglaUFValida(QStringLiteral("EX")));
    EXPECT_FALSE(SiglaUFValida(QStringLiteral("sp")));
    EXPECT_FALSE(SiglaUFValida(QStringLiteral("C.")));
    EXPECT_TRUE(AAMMValido(QStringLiteral("2412")));
    EXPECT_FALSE(AAMMValido(QStringLiteral("2413")));
    EXPECT_FALSE(AAMMValido(QStringLiteral("2400")));
    EXPECT_FALSE(AAMMValido(QStringLiteral("24a1")));

    EXPECT_EQ(CalcularDigitoMunicipio(QStringLiteral("355030")), QStringLiteral("3550308"));
    EXPECT_EQ(CalcularDigitoMunicipio(QStringLiteral("520396")), QStringLiteral("5203962")); // listed exception
    EXPECT_EQ(CalcularDigitoMunicipio(QStringLiteral("9999999")), QStringLiteral("9999999"));
    EXPECT_EQ(CalcularDigitoMunicipio(QStringLiteral("35503")), QStringLiteral("Codigo Invalido"));
    EXPECT_EQ(CalcularDigitoMunicipio(QStringLiteral("990000")), QStringLiteral("Codigo Invalido"));
    EXPECT_EQ(CalcularDigitoMunicipio(QStringLiteral("350000")), QStringLiteral("Codigo Invalido"));

    EXPECT_TRUE(CodigoMunicipioValido(9999999));
    EXPECT_TRUE(CodigoMunicipioValido(5203962));
    EXPECT_TRUE(CodigoMunicipioValido(3550308));
    EXPECT_FALSE(CodigoMunicipioValido(3550309));
    EXPECT_FALSE(CodigoMunicipioValido(355030));
}

TEST(DODaDFeUtilChecks, CountriesServicesAndRegistrations)
{
    EXPECT_EQ(CodigoPaisValido(1058), 1);
    EXPECT_EQ(CodigoPaisValido(1236), 0);  // 1*4 + 2*3 + 3*2 = 16, r = 5, digit 6
    EXPECT_EQ(CodigoPaisValido(1235), -1);
    EXPECT_TRUE(ItemListaServicoValido(1401));
    EXPECT_FALSE(ItemListaServicoValido(1419));
    EXPECT_FALSE(ItemListaServicoValido(0));
    EXPECT_TRUE(ModeloNFReferenciadaValido(1, 3.10));
    EXPECT_FALSE(ModeloNFReferenciadaValido(2, 3.10));
    EXPECT_TRUE(ModeloNFReferenciadaValido(2, 4.00));

    EXPECT_TRUE(InscricaoSuframaValida(QStringLiteral("10.0100.007")));
    EXPECT_FALSE(InscricaoSuframaValida(QStringLiteral("100100008")));
    EXPECT_FALSE(InscricaoSuframaValida(QStringLiteral("10010000")));

    const QString ano = QString::number(QDate::currentDate().year() % 100).rightJustified(2, u'0');
    const QString antigo = QString::number((QDate::currentDate().year() - 5) % 100).rightJustified(2, u'0');
    EXPECT_TRUE(NumeroREValido(QString()));
    EXPECT_TRUE(NumeroREValido(QStringLiteral("000000000000")));
    EXPECT_TRUE(NumeroREValido(ano + QStringLiteral("0000000001")));
    EXPECT_FALSE(NumeroREValido(antigo + QStringLiteral("0000000001")));
    EXPECT_FALSE(NumeroREValido(ano + QStringLiteral("0000000000"))); // sequence 000

    EXPECT_TRUE(CodigoNVEValido(QStringLiteral("AB1234")));
    EXPECT_FALSE(CodigoNVEValido(QStringLiteral("A11234")));
    EXPECT_FALSE(CodigoNVEValido(QStringLiteral("AB123")));
    EXPECT_TRUE(ApenasDigitos(QStringLiteral("0123")));
    EXPECT_FALSE(ApenasDigitos(QString()));
    EXPECT_FALSE(ApenasDigitos(QStringLiteral("12 3")));
    EXPECT_FALSE(NumeroRECOPIValido(QStringLiteral("1234")));
    EXPECT_FALSE(NumeroDrawbackValido(QStringLiteral("12345")));
    EXPECT_TRUE(XmlTemAssinatura(QStringLiteral("<NFe><SIGNATURE xmlns=\"x\"/></NFe>")));
    EXPECT_FALSE(XmlTemAssinatura(QStringLiteral("<NFe/>")));
}

TEST(DODaDFeUtilXml, SignatureTemplate)
{
    const QString modelo = GerarModeloAssinatura(QStringLiteral("NFe1"), true, QStringLiteral(" Id=\"S\""));
    EXPECT_EQ(modelo,
              QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\" Id=\"S\"><SignedInfo>"
                             "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\" />"
                             "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\" />"
                             "<Reference URI=\"#NFe1\"><Transforms>"
                             "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\" />"
                             "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\" />"
                             "</Transforms><DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\" />"
                             "<DigestValue></DigestValue></Reference></SignedInfo><SignatureValue></SignatureValue>"
                             "<KeyInfo><X509Data><X509Certificate></X509Certificate></X509Data></KeyInfo></Signature>"));

    const QString sha256 = GerarModeloAssinatura(QString(), false, QString(), TSSLDgst::dgstSHA256, QString(), true);
    EXPECT_TRUE(sha256.contains(QStringLiteral("<Reference URI=\"\">")));
    EXPECT_TRUE(sha256.contains(QStringLiteral("xmldsig-more#rsa-sha256")));
    EXPECT_TRUE(sha256.contains(QStringLiteral("xmlenc#sha256")));
    EXPECT_TRUE(sha256.contains(QStringLiteral("http://www.w3.org/2001/10/xml-exc-c14n#")));
    EXPECT_FALSE(sha256.contains(QStringLiteral("X509Data")));
    EXPECT_TRUE(GerarModeloAssinatura(QString(), true, QString(), TSSLDgst::dgstSHA512).contains(QStringLiteral("#sha512")));
}

TEST(DODaDFeUtilXml, UriOfTheId)
{
    const QString xml = QStringLiteral("<NFe><infNFe versao=\"4.00\" Id=\"NFe123\"><x Id=\"outro\"/></infNFe></NFe>");
    EXPECT_EQ(ObterURIDoId(xml, QStringLiteral("infNFe")), QStringLiteral("NFe123"));
    EXPECT_EQ(ObterURIDoId(xml, QStringLiteral("x")), QStringLiteral("outro"));
    EXPECT_EQ(ObterURIDoId(xml, QString(), QStringLiteral("versao")), QStringLiteral("4.00"));
    EXPECT_EQ(ObterURIDoId(QStringLiteral("<infNFe versao=\"4.00\"/>"), QStringLiteral("infNFe")), QString());
    EXPECT_EQ(ObterURIDoId(xml, QStringLiteral("naoHa")), QString());
    try {
        ObterURIDoId(QStringLiteral("<a Id=\"x/>"), QStringLiteral("a"));
        FAIL();
    } catch (const EDODaException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Não encontrei inicio do URI: aspas final"));
    }
    EXPECT_THROW(ObterURIDoId(QStringLiteral("<a Id=x/>"), QStringLiteral("a")), EDODaException);
}

TEST(DODaDFeUtilXml, ElementWithNamespace)
{
    const QString ns = QStringLiteral("http://www.portalfiscal.inf.br/nfe");
    const QString decl = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    EXPECT_EQ(ExtrairElementoComNamespace(decl + QStringLiteral("<env><NFe><infNFe>1</infNFe></NFe></env>"),
                                          QStringLiteral("NFe"), ns),
              decl + QStringLiteral("<NFe xmlns=\"") + ns + QStringLiteral("\"><infNFe>1</infNFe></NFe>"));
    EXPECT_EQ(ExtrairElementoComNamespace(QStringLiteral("<env><NFe xmlns=\"a\"><b/></NFe></env>"), QStringLiteral("NFe"), ns),
              QStringLiteral("<NFe xmlns=\"a\"><b/></NFe>"));
    EXPECT_EQ(ExtrairElementoComNamespace(QStringLiteral("<env/>"), QStringLiteral("NFe"), ns), QString());
}

TEST(DODaDFeUtilHash, ResponsibleAndStreams)
{
    EXPECT_EQ(HashResponsavelTecnico(QStringLiteral("CSRT123"), kChave), QStringLiteral("Mz72wggmMDwrCQ15qTB4pA5cMC0="));

    QByteArray dados("abc");
    QBuffer buffer(&dados);
    buffer.open(QIODevice::ReadOnly);
    buffer.seek(2); // read from the start anyway
    EXPECT_EQ(CalcularHashStream(buffer, QStringLiteral("P")), QStringLiteral("beh6dxsfIkS8BjJH9+FfErt6Yis="));

    QByteArray vazio;
    QBuffer bufferVazio(&vazio);
    bufferVazio.open(QIODevice::ReadOnly);
    try {
        CalcularHashStream(bufferVazio);
        FAIL();
    } catch (const EDODaException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Dados não especificados"));
    }

    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("a.txt"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("abc");
    }
    EXPECT_EQ(CalcularHashArquivo(arquivo, QStringLiteral("P")), QStringLiteral("beh6dxsfIkS8BjJH9+FfErt6Yis="));
    const QString falta = dir.filePath(QStringLiteral("b.txt"));
    try {
        CalcularHashArquivo(falta);
        FAIL();
    } catch (const EDODaException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Arquivo:  ") + falta + QStringLiteral("não encontrado"));
    }
    try {
        CalcularHashArquivo(QString());
        FAIL();
    } catch (const EDODaException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Path Arquivo não especificados"));
    }
}

TEST(DODaDFeUtilHash, TimeZoneAndAddressNumber)
{
    TTimeZoneConf conf;
    conf.ModoDeteccao = TTimeZoneModoDeteccao::tzPCN;
    EXPECT_EQ(DataHoraDoFuso(conf, QStringLiteral("AM")).offsetFromUtc(), -4 * 3600);
    conf.ModoDeteccao = TTimeZoneModoDeteccao::tzManual;
    conf.TimeZoneStr = QStringLiteral("-02:00");
    EXPECT_EQ(DataHoraDoFuso(conf, QStringLiteral("SP")).offsetFromUtc(), -2 * 3600);
    EXPECT_EQ(GetUTC(QStringLiteral("SP"), QDateTime::currentDateTime()), QStringLiteral("-03:00"));
    EXPECT_EQ(GetUTC(QStringLiteral("AC"), QDateTime::currentDateTime()), QStringLiteral("-05:00"));

    const struct { bool completar; const char* entrada; const char* saida; } casos[] = {
        {true, "5", "005"}, {true, "12", "012"}, {true, " 123 ", "123"}, {true, "S/N", "S/N"}, {false, "5", "5"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(AjustarNumeroEndereco(c.completar, QString::fromUtf8(c.entrada)), QString::fromUtf8(c.saida)) << c.entrada;
}
