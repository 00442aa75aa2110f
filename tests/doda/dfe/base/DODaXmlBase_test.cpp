// Typed reading of element texts, the signature values and the text operations on XML text.
#include "doda/dfe/base/DODaXmlBase.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace doda;

namespace {

// The value of ConteudoDoNo for an element holding the text.
QVariant Ler(const QString& texto, TTipoCampoXml tipo)
{
    TDODaXmlDocument doc(QStringLiteral("v"));
    doc.Raiz()->SetConteudo(texto);
    return ConteudoDoNo(doc.Raiz(), tipo);
}

QDateTime Dt(int a, int m, int d, int h = 0, int n = 0, int s = 0) { return QDateTime(QDate(a, m, d), QTime(h, n, s)); }

} // namespace

TEST(DODaXmlBase, ConteudoDoNoConvertsByFieldType)
{
    struct Caso {
        const char* texto;
        TTipoCampoXml tipo;
        QVariant esperado;
    };
    const Caso casos[] = {
        {"  abc ", tcxTexto, QStringLiteral("abc")},
        {"-12", tcxInteiro, 12},
        {"1.234", tcxInteiro, 1234},
        {"", tcxInteiro, 0},
        {"x", tcxInteiro, 0},
        {"12345678901", tcxInteiro64, qint64(12345678901)},
        {"TRUE", tcxLogico, true},
        {"1", tcxLogico, false},
        {"", tcxLogico, false},
        {"12.34", tcxDecimal2, 12.34},
        {"12,34", tcxDecimal2, 12.34},
        {"1.234,56", tcxDecimal2, 1234.56},
        {"abc", tcxDecimal2, 0.0},
        {"7.12345", tcxDecimal4, 7.12345},
        {"10:30", tcxHora, Dt(1899, 12, 30, 10, 30, 0)},
        {"235959", tcxHoraCompacta, Dt(1899, 12, 30, 23, 59, 59)},
        {"2024-03-05", tcxData, Dt(2024, 3, 5)},
        {"2024-03-05T10:20:30-03:00", tcxDataHora, Dt(2024, 3, 5, 10, 20, 30)},
        {"20240305", tcxDataCompacta, Dt(2024, 3, 5)},
        {"05/03/2024", tcxDataBR, Dt(2024, 3, 5)},
        {"03/05/2024", tcxDataMDA, Dt(2024, 3, 5)},
        {"05032024", tcxDataCompactaBR, Dt(2024, 3, 5)},
        {"", tcxData, Dt(1899, 12, 30)},
        {"sem data", tcxData, Dt(1899, 12, 30)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.texto) + " / " + std::to_string(int(c.tipo)));
        const QVariant v = Ler(QString::fromUtf8(c.texto), c.tipo);
        if (c.esperado.typeId() == QMetaType::Double)
            EXPECT_DOUBLE_EQ(v.toDouble(), c.esperado.toDouble());
        else
            EXPECT_EQ(v, c.esperado);
    }
    EXPECT_EQ(ConteudoDoNo(nullptr, tcxTexto), QVariant(QString()));
    EXPECT_EQ(ConteudoDoNo(nullptr, tcxInteiro), QVariant(0));
}

TEST(DODaXmlBase, ConteudoDoNoRaisesOnImpossibleTimesAndDates)
{
    const struct {
        const char* texto;
        TTipoCampoXml tipo;
    } casos[] = {{"25:00:00", tcxHora}, {"ab:00", tcxHora}, {"2024-13-01", tcxData}, {"3102", tcxDataCompactaBR}};
    for (const auto& c : casos) {
        const QString texto = QString::fromUtf8(c.texto);
        try {
            Ler(texto, c.tipo);
            ADD_FAILURE() << c.texto << " did not raise";
        } catch (const EDODaException& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Node <v> com conteúdo inválido. ") + texto);
        }
    }
}

