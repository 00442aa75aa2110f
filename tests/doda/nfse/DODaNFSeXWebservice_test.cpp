// The web-service client: envelopes of the transports byte for byte, whole exchanges with a local
// HTTPS server that demands the client certificate, SOAP faults, unreadable answers, saved files;
// and the provider workflows that end before or at the send.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>

#include "NFSeTeste.h"
#include "support/TestPki.h"
#include "support/local_server.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace doda;
using namespace nfseteste;

namespace {

struct Base : ::testing::Test {
    QTemporaryDir dir;
    TDODaNFSeX nfse;
    void SetUp() override
    {
        Preparar(nfse, dir.path());
        nfse.Configuracoes().Geral().SetCodigoMunicipio(3550308);
        ASSERT_NE(nfse.Provider(), nullptr);
    }
    TGeralConfNFSe& Geral() { return nfse.Configuracoes().Geral(); }
    QStringList Salvos() const { return QDir(dir.filePath(QStringLiteral("Docs"))).entryList(QDir::Files, QDir::Name); }
};

using Envelopes = Base;

// Exposes the protected HTTP object of a client.
template <class T>
struct Espiao : T {
    using T::T;
    platform::TDFeHTTP& Http() { return *this->HttpClient; }
};

} // namespace

TEST_F(Envelopes, Soap11AndSoap12ByteForByte)
{
    Espiao<TDODaNFSeXWebserviceSoap11> s11(&nfse, TMetodo::tmRecepcionar, QStringLiteral("https://h/ws"));
    EXPECT_EQ(s11.MontarEnvelope(QStringLiteral("<m/>"), QStringLiteral("urn:a"), QString(),
                                 {QStringLiteral("xmlns:a=\"A\""), QStringLiteral("xmlns:b=\"B\"")}),
              QStringLiteral("<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                             "xmlns:a=\"A\" xmlns:b=\"B\"><soapenv:Header/><soapenv:Body><m/></soapenv:Body>"
                             "</soapenv:Envelope>"));
    EXPECT_TRUE(s11.Http().HeaderReq.contains(QStringLiteral("SOAPAction: urn:a")));
    EXPECT_TRUE(s11.MontarEnvelope(QStringLiteral("<m/>"), QString(), QStringLiteral(" "), {})
                    .contains(QLatin1String("<soapenv:Header> </soapenv:Header>")));

    Espiao<TDODaNFSeXWebserviceSoap12> s12(&nfse, TMetodo::tmRecepcionar, QStringLiteral("https://h/ws"),
                                           QStringLiteral("POST"), QStringLiteral("application/soap+xml"));
    EXPECT_TRUE(s12.MontarEnvelope(QStringLiteral("<m/>"), QStringLiteral("X"), QString(), {})
                    .startsWith(QLatin1String("<soapenv:Envelope xmlns:soapenv=\"http://www.w3.org/2003/05/soap-envelope\">")));
    EXPECT_EQ(s12.MimeType, QStringLiteral("application/soap+xml;action=\"X\""));
    EXPECT_TRUE(s12.Http().HeaderReq.filter(QStringLiteral("SOAPAction")).isEmpty());
}

TEST_F(Envelopes, Rest2EscapesTheMessageAndNeedsUserAndPassword)
{
    TDODaNFSeXWebserviceRest2 r(&nfse, TMetodo::tmRecepcionar, QStringLiteral("https://h/ws"));
    Geral().Emitente.WSUser = QStringLiteral("   ");
    try {
        r.MontarEnvelope(QStringLiteral("x"), QString(), QString(), {});
        ADD_FAILURE();
    } catch (const EDODaDFeException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("O provedor Betha necessita que a propriedade: "
                                              "Configuracoes.Geral.Emitente.WSUser seja informada."));
    }
    Geral().Emitente.WSUser = QStringLiteral("usuario");
    try {
        r.MontarEnvelope(QStringLiteral("x"), QString(), QString(), {});
        ADD_FAILURE();
    } catch (const EDODaDFeException& e) {
        EXPECT_TRUE(e.message().endsWith(QLatin1String("Configuracoes.Geral.Emitente.WSSenha seja informada.")));
    }
    Geral().Emitente.WSSenha = QStringLiteral("s\"1");
    EXPECT_EQ(r.MontarEnvelope(QStringLiteral("<a b=\"c\">\r\nd\\e</a>"), QString(), QString(), {}),
              QStringLiteral("{\"xml\": \"<a b=\\\"c\\\">d\\\\e</a>\", \"usuario\": \"usuario\", \"senha\": \"s\\\"1\"}"));
}

