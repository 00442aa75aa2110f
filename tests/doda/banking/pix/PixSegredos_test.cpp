// No secret reaches the Pix log: a whole charge cycle at the most detailed level, for every
// provider, leaves a log file (readable by its owner only) that holds none of the credentials,
// tokens, certificate password or content, private key or authentication values it used.
#include "PixServidor.h"

#include "doda/banking/pix/DODaPIXPSPBancoDoBrasil.h"
#include "doda/banking/pix/DODaPIXPSPBanrisul.h"
#include "doda/banking/pix/DODaPIXPSPBradesco.h"
#include "doda/banking/pix/DODaPIXPSPCielo.h"
#include "doda/banking/pix/DODaPIXPSPGerenciaNet.h"
#include "doda/banking/pix/DODaPIXPSPInter.h"
#include "doda/banking/pix/DODaPIXPSPItau.h"
#include "doda/banking/pix/DODaPIXPSPPagSeguro.h"
#include "doda/banking/pix/DODaPIXPSPPixPDV.h"
#include "doda/banking/pix/DODaPIXPSPSantander.h"
#include "doda/banking/pix/DODaPIXPSPShipay.h"
#include "doda/banking/pix/DODaPIXPSPSicoob.h"
#include "doda/banking/pix/DODaPIXPSPSicredi.h"

#include <gtest/gtest.h>

#include <QFileInfo>

using namespace doda;
using pixteste::Ambiente;

