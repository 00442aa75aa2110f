// The anti-tampering check of a created charge: checksum, location, static key, txid, insecure
// location and the key of the payload the location serves.
#include "PixServidor.h"

#include "doda/banking/pix/DODaPIXPSPInter.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace doda;
using pixteste::Ambiente;
using pixteste::CopiaECola;

namespace {

const QString Loc = QStringLiteral("pix.exemplo.com.br/qr/v2/abc");
const QString TxId = QStringLiteral("abcdefghij0123456789ABCDEF");

QString ComTxId(const QString& location, const QString& txid)
{
    TDODaPIXQRCodeDinamico qr;
    qr.SetMerchantName(QStringLiteral("LOJA TESTE"));
    qr.SetMerchantCity(QStringLiteral("SAO PAULO"));
    qr.SetURL(location);
    qr.SetTxId(txid);
    return qr.EMVText();
}

// A code whose checksum holds a letter, with that letter in lower case.
QString CrcMinusculo()
{
    for (int i = 0;; ++i) {
        const QString t = CopiaECola(Loc + QString::number(i));
        if (t.right(4).contains(QRegularExpression(QStringLiteral("[A-F]")))) return t.left(t.size() - 4) + t.right(4).toLower();
    }
}

QString Jwt(const QByteArray& payload)
{
    auto b64 = [](const QByteArray& b) { return b.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals); };
    return QString::fromLatin1(b64("{\"alg\":\"PS256\"}") + '.' + b64(payload) + '.' + b64("assinatura"));
}

class PixCopiaEColaTest : public ::testing::Test {
protected:
    QStringList log;   // outlives the provider, whose removal is logged too
    Ambiente amb;
    TDODaPSPInter psp;
    void SetUp() override
    {
        amb.cd.SetPSP(&psp);
        amb.cd.QuandoGravarLog = [this](const QString& linha, bool&) { log << linha; };
    }
    QString Falha(const QString& texto, const QString& location, const QString& txid)
    {
        try {
            psp.ValidarSegurancaCopiaECola(texto, location, txid);
        } catch (const EDODaPixException& e) {
            return e.message();
        }
        return {};
    }
};

TEST_F(PixCopiaEColaTest, TamperedCodesAreRefused)
{
    const QString http = QStringLiteral("http://pix.exemplo.com.br/qr/v2/abc");
    struct Caso {
        QString texto, location, txid, mensagem;
    } casos[] = {
        {CopiaECola(Loc), Loc, TxId, QString()},
        {CopiaECola(Loc), QStringLiteral("HTTPS://") + Loc, QString(), QString()},
        {CrcMinusculo(), QString(), QString(),
         QStringLiteral("Falha de seguranca: CRC16 CopiaECola invalido. A resposta do PSP pode ter sido adulterada")},
        {CopiaECola(Loc).replace(QStringLiteral("LOJA"), QStringLiteral("LOJO")), Loc, QString(),
         QStringLiteral("Falha de seguranca: CRC16 CopiaECola invalido. A resposta do PSP pode ter sido adulterada")},
        {CopiaECola(Loc), QStringLiteral("pix.outro.com.br/qr/v2/abc"), QString(),
         QStringLiteral("Falha de seguranca: location \"pix.exemplo.com.br/qr/v2/abc\" difere da location do PSP "
                        "\"pix.outro.com.br/qr/v2/abc\"")},
        {ComTxId(Loc, TxId), Loc, QStringLiteral("outroTxid0123456789ABCDEFG"),
         QStringLiteral("Falha de seguranca: txid \"abcdefghij0123456789ABCDEF\" difere do esperado "
                        "\"outroTxid0123456789ABCDEFG\"")},
        {ComTxId(Loc, TxId), Loc, QStringLiteral("***"), QString()},
        {ComTxId(Loc, TxId), Loc, TxId.toLower(), QString()},
        {CopiaECola(http), QString(), QString(), QStringLiteral("Falha de seguranca: location usa HTTP(nao HTTPS): ") + http},
        {QStringLiteral("   "), Loc, TxId, QString()},
    };
    for (const Caso& c : casos) EXPECT_EQ(Falha(c.texto, c.location, c.txid), c.mensagem) << c.texto.toStdString();
    EXPECT_TRUE(amb.srv->Pedidos().empty());   // without ChavePIX the location is never fetched
}

