// The quirks of the providers that do not speak the standard plainly: Banco do Brasil's first
// generation, Santander's own txids and sandbox lists, Itaú's headers and certificate request,
// Shipay's orders and PixPDV's signed bodies, each against a local server acting as that provider.
#include "PixServidor.h"

#include "doda/banking/pix/DODaPIXPSPBancoDoBrasil.h"
#include "doda/banking/pix/DODaPIXPSPItau.h"
#include "doda/banking/pix/DODaPIXPSPPixPDV.h"
#include "doda/banking/pix/DODaPIXPSPSantander.h"
#include "doda/banking/pix/DODaPIXPSPShipay.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <openssl/obj_mac.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <nlohmann/json.hpp>

using namespace doda;
using pixteste::Ambiente;
using pixteste::Pedido;

namespace {

const QString TxId = QStringLiteral("abcdefghij0123456789ABCDEF");

bool EhToken(const std::string& path)
{
    return path.find("token") != std::string::npos || path == "/api/jwt" || path == "/pdvauth";
}

std::vector<Pedido> Api(const Ambiente& amb)
{
    std::vector<Pedido> r;
    for (const auto& p : amb.srv->Pedidos())
        if (!EhToken(p.path)) r.push_back(p);
    return r;
}

void PreencherCob(TDODaPSP& psp)
{
    psp.EndPointCob.CobSolicitada.calendario.expiracao = 3600;
    psp.EndPointCob.CobSolicitada.valor.original = platform::Currency(10.5);
    psp.EndPointCob.CobSolicitada.Setchave(QStringLiteral("pix@exemplo.com.br"));
}

// ---- Banco do Brasil ----

class PixBancoDoBrasil : public ::testing::Test {
protected:
    Ambiente amb;
    TDODaPSPBancoDoBrasil psp;
    std::function<void(const httplib::Request&, httplib::Response&)> api;
    void SetUp() override
    {
        amb.cd.SetPSP(&psp);
        psp.SetClientID(QStringLiteral("cid"));
        psp.SetClientSecret(QStringLiteral("csecret"));
        amb.srv->Responder([this](const httplib::Request& req, httplib::Response& res) {
            if (EhToken(req.path))
                res.set_content(pixteste::Token("bb-token"), "application/json");
            else if (api)
                api(req, res);
        });
    }
};

TEST_F(PixBancoDoBrasil, FirstGenerationCreatesByPutOnItsOwnPathsAndReadsItsCopyAndPasteMember)
{
    psp.DeveloperApplicationKey = QStringLiteral("chave-app");
    api = [](const httplib::Request&, httplib::Response& res) {
        std::string corpo = pixteste::CobGerada(TxId);
        corpo.replace(corpo.find("pixCopiaECola"), 13, "textoImagemQRcode");
        res.status = 200;   // the first generation answers 200 to a creation
        res.set_content(corpo, "application/json");
    };
    struct Caso {
        TDODaPixCDAmbiente ambiente;
        QString txid;
        std::string path;
    } casos[] = {
        {TDODaPixCDAmbiente::ambTeste, QString(), "/pix/v1/cobqrcode/"},
        {TDODaPixCDAmbiente::ambTeste, TxId, "/pix/v1/cobqrcode/" + TxId.toStdString()},
        {TDODaPixCDAmbiente::ambProducao, QString(), "/pix/v1/cob/"},
    };
    for (const Caso& c : casos) {
        amb.cd.Ambiente = c.ambiente;
        psp.Autenticado = false;
        amb.srv->Limpar();
        PreencherCob(psp);
        ASSERT_TRUE(psp.EndPointCob.CriarCobrancaImediata(c.txid)) << psp.EndPointCob.Problema.detail.toStdString();
        const auto pedidos = Api(amb);
        ASSERT_EQ(pedidos.size(), 1u);
        EXPECT_EQ(pedidos[0].method, "PUT");
        EXPECT_EQ(pedidos[0].path, c.path);
        EXPECT_EQ(pedidos[0].Param("gw-dev-app-key"), "chave-app");
        EXPECT_EQ(psp.EndPointCob.CobGerada.pixCopiaECola, pixteste::CopiaECola(QStringLiteral("pix.exemplo.com.br/qr/v2/abc")));
    }
}

TEST_F(PixBancoDoBrasil, ItsOwnErrorFormatsFillTheProblemAndA401StillDropsTheToken)
{
    struct Caso {
        int status;
        std::string corpo;
        int problemaStatus;
        QString titulo, detalhe;
    } casos[] = {
        {401, "{\"erros\":[{\"codigo\":\"4010\",\"versao\":\"1\",\"mensagem\":\"Token inválido\",\"ocorrencia\":\"OC1\"}]}",
         4010, QStringLiteral("OC1"), QStringLiteral("Token inválido")},
        {400, "{\"erros\":[{\"codigo\":\"x\",\"mensagem\":\"m\",\"ocorrencia\":\"OC2\"}]}", -1, QStringLiteral("OC2"),
         QStringLiteral("m")},
        {401, "{\"statusCode\":401,\"error\":\"Unauthorized\",\"message\":\"expirado\"}", 401, QStringLiteral("error"),
         QStringLiteral("expirado")},
        {400, "{\"ocorrencia\":\"x\",\"erros\":[]}", 400, QStringLiteral("Bad Request"),
         QStringLiteral("{\"ocorrencia\":\"x\",\"erros\":[]}")},
    };
    for (const Caso& c : casos) {
        api = [&](const httplib::Request&, httplib::Response& res) {
            res.status = c.status;
            res.set_content(c.corpo, "application/json");
        };
        EXPECT_FALSE(psp.EndPointCob.ConsultarCobrancaImediata(TxId));
        const TDODaPIXProblema& p = psp.EndPointCob.Problema;
        EXPECT_EQ(p.status, c.problemaStatus) << c.corpo;
        EXPECT_EQ(p.title, c.titulo) << c.corpo;
        EXPECT_EQ(p.detail, c.detalhe) << c.corpo;
        EXPECT_EQ(psp.Autenticado, c.status != 401) << c.corpo;
    }
}

// ---- Santander ----

class PixSantander : public ::testing::Test {
protected:
    Ambiente amb;
    TDODaPSPSantander psp;
    std::function<void(const httplib::Request&, httplib::Response&)> api;
    void SetUp() override
    {
        amb.cd.SetPSP(&psp);
        psp.SetConsumerKey(QStringLiteral("cid"));
        psp.SetConsumerSecret(QStringLiteral("csecret"));
        amb.cd.ValidarCopiaECola = false;
        amb.srv->Responder([this](const httplib::Request& req, httplib::Response& res) {
            if (EhToken(req.path))
                res.set_content(pixteste::Token("st", 3600, ",\"client_id\":\"cid\",\"refresh_token\":\"r\""), "application/json");
            else if (api)
                api(req, res);
        });
    }
};

TEST_F(PixSantander, ChargesGoWithAGeneratedTxidAndTheSandboxListIsReducedToItsFirstCharge)
{
    api = [](const httplib::Request&, httplib::Response& res) {
        res.status = 200;
        res.set_content("{\"cobs\":[" + pixteste::CobGerada(QStringLiteral("primeiro0123456789ABCDEFGH")) + "," +
                            pixteste::CobGerada(QStringLiteral("segundo00123456789ABCDEFGH")) + "]}",
                        "application/json");
    };
    const QRegularExpression gerado(QStringLiteral("^/api/v1/sandbox/cob/[0-9A-F]{32}$"));
    PreencherCob(psp);
    ASSERT_TRUE(psp.EndPointCob.CriarCobrancaImediata());
    Pedido p = Api(amb).back();
    EXPECT_EQ(p.method, "POST");
    EXPECT_TRUE(gerado.match(QString::fromStdString(p.path)).hasMatch()) << p.path;
    EXPECT_EQ(psp.EndPointCob.CobGerada.txid(), QStringLiteral("primeiro0123456789ABCDEFGH"));

    amb.cd.Ambiente = TDODaPixCDAmbiente::ambProducao;
    psp.Autenticado = false;
    api = [](const httplib::Request&, httplib::Response& res) {
        res.status = 201;
        res.set_content(pixteste::CobGerada(TxId), "application/json");
    };
    for (const QString& txid : {QString(), TxId}) {
        PreencherCob(psp);
        ASSERT_TRUE(psp.EndPointCob.CriarCobrancaImediata(txid));
        p = Api(amb).back();
        EXPECT_EQ(p.method, "PUT");
        if (txid.isEmpty())
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^/api/v1/cob/[0-9A-F]{32}$")).match(QString::fromStdString(p.path)).hasMatch())
                << p.path;
        else
            EXPECT_EQ(p.path, "/api/v1/cob/" + TxId.toStdString());
    }
}

TEST_F(PixSantander, ARevisionGoesToTheNewerApi)
{
    api = [](const httplib::Request&, httplib::Response& res) { res.set_content(pixteste::CobGerada(TxId), "application/json"); };
    amb.cd.Ambiente = TDODaPixCDAmbiente::ambProducao;
    psp.EndPointCob.CobRevisada.valor.original = platform::Currency(12);
    ASSERT_TRUE(psp.EndPointCob.RevisarCobrancaImediata(TxId));
    EXPECT_EQ(Api(amb).back().method, "PATCH");
    EXPECT_EQ(Api(amb).back().path, "/api/v2/cob/" + TxId.toStdString());
    ASSERT_TRUE(psp.EndPointCob.ConsultarCobrancaImediata(TxId));
    EXPECT_EQ(Api(amb).back().path, "/api/v1/cob/" + TxId.toStdString());
}

// ---- Itaú ----

TEST(PixItau, EveryRequestCarriesACorrelationIdAndTheApiKey)
{
    Ambiente amb;
    TDODaPSPItau psp;
    amb.cd.SetPSP(&psp);
    psp.SetClientID(QStringLiteral("cid"));
    psp.SetClientSecret(QStringLiteral("csecret"));
    amb.srv->Responder([](const httplib::Request& req, httplib::Response& res) {
        if (EhToken(req.path))
            res.set_content(pixteste::Token("it-token"), "application/json");
        else
            res.set_content(pixteste::CobGerada(TxId), "application/json");
    });
    ASSERT_TRUE(psp.EndPointCob.ConsultarCobrancaImediata(TxId));
    ASSERT_TRUE(psp.EndPointCob.ConsultarCobrancaImediata(TxId));
    psp.xCorrelationID = QStringLiteral(" meu-id ");
    ASSERT_TRUE(psp.EndPointCob.ConsultarCobrancaImediata(TxId));
    const auto pedidos = amb.srv->Pedidos();
    ASSERT_EQ(pedidos.size(), 4u);
    const QRegularExpression guid(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    EXPECT_TRUE(guid.match(QString::fromStdString(pedidos[1].Header("x-itau-correlationID"))).hasMatch());
    EXPECT_NE(pedidos[1].Header("x-itau-correlationID"), pedidos[2].Header("x-itau-correlationID"));
    EXPECT_EQ(pedidos[3].Header("x-itau-correlationID"), "meu-id");
    EXPECT_EQ(pedidos[3].Header("x-itau-apikey"), "cid");
    EXPECT_EQ(pedidos[3].Header("x-sandbox-token"), "it-token");
    EXPECT_EQ(pedidos[3].path, "/sandboxapi/pix_recebimentos_ext_v2/v2/cob/" + TxId.toStdString());
}

TEST(PixItau, TheCertificateRequestNeedsTheReceiverAndIsSignedWithSha512)
{
    Ambiente amb;
    TDODaPSPItau psp;
    amb.cd.SetPSP(&psp);
    amb.cd.Ambiente = TDODaPixCDAmbiente::ambProducao;
    psp.SetClientID(QStringLiteral("cid"));
    psp.ChavePrivada = QString::fromLatin1(pixteste::pki().cliente.keyPem);
    amb.cd.Recebedor().SetNome(QStringLiteral("LOJA TESTE"));
    amb.cd.Recebedor().SetCidade(QStringLiteral("SAO PAULO"));
    amb.cd.DadosAutomacao.NomeAplicacao = QStringLiteral("Ordavo");
    try {
        psp.GerarCertificadoCSR();
        ADD_FAILURE();
    } catch (const EDODaPSPException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Propriedade DODaPixCD.Recebedor.UF não atribuida"));
    }
    amb.cd.Recebedor().SetUF(QStringLiteral("SP"));
    amb.srv->Responder([](const httplib::Request&, httplib::Response& res) {
        res.set_content("-----BEGIN CERTIFICATE-----\nX\n-----END CERTIFICATE-----\nSecret: s3", "text/plain");
    });
    const QString resposta = psp.SolicitarCertificado(QStringLiteral("temporario"));
    EXPECT_TRUE(resposta.endsWith(QStringLiteral("Secret: s3")));
    const Pedido p = amb.srv->Ultimo();
    EXPECT_EQ(p.path, "/seguranca/v1/certificado/solicitacao");
    EXPECT_EQ(p.Header("Authorization"), "Bearer temporario");
    EXPECT_EQ(p.Header("Content-Type"), "text/plain");
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(p.body.data(), int(p.body.size())), &BIO_free);
    std::unique_ptr<X509_REQ, decltype(&X509_REQ_free)> req(PEM_read_bio_X509_REQ(bio.get(), nullptr, nullptr, nullptr),
                                                           &X509_REQ_free);
    ASSERT_TRUE(req);
    EXPECT_EQ(X509_REQ_get_signature_nid(req.get()), NID_sha512WithRSAEncryption);
    char cn[64] = {0}, st[64] = {0};
    X509_NAME_get_text_by_NID(X509_REQ_get_subject_name(req.get()), NID_commonName, cn, sizeof cn);
    X509_NAME_get_text_by_NID(X509_REQ_get_subject_name(req.get()), NID_stateOrProvinceName, st, sizeof st);
    EXPECT_STREQ(cn, "cid");
    EXPECT_STREQ(st, "SP");
}

// ---- Shipay ----

class PixShipay : public ::testing::Test {
protected:
    Ambiente amb;
    TDODaPSPShipay psp;
    std::function<void(const httplib::Request&, httplib::Response&)> api;
    void SetUp() override
    {
        amb.cd.SetPSP(&psp);
        psp.SetClientID(QStringLiteral("cid"));
        psp.SetSecretKey(QStringLiteral("segredo"));
        psp.AccessKey = QStringLiteral("acesso");
        amb.srv->Responder([this](const httplib::Request& req, httplib::Response& res) {
            if (EhToken(req.path))
                res.set_content(pixteste::Token("sh-token", 3600, ",\"refresh_token\":\"sh-refresh\""), "application/json");
            else if (api)
                api(req, res);
        });
    }
};

TEST_F(PixShipay, AChargeBecomesAnOrderWithItsReferenceAndAGenericItem)
{
    const std::string criada = "{\"order_id\":\"0a1b2c3d-0000-4000-8000-00000000abcd\",\"status\":\"pending\","
                               "\"wallet\":\"pix\",\"pix_psp\":\"Banco\",\"qr_code_text\":\"" +
                               pixteste::CopiaECola(QStringLiteral("pix.exemplo.com.br/qr/v2/sh")).toStdString() + "\"}";
    api = [&](const httplib::Request&, httplib::Response& res) {
        res.status = 201;
        res.set_content(criada, "application/json");
    };
    for (auto [ref, enviada] : {std::pair{QStringLiteral("venda1"), std::string("venda1-doda")},
                                std::pair{QStringLiteral("venda2-DODA"), std::string("venda2-DODA")}}) {
        PreencherCob(psp);
        auto& info = psp.EndPointCob.CobSolicitada.infoAdicionais;
        info.New().Setnome(QStringLiteral("order_ref"));
        info.Items(0).Setvalor(ref);
        info.New().Setnome(QStringLiteral("wallet"));
        info.Items(1).Setvalor(QStringLiteral("pix"));
        ASSERT_TRUE(psp.EndPointCob.CriarCobrancaImediata()) << psp.EndPointCob.Problema.detail.toStdString();
        const Pedido p = Api(amb).back();
        EXPECT_EQ(p.method, "POST");
        EXPECT_EQ(p.path, "/order");
        const nlohmann::json j = nlohmann::json::parse(p.body);
        EXPECT_EQ(j["order_ref"], enviada);
        EXPECT_EQ(j["wallet"], "pix");
        ASSERT_EQ(j["items"].size(), 1u);
        EXPECT_EQ(j["items"][0]["sku"], "00001");
        EXPECT_EQ(j["items"][0]["ean"], "2000010000005");
        EXPECT_EQ(j["items"][0]["item_title"], "Item Vendido");
        EXPECT_EQ(j["items"][0]["quantity"], 1);
        EXPECT_EQ(j["items"][0]["unit_price"], 10.5);
        EXPECT_EQ(j["total"], 10.5);
        EXPECT_EQ(psp.EndPointCob.CobGerada.txid(), QStringLiteral("0a1b2c3d000040008000" "00000000abcd"));
        EXPECT_EQ(psp.EndPointCob.CobGerada.status, TDODaPIXChargeStatus::csATIVA);
        EXPECT_EQ(psp.EndPointCob.CobGerada.location, QStringLiteral("pix.exemplo.com.br/qr/v2/sh"));
    }
}

TEST_F(PixShipay, ADueDateOrderIsQueriedAgainUnderItsOwnPath)
{
    api = [](const httplib::Request& req, httplib::Response& res) {
        if (req.path.rfind("/orderv/", 0) == 0) {
            res.set_content("{\"order_id\":\"0a1b2c3d-0000-4000-8000-00000000abcd\",\"status\":\"approved\","
                            "\"total_order\":10.5,\"paid_amount\":10.5,\"wallet\":\"pix\","
                            "\"created_at\":\"2026-12-17T10:00:00\",\"wallet_payment_id\":\"E12345678202612171000abcdefghijk\"}",
                            "application/json");
        } else {
            res.status = 400;
            res.set_content("{\"code\":400,\"message\":\"not found\"}", "application/json");
        }
    };
    ASSERT_TRUE(psp.EndPointCob.ConsultarCobrancaImediata(QStringLiteral("0a1b2c3d00004000800000000000abcd")));
    const auto pedidos = Api(amb);
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(pedidos[0].path, "/order/0a1b2c3d-0000-4000-8000-00000000abcd");
    EXPECT_EQ(pedidos[1].path, "/orderv/0a1b2c3d-0000-4000-8000-00000000abcd");
    EXPECT_EQ(pedidos[1].Header("Authorization"), "Bearer sh-token");
    EXPECT_EQ(psp.EndPointCob.CobCompleta.status, TDODaPIXChargeStatus::csCONCLUIDA);
    ASSERT_EQ(psp.EndPointCob.CobCompleta.pix.Count(), 1);
    EXPECT_EQ(psp.EndPointCob.CobCompleta.pix.Items(0).valor, platform::Currency(10.5));
}

TEST_F(PixShipay, AnOrderWithoutReferenceIsRefusedBeforeSending)
{
    PreencherCob(psp);
    try {
        psp.EndPointCob.CriarCobrancaImediata();
        ADD_FAILURE();
    } catch (const EDODaPixException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("\"order_ref\" ou \"txid\" não informado"));
    }
    EXPECT_TRUE(Api(amb).empty());
}

