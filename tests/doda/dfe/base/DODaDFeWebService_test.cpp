// SOAP web-service base: the envelope, and whole exchanges with a local HTTPS server that demands
// the client certificate (answer read, HTTP errors, retries, expired certificate, saved files).
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>

#include "doda/dfe/base/DODaDFeComumConsultas.h"
#include "doda/dfe/base/DODaDFeComumRetornos.h"
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/base/DODaDFeWebService.h"
#include "platform/net/NetLimites.h"
#include "support/TestPki.h"
#include "support/local_server.h"
#include "support/net_servers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

using namespace doda;

namespace {

const QString kNamespace = QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4");
const QString kNFe = QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/nfe\"");

// A status request as a document component's service would build it.
class TStatusTeste : public TDFeWebService {
public:
    using TDFeWebService::TDFeWebService;
    using TDFeWebService::MontarEnvelope;
    QString Endereco;
    TRetConsStatServ Retorno;

    QString NomeClasse() const override { return QStringLiteral("TStatusTeste"); }

protected:
    void DefinirURL() override
    {
        URL = Endereco;
        VersaoDados = QStringLiteral("4.00");
    }
    void DefinirServicoEAction() override
    {
        NamespaceServico = kNamespace;
        SoapAction = kNamespace + QStringLiteral("/nfeStatusServicoNF");
    }
    void DefinirDadosMsg() override
    {
        TConsStatServ cons(VersaoDados, kNFe, QString(), true);
        cons.tpAmb = Configuracoes()->WebServices().Ambiente;
        cons.cUF = Configuracoes()->WebServices().UFCodigo();
        DadosMsg = cons.MontarXml();
        ArquivoEnvio = QStringLiteral("ped-sta");
        ArquivoResposta = QStringLiteral("sta");
    }
    QString GerarVersaoDadosSoap() override
    {
        return QStringLiteral("<versaoDados>") + VersaoDados + QStringLiteral("</versaoDados>");
    }
    bool TratarResposta() override
    {
        ConteudoResposta = SeparaDados(RespostaBruta, QStringLiteral("nfeResultMsg"));
        Retorno.XmlRetorno = ConteudoResposta;
        return Retorno.InterpretarXml() && Retorno.cStat == 107;
    }
};

const char* const kResposta =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\">"
    "<soap:Body><nfeResultMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4\">"
    "<retConsStatServ versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><tpAmb>2</tpAmb>"
    "<verAplic>SP_NFE_PL009_V4</verAplic><cStat>107</cStat><xMotivo>Serviço em Operação</xMotivo><cUF>35</cUF>"
    "<dhRecbto>2024-03-05T10:20:30-03:00</dhRecbto><tMed>1</tMed></retConsStatServ></nfeResultMsg></soap:Body>"
    "</soap:Envelope>";

// The local tax authority: HTTPS on 127.0.0.1, client certificate required.
class Servidor : public testsupport::LocalHttpsServer {
public:
    Servidor(const QString& crt, const QString& key, const QString& ca) : LocalHttpsServer(crt, key, ca)
    {
        server().Post("/ws", [this](const httplib::Request&, httplib::Response& res) {
            res.status = status.load();
            res.set_content(kResposta, "application/soap+xml; charset=utf-8");
        });
    }
    QString Url() const { return LocalHttpsServer::Url(QStringLiteral("/ws")); }
    int Pedidos() const { return Hits("/ws"); }

    std::atomic<int> status{200};
};

struct Pki {
    testpki::Ca ca = testpki::MakeCa();
    testpki::ServerCert srv = testpki::MakeServerCert(ca, QStringLiteral("127.0.0.1"));
    testpki::A1 a1 = testpki::MakeA1(ca, QStringLiteral("11222333000181"), QStringLiteral("EMPRESA TESTE LTDA"),
                                     QStringLiteral("1234"));
};

// Keys are made once for the whole suite (RSA key generation is the slow part).
const Pki& PkiTeste()
{
    static const Pki pki;
    return pki;
}

struct WebServiceHttps : ::testing::Test {
    QTemporaryDir dir;
    const testpki::Ca& ca = PkiTeste().ca;
    std::unique_ptr<Servidor> servidor;
    TDODaDFe dfe;
    QString caPem;

