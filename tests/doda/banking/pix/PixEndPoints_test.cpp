// The charge and Pix endpoints and the token life cycle, against a local server that acts as a
// standard provider (Banco Inter's paths): what reaches the provider for each operation, which
// answer codes count as success, how error answers fill the problem document, and when a token is
// asked for again.
#include "PixServidor.h"

#include "doda/banking/pix/DODaPIXPSPInter.h"

#include <gtest/gtest.h>

using namespace doda;
using pixteste::Ambiente;

namespace {

const QString TxId = QStringLiteral("abcdefghij0123456789ABCDEF");
const QString E2E = QStringLiteral("E12345678202612171000abcdefghijk");

class PixEndPoints : public ::testing::Test {
protected:
    Ambiente amb;
    TDODaPSPInter psp;
    int tokens = 0;
    // Answer of every request that is not a token request.
    std::function<void(const httplib::Request&, httplib::Response&)> api;

    void SetUp() override
    {
        amb.cd.Recebedor().SetNome(QStringLiteral("LOJA TESTE"));
        amb.cd.Recebedor().SetCidade(QStringLiteral("SAO PAULO"));
        amb.cd.SetPSP(&psp);
        psp.SetClientID(QStringLiteral("cid"));
        psp.SetClientSecret(QStringLiteral("csecret"));
        amb.srv->Responder([this](const httplib::Request& req, httplib::Response& res) {
            if (req.path == "/oauth/v2/token") {
                ++tokens;
                res.set_content(pixteste::Token("tok" + std::to_string(tokens)), "application/json");
            } else if (api) {
                api(req, res);
            }
        });
    }