TEST_F(Envelopes, MultipartBodiesNameTheFileAfterTheStamp)
{
    Geral().Emitente.WSUser = QStringLiteral("u");
    Geral().Emitente.WSSenha = QStringLiteral("s");
    nfse.Provider()->GetConfigGeral().FormatoDadosEnvio = TFormatoArquivo::faJson;
    TDODaNFSeXWebserviceMulti1 m1(&nfse, TMetodo::tmRecepcionar, QStringLiteral("https://h/ws"));
    m1.Prefixo = QStringLiteral("77");
    const QString b1 = m1.Fronteira();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{8}_Synapse_boundary$")).match(b1).hasMatch()) << b1.toStdString();
    EXPECT_EQ(m1.MimeType, QStringLiteral("multipart/form-data; boundary=\"") + b1 + u'"');
    EXPECT_EQ(m1.MontarEnvelope(QStringLiteral("<x/>"), QString(), QString(), {}),
              QStringLiteral("--%1\r\nContent-Disposition: form-data; name=\"login\"\r\n\r\nu\r\n--%1\r\n"
                             "Content-Disposition: form-data; name=\"senha\"\r\n\r\ns\r\n--%1\r\n"
                             "Content-Disposition: form-data; name=\"f1\"; filename=\"77-env-lot.xml\"\r\n"
                             "Content-Type: text/xml\r\n\r\n<x/>\r\n--%1--\r\n")
                  .arg(b1));

    TDODaNFSeXWebserviceMulti2 m2(&nfse, TMetodo::tmRecepcionar, QStringLiteral("https://h/ws"));
    m2.Prefixo = QStringLiteral("77");
    const QString b2 = m2.Fronteira();
    EXPECT_TRUE(b2.startsWith(QLatin1String("----=_Part_3_")));
    EXPECT_EQ(m2.MontarEnvelope(QStringLiteral("<x/>"), QString(), QString(), {}),
              QStringLiteral("--%1\r\nContent-Type: text/xml; charset=Cp1252; name=77-env-lot.xml\r\n"
                             "Content-Transfer-Encoding: binary\r\n"
                             "Content-Disposition: form-data; name=\"77-env-lot.xml\"; filename=\"77-env-lot.xml\"\r\n"
                             "\r\n<x/>\r\n--%1--\r\n")
                  .arg(b2));

    TDODaNFSeXWebserviceMisto3 json(&nfse, TMetodo::tmRecepcionar, QStringLiteral("https://h/ws"), QStringLiteral("POST"),
                                    QStringLiteral("application/json"));
    EXPECT_TRUE(json.Fronteira().isEmpty());
    EXPECT_EQ(json.MontarEnvelope(QStringLiteral("{}"), QString(), QString(), {}), QStringLiteral("{}"));
}

