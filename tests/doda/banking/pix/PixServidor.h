#pragma once
// A local HTTPS server that acts as a Pix provider for the provider-client tests: 127.0.0.1 with a
// certificate of a throw-away CA, optionally demanding a client certificate of that CA, answering
// every method and path through one responder the test gives, and recording each request with its
// query, headers, body and client certificate. PixAmbiente binds a component to it through the
// hosts file the program ships (install/Bin/DODaPIXServicos.ini), every host pointed at the server.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>

#include "doda/banking/pix/DODaPIXBRCode.h"
#include "doda/banking/pix/DODaPIXCD.h"
#include "platform/base/IniFile.h"
#include "support/TestPki.h"
#include "support/local_server.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <mutex>
#include <string>
#include <vector>
#include "support/test_paths.h"

namespace pixteste {

struct Pki {
    testpki::Ca ca = testpki::MakeCa();
    testpki::ServerCert server = testpki::MakeServerCert(ca, QStringLiteral("127.0.0.1"));
    testpki::A1 cliente = testpki::MakeA1(ca, QString(), QStringLiteral("CLIENTE PIX"), QStringLiteral("senhapfx"));
};

inline const Pki& pki()
{
    static const Pki p;
    return p;
}

struct Pedido {
    std::string method, path, target, body, clientCN;
    httplib::Params params;
    httplib::Headers headers;
    std::string Header(const std::string& name) const
    {
        const auto it = headers.find(name);
        return it == headers.end() ? std::string() : it->second;
    }
    bool TemHeader(const std::string& name) const { return headers.find(name) != headers.end(); }
    std::string Param(const std::string& name) const
    {
        const auto it = params.find(name);
        return it == params.end() ? std::string() : it->second;
    }
};

using Responder = std::function<void(const httplib::Request&, httplib::Response&)>;

class Servidor : public testsupport::LocalHttpsServer {
public:
    Servidor(const QString& folder, bool exigirCertificado)
        : LocalHttpsServer(Escrito(folder), pki().server.KeyPath(folder),
                           exigirCertificado ? pki().ca.WritePem(folder, QStringLiteral("clientca.pem")) : QString())
    {
        auto h = [this](const httplib::Request& req, httplib::Response& res) { Atender(req, res); };
        server().Get(".*", h);
        server().Post(".*", h);
        server().Put(".*", h);
        server().Patch(".*", h);
        server().Delete(".*", h);
    }
    ~Servidor() { Stop(); }

