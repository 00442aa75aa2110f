#include "doda/banking/pix/DODaPIXBRCode.h"
#include "doda/banking/pix/DODaPIXBase.h"
#include "doda/banking/pix/DODaPIXUtil.h"

#include <gtest/gtest.h>

#include <map>
#include "support/message_of.h"

using namespace doda;

namespace {

const QString kLocation = QStringLiteral("https://pix.example.com/qr/v2/cob/9d36b84f");

} // namespace

TEST(DODaPIXBRCode, CrcOfKnownTexts)
{
    EXPECT_EQ(PixCRC16(QStringLiteral("123456789")), QStringLiteral("29B1"));
    const QString staticCode = QStringLiteral(
        "00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-4266554400005204000053039865802BR"
        "5913Fulano de Tal6008BRASILIA62070503***6304");
    EXPECT_EQ(PixCRC16(staticCode), QStringLiteral("1D3D"));
    EXPECT_EQ(PixCRC16(QString()), QStringLiteral("FFFF"));

    // The static example parses into its fields and keeps its CRC.
    TDODaBRCode code;
    code.SetEMVText(staticCode + QStringLiteral("1D3D"));
    EXPECT_EQ(code.PixKey(), QStringLiteral("123e4567-e12b-12d1-a456-426655440000"));
    EXPECT_EQ(code.MerchantName(), QStringLiteral("Fulano de Tal"));
    EXPECT_EQ(code.TxId(), QStringLiteral("***"));
    EXPECT_EQ(code.CRC(), QStringLiteral("1D3D"));
    EXPECT_EQ(code.EMVText(), staticCode + QStringLiteral("1D3D"));
}

TEST(DODaPIXBRCode, DynamicCodeIsBuiltInOrderAndParsesBack)
{
    TDODaPIXQRCodeDinamico qr;
    qr.SetMerchantName(QStringLiteral("FULANO DE TAL"));
    qr.SetMerchantCity(QStringLiteral("BRASILIA"));
    qr.SetURL(kLocation);
    qr.SetTransactionAmount(platform::Currency(10.5));
    const QString text = qr.EMVText();

    const QString body = QStringLiteral(
        "000201" "010212"
        "2656" "0014br.gov.bcb.pix" "2534pix.example.com/qr/v2/cob/9d36b84f"
        "52040000" "5303986" "540510.50" "5802BR" "5913FULANO DE TAL" "6008BRASILIA"
        "62070503***" "6304");
    EXPECT_EQ(text, body + PixCRC16(body));
    EXPECT_EQ(qr.CRC(), text.right(4));

    TDODaPIXQRCodeDinamico back;
    back.SetEMVText(text);
    EXPECT_EQ(back.MerchantName(), QStringLiteral("FULANO DE TAL"));
    EXPECT_EQ(back.MerchantCity(), QStringLiteral("BRASILIA"));
    EXPECT_EQ(back.URL(), QStringLiteral("pix.example.com/qr/v2/cob/9d36b84f"));
    EXPECT_EQ(back.TxId(), QStringLiteral("***"));
    EXPECT_EQ(back.GetTagValue(54), QStringLiteral("10.50"));
    EXPECT_EQ(back.CRC(), PixCRC16(text.left(text.size() - 4)));
    EXPECT_EQ(back.PayloadFormatIndicator(), 1);
    EXPECT_EQ(back.TransactionCurrency(), 986);
    EXPECT_EQ(back.EMVText(), text); // rebuilding a parsed code gives the same text
}