TEST_F(Envelopes, AnswerExtractionAndSoapFaults)
{
    TDODaNFSeXWebserviceSoap11 ws(&nfse, TMetodo::tmConsultarSituacao, QStringLiteral("https://h/ws"));
    const auto envelope = [](const QString& corpo) -> QString {
        return QStringLiteral("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>") + corpo +
               QStringLiteral("</s:Body></s:Envelope>");
    };
    const QStringList tags{QStringLiteral("A"), QStringLiteral("B")};
    EXPECT_EQ(ws.ExtrairRetorno(envelope(QStringLiteral("<R><A><B>ok</B></A></R>")), tags), QStringLiteral("<B>ok</B>"));
    EXPECT_EQ(ws.ExtrairRetorno(envelope(QStringLiteral("<R><B>x</B></R>")), tags), QStringLiteral("<R><B>x</B></R>"));
    EXPECT_EQ(ws.ExtrairRetorno(QStringLiteral("sem marcas"), tags), QStringLiteral("sem marcas"));
    const struct {
        const char* falha;
        const char* mensagem;
    } falhas[] = {
        {"<s:Fault><faultstring>Texto</faultstring></s:Fault>", "999 - Texto"},
        {"<s:Fault><faultcode>s:Client</faultcode></s:Fault>", "s:Client - Erro Desconhecido."},
        {"<s:Fault><Code>C</Code><Reason>R</Reason><Detail>D</Detail></s:Fault>", "C - R - D"},
    };
    for (const auto& f : falhas) {
        try {
            ws.ExtrairRetorno(envelope(QString::fromUtf8(f.falha)), tags);
            ADD_FAILURE() << f.falha;
        } catch (const EDODaDFeException& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(f.mensagem));
        }
    }
    EXPECT_EQ(TDODaNFSeXWebservice::ExtrairCodigoHtml(QStringLiteral("a<codigo_html>&lt;b&gt;x</codigo_html>z")),
              QStringLiteral("<codigo_html><b>x</codigo_html>"));
    EXPECT_EQ(ws.GetBaseUrl(), QStringLiteral("https://h/"));
}

// Exchanges through OnTransmit ----------------------------------------------------------------------

namespace {

struct Transmissao : Base {
    QStringList enviados;
    QString resposta = QStringLiteral("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                                      "<Resposta><Protocolo>P1</Protocolo><Situacao>1</Situacao></Resposta>"
                                      "</s:Body></s:Envelope>");
    void SetUp() override
    {
        Base::SetUp();
        nfse.OnTransmit = [this](const QString& dados, const QString&, const QString&, const QString&, QString& r,
                                 int& http, int&) {
            enviados << dados;
            r = resposta;
            http = 200;
        };
    }
};

} // namespace

