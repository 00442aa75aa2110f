#include "core/libInternet.h"

#include "core/libfiles.h"
#include "core/libinifile.h"
#include "support/TestPki.h"
#include "support/local_server.h"
#include "support/temp_install.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTcpServer>
#include <atomic>
#include <httplib.h>
#include <map>
#include <mutex>
#include <thread>

using namespace ordavo;

namespace {

using LocalHttp = testsupport::LocalHttpServer;

// A closed port on 127.0.0.1.
int ClosedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const int port = probe.serverPort();
    probe.close();
    return port;
}

class LibInternet : public testsupport::TempInstall {
protected:
    void SetUp() override
    {
        testsupport::TempInstall::SetUp();
        TInternetScreens screens;
        screens.ProgressStart = [this](const QString& m, bool bar, int) { shown << QStringLiteral("start:") + m + (bar ? "+bar" : ""); };
        screens.ProgressStatus = [this](const QString& m, int) { statuses << m; };
        screens.ProgressFinish = [this] { shown << QStringLiteral("finish"); };
        screens.QuestionWarn = [this](const QString& m) {
            shown << QStringLiteral("question:") + m;
            return answer;
        };
        screens.Warning = [this](const QString& m) { shown << QStringLiteral("warning:") + m; };
        screens.OpenUrl = [this](const QUrl& u) { opened << u.toString(); };
        SetInternetScreens(screens);
        detail::InternetOnLineReset();
    }
    void TearDown() override
    {
        SetInternetScreens({});
        SetInternetTimeout(30000);
        detail::InternetSetClock({});
        detail::InternetSetPing({});
        detail::InternetSetCepUrls({});
        detail::InternetOnLineReset();
        testsupport::TempInstall::TearDown();
    }

    QStringList shown, statuses, opened;
    bool answer = true;
};

QByteArray Payload()
{
    QByteArray b;
    for (int i = 0; i < 300 * 1024; ++i) b.append(char('a' + i % 26));
    return b;
}

TEST_F(LibInternet, DownloadStoresTheBodyAndShowsTheSizeReceived)
{
    LocalHttp http;
    const QByteArray payload = Payload();
    http.server().Get("/arquivo.bin", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(payload.toStdString(), "application/octet-stream");
    });
    http.server().Get("/antigo", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/arquivo.bin"); });

    const QString target = tmp.path() + "/baixado.bin";
    ASSERT_TRUE(InternetDownload(http.Url("/antigo"), target, true));  // redirection followed
    EXPECT_EQ(Bytes(target), payload);
    ASSERT_FALSE(statuses.isEmpty());
    EXPECT_EQ(statuses.last(), "Baixado: " + FileSizeText(double(payload.size())));
    EXPECT_EQ(shown, (QStringList{"start:Iniciando download", "finish"}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();

    // Without progress nothing is shown.
    shown.clear();
    statuses.clear();
    ASSERT_TRUE(InternetDownload(http.Url("/arquivo.bin"), target, false));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(statuses.isEmpty());
}

TEST_F(LibInternet, FailedDownloadLeavesTheTargetAsItWas)
{
    LocalHttp http;
    http.server().Get("/faltando", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("pagina nao encontrada", "text/plain");
    });
    const QString folder = tmp.path() + "/destino/";
    QDir().mkpath(folder);
    Put(folder + "velho.bin", "versao anterior");

    const struct {
        QString url;
        QString target;
        const char* errorPart;
    } cases[] = {
        {http.Url("/faltando"), folder + "velho.bin", "404"},
        {http.Url("/faltando"), folder + "novo.bin", "404"},
        {QStringLiteral("http://127.0.0.1:%1/x").arg(ClosedPort()), folder + "velho.bin", ""},
        {http.Url("/faltando"), tmp.path() + "/sem/pasta/x.bin", ""},
    };
    for (const auto& c : cases) {
        errors.clear();
        EXPECT_FALSE(InternetDownload(c.url, c.target, true)) << c.url.toStdString();
        ASSERT_EQ(errors.size(), 1) << c.url.toStdString();
        EXPECT_TRUE(errors[0].contains(c.errorPart)) << errors[0].toStdString();
        EXPECT_EQ(shown.last(), "finish");  // the window is closed after an error too
    }
    EXPECT_EQ(Bytes(folder + "velho.bin"), QByteArray("versao anterior"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"velho.bin"});  // no partial or temporary file
}

TEST_F(LibInternet, UntrustedServerAndRedirectionsOutOfTheWebAreFailures)
{
    // A server whose certificate the system's trusted authorities do not know.
    const testpki::Ca ca = testpki::MakeCa();
    const testpki::ServerCert srv = testpki::MakeServerCert(ca, QStringLiteral("127.0.0.1"));
    srv.WritePem(tmp.path());
    testsupport::LocalHttpsServer https(srv.CertPath(tmp.path()), srv.KeyPath(tmp.path()));
    https.server().Get("/arquivo.bin", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("conteudo", "application/octet-stream");
    });
    // Redirections to a local file and to FTP.
    LocalHttp http;
    const QString local = tmp.path() + "/local.txt";
    Put(local, "conteudo local");
    http.server().Get("/arquivo", [&](const httplib::Request&, httplib::Response& res) {
        res.set_redirect(QUrl::fromLocalFile(local).toString().toStdString());
    });
    http.server().Get("/ftp", [&](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("ftp://127.0.0.1:" + std::to_string(http.port) + "/x");
    });

    const QString target = tmp.path() + "/baixado.bin";
    for (const QString& url : {https.Url("/arquivo.bin"), http.Url("/arquivo"), http.Url("/ftp")}) {
        errors.clear();
        EXPECT_FALSE(InternetDownload(url, target, false)) << url.toStdString();
        EXPECT_EQ(errors.size(), 1) << url.toStdString();
        EXPECT_FALSE(QFileInfo::exists(target)) << url.toStdString();
        QString text;
        EXPECT_FALSE(InternetTextFromUrl(url, text, false)) << url.toStdString();
        EXPECT_TRUE(text.isEmpty()) << url.toStdString();
    }
    EXPECT_EQ(https.Hits("/"), 0);
}