TEST(DODaPIXBRCode, SetterRules)
{
    TDODaPIXQRCodeDinamico qr;
    qr.SetURL(QStringLiteral("HTTPS://x.example/cob"));
    EXPECT_EQ(qr.URL(), QStringLiteral("HTTPS://x.example/cob"));

    qr.SetMerchantName(QStringLiteral("  Padaria São João da Esquina Ltda ME  ")); // 34 characters
    EXPECT_EQ(qr.MerchantName(), QStringLiteral("Padaria Sao Joao da Esqui"));
    qr.SetMerchantName(QStringLiteral("Café ß€ Ltda"));
    EXPECT_EQ(qr.MerchantName(), QStringLiteral("Cafe ?? Ltda"));
    EXPECT_EQ(qr.MerchantName().toUtf8().size(), qr.MerchantName().size());
    qr.SetMerchantCity(QStringLiteral("São José dos Campos"));
    EXPECT_EQ(qr.MerchantCity(), QStringLiteral("Sao Jose dos Ca"));

    qr.SetCountryCode(QStringLiteral("b"));
    EXPECT_EQ(qr.CountryCode(), QStringLiteral("B "));
    qr.SetPostalCode(QStringLiteral("01310-100"));
    EXPECT_EQ(qr.GetTagValue(61), QStringLiteral("01310100"));

    EXPECT_EQ(MessageOf<EDODaPixException>([&] { qr.SetMerchantCategoryCode(99); }), QStringLiteral("MCC fora da Faixa, 0100-9999"));
    qr.SetMerchantCategoryCode(100);
    EXPECT_EQ(qr.GetTagValue(52), QStringLiteral("0100"));
    qr.SetMerchantCategoryCode(0);
    EXPECT_EQ(qr.GetTagValue(52), QStringLiteral("0000"));

    qr.SetTxId(QStringLiteral("  ***  "));
    EXPECT_EQ(qr.TxId(), QStringLiteral("***"));
    qr.SetTxId(QString());
    EXPECT_EQ(qr.TxId(), QStringLiteral("***"));
}

TEST(DODaPIXBRCode, TxIdCheckOfTheDynamicCode)
{
    TDODaPIXQRCodeDinamico qr;
    const QString shortTxId = QStringLiteral("ABCDEFGHIJ0123456789");
    EXPECT_EQ(MessageOf<EDODaPixException>([&] { qr.SetTxId(shortTxId); }), QStringLiteral("Chave TxId inferior a 26 Caracteres"));
    EXPECT_EQ(qr.TxId(), QStringLiteral("***"));
    qr.IgnoreErrors = true;
    qr.SetTxId(shortTxId);
    EXPECT_EQ(qr.TxId(), shortTxId);

    // The static code: a txid of up to 25 characters; a longer one is refused, not written into
    // a code the payer's bank turns down.
    TDODaBRCode plain;
    plain.SetTxId(shortTxId);
    EXPECT_EQ(plain.TxId(), shortTxId);
    const QString txid25 = QString(25, u'A');
    plain.SetTxId(txid25);
    EXPECT_EQ(plain.TxId(), txid25);
    EXPECT_EQ(MessageOf<EDODaPixException>([&] { plain.SetTxId(txid25 + u'B'); }), QStringLiteral("Chave TxId excede 25 Caracteres"));
    EXPECT_EQ(plain.TxId(), txid25);
    plain.IgnoreErrors = true;
    plain.SetTxId(txid25 + u'B');
    EXPECT_EQ(plain.TxId(), txid25 + u'B');
}

TEST(DODaPIXBRCode, AmountAndTemplates)
{
    TDODaPIXQRCodeDinamico qr;
    qr.SetMerchantName(QStringLiteral("LOJA"));
    qr.SetMerchantCity(QStringLiteral("RIO"));
    qr.SetURL(kLocation);
    qr.SetTransactionAmount(platform::Currency(0));
    EXPECT_FALSE(qr.EMVText().contains(QStringLiteral("5404")));

    TDODaBRCode code;
    code.SetMerchantName(QStringLiteral("LOJA"));
    code.SetMerchantCity(QStringLiteral("RIO"));
    code.SetAdditionalInfo(QString()); // an entry, even empty, makes template 26 appear
    code.MerchantAccountOther.SetTagValue(1, QStringLiteral("abc"));
    const QString text = code.EMVText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("000201" "26180014br.gov.bcb.pix" "27230012br.com.other0103abc")));
    EXPECT_TRUE(text.contains(QStringLiteral("62070503***6304")));

    TDODaPIXQRCodeDinamico longUrl;
    longUrl.IgnoreErrors = true;
    longUrl.SetURL(QStringLiteral("https://") + QString(80, u'a'));
    EXPECT_EQ(MessageOf<EDODaPixException>([&] { longUrl.EMVText(); }), QStringLiteral("O tamanho máximo para conteúdo EMV é 99"));
}

