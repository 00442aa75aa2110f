// Postal-code look-up against local services: an answer read, and what is refused as a failure (a
// server the system does not trust, a redirection out of http and https, an answer too long).
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>

#include "doda/common/DODaCEP.h"
#include "platform/base/Exceptions.h"
#include "support/TestPki.h"
#include "support/local_server.h"
#include "support/message_of.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QUrl>

using doda::TDODaCEP;
using doda::TDODaCEPWebService;

namespace {

const char* const kViaCep = R"({"cep":"01001-000","logradouro":"Praça da Sé","bairro":"Sé","localidade":"São Paulo","uf":"SP"})";

TEST(DODaCEP, AnswerOfTheServiceIsRead)
{
    testsupport::LocalHttpServer http;
    http.server().Get("/ws/01001000/json/", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(kViaCep, "application/json");
    });
    TDODaCEP cep;
    cep.URL = http.Url(QStringLiteral("/"));
    ASSERT_EQ(cep.BuscarPorCEP(QStringLiteral("01001-000")), 1);
    EXPECT_EQ(cep.Enderecos[0].Municipio, QStringLiteral("São Paulo"));
}

TEST(DODaCEP, RefusalsAreFailures)
{
    QTemporaryDir dir;
    const testpki::Ca ca = testpki::MakeCa();
    const testpki::ServerCert srv = testpki::MakeServerCert(ca, QStringLiteral("127.0.0.1"));
    srv.WritePem(dir.path());
    // A service whose certificate the system's trusted authorities do not know.
    testsupport::LocalHttpsServer https(srv.CertPath(dir.path()), srv.KeyPath(dir.path()));
    https.server().Get("/ws/01001000/json/", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(kViaCep, "application/json");
    });

    testsupport::LocalHttpServer http;
    const QString local = dir.filePath(QStringLiteral("local.json"));
    testpki::WriteFile(local, kViaCep);
    http.server().Get("/arquivo/ws/01001000/json/", [&](const httplib::Request&, httplib::Response& res) {
        res.set_redirect(QUrl::fromLocalFile(local).toString().toStdString());
    });
    // Longer than any postal-code answer: refused instead of read into memory.
    const std::string longo = std::string(R"({"cep":"01001-000","logradouro":")") + std::string(2 * 1024 * 1024, 'x') + "\"}";
    http.server().Get("/longo/ws/01001000/json/", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(longo, "application/json");
    });

    const struct {
        QString url;
        const char* part;
    } cases[] = {
        {https.Url(QStringLiteral("/")), ""},
        {http.Url(QStringLiteral("/arquivo/")), ""},
        {http.Url(QStringLiteral("/longo/")), "maior que o limite"},
    };
    for (const auto& c : cases) {
        TDODaCEP cep;
        cep.URL = c.url;
        const QString erro = MessageOf<platform::Exception>([&] { cep.BuscarPorCEP(QStringLiteral("01001000")); });
        EXPECT_FALSE(erro.isEmpty()) << c.url.toStdString();
        EXPECT_TRUE(erro.contains(QLatin1String(c.part))) << erro.toStdString();
        EXPECT_TRUE(cep.Enderecos.isEmpty());
    }
    EXPECT_EQ(https.Hits("/"), 0);
}

TEST(DODaCEP, PostalServiceAnswerWithDocumentTypeIsRefused)
{
    // The same answer read plainly, then carrying a document type that declares an entity.
    const std::string corpo =
        "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
        "<ns2:consultaCEPResponse xmlns:ns2=\"http://cliente.bean.master.sigep.bsb.correios.com.br/\">"
        "<return><bairro>S&#233;</bairro><cep>01001000</cep><cidade>S&#227;o Paulo</cidade><end>Pra&#231;a da S&#233;</end>"
        "<uf>SP</uf></return></ns2:consultaCEPResponse></soap:Body></soap:Envelope>";
    const std::string hostil = "<?xml version=\"1.0\"?><!DOCTYPE soap:Envelope [<!ENTITY a \"aaaaaaaaaa\">]>" +
                               std::string(corpo).replace(corpo.find("S&#227;o"), 8, "&a;");
    testsupport::LocalHttpServer http;
    http.server().Post("/ok", [&](const httplib::Request&, httplib::Response& res) { res.set_content(corpo, "text/xml"); });
    http.server().Post("/dtd", [&](const httplib::Request&, httplib::Response& res) { res.set_content(hostil, "text/xml"); });

    TDODaCEP cep;
    cep.WebService = TDODaCEPWebService::wsCorreiosSIGEP;
    cep.URL = http.Url(QStringLiteral("/ok"));
    ASSERT_EQ(cep.BuscarPorCEP(QStringLiteral("01001000")), 1);
    EXPECT_EQ(cep.Enderecos[0].Municipio, QStringLiteral("São Paulo"));

    TDODaCEP outro;
    outro.WebService = TDODaCEPWebService::wsCorreiosSIGEP;
    outro.URL = http.Url(QStringLiteral("/dtd"));
    const QString erro = MessageOf<platform::Exception>([&] { outro.BuscarPorCEP(QStringLiteral("01001000")); });
    EXPECT_EQ(erro, QStringLiteral("Resposta inválida do serviço de CEP"));
    EXPECT_TRUE(outro.Enderecos.isEmpty());
}

} // namespace