    void SetUp() override
    {
        caPem = ca.WritePem(dir.path());
        const auto& srv = PkiTeste().srv;
        srv.WritePem(dir.path());
        servidor = std::make_unique<Servidor>(srv.CertPath(dir.path()), srv.KeyPath(dir.path()), caPem);
        ASSERT_GT(servidor->port, 0);
        Certificado(PkiTeste().a1);
        dfe.SSL().SetCABundle(caPem);
        TConfiguracoes& c = dfe.Configuracoes();
        c.Arquivos().SetPathSalvar(dir.filePath(QStringLiteral("Docs")));
        c.WebServices().Salvar = true;
    }
    void Certificado(const testpki::A1& a1)
    {
        dfe.Configuracoes().Certificados().SetDadosPFX(a1.pfx);
        dfe.Configuracoes().Certificados().SetSenha(QStringLiteral("1234"));
    }
    QStringList Salvos() const
    {
        return QDir(dir.filePath(QStringLiteral("Docs"))).entryList(QDir::Files, QDir::Name);
    }
};

} // namespace

TEST(WebServiceEnvelope, ExactSoap12EnvelopeOfAStatusRequest)
{
    TDODaDFe dfe;
    TStatusTeste ws(&dfe);
    ws.NamespaceServico = kNamespace;
    ws.VersaoDados = QStringLiteral("4.00");
    TConsStatServ cons(QStringLiteral("4.00"), kNFe, QString(), true);
    cons.cUF = 35;
    ws.DadosMsg = cons.MontarXml();
    ws.MontarEnvelope();
    EXPECT_EQ(ws.EnvelopeSoap,
              QStringLiteral(
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                  "<soap12:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                  "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\">"
                  "<soap12:Header><nfeCabecMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4\">"
                  "<cUF>35</cUF><versaoDados>4.00</versaoDados></nfeCabecMsg></soap12:Header>"
                  "<soap12:Body><nfeDadosMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4\">"
                  "<consStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
                  "<cUF>35</cUF><xServ>STATUS</xServ></consStatServ></nfeDadosMsg></soap12:Body></soap12:Envelope>"));

    ws.ElementoCabecalho.clear();
    ws.MontarEnvelope();
    EXPECT_FALSE(ws.EnvelopeSoap.contains(QLatin1String("Header")));
    EXPECT_TRUE(ws.EnvelopeSoap.contains(QStringLiteral("<soap12:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                                        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                                                        "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\"><soap12:Body>")));
}

TEST_F(WebServiceHttps, StatusRequestIsAnsweredReadAndBothPairsOfFilesSaved)
{
    TStatusTeste ws(&dfe);
    ws.Endereco = servidor->Url();
    QStringList log;
    dfe.OnGerarLog = [&](const QString& l, bool&) { log << l; };
    ASSERT_TRUE(ws.ExecutarChamada());
    ASSERT_EQ(servidor->Pedidos(), 1);
    const testsupport::RecordedRequest pedido = servidor->Requests().back();
    EXPECT_EQ(QString::fromStdString(pedido.body), ws.EnvelopeSoap);
    EXPECT_TRUE(QString::fromStdString(pedido.Header("Content-Type")).startsWith(QLatin1String("application/soap+xml")));
    EXPECT_EQ(ws.Retorno.xMotivo, QStringLiteral("Serviço em Operação"));
    EXPECT_EQ(ws.Retorno.cUF, 35);
    EXPECT_EQ(log.value(0), QStringLiteral("Inicio TStatusTeste"));

    const QStringList arquivos = Salvos();
    ASSERT_EQ(arquivos.size(), 4) << arquivos.join(QLatin1Char(' ')).toStdString();
    for (const char* fim : {"-ped-sta.xml", "-ped-sta-soap.xml", "-sta.xml", "-sta-soap.xml"}) {
        const QRegularExpression nome(QStringLiteral("^\\d{14}") + QRegularExpression::escape(QLatin1String(fim)) +
                                      QLatin1Char('$'));
        EXPECT_EQ(arquivos.filter(nome).size(), 1) << fim;
    }
}