// ---- PixPDV ----

TEST(PixPDV, BodiesAreSignedAndTheAccountTokenIsTheBasicPassword)
{
    EXPECT_EQ(PixHmacSha256Hex("segredo", "{\"valor\":10.5}"),
              QStringLiteral("ce0af9ff46eadd4d20ca7ce3a453a33bfb6db125e3a82adf374b62a616cc61f7"));
    Ambiente amb;
    TDODaPSPPixPDV psp;
    amb.cd.SetPSP(&psp);
    amb.cd.ValidarCopiaECola = false;
    psp.SetClientSecret(QStringLiteral("segredo"));
    psp.CNPJ = QStringLiteral("11222333000181");
    amb.srv->Responder([](const httplib::Request& req, httplib::Response& res) {
        res.status = req.method == "GET" ? 200 : 201;
        res.set_content(pixteste::CobGerada(TxId), "application/json");
    });
    ASSERT_TRUE(psp.EndPointCob.ConsultarCobrancaImediata(TxId));
    Pedido p = amb.srv->Ultimo();
    EXPECT_EQ(p.path, "/api-h/v1/cob/" + TxId.toStdString());
    EXPECT_EQ(p.Header("X-PoweredBy"), "DODa");
    EXPECT_FALSE(p.TemHeader("Json-Hash"));
    EXPECT_FALSE(p.TemHeader("Authorization"));   // no account token: no basic authentication

    psp.Token = QStringLiteral("conta-token");
    PreencherCob(psp);
    ASSERT_TRUE(psp.EndPointCob.CriarCobrancaImediata(TxId));
    p = amb.srv->Ultimo();
    EXPECT_EQ(p.Header("Json-Hash"), PixHmacSha256Hex("segredo", QByteArray::fromStdString(p.body)).toStdString());
    EXPECT_EQ(p.Header("Authorization"),
              "Basic " + QByteArray("11222333000181:conta-token").toBase64().toStdString());
}

} // namespace