    void PreencherCob()
    {
        psp.EndPointCob.CobSolicitada.calendario.expiracao = 3600;
        psp.EndPointCob.CobSolicitada.valor.original = platform::Currency(10.5);
        psp.EndPointCob.CobSolicitada.Setchave(QStringLiteral("pix@exemplo.com.br"));
    }
    std::vector<pixteste::Pedido> Api() const
    {
        std::vector<pixteste::Pedido> r;
        for (const auto& p : amb.srv->Pedidos())
            if (p.path != "/oauth/v2/token") r.push_back(p);
        return r;
    }
};

TEST_F(PixEndPoints, CreatingAChargeUsesPostWithoutTxidAndPutWithIt)
{
    struct Caso {
        QString txid;
        std::string metodo, path;
    } casos[] = {{QString(), "POST", "/pix/v2/cob"}, {TxId, "PUT", "/pix/v2/cob/" + TxId.toStdString()}};
    for (const Caso& c : casos) {
        amb.srv->Limpar();
        api = [&](const httplib::Request&, httplib::Response& res) {
            res.status = 201;
            res.set_content(pixteste::CobGerada(c.txid.isEmpty() ? TxId : c.txid), "application/json");
        };
        PreencherCob();
        ASSERT_TRUE(psp.EndPointCob.CriarCobrancaImediata(c.txid)) << psp.EndPointCob.Problema.detail.toStdString();
        const auto pedidos = Api();
        ASSERT_EQ(pedidos.size(), 1u);
        EXPECT_EQ(pedidos[0].method, c.metodo);
        EXPECT_EQ(pedidos[0].path, c.path);
        EXPECT_EQ(pedidos[0].Header("Content-Type"), "application/json");
        EXPECT_NE(pedidos[0].body.find("\"original\":\"10.50\""), std::string::npos) << pedidos[0].body;
        EXPECT_EQ(pedidos[0].Header("Authorization"), "Bearer tok1");
        EXPECT_TRUE(psp.EndPointCob.CobSolicitada.IsEmpty());
        EXPECT_EQ(psp.EndPointCob.CobGerada.status, TDODaPIXChargeStatus::csATIVA);
        EXPECT_FALSE(psp.EndPointCob.CobGerada.pixCopiaECola.isEmpty());
    }
}

TEST_F(PixEndPoints, AnUnexpectedCodeFailsWithTheProblemFilled)
{
    struct Caso {
        int status;
        std::string corpo;
        int problemaStatus;
        QString titulo, detalhe;
    } casos[] = {
        // 200 where 201 is expected: a failure, the answer kept as the detail.
        {200, "{\"txid\":\"x\"}", 200, QStringLiteral("OK"), QStringLiteral("{\"txid\":\"x\"}")},
        // A problem document of the standard.
        {400, "{\"type\":\"https://pix.bcb.gov.br/api/v2/error/CobOperacaoInvalida\",\"title\":\"Cobrança inválida.\","
              "\"status\":400,\"detail\":\"A requisição que busca alterar ou criar uma cobrança não respeita o schema.\"}",
         400, QStringLiteral("Cobrança inválida."),
         QStringLiteral("A requisição que busca alterar ou criar uma cobrança não respeita o schema.")},
        // A member of the wrong type: no crash, the HTTP answer fills the problem.
        {422, "{\"status\":\"muito\",\"detail\":[1,2]}", 422, QStringLiteral("Unprocessable Entity"),
         QStringLiteral("{\"status\":\"muito\",\"detail\":[1,2]}")},
        // Not JSON at all.
        {500, "<html>erro</html>", 500, QStringLiteral("Internal Server Error"), QStringLiteral("<html>erro</html>")},
    };
    for (const Caso& c : casos) {
        api = [&](const httplib::Request&, httplib::Response& res) {
            res.status = c.status;
            res.set_content(c.corpo, "application/json");
        };
        PreencherCob();
        EXPECT_FALSE(psp.EndPointCob.CriarCobrancaImediata());
        const TDODaPIXProblema& p = psp.EndPointCob.Problema;
        EXPECT_EQ(p.status, c.problemaStatus) << c.corpo;
        EXPECT_EQ(p.title, c.titulo) << c.corpo;
        EXPECT_EQ(p.detail, c.detalhe) << c.corpo;
    }
}

TEST_F(PixEndPoints, QueryingARevisionAddsItsQueryParameter)
{
    api = [](const httplib::Request&, httplib::Response& res) { res.set_content(pixteste::CobGerada(TxId), "application/json"); };
    for (int revisao : {0, 2}) {
        amb.srv->Limpar();
        ASSERT_TRUE(psp.EndPointCob.ConsultarCobrancaImediata(TxId, revisao));
        const pixteste::Pedido p = amb.srv->Ultimo();
        EXPECT_EQ(p.method, "GET");
        EXPECT_EQ(p.path, "/pix/v2/cob/" + TxId.toStdString());
        EXPECT_EQ(p.target, revisao == 0 ? p.path : p.path + "?revisao=2");
        EXPECT_EQ(psp.EndPointCob.CobCompleta.txid(), TxId);
    }
}

TEST_F(PixEndPoints, ArgumentFaultsRaiseAndSendNothing)
{
    struct Caso {
        std::function<void()> chamar;
        QString mensagem;
    } casos[] = {
        {[&] { psp.EndPointCob.ConsultarCobrancaImediata(QStringLiteral("  ")); },
         QStringLiteral("Parâmetros txid inválido ou não informado")},
        {[&] { psp.EndPointCob.RevisarCobrancaImediata(QString()); }, QStringLiteral("Parâmetros txid inválido ou não informado")},
        {[&] { psp.EndPointCob.CriarCobrancaImediata(TxId); }, QStringLiteral("Objeto CobSolicitada não preenchido")},
        {[&] { psp.EndPointPix.ConsultarPix(QString()); }, QStringLiteral("Parâmetros e2eid inválido ou não informado")},
        {[&] { psp.EndPointPix.SolicitarDevolucaoPix(E2E, QString()); },
         QStringLiteral("Parâmetros idDevolucao inválido ou não informado")},
    };
    for (const Caso& c : casos) {
        try {
            c.chamar();
            ADD_FAILURE() << "no exception for " << c.mensagem.toStdString();
        } catch (const EDODaPixException& e) {
            EXPECT_EQ(e.message(), c.mensagem);
        }
    }
    EXPECT_TRUE(amb.srv->Pedidos().empty());
}

TEST_F(PixEndPoints, ARefundIsAPutExpecting201)
{
    int status = 201;
    api = [&](const httplib::Request&, httplib::Response& res) {
        res.status = status;
        res.set_content("{\"id\":\"D1\",\"rtrId\":\"D12345678202612171000abcdefghijk\",\"valor\":\"5.00\","
                        "\"status\":\"EM_PROCESSAMENTO\"}",
                        "application/json");
    };
    for (int s : {201, 200}) {
        status = s;
        psp.EndPointPix.DevolucaoSolicitada.valor = platform::Currency(5);
        EXPECT_EQ(psp.EndPointPix.SolicitarDevolucaoPix(E2E, QStringLiteral("D1")), s == 201);
        const pixteste::Pedido p = amb.srv->Ultimo();
        EXPECT_EQ(p.method, "PUT");
        EXPECT_EQ(p.path, "/pix/v2/pix/" + E2E.toStdString() + "/devolucao/D1");
        EXPECT_EQ(p.body, "{\"valor\":\"5.00\"}");
    }
}

TEST_F(PixEndPoints, WebhookAndRecurringEndpointsCarryTheirPathsOnly)
{
    EXPECT_EQ(psp.EndPointWebhook.EndPointPath(), QStringLiteral("/webhook"));
    EXPECT_EQ(psp.EndPointWebhookRec.EndPointPath(), QStringLiteral("/webhookrec"));
    EXPECT_EQ(psp.EndPointWebhookCobR.EndPointPath(), QStringLiteral("/webhookcobr"));
    EXPECT_EQ(psp.EndPointCobR.EndPointPath(), QStringLiteral("/cobr"));
    EXPECT_EQ(psp.EndPointRec.EndPointPath(), QStringLiteral("/rec"));
    EXPECT_EQ(psp.EndPointCobV.EndPointPath(), QStringLiteral("/cobv"));
}

TEST_F(PixEndPoints, A401MakesTheNextRequestAuthenticateAgain)
{
    int status = 401;
    api = [&](const httplib::Request&, httplib::Response& res) {
        res.status = status;
        res.set_content(status == 200 ? pixteste::CobGerada(TxId) : std::string("{\"title\":\"Não autorizado\"}"),
                        "application/json");
    };
    EXPECT_FALSE(psp.EndPointCob.ConsultarCobrancaImediata(TxId));
    EXPECT_FALSE(psp.Autenticado);
    status = 200;
    EXPECT_TRUE(psp.EndPointCob.ConsultarCobrancaImediata(TxId));
    EXPECT_EQ(tokens, 2);
    EXPECT_EQ(amb.srv->Ultimo().Header("Authorization"), "Bearer tok2");
    // With a valid token, no new token request.
    EXPECT_TRUE(psp.EndPointCob.ConsultarCobrancaImediata(TxId));
    EXPECT_EQ(tokens, 2);
}

TEST_F(PixEndPoints, AnExpiredTokenIsRenewed)
{
    api = [](const httplib::Request&, httplib::Response& res) { res.set_content(pixteste::CobGerada(TxId), "application/json"); };
    ASSERT_TRUE(psp.EndPointCob.ConsultarCobrancaImediata(TxId));
    psp.ValidadeToken = QDateTime::currentDateTime().addSecs(-1);
    ASSERT_TRUE(psp.EndPointCob.ConsultarCobrancaImediata(TxId));
    EXPECT_EQ(tokens, 2);
    EXPECT_GT(psp.ValidadeToken, QDateTime::currentDateTime().addSecs(3500));
}

TEST_F(PixEndPoints, GerarTokenHandsTheTokenOutAndEndsUnauthenticated)
{
    QString token;
    QDateTime validade;
    EXPECT_TRUE(psp.GerarToken(token, validade));
    EXPECT_EQ(token, QStringLiteral("tok1"));
    EXPECT_TRUE(validade.isValid());
    EXPECT_FALSE(psp.Autenticado);
    EXPECT_TRUE(psp.AccessToken.isEmpty());
    EXPECT_FALSE(psp.ValidadeToken.isValid());
}

TEST_F(PixEndPoints, AManualTokenReplacesTheTokenRequestOnlyWithAValidity)
{
    api = [](const httplib::Request&, httplib::Response& res) { res.set_content(pixteste::CobGerada(TxId), "application/json"); };
    QDateTime validade;
    psp.OnAntesAutenticar = [&](QString& t, QDateTime& v) {
        t = QStringLiteral("manual");
        v = validade;
    };
    ASSERT_TRUE(psp.EndPointCob.ConsultarCobrancaImediata(TxId));   // validity 0: ignored
    EXPECT_EQ(tokens, 1);
    psp.Autenticado = false;
    validade = QDateTime::currentDateTime().addSecs(600);
    ASSERT_TRUE(psp.EndPointCob.ConsultarCobrancaImediata(TxId));
    EXPECT_EQ(tokens, 1);
    EXPECT_EQ(amb.srv->Ultimo().Header("Authorization"), "Bearer manual");
}

TEST_F(PixEndPoints, WithoutAComponentNothingIsSent)
{
    amb.cd.SetPSP(nullptr);
    try {
        psp.EndPointCob.ConsultarCobrancaImediata(TxId);
        ADD_FAILURE();
    } catch (const EDODaPixException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Componente DODaPSP não atribuido"));
    }
    EXPECT_TRUE(amb.srv->Pedidos().empty());
}

TEST_F(PixEndPoints, ACreatedChargeWithoutLocationIsRefused)
{
    api = [](const httplib::Request&, httplib::Response& res) {
        res.status = 201;
        res.set_content("{\"txid\":\"abcdefghij0123456789ABCDEF\",\"status\":\"ATIVA\"}", "application/json");
    };
    PreencherCob();
    try {
        psp.EndPointCob.CriarCobrancaImediata(TxId);
        ADD_FAILURE();
    } catch (const EDODaPixException& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("Falha de seguranca: resposta sem \"location\". Verifique se a resposta foi adulterada"));
    }
    // Without the check, the charge stands.
    amb.cd.ValidarCopiaECola = false;
    PreencherCob();
    EXPECT_TRUE(psp.EndPointCob.CriarCobrancaImediata(TxId));
}

TEST_F(PixEndPoints, AChargeWithoutCopyAndPasteGetsTheDynamicCodeOfItsLocation)
{
    api = [](const httplib::Request&, httplib::Response& res) {
        res.status = 201;
        res.set_content("{\"txid\":\"abcdefghij0123456789ABCDEF\",\"status\":\"ATIVA\","
                        "\"location\":\"pix.exemplo.com.br/qr/v2/xyz\"}",
                        "application/json");
    };
    PreencherCob();
    ASSERT_TRUE(psp.EndPointCob.CriarCobrancaImediata(TxId));
    EXPECT_EQ(psp.EndPointCob.CobGerada.pixCopiaECola, pixteste::CopiaECola(QStringLiteral("pix.exemplo.com.br/qr/v2/xyz")));
}

} // namespace
