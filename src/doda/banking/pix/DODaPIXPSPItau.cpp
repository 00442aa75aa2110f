#include "doda/banking/pix/DODaPIXPSPItau.h"

#include <QFile>
#include <QUuid>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <memory>

namespace doda {

namespace {

bool Producao(TDODaPixCDAmbiente a)
{
    return a == TDODaPixCDAmbiente::ambProducao;
}

struct KeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyFree>;

[[noreturn]] void FalhaOpenSSL(const QString& what)
{
    const unsigned long e = ERR_get_error();
    char buf[256] = {0};
    if (e != 0) ERR_error_string_n(e, buf, sizeof buf);
    ERR_clear_error();
    throw EDODaPixException(e != 0 ? what + QStringLiteral(": ") + QString::fromLatin1(buf) : what);
}

// A private key from PEM text, DER bytes or a PFX (with the password).
KeyPtr LerChavePrivada(const QByteArray& data, const QString& senha)
{
    QByteArray pass = senha.toUtf8();
    KeyPtr k;
    std::unique_ptr<BIO, decltype(&BIO_free)> in(BIO_new_mem_buf(data.constData(), int(data.size())), &BIO_free);
    if (data.contains("-----BEGIN")) {
        k.reset(PEM_read_bio_PrivateKey(in.get(), nullptr, nullptr, pass.data()));
    } else {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(data.constData());
        k.reset(d2i_AutoPrivateKey(nullptr, &p, long(data.size())));
        if (!k) {
            std::unique_ptr<BIO, decltype(&BIO_free)> b(BIO_new_mem_buf(data.constData(), int(data.size())), &BIO_free);
            if (PKCS12* p12 = d2i_PKCS12_bio(b.get(), nullptr)) {
                EVP_PKEY* key = nullptr;
                X509* cert = nullptr;
                if (PKCS12_parse(p12, pass.constData(), &key, &cert, nullptr) == 1) k.reset(key);
                X509_free(cert);
                PKCS12_free(p12);
            }
        }
    }
    pass.fill('\0');
    if (!k) FalhaOpenSSL(QStringLiteral("Chave privada inválida"));
    return k;
}

} // namespace

QString TDODaPSPItau::ObterURLAmbientePadrao(TDODaPixCDAmbiente ambiente)
{
    if (Producao(ambiente)) return Host(QStringLiteral("APIProducao")) + QStringLiteral("/pix_recebimentos/v2");
    return Host(QStringLiteral("PortalDesenvolvedor")) + QStringLiteral("/sandboxapi/pix_recebimentos_ext_v2/v2");
}

void TDODaPSPItau::ConfigurarHeaders(const QString& method, const QString& url)
{
    TDODaPSPCertificate::ConfigurarHeaders(method, url);
    QString id = xCorrelationID.trimmed();
    if (id.isEmpty()) id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!id.isEmpty()) {
        Http.Headers << QStringLiteral("x-itau-correlationID: ") + id;
        Http.Headers << QStringLiteral("x-itau-apikey: ") + ClientID();
    }
    if (Ambiente() == TDODaPixCDAmbiente::ambTeste && !AccessToken.isEmpty())
        Http.Headers << QStringLiteral("x-sandbox-token: ") + AccessToken;
}

void TDODaPSPItau::ConfigurarQueryParameters(const QString&, const QString&)
{
    if (!SandboxStatusCode.isEmpty()) URLQueryParams.SetValue(QStringLiteral("status_code"), SandboxStatusCode);
}

QString TDODaPSPItau::URLBaseEndPoint(const QString& method, const QString& endpoint)
{
    const QString e = endpoint.trimmed().toLower();
    if (e == QLatin1String("/cobr")) return Host(QStringLiteral("RecorrenteProducao")) + QStringLiteral("/pixautomatico/v1");
    if (e == QLatin1String("/rec") || e == QLatin1String("/locrec") || e == QLatin1String("/solicrec") ||
        e == QLatin1String("/webhookrec"))
        return Host(Producao(Ambiente()) ? QStringLiteral("RecorrenteProducao") : QStringLiteral("RecorrenteHomologacao")) +
               QStringLiteral("/pixautomatico/v1");
    return TDODaPSPCertificate::URLBaseEndPoint(method, endpoint);
}

void TDODaPSPItau::ExecutarAutenticacao()
{
    LimparHTTP();
    const QString url = Producao(Ambiente()) ? Host(QStringLiteral("OAuthProducao")) + QStringLiteral("/as/token.oauth2")
                                             : Host(QStringLiteral("PortalDesenvolvedor")) + QStringLiteral("/api/jwt");
    DefinirFormulario({{QStringLiteral("grant_type"), QStringLiteral("client_credentials")},
                       {QStringLiteral("client_id"), ClientID()},
                       {QStringLiteral("client_secret"), ClientSecret()}});
    PedirToken(url, 200, true);
}

bool TDODaPSPItau::TemCertificado(const QString& method, const QString& url)
{
    return TDODaPSPCertificate::TemCertificado(method, url) && Producao(Ambiente()) &&
           !url.contains(QLatin1String("/solicitacao"));
}