    void Responder(pixteste::Responder r)
    {
        std::lock_guard<std::mutex> g(FLock);
        FResponder = std::move(r);
    }
    std::vector<Pedido> Pedidos() const
    {
        std::lock_guard<std::mutex> g(FLock);
        return FPedidos;
    }
    Pedido Ultimo() const
    {
        std::lock_guard<std::mutex> g(FLock);
        return FPedidos.empty() ? Pedido() : FPedidos.back();
    }
    int Contar(const std::string& pathPrefix) const
    {
        std::lock_guard<std::mutex> g(FLock);
        int n = 0;
        for (const Pedido& p : FPedidos) n += p.path.rfind(pathPrefix, 0) == 0;
        return n;
    }
    void Limpar()
    {
        std::lock_guard<std::mutex> g(FLock);
        FPedidos.clear();
    }
    QString Base() const { return Url(QString()); }

private:
    static QString Escrito(const QString& folder)
    {
        pki().server.WritePem(folder);
        return pki().server.CertPath(folder);
    }
    void Atender(const httplib::Request& req, httplib::Response& res)
    {
        Pedido p{req.method, req.path, req.target, req.body, {}, req.params, req.headers};
        if (req.ssl) {
            if (X509* peer = SSL_get1_peer_certificate(req.ssl)) {
                char cn[256] = {0};
                X509_NAME_get_text_by_NID(X509_get_subject_name(peer), NID_commonName, cn, sizeof cn);
                p.clientCN = cn;
                X509_free(peer);
            }
        }
        pixteste::Responder r;
        {
            std::lock_guard<std::mutex> g(FLock);
            FPedidos.push_back(p);
            r = FResponder;
        }
        if (r)
            r(req, res);
        else
            res.status = 404;
    }
    mutable std::mutex FLock;
    std::vector<Pedido> FPedidos;
    pixteste::Responder FResponder;
};

// A component bound to a server: the shipped hosts file with every host pointed at the server and
// the test CA as the trusted authority.
class Ambiente {
public:
    explicit Ambiente(bool exigirCertificado = false)
    {
        srv = std::make_unique<Servidor>(dir.path(), exigirCertificado);
        caFile = pki().ca.WritePem(dir.path());
        const QString origem = testsupport::SourceDir() + QStringLiteral("/install/Bin/DODaPIXServicos.ini");
        hostsFile = dir.filePath(QStringLiteral("DODaPIXServicos.ini"));
        platform::TIniFile shipped(origem);
        platform::TIniFile hosts(hostsFile);
        for (const QString& secao : shipped.ReadSections())
            for (const QString& chave : shipped.ReadSection(secao))
                hosts.WriteString(secao, chave, srv->Base());
        hosts.WriteString(QStringLiteral("Geral"), QStringLiteral("CABundle"), caFile);
        doda::SetArquivoServicosPix(hostsFile);
        cd.TimeOut = 5000;
    }
    ~Ambiente() { doda::SetArquivoServicosPix(QString()); }
    Ambiente(const Ambiente&) = delete;
    Ambiente& operator=(const Ambiente&) = delete;

    QTemporaryDir dir;
    std::unique_ptr<Servidor> srv;
    QString caFile;
    QString hostsFile;
    doda::TDODaPixCD cd;

    // Client certificate and key files of the test authority.
    QString CertFile() const { return testpki::WriteFile(dir.filePath(QStringLiteral("cli.crt")), pki().cliente.certPem); }
    QString KeyFile() const { return testpki::WriteFile(dir.filePath(QStringLiteral("cli.key")), pki().cliente.keyPem); }
    QString PfxFile() const { return pki().cliente.WritePfx(dir.path(), QStringLiteral("cli.pfx")); }
};

// A token answer.
inline std::string Token(const std::string& token, int expira = 3600, const std::string& extra = {})
{
    return "{\"access_token\":\"" + token + "\",\"token_type\":\"Bearer\",\"expires_in\":" + std::to_string(expira) +
           extra + "}";
}

// The copy-and-paste text of a charge at a location (without scheme).
inline QString CopiaECola(const QString& location, const QString& nome = QStringLiteral("LOJA TESTE"),
                          const QString& cidade = QStringLiteral("SAO PAULO"))
{
    doda::TDODaPIXQRCodeDinamico qr;
    qr.SetMerchantName(nome);
    qr.SetMerchantCity(cidade);
    qr.SetURL(location);
    return qr.EMVText();
}

// A created-charge answer with its location and copy-and-paste text.
inline std::string CobGerada(const QString& txid, const QString& location = QStringLiteral("pix.exemplo.com.br/qr/v2/abc"))
{
    return QStringLiteral("{\"calendario\":{\"criacao\":\"2026-12-17T10:00:00.000Z\",\"expiracao\":3600},"
                          "\"txid\":\"%1\",\"revisao\":0,\"loc\":{\"id\":7,\"location\":\"%2\",\"tipoCob\":\"cob\"},"
                          "\"location\":\"%2\",\"status\":\"ATIVA\",\"valor\":{\"original\":\"10.50\"},"
                          "\"chave\":\"pix@exemplo.com.br\",\"pixCopiaECola\":\"%3\"}")
        .arg(txid, location, CopiaECola(location))
        .toStdString();
}

} // namespace pixteste
