// The writer base (field formatting, alerts, CNPJ/CPF, signature element) and the reader base.
#include "doda/dfe/base/DODaXmlReader.h"
#include "doda/dfe/base/DODaXmlWriter.h"

#include <QDateTime>

#include <limits>

#include <gtest/gtest.h>

using namespace doda;

namespace {

class Escritor : public TDODaXmlWriter {
public:
    std::unique_ptr<TDODaXmlWriterOptions> CriarOpcoes() override { return std::make_unique<TDODaXmlWriterOptions>(); }
    bool MontarDocumento() override { return true; }

    // The element as serialised by the writer's document; empty when nothing was created.
    QString Xml(std::unique_ptr<TDODaXmlNode> no)
    {
        if (!no) return QString();
        Documento().SetRaiz(std::move(no));
        return Documento().GetTextoXml().trimmed();
    }
};

QString Alerta(const char* id, const char* tag, const char* descricao, const QString& msg)
{
    return QStringLiteral("TAG:%TAGNIVEL% ID:") + QString::fromUtf8(id) + QLatin1Char('/') + QString::fromUtf8(tag) +
           QLatin1Char('(') + QString::fromUtf8(descricao) + QStringLiteral(") - ") + msg + QLatin1Char('.');
}

} // namespace

TEST(DODaXmlWriter, EscreverCampoFormatsByType)
{
    struct Caso {
        TTipoCampoXml tipo;
        int min, max, ocorrencia;
        QVariant valor;
        const char* xml;
    };
    const Caso casos[] = {
        {tcxTexto, 1, 60, 1, QStringLiteral("  Açaí  &  Cia\nLtda "), "<t>Acai &amp; Cia;Ltda</t>"},
        {tcxTextoLivre, 0, 60, 1, QStringLiteral(" a "), "<t>a</t>"}, // the normalising trims
        {tcxInteiro, 1, 9, 1, 0, "<t>0</t>"},
        {tcxInteiro, 1, 9, 0, 0, ""},
        {tcxInteiro, 3, 9, 1, 7, "<t>007</t>"},
        {tcxInteiro64, 1, 15, 1, qint64(12345678901), "<t>12345678901</t>"},
        {tcxTextoZeros, 5, 9, 1, QStringLiteral("42"), "<t>00042</t>"},
        {tcxDecimal2, 1, 15, 1, 1.5, "<t>1.50</t>"},
        {tcxDecimal4, 1, 15, 1, 2, "<t>2.0000</t>"},
        {tcxDecimal2, 1, 15, 0, 0.0, ""},
        {tcxDecimal2, 1, 15, 1, 0.0, "<t>0.00</t>"},
        {tcxDecimal2, 1, 15, 1, -3.1, "<t>-3.10</t>"},
        {tcxDecimal3, 1, 15, 1, QStringLiteral("1.5"), "<t>1.500</t>"},
        {tcxData, 10, 10, 1, QDate(2024, 3, 5), "<t>2024-03-05</t>"},
        {tcxData, 10, 10, 0, QDate(1899, 12, 30), ""},
        {tcxDataHora, 19, 19, 1, QDateTime(QDate(2024, 3, 5), QTime(8, 9, 10)), "<t>2024-03-05T08:09:10</t>"},
        {tcxData, 10, 10, 1, 45356.0, "<t>2024-03-05</t>"}, // the Pascal day number
        {tcxDataCompacta, 8, 8, 1, QDate(2024, 3, 5), "<t>20240305</t>"},
        {tcxDataBR, 10, 10, 1, QDate(2024, 3, 5), "<t>05/03/2024</t>"},
        {tcxHora, 8, 8, 1, QTime(7, 5, 3), "<t>07:05:03</t>"},
        {tcxHoraCompacta, 6, 6, 1, QTime(7, 5, 3), "<t>070503</t>"},
        {tcxHora, 8, 8, 0, QTime(0, 0), ""},
        {tcxLogico, 4, 5, 0, false, "<t>false</t>"},
        {tcxNumerico, 1, 5, 1, QStringLiteral("0123"), "<t>0123</t>"},
        {tcxDataMDA, 0, 10, 1, QDate(2024, 3, 5), "<t></t>"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.xml) + " / " + c.valor.toString().toStdString());
        Escritor w;
        EXPECT_EQ(w.Xml(w.EscreverCampo(c.tipo, QStringLiteral("X01"), QStringLiteral("t"), c.min, c.max, c.ocorrencia,
                                        c.valor, QStringLiteral("Campo"))),
                  QString::fromUtf8(c.xml));
        EXPECT_EQ(w.ListaDeAlertas, QStringList());
    }
}

