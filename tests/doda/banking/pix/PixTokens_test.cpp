// The token requests of the OAuth2 providers, one row per provider: path, client authentication,
// body and success code as each provider's server expects them, and the refusals.
#include "PixServidor.h"

#include "doda/banking/pix/DODaPIXPSPBancoDoBrasil.h"
#include "doda/banking/pix/DODaPIXPSPBanrisul.h"
#include "doda/banking/pix/DODaPIXPSPBradesco.h"
#include "doda/banking/pix/DODaPIXPSPCielo.h"
#include "doda/banking/pix/DODaPIXPSPGerenciaNet.h"
#include "doda/banking/pix/DODaPIXPSPInter.h"
#include "doda/banking/pix/DODaPIXPSPItau.h"
#include "doda/banking/pix/DODaPIXPSPPagSeguro.h"
#include "doda/banking/pix/DODaPIXPSPSantander.h"
#include "doda/banking/pix/DODaPIXPSPSicoob.h"
#include "doda/banking/pix/DODaPIXPSPSicredi.h"

#include <gtest/gtest.h>

using namespace doda;
using pixteste::Ambiente;
using pixteste::Pedido;

namespace {

const std::string Basic = "Basic Y2lkOmNzZWNyZXQ=";   // "cid:csecret"
const std::string Escopos = "cob.write cob.read pix.write pix.read";

struct Linha {
    const char* nome;
    std::function<std::unique_ptr<TDODaPSP>()> criar;
    TDODaPixCDAmbiente ambiente;
    std::string path;
    int sucesso;
    std::function<void(const Pedido&)> conferir;
};

template <class T>
std::function<std::unique_ptr<TDODaPSP>()> Criar()
{
    return [] { return std::make_unique<T>(); };
}

void Formulario(const Pedido& p)
{
    EXPECT_EQ(p.Header("Content-Type"), "application/x-www-form-urlencoded");
}

const Linha Linhas[] = {
    {"Itau producao", Criar<TDODaPSPItau>(), TDODaPixCDAmbiente::ambProducao, "/as/token.oauth2", 200,
     [](const Pedido& p) {
         Formulario(p);
         EXPECT_EQ(p.body, "grant_type=client_credentials&client_id=cid&client_secret=csecret");
         EXPECT_FALSE(p.TemHeader("Authorization"));
     }},
    {"Itau teste", Criar<TDODaPSPItau>(), TDODaPixCDAmbiente::ambTeste, "/api/jwt", 200,
     [](const Pedido& p) { EXPECT_EQ(p.Param("client_secret"), "csecret"); }},
    {"Banco do Brasil", Criar<TDODaPSPBancoDoBrasil>(), TDODaPixCDAmbiente::ambTeste, "/oauth/token", 200,
     [](const Pedido& p) {
         Formulario(p);
         EXPECT_EQ(p.Header("Authorization"), Basic);
         EXPECT_EQ(p.Param("grant_type"), "client_credentials");
         EXPECT_EQ(p.Param("scope"), Escopos);
         EXPECT_EQ(p.body.find("csecret"), std::string::npos);
     }},
    {"Santander", Criar<TDODaPSPSantander>(), TDODaPixCDAmbiente::ambTeste, "/sandbox/oauth/token", 200,
     [](const Pedido& p) {
         EXPECT_EQ(p.target, "/sandbox/oauth/token?grant_type=client_credentials");
         EXPECT_EQ(p.body, "client_id=cid&client_secret=csecret");
     }},
    {"Santander producao", Criar<TDODaPSPSantander>(), TDODaPixCDAmbiente::ambProducao, "/oauth/token", 200,
     [](const Pedido& p) { EXPECT_EQ(p.target, "/oauth/token?grant_type=client_credentials"); }},
    {"Sicredi", Criar<TDODaPSPSicredi>(), TDODaPixCDAmbiente::ambTeste, "/oauth/token", 200,
     [](const Pedido& p) {
         EXPECT_EQ(p.Header("Authorization"), Basic);
         EXPECT_EQ(p.Param("scope"), Escopos);
     }},
    {"Sicoob producao", Criar<TDODaPSPSicoob>(), TDODaPixCDAmbiente::ambProducao,
     "/auth/realms/cooperado/protocol/openid-connect/token", 200,
     [](const Pedido& p) {
         EXPECT_EQ(p.body, "grant_type=client_credentials&client_id=cid&scope=cob.write%20cob.read%20pix.write%20pix.read");
         EXPECT_FALSE(p.TemHeader("Authorization"));
     }},
    {"PagSeguro", Criar<TDODaPSPPagSeguro>(), TDODaPixCDAmbiente::ambTeste, "/pix/oauth2", 200,
     [](const Pedido& p) {
         EXPECT_EQ(p.Header("Authorization"), Basic);
         EXPECT_EQ(p.Header("Content-Type"), "application/json");
         EXPECT_EQ(p.body, "{\"grant_type\":\"client_credentials\",\"scope\":\"" + Escopos + "\"}");
     }},
    {"GerenciaNet", Criar<TDODaPSPGerenciaNet>(), TDODaPixCDAmbiente::ambTeste, "/oauth/token", 200,
     [](const Pedido& p) {
         EXPECT_EQ(p.Header("Authorization"), Basic);
         EXPECT_EQ(p.body, "{\"grant_type\":\"client_credentials\"}");
     }},
    {"Bradesco", Criar<TDODaPSPBradesco>(), TDODaPixCDAmbiente::ambTeste, "/oauth/token", 200,
     [](const Pedido& p) {
         EXPECT_EQ(p.Header("Authorization"), Basic);
         EXPECT_EQ(p.body, "grant_type=client_credentials");
     }},
    {"Inter", Criar<TDODaPSPInter>(), TDODaPixCDAmbiente::ambTeste, "/oauth/v2/token", 200,
     [](const Pedido& p) { EXPECT_EQ(p.Param("client_secret"), "csecret"); EXPECT_EQ(p.Param("scope"), Escopos); }},
    {"Cielo", Criar<TDODaPSPCielo>(), TDODaPixCDAmbiente::ambTeste, "/sandbox/v2/oauth/access-token", 201,
     [](const Pedido& p) { EXPECT_EQ(p.Header("Authorization"), Basic); }},
    {"Banrisul", Criar<TDODaPSPBanrisul>(), TDODaPixCDAmbiente::ambTeste, "/auth/oauth/v2/token", 200,
     [](const Pedido& p) { EXPECT_EQ(p.Param("client_id"), "cid"); }},
};

class PixTokens : public ::testing::Test {
protected:
    Ambiente amb;
    int status = 200;
    std::string corpo = pixteste::Token("tk-123", 3600, ",\"client_id\":\"cid\"");