namespace {

const QString TxId = QStringLiteral("abcdefghij0123456789ABCDEF");
const QString Segredo = QStringLiteral("SEGREDO-CLIENTE-123");
const std::string Token = "TOKEN-ACESSO-456";
const std::string Refresh = "REFRESH-TOKEN-789";
const QString SenhaPfx = QStringLiteral("senhapfx");
const QString Parceiro = QStringLiteral("PARCEIRO-TOKEN-1");
const QString TokenPay = QStringLiteral("TOKEN-PAY-2");
const QString Sandbox = QStringLiteral("TOKEN-SANDBOX-3");
const QString AccessKey = QStringLiteral("ACCESS-KEY-4");
const QString AppKey = QStringLiteral("APP-KEY-5");
const QString ContaPDV = QStringLiteral("CONTA-PDV-6");

struct Provedor {
    const char* nome;
    std::function<std::unique_ptr<TDODaPSP>()> criar;
    TDODaPixCDAmbiente ambiente = TDODaPixCDAmbiente::ambTeste;
};

template <class T>
std::function<std::unique_ptr<TDODaPSP>()> Criar(std::function<void(T&)> extra = {})
{
    return [extra] {
        auto p = std::make_unique<T>();
        if (extra) extra(*p);
        return std::unique_ptr<TDODaPSP>(std::move(p));
    };
}

const std::vector<Provedor>& Provedores()
{
    static const std::vector<Provedor> provedores = {
        {"Itau", Criar<TDODaPSPItau>()},
        {"BancoDoBrasil", Criar<TDODaPSPBancoDoBrasil>([](auto& p) {
             p.DeveloperApplicationKey = AppKey;
             p.BBAPIVersao = TDODaBBAPIVersao::apiVersao2;
         })},
        {"Santander", Criar<TDODaPSPSantander>(), TDODaPixCDAmbiente::ambProducao},
        {"Sicredi", Criar<TDODaPSPSicredi>()},
        {"Sicoob", Criar<TDODaPSPSicoob>([](auto& p) { p.TokenSandbox = Sandbox; })},
        {"SicoobProducao", Criar<TDODaPSPSicoob>(), TDODaPixCDAmbiente::ambProducao},
        {"PagSeguro", Criar<TDODaPSPPagSeguro>([](auto& p) { p.TokenPay = TokenPay; })},
        {"GerenciaNet", Criar<TDODaPSPGerenciaNet>([](auto& p) { p.PartinerToken = Parceiro; })},
        {"Bradesco", Criar<TDODaPSPBradesco>()},
        {"Inter", Criar<TDODaPSPInter>()},
        {"Cielo", Criar<TDODaPSPCielo>()},
        {"Banrisul", Criar<TDODaPSPBanrisul>()},
        {"Shipay", Criar<TDODaPSPShipay>([](auto& p) { p.AccessKey = AccessKey; })},
        {"PixPDV", Criar<TDODaPSPPixPDV>([](auto& p) {
             p.Token = ContaPDV;
             p.CNPJ = QStringLiteral("11222333000181");
         })},
    };
    return provedores;
}

class PixSegredos : public ::testing::TestWithParam<size_t> {};

TEST_P(PixSegredos, AWholeCycleAtTheMostDetailedLevelLogsNoSecret)
{
    const Provedor& pr = Provedores()[GetParam()];
    Ambiente amb;
    const std::string criada = "{\"order_id\":\"0a1b2c3d-0000-4000-8000-00000000abcd\",\"status\":\"pending\","
                               "\"wallet\":\"pix\",\"qr_code_text\":\"" +
                               pixteste::CopiaECola(QStringLiteral("pix.exemplo.com.br/qr/v2/abc")).toStdString() + "\"}";
    amb.srv->Responder([&](const httplib::Request& req, httplib::Response& res) {
        const std::string& p = req.path;
        if (p.find("token") != std::string::npos || p == "/api/jwt" || p == "/pdvauth" || p == "/pix/oauth2") {
            res.status = p.find("access-token") != std::string::npos ? 201 : 200;
            res.set_content(pixteste::Token(Token, 3600, ",\"refresh_token\":\"" + Refresh + "\",\"client_id\":\"cid\""),
                            "application/json");
        } else if (p == "/order" && req.method == "POST") {
            res.status = 201;
            res.set_content(criada, "application/json");
        } else {
            res.status = req.method == "GET" ? 200 : 201;
            res.set_content(pixteste::CobGerada(TxId), "application/json");
        }
    });
    {
        const QString arquivo = amb.dir.filePath(QStringLiteral("pix-%1.log").arg(QString::fromLatin1(pr.nome)));
        amb.cd.ArqLOG = arquivo;
        amb.cd.NivelLog = 4;
        amb.cd.Ambiente = pr.ambiente;
        auto psp = pr.criar();
        amb.cd.SetPSP(psp.get());
        psp->SetClientID(QStringLiteral("cid"));
        psp->SetClientSecret(Segredo);
        if (auto* c = dynamic_cast<TDODaPSPCertificate*>(psp.get())) {
            c->PFX = pixteste::pki().cliente.pfx;
            c->SetSenhaPFX(SenhaPfx);
            c->ChavePrivada = QString::fromLatin1(pixteste::pki().cliente.keyPem);
        }
        auto& cob = psp->EndPointCob.CobSolicitada;
        cob.calendario.expiracao = 3600;
        cob.valor.original = platform::Currency(10.5);
        cob.Setchave(QStringLiteral("pix@exemplo.com.br"));
        cob.infoAdicionais.New().Setnome(QStringLiteral("order_ref"));
        cob.infoAdicionais.Items(0).Setvalor(QStringLiteral("venda1"));
        cob.infoAdicionais.New().Setnome(QStringLiteral("wallet"));
        cob.infoAdicionais.Items(1).Setvalor(QStringLiteral("pix"));
        EXPECT_TRUE(psp->EndPointCob.CriarCobrancaImediata(TxId)) << pr.nome << " "
                                                                  << psp->EndPointCob.Problema.detail.toStdString();
        EXPECT_TRUE(psp->EndPointCob.ConsultarCobrancaImediata(TxId)) << pr.nome;
        psp->ValidadeToken = QDateTime::currentDateTime().addSecs(-1);   // the renewal is logged too
        psp->EndPointCob.ConsultarCobrancaImediata(TxId);
        amb.cd.SetPSP(nullptr);

        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << pr.nome;
        const QByteArray log = f.readAll();
        EXPECT_TRUE(log.contains("Req.Headers:")) << pr.nome;
        if (std::string(pr.nome) != "PixPDV") {   // PixPDV logs no credential at all
            EXPECT_TRUE(log.contains("****")) << pr.nome;
        }
        const QByteArray segredos[] = {
            Segredo.toUtf8(), QByteArray::fromStdString(Token), QByteArray::fromStdString(Refresh), SenhaPfx.toUtf8(),
            Parceiro.toUtf8(), TokenPay.toUtf8(), Sandbox.toUtf8(), AccessKey.toUtf8(), AppKey.toUtf8(), ContaPDV.toUtf8(),
            pixteste::pki().cliente.pfx.toBase64().left(40),
            TDODaPSPCertificate::ReduzirPEM(QString::fromLatin1(pixteste::pki().cliente.keyPem)).toLatin1().mid(64, 40),
            QByteArray("cid:" + Segredo.toUtf8()).toBase64(),
            QByteArray("11222333000181:" + ContaPDV.toUtf8()).toBase64(),
        };
        for (const QByteArray& s : segredos) EXPECT_FALSE(log.contains(s)) << pr.nome << ": " << s.toStdString();
        const QFileDevice::Permissions perm = QFileInfo(arquivo).permissions();
        EXPECT_FALSE(perm & (QFileDevice::ReadGroup | QFileDevice::ReadOther)) << pr.nome;
    }
}

INSTANTIATE_TEST_SUITE_P(Provedores, PixSegredos, ::testing::Range(size_t(0), Provedores().size()),
                         [](const ::testing::TestParamInfo<size_t>& i) { return std::string(Provedores()[i.param].nome); });

} // namespace