TEST(DODaXmlWriter, EscreverCampoAlerts)
{
    const QString longo = QString(61, QLatin1Char('x'));
    struct Caso {
        TTipoCampoXml tipo;
        int min, max, ocorrencia;
        QVariant valor;
        const char* xml;
        QString msg;
    };
    const Caso casos[] = {
        {tcxTexto, 1, 60, 1, QString(), "<t></t>", QStringLiteral("Nenhum valor informado")},
        {tcxTexto, 2, 60, 1, QStringLiteral("a"), "<t>a</t>", QStringLiteral("Tamanho menor que o mínimo permitido [a]")},
        {tcxTexto, 1, 60, 0, longo, nullptr, QStringLiteral("Tamanho maior que o máximo permitido [") + longo + "]"},
        {tcxNumerico, 1, 5, 1, QStringLiteral("12A"), "<t>12A</t>", QStringLiteral("Conteúdo inválido")},
        {tcxNumerico, 0, 5, 0, QString(), "", QStringLiteral("Conteúdo inválido")},
        // an integer that does not fit, or is no integer, is written as given, never as 0
        {tcxInteiro, 1, 11, 1, qint64(99999999999), "<t>99999999999</t>", QStringLiteral("Conteúdo inválido")},
        {tcxInteiro, 1, 9, 0, QStringLiteral("7,5"), "<t>7,5</t>", QStringLiteral("Conteúdo inválido")},
        {tcxInteiro64, 1, 20, 1, QStringLiteral("99999999999999999999"), "<t>99999999999999999999</t>",
         QStringLiteral("Conteúdo inválido")},
        {tcxDecimal2, 1, 3, 1, 12.5, "<t>12.50</t>", QStringLiteral("Tamanho maior que o máximo permitido [12.5]")},
        {tcxDecimal2, 1, 15, 1, 1.234, "<t>1.23</t>", QStringLiteral("Numero máximo de casas decimais permitidas 2")},
        // a decimal that is no number is refused, never written as 0.00
        {tcxDecimal2, 1, 15, 0, std::numeric_limits<double>::quiet_NaN(), "<t>NaN</t>", QStringLiteral("Conteúdo inválido")},
        {tcxDecimal4, 1, 15, 1, std::numeric_limits<double>::infinity(), "<t>INF</t>", QStringLiteral("Conteúdo inválido")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.msg.toStdString());
        Escritor w;
        const QString xml = w.Xml(w.EscreverCampo(c.tipo, QStringLiteral("HP10"), QStringLiteral("t"), c.min, c.max,
                                                  c.ocorrencia, c.valor, QStringLiteral(" Campo ")));
        if (c.xml) EXPECT_EQ(xml, QString::fromUtf8(c.xml));
        else EXPECT_EQ(xml, QStringLiteral("<t>") + longo + QStringLiteral("</t>"));
        EXPECT_EQ(w.ListaDeAlertas, QStringList{Alerta("HP10", "t", "Campo", c.msg)});
    }

    // Optional and empty: nothing written, nothing recorded; a switched-off field does nothing.
    Escritor w;
    EXPECT_EQ(w.EscreverCampo(tcxTexto, QStringLiteral("A"), QStringLiteral("t"), 1, 60, 0, QString()), nullptr);
    EXPECT_EQ(w.EscreverCampo(tcxTexto, QStringLiteral("A"), QStringLiteral("t"), 1, 2, -1, QStringLiteral("abc")), nullptr);
    EXPECT_TRUE(w.ListaDeAlertas.isEmpty());

    // The grown maximum of decimals: 16 characters fit a maximum of 15.
    w.EscreverCampo(tcxDecimal2, QStringLiteral("A"), QStringLiteral("t"), 1, 15, 1, 1234567890123.45);
    EXPECT_TRUE(w.ListaDeAlertas.isEmpty());
    w.EscreverCampo(tcxDecimal2, QStringLiteral("A"), QStringLiteral("t"), 1, 15, 1, 12345678901234.5);
    EXPECT_EQ(w.ListaDeAlertas.size(), 1);
}