TEST_F(WebServiceHttps, EveryHttpLibraryChoiceSendsThroughTheSameClient)
{
    TStatusTeste ws(&dfe);
    ws.Endereco = servidor->Url();
    int pedidos = 0;
    for (const TSSLHttpLib lib : {TSSLHttpLib::httpNone, TSSLHttpLib::httpWinINet, TSSLHttpLib::httpWinHttp,
                                  TSSLHttpLib::httpOpenSSL, TSSLHttpLib::httpIndy}) {
        dfe.Configuracoes().Geral().SetSSLHttpLib(lib);
        EXPECT_TRUE(ws.ExecutarChamada()) << int(lib);
        ASSERT_EQ(servidor->Pedidos(), ++pedidos);
        EXPECT_EQ(servidor->Requests().back().clientCommonName, "EMPRESA TESTE LTDA:11222333000181") << int(lib);
    }
}

TEST_F(WebServiceHttps, NothingIsSavedWithBothSettingsOff)
{
    dfe.Configuracoes().Geral().Salvar = false;
    dfe.Configuracoes().WebServices().Salvar = false;
    TStatusTeste ws(&dfe);
    ws.Endereco = servidor->Url();
    ASSERT_TRUE(ws.ExecutarChamada());
    EXPECT_TRUE(Salvos().isEmpty());
}

TEST_F(WebServiceHttps, Http500FailsAndRetriesAreCounted)
{
    servidor->status = 500;
    TStatusTeste ws(&dfe);
    ws.Endereco = servidor->Url();
    int chamadas = 0;
    int ultimoHttp = 0;
    dfe.OnTransmitError = [&](int http, int, const QString&, const QString&, const QString&, bool& retentar, bool&) {
        ultimoHttp = http;
        retentar = ++chamadas < 3;
    };
    try {
        ws.ExecutarChamada();
        FAIL() << "sem erro";
    } catch (const EDODaDFeException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Retorno diferente de 200-202"));
    }
    EXPECT_EQ(servidor->Pedidos(), 3);
    EXPECT_EQ(chamadas, 3);
    EXPECT_EQ(ultimoHttp, 500);
    // The request files were saved; the answer files were not (the transmission failed).
    EXPECT_EQ(Salvos().filter(QStringLiteral("-sta")).size(), 2);
}

TEST_F(WebServiceHttps, HandledErrorNeverBecomesSuccess)
{
    servidor->status = 500;
    TStatusTeste ws(&dfe);
    ws.Endereco = servidor->Url();
    QStringList log;
    dfe.OnGerarLog = [&](const QString& l, bool& tratado) {
        log << l;
        tratado = true;
    };
    EXPECT_FALSE(ws.ExecutarChamada());
    EXPECT_TRUE(log.contains(QStringLiteral("ERRO: Retorno diferente de 200-202")));

    // A handled error while preparing (no address) stops the call before anything is sent.
    servidor->status = 200;
    ws.Endereco.clear();
    EXPECT_FALSE(ws.ExecutarChamada());
    EXPECT_EQ(log.last(), QStringLiteral("ERRO: URL não definida para: TStatusTeste"));
    EXPECT_EQ(servidor->Pedidos(), 1);
}

TEST_F(WebServiceHttps, ExpiredCertificateIsRefusedUnlessValidityIsNotChecked)
{
    const QDateTime inicio(QDate(2019, 1, 10), QTime(12, 0));
    const QDateTime fim(QDate(2020, 1, 15), QTime(12, 0));
    Certificado(testpki::MakeA1(ca, QStringLiteral("11222333000181"), QStringLiteral("EMPRESA"), inicio, fim,
                                QStringLiteral("1234")));
    TStatusTeste ws(&dfe);
    ws.Endereco = servidor->Url();
    try {
        ws.ExecutarChamada();
        FAIL() << "sem erro";
    } catch (const EDODaDFeException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Data de Validade do Certificado já expirou: ") +
                                   dfe.SSL().CertDataVenc().toString(QStringLiteral("dd/MM/yyyy")));
        EXPECT_TRUE(e.message().endsWith(QLatin1String("/01/2020")));
    }
    EXPECT_EQ(servidor->Pedidos(), 0);

    dfe.Configuracoes().Certificados().VerificarValidade = false;
    dfe.OnTransmit = [](const QString&, const QString&, const QString&, const QString&, QString& resposta, int& http,
                        int&) {
        resposta = QString::fromUtf8(kResposta);
        http = 200;
    };
    EXPECT_TRUE(ws.ExecutarChamada());
}