TEST_F(LibInternet, StalledDownloadGivesUpAfterTheTimeOut)
{
    LocalHttp http;
    http.server().Get("/lento", [&](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("application/octet-stream", [&](size_t, httplib::DataSink& sink) {
            sink.write("comeco", 6);
            while (!http.stopping) std::this_thread::sleep_for(std::chrono::milliseconds(20));
            sink.done();
            return true;
        });
    });
    SetInternetTimeout(400);
    const QString target = tmp.path() + "/lento.bin";
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(InternetDownload(http.Url("/lento"), target, false));
    EXPECT_LT(clock.elapsed(), 5000);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("Tempo esgotado")) << errors[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(target));
}

TEST_F(LibInternet, TextFromUrl)
{
    LocalHttp http;
    std::string agent;
    http.server().Get("/consulta nova", [&](const httplib::Request& req, httplib::Response& res) {
        agent = req.get_header_value("User-Agent");
        res.set_content("versão 2.1", "text/plain; charset=utf-8");
    });
    QString text;
    // The blank is encoded before the request goes out.
    ASSERT_TRUE(InternetTextFromUrl(http.Url("/consulta nova"), text, false));
    EXPECT_EQ(text, QString("versão 2.1"));
    EXPECT_EQ(agent, "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
                     "Chrome/120.0.0.0 Safari/537.36");

    EXPECT_FALSE(InternetTextFromUrl(http.Url("/outra"), text, false));
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(errors.size(), 1);

    // an answer longer than any text the program asks for is refused, not held
    const std::string longo(17 * 1024 * 1024, 'a');
    http.server().Get("/longo", [&](const httplib::Request&, httplib::Response& res) { res.set_content(longo, "text/plain"); });
    EXPECT_FALSE(InternetTextFromUrl(http.Url("/longo"), text, false));
    EXPECT_TRUE(text.isEmpty());
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors.last().contains(QStringLiteral("maior que o limite de 16 MB"))) << errors.last().toStdString();

    // Offline: the user is asked; "no" stops before any request, "yes" goes on.
    detail::InternetSetPing([](const QString&, int) { return -1; });
    answer = false;
    EXPECT_FALSE(InternetTextFromUrl(http.Url("/consulta nova"), text, true));
    EXPECT_EQ(shown.last(),
              "question:O sistema não detectou conexão com a internet, deseja continuar o processo mesmo assim?");
    EXPECT_EQ(http.Hits("/consulta"), 1);
    answer = true;
    EXPECT_TRUE(InternetTextFromUrl(http.Url("/consulta nova"), text, true));
    EXPECT_EQ(http.Hits("/consulta"), 2);
}

