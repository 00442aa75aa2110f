// Client certificates of the providers that demand mutual TLS: each way of giving the certificate
// completes the handshake with a server that demands one, and the providers' rules decide when
// none is presented.
#include "PixServidor.h"

#include "doda/banking/pix/DODaPIXPSPInter.h"
#include "doda/banking/pix/DODaPIXPSPItau.h"
#include "doda/banking/pix/DODaPIXPSPSantander.h"

#include <gtest/gtest.h>

using namespace doda;
using pixteste::Ambiente;
using pixteste::pki;

namespace {

int Enviar(TDODaPSPCertificate& psp, Ambiente& amb, bool* ok = nullptr)
{
    int code = -1;
    QString answer;
    psp.LimparHTTP();
    const bool r = psp.TransmitirHttp(QStringLiteral("GET"), amb.srv->Base() + QStringLiteral("/eco"), code, answer);
    if (ok != nullptr) *ok = r;
    return code;
}

TEST(PixCertificado, EachFormOfTheCertificateCompletesTheHandshake)
{
    Ambiente amb(true);
    amb.srv->Responder([](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    const QString pem = QString::fromLatin1(pki().cliente.certPem);
    const QString key = QString::fromLatin1(pki().cliente.keyPem);
    struct Caso {
        const char* nome;
        std::function<void(TDODaPSPCertificate&)> configurar;
    } casos[] = {
        {"arquivos PEM", [&](TDODaPSPCertificate& p) {
             p.SetArquivoCertificado(amb.CertFile());
             p.SetArquivoChavePrivada(amb.KeyFile());
         }},
        {"texto PEM", [&](TDODaPSPCertificate& p) {
             p.Certificado = pem;
             p.ChavePrivada = key;
         }},
        {"conteúdo PFX", [&](TDODaPSPCertificate& p) {
             p.PFX = pki().cliente.pfx;
             p.SetSenhaPFX(QStringLiteral("senhapfx"));
         }},
        {"arquivo PFX", [&](TDODaPSPCertificate& p) {
             p.SetArquivoPFX(amb.PfxFile());
             p.SetSenhaPFX(QStringLiteral("senhapfx"));
         }},
        {"conteúdo e arquivo PFX: o conteúdo vale", [&](TDODaPSPCertificate& p) {
             p.SetArquivoPFX(amb.dir.filePath(QStringLiteral("nao-existe.pfx")));
             p.PFX = pki().cliente.pfx;
             p.SetSenhaPFX(QStringLiteral("senhapfx"));
         }},
    };
    for (const Caso& c : casos) {
        TDODaPSPInter psp;
        amb.cd.SetPSP(&psp);
        c.configurar(psp);
        amb.srv->Limpar();
        bool ok = false;
        EXPECT_EQ(Enviar(psp, amb, &ok), 200) << c.nome;
        EXPECT_TRUE(ok) << c.nome;
        EXPECT_EQ(amb.srv->Ultimo().clientCN, "CLIENTE PIX") << c.nome;
        amb.cd.SetPSP(nullptr);
    }
}

TEST(PixCertificado, WithoutOrWithAWrongCertificateTheRequestFailsWithCodeZero)
{
    Ambiente amb(true);
    amb.srv->Responder([](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    struct Caso {
        const char* nome;
        std::function<void(TDODaPSPCertificate&)> configurar;
    } casos[] = {
        {"nenhum", [](TDODaPSPCertificate&) {}},
        {"senha errada", [](TDODaPSPCertificate& p) {
             p.PFX = pki().cliente.pfx;
             p.SetSenhaPFX(QStringLiteral("outra"));
         }},
        {"arquivo ausente", [&](TDODaPSPCertificate& p) { p.SetArquivoPFX(amb.dir.filePath(QStringLiteral("x.pfx"))); }},
    };
    for (const Caso& c : casos) {
        TDODaPSPInter psp;
        amb.cd.SetPSP(&psp);
        c.configurar(psp);
        bool ok = true;
        EXPECT_EQ(Enviar(psp, amb, &ok), 0) << c.nome;
        EXPECT_FALSE(ok) << c.nome;
        amb.cd.SetPSP(nullptr);
    }
    EXPECT_TRUE(amb.srv->Pedidos().empty());
}

TEST(PixCertificado, ItauAndSantanderPresentNoCertificateInTheTestEnvironment)
{
    // The server demands a certificate: without one the handshake fails and nothing arrives.
    Ambiente amb(true);
    amb.srv->Responder([](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    TDODaPSPItau itau;
    itau.SetArquivoCertificado(amb.CertFile());
    itau.SetArquivoChavePrivada(amb.KeyFile());
    TDODaPSPSantander santander;
    santander.PFX = pki().cliente.pfx;
    santander.SetSenhaPFX(QStringLiteral("senhapfx"));
    for (TDODaPSPCertificate* psp : {static_cast<TDODaPSPCertificate*>(&itau), static_cast<TDODaPSPCertificate*>(&santander)}) {
        amb.cd.SetPSP(psp);
        amb.srv->Limpar();
        amb.cd.Ambiente = TDODaPixCDAmbiente::ambTeste;
        EXPECT_EQ(Enviar(*psp, amb), 0) << psp->ClassName().toStdString();
        EXPECT_TRUE(amb.srv->Pedidos().empty());
        amb.cd.Ambiente = TDODaPixCDAmbiente::ambProducao;
        EXPECT_EQ(Enviar(*psp, amb), 200) << psp->ClassName().toStdString();
        EXPECT_EQ(amb.srv->Ultimo().clientCN, "CLIENTE PIX") << psp->ClassName().toStdString();
    }
    // Itaú's certificate request never presents one, even in production (after a request that did).
    amb.cd.SetPSP(&itau);
    amb.srv->Limpar();
    int code = -1;
    QString answer;
    itau.LimparHTTP();
    itau.TransmitirHttp(QStringLiteral("POST"), amb.srv->Base() + QStringLiteral("/seguranca/v1/certificado/solicitacao"), code,
                        answer);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(amb.srv->Pedidos().empty());
}

TEST(PixCertificado, ThePemTextIsReducedToItsBody)
{
    const QString pem = QStringLiteral("-----BEGIN CERTIFICATE-----\r\nQUJD\r\n  REVG \n-----END CERTIFICATE-----\n");
    EXPECT_EQ(TDODaPSPCertificate::ReduzirPEM(pem), QStringLiteral("QUJDREVG"));
    EXPECT_EQ(TDODaPSPCertificate::ReduzirPEM(QStringLiteral("MIIBder")), QStringLiteral("MIIBder"));
    TDODaPSPInter psp;
    psp.Certificado = QStringLiteral("texto");
    psp.SetArquivoCertificado(QStringLiteral(" a.crt "));
    EXPECT_TRUE(psp.Certificado.isEmpty());
    EXPECT_EQ(psp.ArquivoCertificado(), QStringLiteral("a.crt"));
}

} // namespace