    void SetUp() override
    {
        amb.srv->Responder([this](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(corpo, "application/json");
        });
    }
    std::unique_ptr<TDODaPSP> Preparar(const Linha& l)
    {
        auto psp = l.criar();
        amb.cd.Ambiente = l.ambiente;
        amb.cd.SetPSP(psp.get());
        psp->SetClientID(QStringLiteral("cid"));
        psp->SetClientSecret(QStringLiteral("csecret"));
        return psp;
    }
};

TEST_F(PixTokens, EachProviderAsksForItsTokenAsItsServerExpects)
{
    for (const Linha& l : Linhas) {
        amb.srv->Limpar();
        status = l.sucesso;
        auto psp = Preparar(l);
        const QDateTime antes = QDateTime::currentDateTime();
        psp->Autenticar();
        EXPECT_TRUE(psp->Autenticado) << l.nome;
        EXPECT_EQ(psp->AccessToken, QStringLiteral("tk-123")) << l.nome;
        EXPECT_GE(antes.secsTo(psp->ValidadeToken), 3599) << l.nome;
        EXPECT_LE(antes.secsTo(psp->ValidadeToken), 3601) << l.nome;
        const auto pedidos = amb.srv->Pedidos();
        ASSERT_EQ(pedidos.size(), 1u) << l.nome;
        EXPECT_EQ(pedidos[0].method, "POST") << l.nome;
        EXPECT_EQ(pedidos[0].path, l.path) << l.nome;
        l.conferir(pedidos[0]);
        amb.cd.SetPSP(nullptr);
    }
}

TEST_F(PixTokens, AnotherCodeThanTheProvidersSuccessIsRefused)
{
    for (const Linha& l : Linhas) {
        status = l.sucesso == 201 ? 200 : 401;
        auto psp = Preparar(l);
        try {
            psp->Autenticar();
            ADD_FAILURE() << l.nome;
        } catch (const EDODaPixHttpException& e) {
            const auto p = amb.srv->Ultimo();
            EXPECT_EQ(e.message(), QStringLiteral("Erro HTTP: %1, Metodo: POST, URL: ").arg(status) + amb.srv->Base() +
                                       QString::fromStdString(p.target))
                << l.nome;
        }
        EXPECT_FALSE(psp->Autenticado);
        amb.cd.SetPSP(nullptr);
    }
}

TEST_F(PixTokens, AnAnswerWithoutTokenIsRefused)
{
    corpo = "{\"token_type\":\"Bearer\",\"client_id\":\"cid\",\"expires_in\":3600}";
    for (const Linha& l : Linhas) {
        status = l.sucesso;
        auto psp = Preparar(l);
        try {
            psp->Autenticar();
            ADD_FAILURE() << l.nome;
        } catch (const EDODaPixHttpException& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Erro de Autenticação")) << l.nome;
        }
        amb.cd.SetPSP(nullptr);
    }
}

TEST_F(PixTokens, SantanderRefusesATokenOfAnotherClient)
{
    corpo = pixteste::Token("tk", 3600, ",\"client_id\":\"outro\"");
    TDODaPSPSantander psp;
    amb.cd.SetPSP(&psp);
    psp.SetConsumerKey(QStringLiteral("cid"));
    psp.SetConsumerSecret(QStringLiteral("csecret"));
    try {
        psp.Autenticar();
        ADD_FAILURE();
    } catch (const EDODaPixHttpException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Cliente_Id diferente do Informado"));
    }
    EXPECT_TRUE(psp.AccessToken.isEmpty());
}

TEST_F(PixTokens, SicoobOutsideProductionUsesTheSandboxTokenForADay)
{
    TDODaPSPSicoob psp;
    amb.cd.SetPSP(&psp);
    try {
        psp.Autenticar();
        ADD_FAILURE();
    } catch (const EDODaPixHttpException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Access Token para o ambiente Sandbox não foi informado!"));
    }
    psp.TokenSandbox = QStringLiteral("sandbox-token");
    const QDateTime antes = QDateTime::currentDateTime();
    psp.Autenticar();
    const QDateTime depois = QDateTime::currentDateTime();
    EXPECT_EQ(psp.AccessToken, QStringLiteral("sandbox-token"));
    EXPECT_GE(psp.ValidadeToken, antes.addSecs(86400));
    EXPECT_LE(psp.ValidadeToken, depois.addSecs(86400));
    EXPECT_TRUE(amb.srv->Pedidos().empty());
}

TEST_F(PixTokens, ScopesAreWrittenInTheirOrder)
{
    EXPECT_EQ(TDODaPSP::ScopesToString({TDODaPSPScope::scPixRead, TDODaPSPScope::scCobWrite, TDODaPSPScope::scBolePixWrite}),
              QStringLiteral("cob.write pix.read bolepix.write"));
    EXPECT_EQ(TDODaPSP::ScopesToString({}), QString());
    TDODaPSPInter psp;
    EXPECT_EQ(TDODaPSP::ScopesToString(psp.Scopes), QString::fromStdString(Escopos));
}

TEST_F(PixTokens, ChangingACredentialDropsTheToken)
{
    TDODaPSPInter psp;
    psp.SetClientID(QStringLiteral("cid"));
    psp.Autenticado = true;
    psp.SetClientID(QStringLiteral("cid"));
    EXPECT_TRUE(psp.Autenticado);
    psp.SetClientSecret(QStringLiteral("novo"));
    EXPECT_FALSE(psp.Autenticado);
    EXPECT_EQ(psp.ClientSecret(), QStringLiteral("novo"));
}

} // namespace
