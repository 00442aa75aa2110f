// The request pipeline of the providers: URL building, redirections (methods, bodies, where they
// may lead, how many), content decoding and the bounds on what an answer may hold.
#include "PixServidor.h"

#include "doda/banking/pix/DODaPIXPSPInter.h"

#include <gtest/gtest.h>

#include <zlib.h>

using namespace doda;
using pixteste::Ambiente;

namespace {

QByteArray Gzip(const QByteArray& data)
{
    z_stream zs{};
    deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    QByteArray out(int(deflateBound(&zs, uLong(data.size()))) + 32, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    zs.avail_in = uInt(data.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = uInt(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(qsizetype(zs.total_out));
    deflateEnd(&zs);
    return out;
}

class PixPipeline : public ::testing::Test {
protected:
    Ambiente amb;
    TDODaPSPInter psp;

    void SetUp() override
    {
        amb.cd.SetPSP(&psp);
        amb.cd.ValidarCopiaECola = false;
    }
    // One TransmitirHttp with a body, as the endpoints send it.
    bool Transmitir(const QString& method, const QString& path, int& code, QString& answer,
                    const QByteArray& body = "{\"a\":1}")
    {
        psp.LimparHTTP();
        if (!body.isEmpty()) psp.DefinirCorpo(body, QStringLiteral("application/json"));
        psp.Http.Headers << QStringLiteral("Authorization:Bearer segredo-do-token");
        return psp.TransmitirHttp(method, amb.srv->Base() + path, code, answer);
    }
};

TEST_F(PixPipeline, RedirectionsChangeTheMethodAsTheirCodeSays)
{
    struct Caso {
        int codigo;
        QString metodo;
        std::string segundo;
        bool corpo;
    } casos[] = {
        {302, QStringLiteral("POST"), "GET", false}, {302, QStringLiteral("PUT"), "PUT", true},
        {301, QStringLiteral("POST"), "GET", false}, {303, QStringLiteral("PUT"), "GET", false},
        {307, QStringLiteral("POST"), "POST", true}, {307, QStringLiteral("PATCH"), "PATCH", true},
    };
    for (const Caso& c : casos) {
        amb.srv->Limpar();
        amb.srv->Responder([&](const httplib::Request& req, httplib::Response& res) {
            if (req.path == "/inicio") {
                res.status = c.codigo;
                res.set_header("Location", "/destino");
            } else {
                res.set_content("fim", "text/plain");
            }
        });
        int code = 0;
        QString answer;
        ASSERT_TRUE(Transmitir(c.metodo, QStringLiteral("/inicio"), code, answer));
        EXPECT_EQ(code, 200);
        EXPECT_EQ(answer, QStringLiteral("fim"));
        const auto pedidos = amb.srv->Pedidos();
        ASSERT_EQ(pedidos.size(), 2u) << c.codigo;
        EXPECT_EQ(pedidos[1].method, c.segundo) << c.codigo << " " << c.metodo.toStdString();
        EXPECT_EQ(pedidos[1].body, c.corpo ? "{\"a\":1}" : "") << c.codigo;
        EXPECT_EQ(pedidos[1].TemHeader("Content-Type"), c.corpo) << c.codigo;
        // The redirection stays on the same origin: the credentials go along.
        EXPECT_EQ(pedidos[1].Header("Authorization"), "Bearer segredo-do-token");
    }
}

TEST_F(PixPipeline, ElevenRedirectionsAreFollowedAndTheTwelfthAnswerReturned)
{
    amb.srv->Responder([](const httplib::Request&, httplib::Response& res) {
        res.status = 302;
        res.set_header("Location", "/volta");
        res.set_content("de novo", "text/plain");
    });
    int code = 0;
    QString answer;
    EXPECT_TRUE(Transmitir(QStringLiteral("GET"), QStringLiteral("/volta"), code, answer, {}));
    EXPECT_EQ(code, 302);
    EXPECT_EQ(answer, QStringLiteral("de novo"));
    EXPECT_EQ(amb.srv->Pedidos().size(), 12u);
}

TEST_F(PixPipeline, LocationsResolveAgainstTheRequestUrl)
{
    struct Caso {
        std::string location, destino;
    } casos[] = {{"novo", "/a/novo"}, {"/x", "/x"}, {"../y?z=1", "/y"}, {"novo; charset=x", "/a/novo"}};
    for (const Caso& c : casos) {
        amb.srv->Limpar();
        amb.srv->Responder([&](const httplib::Request& req, httplib::Response& res) {
            if (req.path == "/a/b") {
                res.status = 302;
                res.set_header("Location", c.location);
            }
        });
        int code = 0;
        QString answer;
        ASSERT_TRUE(Transmitir(QStringLiteral("GET"), QStringLiteral("/a/b"), code, answer, {}));
        ASSERT_EQ(amb.srv->Pedidos().size(), 2u);
        EXPECT_EQ(amb.srv->Pedidos()[1].path, c.destino) << c.location;
    }
}

TEST_F(PixPipeline, ARedirectionToAnotherOriginIsNotFollowed)
{
    const QString http = amb.srv->Base().replace(QStringLiteral("https://"), QStringLiteral("http://"));
    const QString outraPorta = QStringLiteral("https://127.0.0.1:1/x");
    for (const QString& destino : QStringList{http + QStringLiteral("/x"), outraPorta, QStringLiteral("https://outro.exemplo.invalid/x"),
                                   QStringLiteral("//outro.exemplo.invalid/x"), QStringLiteral("www.exemplo.invalid/x")}) {
        amb.srv->Limpar();
        amb.srv->Responder([&](const httplib::Request&, httplib::Response& res) {
            res.status = 307;
            res.set_header("Location", destino.toStdString());
        });
        int code = 0;
        QString answer;
        EXPECT_TRUE(Transmitir(QStringLiteral("POST"), QStringLiteral("/inicio"), code, answer));
        EXPECT_EQ(code, 307) << destino.toStdString();
        EXPECT_EQ(amb.srv->Pedidos().size(), 1u) << destino.toStdString();
    }
}

TEST_F(PixPipeline, CompressedAnswersAreInflated)
{
    const QByteArray texto = "{\"txid\":\"comprimido\"}";
    struct Caso {
        QByteArray corpo;
        std::string encoding;
        QByteArray esperado;
    } casos[] = {
        {Gzip(texto), "gzip", texto},
        {texto, "gzip", texto},                 // not compressed after all: unchanged
        {Gzip(texto), "", Gzip(texto)},         // no header: unchanged
    };
    for (const Caso& c : casos) {
        amb.srv->Responder([&](const httplib::Request&, httplib::Response& res) {
            // Not a type the server compresses by itself.
            res.set_content(std::string(c.corpo.constData(), size_t(c.corpo.size())), "application/octet-stream");
            if (!c.encoding.empty()) res.set_header("Content-Encoding", c.encoding);
        });
        int code = 0;
        QString answer;
        ASSERT_TRUE(Transmitir(QStringLiteral("GET"), QStringLiteral("/c"), code, answer, {}));
        EXPECT_EQ(answer, QString::fromUtf8(c.esperado)) << c.encoding;
    }
}

TEST_F(PixPipeline, OversizedAnswersFailInsteadOfFillingMemory)
{
    struct Caso {
        std::string corpo;
        std::string encoding;
    } casos[] = {
        {std::string(MaxRespostaPix + 1, 'x'), ""},
        {[] {
             const QByteArray g = Gzip(QByteArray(int(MaxRespostaPix) + 1024, '0'));
             return std::string(g.constData(), size_t(g.size()));
         }(),
         "gzip"},
    };
    for (const Caso& c : casos) {
        amb.srv->Responder([&](const httplib::Request&, httplib::Response& res) {
            res.set_content(c.corpo, "application/octet-stream");
            if (!c.encoding.empty()) res.set_header("Content-Encoding", c.encoding);
        });
        int code = -1;
        QString answer;
        EXPECT_FALSE(Transmitir(QStringLiteral("GET"), QStringLiteral("/grande"), code, answer, {}));
        EXPECT_TRUE(answer.isEmpty());
    }
}

TEST_F(PixPipeline, HostileChargeAnswersGiveAClearError)
{
    std::string corpo;
    amb.srv->Responder([&](const httplib::Request& req, httplib::Response& res) {
        if (req.path == "/oauth/v2/token")
            res.set_content(pixteste::Token("t"), "application/json");
        else
            res.set_content(corpo, "application/json");
    });
    amb.cd.NivelLog = 4;   // the answer is logged too
    const std::string fundo = std::string(200000, '[') + std::string(200000, ']');
    for (const std::string& c : {"{\"txid\":" + fundo + "}", std::string("{\"txid\":\"abc\",\"revisao\":99999999999}"),
                                 std::string("nada disso")}) {
        corpo = c;
        EXPECT_THROW(psp.EndPointCob.ConsultarCobrancaImediata(QStringLiteral("abcdefghij0123456789ABCDEF")),
                     EDODaPixException)
            << c.substr(0, 40);
    }
}

TEST_F(PixPipeline, TheUrlJoinsBasePathSegmentsAndQuery)
{
    psp.URLSandbox = amb.srv->Base() + QStringLiteral("/api/");
    psp.URLPathParams << QStringLiteral("x/") << QStringLiteral("a/b") << QStringLiteral(" c ");
    psp.URLQueryParams << QStringLiteral("semnome") << QStringLiteral("=vazio") << QStringLiteral("d=1 2")
                       << QStringLiteral("e=ç&f") << QStringLiteral("d=outro");
    EXPECT_EQ(psp.CalcularURLEndPoint(QStringLiteral("GET"), QStringLiteral(" /cob ")),
              amb.srv->Base() + QStringLiteral("/api/cob/x/a%2Fb/c?d=1%202&e=%C3%A7%26f&d=1%202"));
    // A custom URL of blanks is no custom URL.
    psp.URLPathParams.clear();
    psp.URLQueryParams.clear();
    psp.URLSandbox = QStringLiteral("   ");
    EXPECT_EQ(psp.CalcularURLEndPoint(QStringLiteral("GET"), QStringLiteral("/cob")), amb.srv->Base() + QStringLiteral("/pix/v2/cob"));
}

TEST_F(PixPipeline, AHostLeftAsPlaceholderStopsTheRequest)
{
    platform::TIniFile hosts(amb.hostsFile);
    hosts.WriteString(QStringLiteral("Inter"), QStringLiteral("Sandbox"), QStringLiteral("PREENCHER"));
    try {
        psp.CalcularURLEndPoint(QStringLiteral("GET"), QStringLiteral("/cob"));
        ADD_FAILURE();
    } catch (const EDODaPixException& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Host Inter/Sandbox não configurado em "))) << e.message().toStdString();
    }
}

TEST_F(PixPipeline, EventsSeeAndChangeEachStep)
{
    amb.srv->Responder([](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.method + " " + req.path, "text/plain");
    });
    psp.QuandoTransmitirHttp = [](QString& url, QString& method, QStringList& headers, const QString&) {
        url.replace(QStringLiteral("/a"), QStringLiteral("/b"));
        method = QStringLiteral("PUT");
        headers << QStringLiteral("X-Extra: 1");
    };
    psp.QuandoReceberRespostaHttp = [](const QString&, const QString&, const QStringList&, int& code, QString& answer) {
        code = 299;
        answer += QStringLiteral("!");
    };
    int code = 0;
    QString answer;
    ASSERT_TRUE(Transmitir(QStringLiteral("GET"), QStringLiteral("/a"), code, answer, {}));
    EXPECT_EQ(answer, QStringLiteral("PUT /b!"));
    EXPECT_EQ(code, 299);
    EXPECT_EQ(amb.srv->Ultimo().Header("X-Extra"), "1");
}

} // namespace