TEST(DODaXmlWriter, OptionsPrefixAndAttribute)
{
    Escritor w;
    w.Opcoes().SuprimirDecimais = true;
    w.Opcoes().DecimalChar = QLatin1Char(',');
    EXPECT_EQ(w.Xml(w.EscreverCampo(tcxDecimal2, QStringLiteral("A"), QStringLiteral("v"), 1, 15, 1, 15.0)),
              QStringLiteral("<v>15</v>"));
    EXPECT_EQ(w.Xml(w.EscreverCampo(tcxDecimal2, QStringLiteral("A"), QStringLiteral("v"), 1, 15, 1, 15.25)),
              QStringLiteral("<v>15,25</v>"));

    w.Prefixo = QStringLiteral("ns1");
    EXPECT_EQ(w.Xml(w.EscreverCampo(tcxTexto, QStringLiteral("A"), QStringLiteral("v"), 1, 15, 1,
                                    QStringLiteral("x"), QString(), true, QStringLiteral(" Id = \"a=b\" "))),
              QStringLiteral("<ns1:v Id=\"a=b\">x</ns1:v>"));

    w.Opcoes().SomenteValidar = true;
    EXPECT_EQ(w.EscreverCampo(tcxTexto, QStringLiteral("A"), QStringLiteral("v"), 1, 15, 1, QString()), nullptr);
    EXPECT_EQ(w.ListaDeAlertas.size(), 1);

    w.Opcoes().FormatoAlerta = QStringLiteral("%ID%|%TAG%|%DESCRICAO%|%MSG%|%TAG%");
    w.RegistrarAlerta(QStringLiteral("I"), QStringLiteral("T"), QStringLiteral(" D "), QStringLiteral("M"));
    w.RegistrarAlerta(QStringLiteral("I"), QStringLiteral("T"), QStringLiteral("D"), QStringLiteral("  "));
    EXPECT_EQ(w.ListaDeAlertas.last(), QStringLiteral("I|T|D|M|T"));
    EXPECT_EQ(w.ListaDeAlertas.size(), 2);
}

TEST(DODaXmlWriter, EscreverCNPJCPF)
{
    struct Caso {
        const char* documento;
        bool obrigatorio, preencher;
        const char* xml;
        QStringList alertas;
    };
    const QString invalido = QStringLiteral("Conteúdo inválido");
    const Caso casos[] = {
        {"111.444.777-35", true, true, "<CPF>11144477735</CPF>", {}},
        {"11.222.333/0001-81", true, true, "<CNPJ>11222333000181</CNPJ>", {}},
        {"1234567890123", true, true, "<CNPJ>01234567890123</CNPJ>", {Alerta("C02", "CNPJ", "CNPJ", invalido)}},
        {"123456789012", true, false, "<CNPJ>123456789012</CNPJ>",
         {Alerta("C02", "CNPJ", "CNPJ", invalido), Alerta("C02-C03", "CNPJ-CPF", "CNPJ/CPF", invalido)}},
        {"44477735", true, true, "<CPF>00044477735</CPF>", {Alerta("C03", "CPF", "CPF", invalido)}},
        {"", false, true, "", {}},
        {"", true, true, "<CNPJ>00000000000000</CNPJ>", {Alerta("C02", "CNPJ", "CNPJ", invalido)}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.documento);
        Escritor w;
        EXPECT_EQ(w.Xml(w.EscreverCNPJCPF(QStringLiteral("C02"), QStringLiteral("C03"), QString::fromUtf8(c.documento),
                                          c.obrigatorio, c.preencher)),
                  QString::fromUtf8(c.xml));
        EXPECT_EQ(w.ListaDeAlertas, c.alertas);
    }

    Escritor w;
    EXPECT_EQ(w.Xml(w.EscreverCNPJ(QStringLiteral("E02"), QStringLiteral("11222333000181"), 2496)),
              QStringLiteral("<CNPJ></CNPJ>"));
    EXPECT_EQ(w.Xml(w.EscreverCNPJ(QStringLiteral("E02"), QStringLiteral("11.222.333/0001-81"), 1058)),
              QStringLiteral("<CNPJ>11222333000181</CNPJ>"));
    EXPECT_TRUE(w.ListaDeAlertas.isEmpty());
    w.EscreverCNPJ(QStringLiteral("E02"), QStringLiteral("11222333000182"), 1058);
    EXPECT_EQ(w.ListaDeAlertas, QStringList{Alerta("E02", "CNPJ", "CNPJ(MF)", invalido)});
}