TEST_F(Transmissao, SavedFileNamesFollowTheStampAndMaskTheCredentials)
{
    Geral().Salvar = true;
    nfse.Configuracoes().WebServices().Salvar = true;
    Geral().Emitente.WSSenha = QStringLiteral("SenhaMuitoSecreta");
    Geral().ConsultaLoteAposEnvio = false;
    resposta.replace(QStringLiteral("</Resposta>"), QStringLiteral("<Eco>SenhaMuitoSecreta</Eco></Resposta>"));
    nfse.Emitir(QStringLiteral("123"), TmodoEnvio::meLoteAssincrono);
    ASSERT_EQ(nfse.WebService().Emite.Erros.Count(), 0);
    EXPECT_EQ(Salvos(), (QStringList{QStringLiteral("123-env-lot-soap.xml"), QStringLiteral("123-env-lot.xml"),
                                     QStringLiteral("123-rec-soap.xml"), QStringLiteral("123-rec.xml")}));
    for (const QString& nome : Salvos()) {
        QFile f(dir.filePath(QStringLiteral("Docs/") + nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_FALSE(f.readAll().contains("SenhaMuitoSecreta")) << nome.toStdString();
    }

    TDODaNFSeXWebserviceSoap11 ws(&nfse, TMetodo::tmRecepcionar, QStringLiteral("https://h/ws"));
    ws.Prefixo = QStringLiteral("1.234/5");
    EXPECT_EQ(ws.GetDataHoraArquivo(), QStringLiteral("12345"));
}

TEST_F(Transmissao, UnreadableAnswersEndAsErrorsNeverAsSuccess)
{
    const QString casos[] = {
        QStringLiteral("<html><body><p>Erro 500<br></body></html>"),
        QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x \"y\">]><Resposta>&x;</Resposta>"),
        QStringLiteral("<Resposta><Protocolo>sem fim"),
        QString(),
    };
    for (const QString& c : casos) {
        resposta = c;
        nfse.ConsultarSituacao(QStringLiteral("P1"));
        const TNFSeConsultaSituacaoResponse& r = nfse.WebService().ConsultaSituacao;
        EXPECT_FALSE(r.Sucesso) << c.toStdString();
        ASSERT_EQ(r.Erros.Count(), 1) << c.toStdString();
        EXPECT_EQ(r.Erros.Items(0)->Codigo, QStringLiteral("X999"));
        EXPECT_EQ(nfse.Status(), 0);
    }
}

TEST_F(Transmissao, RetriesAreCappedAndHandlingKeepsAnEmptyAnswerAnError)
{
    int chamadas = 0;
    nfse.OnTransmit = [&](const QString&, const QString&, const QString&, const QString&, QString&, int&, int& interno) {
        ++chamadas;
        interno = 10061;
    };
    nfse.OnTransmitError = [](int, int, const QString&, const QString&, const QString&, bool& retentar, bool& tratado) {
        retentar = true;
        tratado = true;
    };
    nfse.ConsultarSituacao(QStringLiteral("P1"));
    EXPECT_EQ(chamadas, 1 + TDODaNFSeXWebservice::kMaxRetentativas);
    ASSERT_EQ(nfse.WebService().ConsultaSituacao.Erros.Count(), 1);
    EXPECT_EQ(nfse.WebService().ConsultaSituacao.Erros.Items(0)->Descricao, QStringLiteral("Erro de Conexão: Erro ao Transmitir"));

    nfse.OnTransmitError = [](int, int, const QString&, const QString&, const QString&, bool&, bool& tratado) {
        tratado = true;
    };
    nfse.ConsultarSituacao(QStringLiteral("P1"));
    EXPECT_FALSE(nfse.WebService().ConsultaSituacao.Sucesso);
    EXPECT_EQ(nfse.WebService().ConsultaSituacao.Erros.Count(), 1);
}

TEST_F(Transmissao, WorkflowsThatStopBeforeSending)
{
    TProvedorTeste& p = Provedor(nfse);
    const auto unicoErro = [&](const QString& codigo, const QString& descricao) {
        const TNFSeConsultaSituacaoResponse& r = nfse.WebService().ConsultaSituacao;
        ASSERT_EQ(r.Erros.Count(), 1);
        EXPECT_EQ(r.Erros.Items(0)->Codigo, codigo);
        EXPECT_TRUE(r.Erros.Items(0)->Descricao.startsWith(descricao)) << r.Erros.Items(0)->Descricao.toStdString();
        EXPECT_FALSE(r.Sucesso);
        EXPECT_EQ(nfse.Status(), 0);
    };

    p.ConfigSchemas.Validar = true;
    p.ConfigSchemas.ConsultarSituacao = QStringLiteral("***");
    nfse.ConsultarSituacao(QStringLiteral("P1"));
    unicoErro(QStringLiteral("X001"), QStringLiteral("Serviço não implementado pelo Provedor."));

    p.ConfigSchemas.ConsultarSituacao = QStringLiteral("nao-existe.xsd");
    nfse.ConsultarSituacao(QStringLiteral("P1"));
    unicoErro(QStringLiteral("X800"), QStringLiteral("Erro de Validação: "));

    // A schema of our own that the request breaks.
    QDir().mkpath(dir.filePath(QStringLiteral("Schemas")));
    QFile xsd(dir.filePath(QStringLiteral("Schemas/sit.xsd")));
    ASSERT_TRUE(xsd.open(QIODevice::WriteOnly));
    xsd.write("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element name=\"ConsultarSituacaoLoteRpsEnvio\">"
              "<xs:complexType><xs:sequence><xs:element name=\"Protocolo\" type=\"xs:int\"/></xs:sequence>"
              "</xs:complexType></xs:element></xs:schema>");
    xsd.close();
    Geral().MontarPathSchema = false;
    p.ConfigSchemas.ConsultarSituacao = QStringLiteral("sit.xsd");
    nfse.ConsultarSituacao(QStringLiteral("nao-numerico"));
    QString esperado;
    nfse.SSL().Validar(QStringLiteral("<ConsultarSituacaoLoteRpsEnvio><Protocolo>nao-numerico</Protocolo>"
                                      "</ConsultarSituacaoLoteRpsEnvio>"),
                       dir.filePath(QStringLiteral("Schemas/sit.xsd")), esperado);
    ASSERT_FALSE(esperado.isEmpty());
    unicoErro(QStringLiteral("X800"), QStringLiteral("Erro de Validação: ") + esperado);
    p.ConfigSchemas.Validar = false;

    p.ConfigAssinar.ConsultarSituacao = true; // no certificate: the signature fails
    nfse.ConsultarSituacao(QStringLiteral("P1"));
    unicoErro(QStringLiteral("X801"), QStringLiteral("Erro ao Assinar: "));
    p.ConfigAssinar.ConsultarSituacao = false;
    EXPECT_TRUE(enviados.isEmpty());

    nfse.ConsultarSituacao(QStringLiteral("123"));
    EXPECT_TRUE(nfse.WebService().ConsultaSituacao.Sucesso);
    EXPECT_EQ(enviados.size(), 1);
}

TEST(NFSeFluxos, MissingProductionAddressIsOneConnectionError)
{
    QTemporaryDir dir;
    TDODaNFSeX nfse;
    Preparar(nfse, dir.path());
    nfse.Configuracoes().Geral().SetCodigoMunicipio(4205407); // lists "*" and no address of its own
    int enviados = 0;
    nfse.OnTransmit = [&](const QString&, const QString&, const QString&, const QString&, QString&, int&, int&) {
        ++enviados;
    };
    nfse.ConsultarSituacao(QStringLiteral("P1"));
    const TNFSeConsultaSituacaoResponse& r = nfse.WebService().ConsultaSituacao;
    ASSERT_EQ(r.Erros.Count(), 1);
    EXPECT_EQ(r.Erros.Items(0)->Codigo, QStringLiteral("X999"));
    EXPECT_EQ(r.Erros.Items(0)->Descricao,
              QStringLiteral("Erro de Conexão: Não informado a URL de Produção, favor entrar em contato com a "
                             "Prefeitura ou Provedor."));
    EXPECT_EQ(enviados, 0);

    nfse.Configuracoes().Geral().SetCodigoMunicipio(5300108); // "*" for Recepcionar, its own GerarNFSe
    EXPECT_TRUE(Provedor(nfse).GetWebServiceURL(TMetodo::tmConsultarLote).isEmpty());
    EXPECT_TRUE(Provedor(nfse).GetWebServiceURL(TMetodo::tmGerar).endsWith(QLatin1String("/brasilia-gerar")));
}

// The local HTTPS server ----------------------------------------------------------------------------

namespace {

struct Pki {
    testpki::Ca ca = testpki::MakeCa();
    testpki::ServerCert srv = testpki::MakeServerCert(ca, QStringLiteral("127.0.0.1"));
    testpki::A1 a1 = testpki::MakeA1(ca, QStringLiteral("11222333000181"), QStringLiteral("EMPRESA TESTE LTDA"),
                                     QStringLiteral("1234"));
};

const Pki& PkiTeste()
{
    static const Pki pki;
    return pki;
}

// The municipal system: routes path and SOAPAction to canned answers.
class Prefeitura : public testsupport::LocalHttpsServer {
public:
    Prefeitura(const QString& crt, const QString& key, const QString& ca) : LocalHttpsServer(crt, key, ca)
    {
        server().Post("/betha", [](const httplib::Request& req, httplib::Response& res) {
            const std::string acao = req.get_header_value("SOAPAction");
            std::string corpo = "<Resposta><Erro>acao desconhecida</Erro></Resposta>";
            if (acao == "urn:teste/ConsultarLote") {
                res.status = 502;
                res.set_content("<html><body><h1>502 Bad Gateway</h1></body></html>", "text/html");
                return;
            }
            if (acao == "urn:teste/GerarNFSe") {
                res.status = 500;
                corpo = "<s:Fault><faultstring>Falha interna</faultstring></s:Fault>";
            }
            if (acao == "urn:teste/ConsultarSituacao")
                corpo = "<Resposta><Situacao>4</Situacao></Resposta>";
            else if (acao == "urn:teste/Recepcionar")
                corpo = "<Resposta><Protocolo>PROT-1</Protocolo></Resposta>";
            res.set_content("<?xml version=\"1.0\" encoding=\"utf-8\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                            "<s:Body>" + corpo + "</s:Body></s:Envelope>",
                            "text/xml; charset=utf-8");
        });
    }
};

struct Https : ::testing::Test {
    QTemporaryDir dir;
    TDODaNFSeX nfse;
    std::unique_ptr<Prefeitura> servidor;
    void SetUp() override
    {
        const QString caPem = PkiTeste().ca.WritePem(dir.path());
        PkiTeste().srv.WritePem(dir.path());
        servidor = std::make_unique<Prefeitura>(PkiTeste().srv.CertPath(dir.path()), PkiTeste().srv.KeyPath(dir.path()), caPem);
        ASSERT_GT(servidor->port, 0);
        Preparar(nfse, dir.path(), servidor->Url(QString()));
        nfse.SSL().SetCABundle(caPem);
        nfse.Configuracoes().Geral().SetCodigoMunicipio(3550308);
    }
    void Certificado()
    {
        nfse.Configuracoes().Certificados().SetDadosPFX(PkiTeste().a1.pfx);
        nfse.Configuracoes().Certificados().SetSenha(QStringLiteral("1234"));
    }
};

} // namespace

TEST_F(Https, CallWithTheClientCertificateSucceedsAndWithoutItIsAnError)
{
    nfse.ConsultarSituacao(QStringLiteral("P1"));
    const TNFSeConsultaSituacaoResponse& r = nfse.WebService().ConsultaSituacao;
    EXPECT_FALSE(r.Sucesso);
    ASSERT_EQ(r.Erros.Count(), 1);
    EXPECT_EQ(r.Erros.Items(0)->Codigo, QStringLiteral("X999"));
    EXPECT_EQ(nfse.Status(), 0);

    Certificado();
    nfse.ConsultarSituacao(QStringLiteral("P1"));
    EXPECT_TRUE(r.Sucesso) << (r.Erros.Count() ? r.Erros.Items(0)->Descricao.toStdString() : std::string());
    EXPECT_EQ(r.Situacao, QStringLiteral("4"));
    ASSERT_EQ(servidor->Hits("/betha"), 1);
    const testsupport::RecordedRequest pedido = servidor->Requests().back();
    EXPECT_EQ(pedido.Header("SOAPAction"), "urn:teste/ConsultarSituacao");
    EXPECT_EQ(pedido.clientCommonName, "EMPRESA TESTE LTDA:11222333000181");
    EXPECT_EQ(QString::fromStdString(pedido.body), r.EnvioEnvelope);
}

TEST_F(Https, HttpErrorsEndAsErrorsWithTheirText)
{
    Certificado();
    nfse.ConsultarLoteRps(QStringLiteral("P1"));
    const TNFSeConsultaLoteRpsResponse& lote = nfse.WebService().ConsultaLoteRps;
    ASSERT_EQ(lote.Erros.Count(), 1);
    EXPECT_TRUE(lote.Erros.Items(0)->Descricao.contains(QLatin1String("Erro HTTP: 502"))) << lote.Erros.Items(0)->Descricao.toStdString();
    EXPECT_FALSE(lote.Sucesso);

    nfse.Emitir(QStringLiteral("5"));
    const TNFSeEmiteResponse& emite = nfse.WebService().Emite;
    ASSERT_EQ(emite.Erros.Count(), 1);
    EXPECT_EQ(emite.Erros.Items(0)->Descricao, QStringLiteral("Erro de Conexão: 999 - Falha interna"));
    EXPECT_EQ(nfse.Status(), 0);
}