TEST_F(WebServiceHttps, OnTransmitReplacesTheNetworkAndTratadoLeavesAnEmptyAnswer)
{
    TStatusTeste ws(&dfe);
    ws.Endereco = QStringLiteral("https://127.0.0.1:1/nada");
    dfe.OnTransmit = [](const QString&, const QString&, const QString&, const QString&, QString& resposta, int& http,
                        int&) {
        resposta = QString::fromUtf8(kResposta);
        http = 200;
    };
    EXPECT_TRUE(ws.ExecutarChamada());
    EXPECT_EQ(servidor->Pedidos(), 0);

    dfe.OnTransmit = [](const QString&, const QString&, const QString&, const QString&, QString&, int&, int& interno) {
        interno = 1;
    };
    bool chamado = false;
    dfe.OnTransmitError = [&](int, int interno, const QString&, const QString&, const QString&, bool&, bool& tratado) {
        chamado = interno == 1;
        tratado = true;
    };
    EXPECT_FALSE(ws.ExecutarChamada());
    EXPECT_TRUE(chamado);
    EXPECT_TRUE(ws.RespostaBruta.isEmpty());
}

TEST_F(WebServiceHttps, ServerWithoutTrustOrClientWithoutCertificateFails)
{
    // Server verification stays on: another CA bundle makes the exchange fail.
    const auto outra = testpki::MakeCa(QStringLiteral("Outra AC"));
    dfe.SSL().SetCABundle(outra.WritePem(dir.path(), QStringLiteral("outra.pem")));
    TStatusTeste ws(&dfe);
    ws.Endereco = servidor->Url();
    EXPECT_THROW(ws.ExecutarChamada(), EDODaDFeException);
    EXPECT_EQ(servidor->Pedidos(), 0);

    // The server demands the client certificate.
    dfe.SSL().SetCABundle(caPem);
    dfe.Configuracoes().Certificados().SetDadosPFX(QByteArray());
    EXPECT_THROW(ws.ExecutarChamada(), EDODaDFeException);
    EXPECT_EQ(servidor->Pedidos(), 0);
}

TEST_F(WebServiceHttps, Tls11ServerIsRefused)
{
    testsupport::Tls11Server antigo(PkiTeste().srv.certPem, PkiTeste().srv.keyPem);
    TStatusTeste ws(&dfe);
    ws.Endereco = antigo.Url(QStringLiteral("/ws"));
    EXPECT_THROW(ws.ExecutarChamada(), EDODaDFeException);
    EXPECT_EQ(dfe.SSL().InternalErrorCode(), platform::cSSLErroCertificado);
    EXPECT_EQ(antigo.Hits("/"), 0);
}

// A server that never answers: the call ends with the time-out error within the time-out, which is
// never below the floor (0 or 800 ms wait the floor), on the calling thread or a thread of its own.
void SilentServerTimesOut(TDODaDFe& dfe, int timeOut, bool porThread)
{
    testsupport::SilentServer mudo;
    dfe.Configuracoes().WebServices().SetTimeOut(timeOut);
    dfe.Configuracoes().WebServices().SetTimeOutPorThread(porThread);
    TStatusTeste ws(&dfe);
    ws.Endereco = QStringLiteral("https://127.0.0.1:%1/ws").arg(mudo.port);
    QElapsedTimer relogio;
    relogio.start();
    try {
        ws.ExecutarChamada();
        ADD_FAILURE() << "sem erro";
    } catch (const EDODaDFeExceptionTimeOut& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Connection Time Out"));
    }
    EXPECT_GE(relogio.elapsed(), platform::cSSLTimeOutMinimo - 100);
    EXPECT_LT(relogio.elapsed(), platform::cSSLTimeOutMinimo + 2500);
    EXPECT_EQ(dfe.SSL().InternalErrorCode(), 10060);
}