TEST(DODaXmlWriter, SignatureElementReadsBack)
{
    Escritor w;
    w.Prefixo = QStringLiteral("ns1");
    TSignature s;
    s.URI = QStringLiteral("#ID110111");
    s.DigestValue = QStringLiteral("ZGln");
    s.SignatureValue = QStringLiteral("c2ln");
    s.X509Certificate = QStringLiteral("Y2VydA==");
    const QString xml = w.Xml(w.CriarNoAssinatura(s));
    EXPECT_TRUE(xml.startsWith(QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<Reference URI=\"#ID110111\"><Transforms>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"></DigestMethod>")));

    TDODaXmlDocument doc;
    doc.CarregarTexto(xml);
    TSignature lida;
    LerAssinatura(doc.Raiz(), lida);
    EXPECT_EQ(lida.URI, s.URI);
    EXPECT_EQ(lida.DigestValue, s.DigestValue);
    EXPECT_EQ(lida.SignatureValue, s.SignatureValue);
    EXPECT_EQ(lida.X509Certificate, s.X509Certificate);

    // A stored signature made with SHA-256 is written back with SHA-256, by both writers.
    const QString rsaSha256 = QStringLiteral("http://www.w3.org/2001/04/xmldsig-more#rsa-sha256");
    const QString sha256 = QStringLiteral("http://www.w3.org/2001/04/xmlenc#sha256");
    QString sha256Xml = xml;
    sha256Xml.replace(QStringLiteral("http://www.w3.org/2000/09/xmldsig#rsa-sha1"), rsaSha256)
        .replace(QStringLiteral("http://www.w3.org/2000/09/xmldsig#sha1"), sha256);
    ASSERT_NE(sha256Xml, xml);
    TDODaXmlDocument doc256;
    doc256.CarregarTexto(sha256Xml);
    TSignature lida256;
    LerAssinatura(doc256.Raiz(), lida256);
    Escritor w2;
    w2.Prefixo = QStringLiteral("ns1");
    const QString reescrita = w2.Xml(w2.CriarNoAssinatura(lida256));
    EXPECT_EQ(reescrita, sha256Xml);
    const QString montada = lida256.MontarXml();
    EXPECT_TRUE(montada.contains(QStringLiteral("<SignatureMethod Algorithm=\"") + rsaSha256 + u'"')) << montada.toStdString();
    EXPECT_TRUE(montada.contains(QStringLiteral("<DigestMethod Algorithm=\"") + sha256 + u'"')) << montada.toStdString();
    EXPECT_FALSE(montada.contains(QStringLiteral("sha1")));
}

namespace {

struct Emitente {
    QString documento;
    double valor = 0;
    int itens = 0;
};

class LeitorEmitente : public TDODaXmlReader {
public:
    Emitente emit;
    bool LerXml() override
    {
        try {
            Documento().CarregarTexto(Arquivo);
        } catch (const EDODaException&) {
            return false;
        }
        TDODaXmlNode* raiz = Documento().Raiz();
        emit.documento = LerCNPJouCPF(raiz);
        emit.valor = ObterConteudo(raiz->Filhos().Buscar(QStringLiteral("vNF")), tcxDecimal2).toDouble();
        emit.itens = ObterConteudo(raiz->Filhos().Buscar(QStringLiteral("qItens")), tcxInteiro).toInt();
        return true;
    }
};

} // namespace

TEST(DODaXmlReader, ReadsWhatTheWriterWrote)
{
    Escritor w;
    auto raiz = w.CriarElemento(QStringLiteral("emit"));
    raiz->AnexarFilho(w.EscreverCNPJCPF(QStringLiteral("C02"), QStringLiteral("C03"), QStringLiteral("111.444.777-35")));
    raiz->AnexarFilho(w.EscreverCampo(tcxDecimal2, QStringLiteral("W16"), QStringLiteral("vNF"), 1, 15, 1, 1234.5));
    raiz->AnexarFilho(w.EscreverCampo(tcxInteiro, QStringLiteral("X"), QStringLiteral("qItens"), 1, 3, 0, 0));
    LeitorEmitente r;
    r.Arquivo = w.Xml(std::move(raiz));
    EXPECT_EQ(r.Arquivo, QStringLiteral("<emit><CPF>11144477735</CPF><vNF>1234.50</vNF></emit>"));
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(r.emit.documento, QStringLiteral("11144477735"));
    EXPECT_DOUBLE_EQ(r.emit.valor, 1234.5);
    EXPECT_EQ(r.emit.itens, 0);

    r.Arquivo = QStringLiteral("<emit><vNF>1");
    EXPECT_FALSE(r.LerXml());
    EXPECT_EQ(r.Documento().Raiz()->GetNome(), QStringLiteral("emit")); // the old tree stays
}