bool TDODaPSPItau::TemChavePrivada(const QString& method, const QString& url)
{
    return TDODaPSPCertificate::TemChavePrivada(method, url) && Producao(Ambiente()) &&
           !url.contains(QLatin1String("/solicitacao"));
}

QString TDODaPSPItau::GerarCertificadoCSR()
{
    VerificarDODaPixCD();
    KeyPtr key;
    if (!ArquivoChavePrivada().isEmpty() && QFile::exists(ArquivoChavePrivada())) {
        QFile f(ArquivoChavePrivada());
        if (!f.open(QIODevice::ReadOnly) || f.size() > 1024 * 1024)
            throw EDODaPixException(QStringLiteral("Erro ao ler a chave privada: %1").arg(ArquivoChavePrivada()));
        key = LerChavePrivada(f.readAll(), SenhaPFX());
    } else if (!ChavePrivada.isEmpty()) {
        const QByteArray k = ChavePrivada.toLatin1();
        key = LerChavePrivada(k.contains("-----BEGIN") ? k : QByteArray::fromBase64(k), SenhaPFX());
    } else if (QuandoNecessitarCredenciais) {
        QString resposta;
        QuandoNecessitarCredenciais(TDODaOpenSSLCredential::crePrivKey, resposta);
        if (!resposta.trimmed().isEmpty()) {
            const QByteArray r = resposta.trimmed().toLatin1();
            key = LerChavePrivada(r.contains("-----BEGIN") ? r : QByteArray::fromBase64(r), SenhaPFX());
        }
    }
    auto exigir = [this](bool ok, const QString& nome) {
        if (!ok) throw EDODaPSPException(QStringLiteral("Propriedade %1 não atribuida").arg(nome));
    };
    const TDODaPixRecebedor& rec = DODaPixCD()->Recebedor();
    exigir(!ClientID().isEmpty(), QStringLiteral("ClientID"));
    exigir(!rec.Nome().isEmpty(), QStringLiteral("DODaPixCD.Recebedor.Nome"));
    exigir(!rec.Cidade().isEmpty(), QStringLiteral("DODaPixCD.Recebedor.Cidade"));
    exigir(!rec.UF().isEmpty(), QStringLiteral("DODaPixCD.Recebedor.UF"));
    exigir(!DODaPixCD()->DadosAutomacao.NomeAplicacao.isEmpty(), QStringLiteral("DODaPixCD.DadosAutomacao.NomeAplicacao"));
    if (!key) throw EDODaPixException(QStringLiteral("Chave privada não informada"));

    std::unique_ptr<X509_REQ, decltype(&X509_REQ_free)> req(X509_REQ_new(), &X509_REQ_free);
    X509_NAME* nome = X509_REQ_get_subject_name(req.get());
    auto add = [nome](const char* campo, const QString& valor) {
        const QByteArray v = valor.toUtf8();
        X509_NAME_add_entry_by_txt(nome, campo, MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(v.constData()),
                                   int(v.size()), -1, 0);
    };
    add("CN", ClientID());
    add("O", rec.Nome());
    add("OU", DODaPixCD()->DadosAutomacao.NomeAplicacao);
    add("L", rec.Cidade());
    add("ST", rec.UF());
    add("C", QStringLiteral("BR"));
    if (X509_REQ_set_version(req.get(), 0) != 1 || X509_REQ_set_pubkey(req.get(), key.get()) != 1 ||
        X509_REQ_sign(req.get(), key.get(), EVP_sha512()) <= 0)
        FalhaOpenSSL(QStringLiteral("Erro ao gerar a requisição de certificado"));
    std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new(BIO_s_mem()), &BIO_free);
    PEM_write_bio_X509_REQ(out.get(), req.get());
    char* p = nullptr;
    const long n = BIO_get_mem_data(out.get(), &p);
    return QString::fromLatin1(p, n);
}

QString TDODaPSPItau::SolicitarCertificado(const QString& TokenTemporario)
{
    VerificarDODaPixCD();
    QString url;
    if (Producao(Ambiente())) {
        url = Host(QStringLiteral("OAuthProducao")) + QStringLiteral("/seguranca/v1/certificado/solicitacao");
    } else {
        Autenticar();
        url = Host(QStringLiteral("PortalDesenvolvedor")) + QStringLiteral("/sandboxapi/seguranca/v1/certificado/solicitacao");
    }
    const QString body = GerarCertificadoCSR();
    LimparHTTP();
    const QString bearer = TokenTemporario.isEmpty() ? AccessToken : TokenTemporario;
    if (!bearer.isEmpty()) Http.Headers.prepend(QStringLiteral("Authorization:Bearer ") + bearer);
    DefinirCorpo(body.toUtf8(), QStringLiteral("text/plain"));
    int code = 0;
    QString answer;
    TransmitirHttp(QStringLiteral("POST"), url, code, answer);
    if (code != 200) ErroHTTP(QStringLiteral("POST"), url);
    return QString::fromUtf8(Http.ResponseBody);
}

} // namespace doda