TEST(DODaXmlBase, SignatureReadAndBuilt)
{
    TSignature vazia;
    EXPECT_EQ(vazia.MontarXml(),
              QStringLiteral(
                  "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
                  "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\" />"
                  "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\" />"
                  "<Reference URI=\"\"><Transforms>"
                  "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\" />"
                  "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\" />"
                  "</Transforms><DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/>"
                  "<DigestValue></DigestValue></Reference></SignedInfo><SignatureValue></SignatureValue>"
                  "<KeyInfo><X509Data><X509Certificate></X509Certificate></X509Data></KeyInfo></Signature>"));

    TSignature s;
    s.URI = QStringLiteral("#NFe1");
    s.DigestValue = QStringLiteral("dig=");
    s.SignatureValue = QStringLiteral("sig=");
    s.X509Certificate = QStringLiteral("cert=");
    s.IdSignature = QStringLiteral(" Id=\"A\"");
    TDODaXmlDocument doc;
    doc.CarregarTexto(s.MontarXml());
    TSignature lida;
    lida.IdSignature = QStringLiteral("fica");
    LerAssinatura(doc.Raiz(), lida);
    EXPECT_EQ(lida.URI, s.URI);
    EXPECT_EQ(lida.DigestValue, s.DigestValue);
    EXPECT_EQ(lida.SignatureValue, s.SignatureValue);
    EXPECT_EQ(lida.X509Certificate, s.X509Certificate);
    EXPECT_EQ(lida.IdSignature, QStringLiteral("fica"));

    doc.Raiz()->Filhos().Remover(doc.Raiz()->Filhos().BuscarNomeLocal(QStringLiteral("KeyInfo")));
    TSignature semChave;
    LerAssinatura(doc.Raiz(), semChave);
    EXPECT_EQ(semChave.SignatureValue, s.SignatureValue);
    EXPECT_EQ(semChave.URI, s.URI);
    EXPECT_TRUE(semChave.X509Certificate.isEmpty());
}

TEST(DODaXmlBase, LerCNPJouCPFComparesExactNames)
{
    TDODaXmlDocument doc;
    doc.CarregarTexto(QStringLiteral("<emit><CNPJ> </CNPJ><CPF>11144477735</CPF></emit>"));
    EXPECT_EQ(LerCNPJouCPF(doc.Raiz()), QStringLiteral("11144477735"));
    doc.CarregarTexto(QStringLiteral("<emit xmlns:p=\"http://p\"><p:CNPJ>11222333000181</p:CNPJ></emit>"));
    EXPECT_EQ(LerCNPJouCPF(doc.Raiz()), QStringLiteral("11222333000181")); // parsed names are local
    TDODaXmlDocument criado(QStringLiteral("emit"));
    criado.Raiz()->AdicionarFilho(QStringLiteral("p:CNPJ"))->SetConteudo(QStringLiteral("11222333000181"));
    EXPECT_EQ(LerCNPJouCPF(criado.Raiz()), QString());
}

TEST(DODaXmlBase, TextOperations)
{
    const struct {
        QString obtido, esperado;
    } casos[] = {
        {TratarTexto(true, QStringLiteral("  Ação   de\r\nteste  "), true, true, QStringLiteral(";")),
         QStringLiteral("Acao de;teste")},
        {TratarTexto(false, QStringLiteral("a  <b>"), false, false, QString()), QStringLiteral("a  <b>")},
        {RetirarEspacosEntreTags(QStringLiteral("<a>   \n  <b> x y </b>   </a>")), QStringLiteral("<a><b>x y</b></a>")},
        {EscaparXml(QStringLiteral("<a href=\"x\">&</a>")), QStringLiteral("&lt;a href=\"x\"&gt;&&lt;/a&gt;")},
        {DesfazerEscapeXml(QStringLiteral("&lt;a&gt;&quot;&amp;")), QStringLiteral("<a>\"&amp;")},
        {EnvolverCDATA(QStringLiteral("x")), QStringLiteral("<![CDATA[x]]>")},
        {RemoverCDATA(QStringLiteral("<![CDATA[a]]>b<![CDATA[c]]>")), QStringLiteral("abc")},
        {RemoverPrefixosNamespace(QStringLiteral("<ns2:a xmlns:ns2=\"u\"><tc:b/></ns2:a>")),
         QStringLiteral("<a xmlns:ns2=\"u\"><b/></a>")},
        {RemoverPrefixos(QStringLiteral("<p:a/>"), QStringList()), QStringLiteral("<p:a/>")},
        {NormalizarTextoRetorno(QStringLiteral("Rejeicao:\tA<br>B<br>C&#xD;\r\n")), QStringLiteral("Rejeicao:A;B;C")},
        {TextoBooleano(QStringLiteral("TRUE")), QStringLiteral("True")},
        {TextoBooleano(QStringLiteral("1")), QStringLiteral("False")},
    };
    for (const auto& c : casos) EXPECT_EQ(c.obtido, c.esperado);
}