TEST_F(LibInternet, MapsAddresses)
{
    const struct {
        const char* origin;
        const char* destination;
        const char* url;
    } cases[] = {
        {"Centro / 10", "", "https://www.google.com/maps/place/Centro+++10"},
        {"  Rua A, 10 ", "   ", "https://www.google.com/maps/place/Rua+A,+10"},
        {"Av. Brasil 100/Sala 2", "Praça da Sé", "https://www.google.com/maps/dir/Av.+Brasil+100+Sala+2/Praça+da+Sé"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InternetGoogleMapsRota(c.origin, c.destination), QString(c.url)) << c.origin;

    IniSaveString("internet.ini", "internet", "mapas", "mapas.exemplo.com.br");
    InternetGoogleMapsRotaNav("Centro", "Porto");
    InternetGoogleMapsLatitude(-23.5, -46.625);
    InternetGoogleMapsLatitude(1234.25, 0);
    EXPECT_EQ(opened, (QStringList{"https://mapas.exemplo.com.br/maps/dir/Centro/Porto",
                                   "https://mapas.exemplo.com.br/maps/@-23.5,-46.625,20z",
                                   "https://mapas.exemplo.com.br/maps/@1234.25,0,20z"}));
}

TEST_F(LibInternet, OnLineIsCheckedAtMostEveryTenSeconds)
{
    QDateTime now(QDate(2026, 3, 1), QTime(10, 0));
    detail::InternetSetClock([&] { return now; });
    QStringList pings;
    int answerMs = 15;
    detail::InternetSetPing([&](const QString& host, int timeout) {
        pings << host + "/" + QString::number(timeout);
        return answerMs;
    });
    IniSaveString("internet.ini", "internet", "ping", "127.0.0.1:9");

    EXPECT_TRUE(InternetOnLine());
    answerMs = -1;
    now = now.addSecs(3);
    EXPECT_TRUE(InternetOnLine());  // the remembered answer
    EXPECT_EQ(pings.size(), 1);
    now = now.addSecs(8);  // 11 s after the first check
    EXPECT_FALSE(InternetOnLine());
    EXPECT_EQ(pings, (QStringList{"127.0.0.1:9/2000", "127.0.0.1:9/2000"}));
}

TEST_F(LibInternet, PingProbesTheHostsPort)
{
    LocalHttp http;
    EXPECT_GE(InternetPing(QStringLiteral("127.0.0.1:%1").arg(http.port), 2000), 0);
    EXPECT_LT(InternetPing(QStringLiteral("127.0.0.1:%1").arg(ClosedPort()), 2000), 0);
}

TEST_F(LibInternet, FindCepAsksTheServicesInTurn)
{
    LocalHttp http;
    // Republica Virtual fails, ViaCEP knows 01001-000, the Correios answer a fault, AwesomeAPI knows nothing.
    http.server().Get("/rv/web_cep.php", [&](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
    });
    http.server().Get(R"(/via/ws/(\d+)/json/)", [&](const httplib::Request& req, httplib::Response& res) {
        if (req.matches[1] == "01001000")
            res.set_content(R"({"cep":"01001-000","logradouro":"Praça da Sé","complemento":"lado ímpar",)"
                            R"("bairro":"Sé","localidade":"São Paulo","uf":"SP"})",
                            "application/json");
        else
            res.set_content(R"({"erro": true})", "application/json");
    });
    http.server().Post("/sigep", [&](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content("<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><soap:Fault>"
                        "<faultstring>CEP NAO ENCONTRADO</faultstring></soap:Fault></soap:Body></soap:Envelope>",
                        "text/xml");
    });
    http.server().Get(R"(/aw/json/(\d+))", [&](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
    });
    detail::InternetSetCepUrls({http.Url("/rv"), http.Url("/via"), http.Url("/sigep"), http.Url("/aw")});

    const TEnderecoCep found = InternetFindCep("01001-000");
    EXPECT_EQ(found.Logradouro, QString("Praça da Sé"));
    EXPECT_EQ(found.Complemento, QString("lado ímpar"));
    EXPECT_EQ(found.Bairro, QString("Sé"));
    EXPECT_EQ(found.Cidade, QString("São Paulo"));
    EXPECT_EQ(found.UF, QString("SP"));
    EXPECT_EQ(found.CEP, QString("01001000"));
    EXPECT_EQ(http.Hits("/aw"), 0);  // the first service that knows the code wins
    EXPECT_TRUE(shown.isEmpty());

    const TEnderecoCep missing = InternetFindCep("99999-999");
    EXPECT_TRUE(missing.Cidade.isEmpty() && missing.Logradouro.isEmpty() && missing.CEP.isEmpty());
    // All four were asked for the unknown code.
    EXPECT_EQ(http.Hits("/rv"), 2);
    EXPECT_EQ(http.Hits("/via"), 2);
    EXPECT_EQ(http.Hits("/sigep"), 1);
    EXPECT_EQ(http.Hits("/aw"), 1);
    EXPECT_EQ(shown, QStringList{"warning:O CEP 99999-999 não foi encontrado em nenhum dos serviços consultados!"});
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

} // namespace
