#include "doda/banking/pix/DODaPIXPSPPixPDV.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace doda {

QString PixHmacSha256Hex(const QByteArray& key, const QByteArray& text)
{
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    // HMAC itself hashes a key longer than the block first.
    HMAC(EVP_sha256(), key.constData(), int(key.size()), reinterpret_cast<const unsigned char*>(text.constData()),
         size_t(text.size()), md, &len);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(md), int(len)).toHex());
}

QString TDODaPSPPixPDV::ObterURLAmbientePadrao(TDODaPixCDAmbiente ambiente)
{
    const QString host = Host(APIVersao == TDODaPIXPDVAPIVersao::apiVersaoMediator ? QStringLiteral("Mediador")
                                                                                    : QStringLiteral("Versao1"));
    return host + (ambiente == TDODaPixCDAmbiente::ambProducao ? QStringLiteral("/api/v1") : QStringLiteral("/api-h/v1"));
}

void TDODaPSPPixPDV::ConfigurarAutenticacao(const QString& method, const QString& endpoint)
{
    TDODaPSP::ConfigurarAutenticacao(method, endpoint);
    if (!Token.isEmpty()) {
        Http.UserName = CNPJ;
        Http.Password = Token;
    }
}

void TDODaPSPPixPDV::ConfigurarHeaders(const QString& method, const QString& url)
{
    TDODaPSP::ConfigurarHeaders(method, url);
    Http.Headers << QStringLiteral("X-PoweredBy: DODa");
    if (!Http.Document.isEmpty())
        Http.Headers << QStringLiteral("Json-Hash: ") + PixHmacSha256Hex(ClientSecret().toUtf8(), Http.Document);
}

void TDODaPSPPixPDV::LimparDadosEndPoints()
{
    TDODaPSP::LimparDadosEndPoints();
    pixjson::ClearAll(PixPDVError, StatusTokenDados, QrDinamico, QrCobranca, QrGerado, QrStatus, QrRefund, QrResumo,
                      QrSimulaPagar, Saldo, Retirada, Extrato);
}

QStringList TDODaPSPPixPDV::Segredos() const
{
    QStringList s = TDODaPSP::Segredos() << Token;
    if (!Token.isEmpty()) s << QString::fromLatin1((CNPJ + QLatin1Char(':') + Token).toUtf8().toBase64());
    return s;
}

} // namespace doda