TEST(DODaPIXBRCode, MissingFieldsAndIgnoreErrors)
{
    TDODaPIXQRCodeDinamico qr;
    qr.SetMerchantName(QStringLiteral("LOJA"));
    qr.SetMerchantCity(QStringLiteral("RIO"));
    EXPECT_EQ(MessageOf<EDODaPixException>([&] { qr.EMVText(); }), QStringLiteral("Campo obrigatório, não informado: URL"));

    TDODaPIXQRCodeDinamico noName;
    noName.SetURL(kLocation);
    EXPECT_EQ(MessageOf<EDODaPixException>([&] { noName.EMVText(); }), QStringLiteral("Campo obrigatório, não informado: MerchantName"));
    noName.IgnoreErrors = true;
    EXPECT_TRUE(noName.EMVText().startsWith(QStringLiteral("000201010212")));
}

TEST(DODaPIXBRCode, ListLimitsAndMalformedText)
{
    TDODaEMVList list;
    EXPECT_EQ(MessageOf<EDODaPixException>([&] { list.SetTagValue(100, QStringLiteral("x")); }), QStringLiteral("O ID máximo para EMV é 99"));
    EXPECT_EQ(MessageOf<EDODaPixException>([&] { list.GetTagValue(100); }), QStringLiteral("O ID máximo para EMV é 99"));
    EXPECT_EQ(MessageOf<EDODaPixException>([&] { list.SetTagValue(1, QString(100, u'x')); }),
              QStringLiteral("O tamanho máximo para conteúdo EMV é 99"));
    list.SetTagValue(1, QString(99, u'x'));
    EXPECT_EQ(list.EMVText().left(4), QStringLiteral("0199"));

    for (const char* bad : {"000201" "0100", "0002010A12", "AB0201", "00020101"}) {
        TDODaBRCode code;
        EXPECT_EQ(MessageOf<EDODaPixException>([&] { code.SetEMVText(QString::fromLatin1(bad)); }), QStringLiteral("String EMV inválida"))
            << bad;
    }

    TDODaBRCode code;
    code.SetEMVText(QStringLiteral("000201" "5802BR" "5904LOJA"));
    EXPECT_EQ(code.GetTagValue(52), QStringLiteral("0000")); // default stays
    EXPECT_EQ(code.TxId(), QString());                       // no template 62 in the text
    EXPECT_EQ(code.AdditionalDataField.Count(), 0);
}

TEST(DODaPIXBRCode, AdditionalInfoAndUrlAreWrittenAsciiSoAByteReaderParsesTheCode)
{
    TDODaPIXQRCodeDinamico qr;
    qr.SetMerchantName(QStringLiteral("Padaria São João"));
    qr.SetMerchantCity(QStringLiteral("São Paulo"));
    qr.SetURL(QStringLiteral("https://pix.exemplo.com.br/cobrança/ação-1"));
    qr.SetAdditionalInfo(QStringLiteral("  Pagamento à vista  "));
    EXPECT_EQ(qr.URL(), QStringLiteral("pix.exemplo.com.br/cobranca/acao-1"));
    EXPECT_EQ(qr.AdditionalInfo(), QStringLiteral("Pagamento a vista"));

    // A reader of the code as bytes: two-digit id, two-digit byte count, value.
    const QByteArray bytes = qr.EMVText().toUtf8();
    auto ler = [](const QByteArray& emv) {
        std::map<int, QByteArray> campos;
        for (qsizetype p = 0; p + 4 <= emv.size();) {
            const int id = emv.mid(p, 2).toInt();
            const int tamanho = emv.mid(p + 2, 2).toInt();
            campos[id] = emv.mid(p + 4, tamanho);
            p += 4 + tamanho;
        }
        return campos;
    };
    auto campos = ler(bytes);
    EXPECT_EQ(campos[63], bytes.right(4));
    EXPECT_EQ(PixCRC16(QString::fromUtf8(bytes.chopped(4))), QString::fromLatin1(campos[63]));
    auto conta = ler(campos[26]);
    EXPECT_EQ(conta[0], QByteArray("br.gov.bcb.pix"));
    EXPECT_EQ(conta[2], QByteArray("Pagamento a vista"));
    EXPECT_EQ(conta[25], QByteArray("pix.exemplo.com.br/cobranca/acao-1"));
    EXPECT_EQ(campos[59], QByteArray("Padaria Sao Joao"));

    // A character without a plain form is one "?", never a byte count that disagrees.
    qr.SetAdditionalInfo(QStringLiteral("Obrigado 😀"));
    EXPECT_EQ(qr.AdditionalInfo(), QStringLiteral("Obrigado ?"));
}