TEST_F(PixCopiaEColaTest, AStaticKeyInADynamicCodeIsRefused)
{
    TDODaPIXQRCodeDinamico qr;
    qr.SetMerchantName(QStringLiteral("LOJA TESTE"));
    qr.SetMerchantCity(QStringLiteral("SAO PAULO"));
    qr.SetURL(Loc);
    qr.MerchantAccountPix.SetTagValue(1, QStringLiteral("golpe@exemplo.com.br"));
    EXPECT_EQ(Falha(qr.EMVText(), Loc, QString()),
              QStringLiteral("Falha de seguranca: QR dinamico com chave estatica(\"golpe@exemplo.com.br\"). Possivel substituicao."));
}

TEST_F(PixCopiaEColaTest, ADifferentReceiverOnlyLogs)
{
    amb.cd.NivelLog = 3;
    amb.cd.Recebedor().SetNome(QStringLiteral("OUTRA LOJA"));
    amb.cd.Recebedor().SetCidade(QStringLiteral("São Paulo"));
    EXPECT_EQ(Falha(CopiaECola(Loc), Loc, QString()), QString());
    EXPECT_TRUE(log.contains(QStringLiteral("seguranca: nome do recebedor \"LOJA TESTE\" difere do configurado \"OUTRA LOJA\"")));
    EXPECT_FALSE(log.join(QLatin1Char('\n')).contains(QStringLiteral("cidade do recebedor")));
}

TEST_F(PixCopiaEColaTest, TheKeyOfTheLocationsPayloadMustBeOurs)
{
    psp.SetChavePIX(QStringLiteral("pix@exemplo.com.br"));
    const QString loc = amb.srv->Base().mid(8) + QStringLiteral("/qr/v2/jwt");
    std::string corpo;
    int status = 200;
    amb.srv->Responder([&](const httplib::Request&, httplib::Response& res) {
        res.status = status;
        res.set_content(corpo, "application/jose");
    });
    struct Caso {
        std::string corpo;
        int status;
        QString mensagem, alerta;
    } casos[] = {
        {Jwt("{\"chave\":\"PIX@exemplo.com.br\",\"txid\":\"x\"}").toStdString(), 200, QString(), QString()},
        {Jwt("{\"txid\":\"sem chave\"}").toStdString(), 200, QString(), QString()},
        {Jwt("nao e json").toStdString(), 200, QString(), QString()},
        {Jwt("{\"chave\":\"golpe@exemplo.com.br\"}").toStdString(), 200,
         QStringLiteral("Falha de seguranca: chave no JWT da location \"golpe@exemplo.com.br\" difere da chave configurada "
                        "\"pix@exemplo.com.br\""),
         QString()},
        {"sem pontos", 200, QString(), QStringLiteral("ALERTA seguranca: location nao retornou um JWT valido (sem pontos)")},
        {"", 404, QString(), QStringLiteral("ALERTA seguranca: GET na location retornou HTTP 404")},
    };
    for (const Caso& c : casos) {
        corpo = c.corpo;
        status = c.status;
        log.clear();
        amb.srv->Limpar();
        EXPECT_EQ(Falha(CopiaECola(loc), QStringLiteral("https://") + loc, QString()), c.mensagem) << c.corpo;
        if (!c.alerta.isEmpty()) { EXPECT_TRUE(log.contains(c.alerta)) << c.corpo; }
        ASSERT_EQ(amb.srv->Pedidos().size(), 1u);
        const pixteste::Pedido p = amb.srv->Ultimo();
        EXPECT_EQ(p.method, "GET");
        EXPECT_EQ(p.path, "/qr/v2/jwt");
        EXPECT_FALSE(p.TemHeader("Authorization"));
    }
}

} // namespace