TEST_F(WebServiceHttps, SilentServerRaisesConnectionTimeOutWithinTheTimeOut)
{
    SilentServerTimesOut(dfe, 0, false);
}

TEST_F(WebServiceHttps, SilentServerRaisesConnectionTimeOutOnTheSendThreadToo)
{
    SilentServerTimesOut(dfe, 800, true);
}

TEST_F(WebServiceHttps, ProxyOfTheSettingsCarriesTheExchangeAndItsPasswordIsSavedNowhere)
{
    testsupport::ConnectProxy proxy;
    TWebServicesConf& w = dfe.Configuracoes().WebServices();
    w.SetProxyHost(QStringLiteral("127.0.0.1"));
    w.SetProxyPort(QString::number(proxy.port));
    w.SetProxyUser(QStringLiteral("usuario"));
    w.SetProxyPass(QStringLiteral("s3nh@-proxy"));
    TStatusTeste ws(&dfe);
    ws.Endereco = servidor->Url();
    ASSERT_TRUE(ws.ExecutarChamada());
    EXPECT_EQ(proxy.Connects(), 1);
    EXPECT_EQ(proxy.Authorizations().value(0), "Basic " + QByteArray("usuario:s3nh@-proxy").toBase64());
    EXPECT_EQ(servidor->Pedidos(), 1);
    const QStringList salvos = Salvos();
    ASSERT_FALSE(salvos.isEmpty());
    for (const QString& nome : salvos) {
        QFile f(dir.filePath(QStringLiteral("Docs/") + nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_FALSE(f.readAll().contains("s3nh@-proxy")) << nome.toStdString();
    }
}

namespace {
class TAcaoTeste : public TStatusTeste {
public:
    using TStatusTeste::TStatusTeste;
    QString Acao;

protected:
    void DefinirServicoEAction() override
    {
        NamespaceServico = kNamespace;
        SoapAction = Acao;
    }
};
} // namespace

TEST(WebServiceAcao, StarIsSentEmptyAndEmptyActionFails)
{
    TDODaDFe dfe;
    dfe.Configuracoes().Geral().Salvar = false;
    QString enviada = QStringLiteral("<nada>");
    dfe.OnTransmit = [&](const QString&, const QString&, const QString& acao, const QString&, QString& resposta,
                         int& http, int&) {
        enviada = acao;
        resposta = QString::fromUtf8(kResposta);
        http = 200;
    };
    TAcaoTeste ws(&dfe);
    ws.Endereco = QStringLiteral("https://127.0.0.1:1/ws");
    ws.Acao = QStringLiteral("*");
    EXPECT_TRUE(ws.ExecutarChamada());
    EXPECT_EQ(enviada, QString());

    ws.Acao.clear();
    try {
        ws.ExecutarChamada();
        FAIL() << "sem erro";
    } catch (const EDODaDFeException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("SoapAction não definido para: TStatusTeste"));
    }
}

namespace {
// A service that needs nothing of a component to build its message.
class TSemDonoTeste : public TDFeWebService {
public:
    TSemDonoTeste() : TDFeWebService(nullptr) {}

protected:
    void DefinirURL() override { URL = QStringLiteral("https://127.0.0.1:1/ws"); }
    void DefinirServicoEAction() override
    {
        NamespaceServico = kNamespace;
        SoapAction = QStringLiteral("*");
    }
    void DefinirDadosMsg() override { DadosMsg = QStringLiteral("<x/>"); }
    QString GerarVersaoDadosSoap() override { return {}; }
    bool TratarResposta() override { return true; }
};
} // namespace

TEST(WebServiceSemDono, ErrorsOfAServiceWithoutComponentReachTheCaller)
{
    TSemDonoTeste semDono;
    TDFeWebService base(nullptr);
    const struct {
        TDFeWebService* servico;
        QString mensagem;
    } casos[] = {
        {&semDono, QStringLiteral("Componente DFe não associado")},
        {&base, QStringLiteral("DefinirURL não implementado para: TDFeWebService")},
    };
    for (const auto& c : casos) {
        try {
            c.servico->ExecutarChamada();
            ADD_FAILURE() << "sem erro";
        } catch (const EDODaDFeException& e) {
            EXPECT_EQ(e.message(), c.mensagem);
        }
    }
}
