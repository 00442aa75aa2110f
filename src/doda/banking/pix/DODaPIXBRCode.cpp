#include "doda/banking/pix/DODaPIXBRCode.h"

#include "doda/banking/pix/DODaPIXBase.h"
#include "doda/banking/pix/DODaPIXUtil.h"
#include "doda/banking/pix/PixText.h"

namespace doda {

namespace {

QString Two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

[[noreturn]] void InvalidEMV() { throw EDODaPixException(QStringLiteral("String EMV inválida")); }

void CheckId(int id)
{
    if (id < 0 || id > 99)
        throw EDODaPixException(QStringLiteral("O ID máximo para EMV é 99"));
}

// A number of exactly two decimal digits, or -1.
int TwoDigits(const QString& text, qsizetype pos)
{
    if (pos + 2 > text.size())
        return -1;
    const QChar a = text.at(pos), b = text.at(pos + 1);
    if (a < u'0' || a > u'9' || b < u'0' || b > u'9')
        return -1;
    return (a.unicode() - u'0') * 10 + (b.unicode() - u'0');
}

} // namespace

QString TDODaTLV::Text() const { return Two(ID) + Two(int(FValue.size())) + FValue; }

// ---- TDODaEMVList ----

QString TDODaEMVList::GetTagValue(int id) const
{
    CheckId(id);
    auto it = FEntries.find(id);
    return it == FEntries.end() ? QString() : it->second;
}

void TDODaEMVList::SetTagValue(int id, const QString& value)
{
    CheckId(id);
    if (value.size() > 99)
        throw EDODaPixException(QStringLiteral("O tamanho máximo para conteúdo EMV é 99"));
    FEntries[id] = value;
}

QString TDODaEMVList::GetEMVText()
{
    QString out;
    TDODaTLV tlv;
    for (const auto& [id, value] : FEntries) {
        const QString v = value.trimmed();
        if (v.isEmpty())
            continue;
        tlv.ID = std::uint8_t(id);
        tlv.SetValue(v);
        out += tlv.Text();
    }
    return out;
}

void TDODaEMVList::DoSetEMVText(const QString& text)
{
    Clear();
    const QString t = text.trimmed();
    qsizetype p = 0;
    while (p + 1 < t.size()) {
        const int id = TwoDigits(t, p);
        const int len = TwoDigits(t, p + 2);
        if (id < 0 || len < 1)
            InvalidEMV();
        SetTagValue(id, t.mid(p + 4, len));
        p += len + 4;
    }
}

// ---- TDODaBRCode ----

TDODaBRCode::TDODaBRCode() { Clear(); }

void TDODaBRCode::Clear()
{
    TDODaEMVList::Clear();
    AdditionalDataField.Clear();
    MerchantAccountPix.Clear();
    MerchantAccountOther.Clear();
    UnreservedTemplate.Clear();
    LoadDefaults();
}

void TDODaBRCode::LoadDefaults()
{
    SetPayloadFormatIndicator(1);
    SetMerchantCategoryCode(0);
    SetTransactionCurrency(986);
    SetCountryCode(QStringLiteral("BR"));
    SetTxId(QStringLiteral("***"));
}

int TDODaBRCode::PayloadFormatIndicator() const { return GetTagValue(0).toInt(); }
void TDODaBRCode::SetPayloadFormatIndicator(int value) { SetTagValue(0, Two(value)); }
void TDODaBRCode::SetPointOfInitiationMethod(int value) { SetTagValue(1, Two(value)); }
// Written in plain ASCII like the name and the city: the lengths of the code count characters,
// and a reader of the code counts bytes.
void TDODaBRCode::SetAdditionalInfo(const QString& value)
{
    MerchantAccountPix.SetTagValue(2, pixtext::ToPlainAscii(value.trimmed()));
}

void TDODaBRCode::SetURL(const QString& value)
{
    QString url = value.trimmed();
    if (url.startsWith(QStringLiteral("https://"), Qt::CaseSensitive))
        url = url.mid(8);
    MerchantAccountPix.SetTagValue(25, pixtext::ToPlainAscii(url));
}

void TDODaBRCode::SetMerchantCategoryCode(int value)
{
    if (value != 0 && (value < 100 || value > 9999))
        throw EDODaPixException(QStringLiteral("MCC fora da Faixa, 0100-9999"));
    SetTagValue(52, QStringLiteral("%1").arg(value, 4, 10, QLatin1Char('0')));
}

int TDODaBRCode::TransactionCurrency() const { return GetTagValue(53).toInt(); }

void TDODaBRCode::SetTransactionCurrency(int value)
{
    SetTagValue(53, QStringLiteral("%1").arg(value, 3, 10, QLatin1Char('0')));
}

void TDODaBRCode::SetTransactionAmount(platform::Currency value)
{
    SetTagValue(54, value > platform::Currency() ? PixAmountToText(value) : QString());
}

void TDODaBRCode::SetCountryCode(const QString& value)
{
    SetTagValue(58, value.left(2).leftJustified(2, u' ').toUpper());
}

void TDODaBRCode::SetMerchantName(const QString& value)
{
    SetTagValue(59, pixtext::ToPlainAscii(value.trimmed().left(25)));
}

void TDODaBRCode::SetMerchantCity(const QString& value)
{
    SetTagValue(60, pixtext::ToPlainAscii(value.trimmed().left(15)));
}

void TDODaBRCode::SetPostalCode(const QString& value) { SetTagValue(61, doda::OnlyNumber(value)); }

void TDODaBRCode::SetTxId(const QString& value)
{
    const QString t = value.trimmed();
    if (t.isEmpty() || t == QStringLiteral("***")) {
        AdditionalDataField.SetTagValue(5, QStringLiteral("***"));
        return;
    }
    CheckTxId(t);
    AdditionalDataField.SetTagValue(5, t);
}

void TDODaBRCode::CheckTxId(const QString& txId)
{
    if (txId.size() > 25 && !IgnoreErrors)
        throw EDODaPixException(QStringLiteral("Chave TxId excede %1 Caracteres").arg(25));
}

void TDODaBRCode::Missing(const QString& field) const
{
    if (!IgnoreErrors)
        throw EDODaPixException(QStringLiteral("Campo obrigatório, não informado: %1").arg(field));
}

QString TDODaBRCode::GetEMVText()
{
    if (PayloadFormatIndicator() == 0)
        Missing(QStringLiteral("PayloadFormatIndicator"));
    if (GetTagValue(52).isEmpty())
        Missing(QStringLiteral("MerchantCategoryCode"));
    if (TransactionCurrency() == 0)
        Missing(QStringLiteral("TransactionCurrency"));
    if (CountryCode().isEmpty())
        Missing(QStringLiteral("CountryCode"));
    if (MerchantName().isEmpty())
        Missing(QStringLiteral("MerchantName"));
    if (MerchantCity().isEmpty())
        Missing(QStringLiteral("MerchantCity"));

    if (MerchantAccountPix.Count() > 0) {
        MerchantAccountPix.SetTagValue(0, QStringLiteral("br.gov.bcb.pix"));
        SetTagValue(26, MerchantAccountPix.EMVText());
    } else
        SetTagValue(26, QString());
    if (MerchantAccountOther.Count() > 0) {
        MerchantAccountOther.SetTagValue(0, QStringLiteral("br.com.other"));
        SetTagValue(27, MerchantAccountOther.EMVText());
    } else
        SetTagValue(27, QString());
    SetTagValue(62, AdditionalDataField.Count() > 0 ? AdditionalDataField.EMVText() : QString());
    if (UnreservedTemplate.Count() > 0) {
        UnreservedTemplate.SetTagValue(0, QStringLiteral("br.com.other"));
        SetTagValue(80, UnreservedTemplate.EMVText());
    } else
        SetTagValue(80, QString());

    SetTagValue(63, QString());
    const QString text = TDODaEMVList::GetEMVText() + QStringLiteral("6304");
    const QString crc = PixCRC16(text);
    SetTagValue(63, crc);
    return text + crc;
}

void TDODaBRCode::DoSetEMVText(const QString& text)
{
    TDODaEMVList::DoSetEMVText(text);
    MerchantAccountPix.SetEMVText(GetTagValue(26));
    MerchantAccountOther.SetEMVText(GetTagValue(27));
    AdditionalDataField.SetEMVText(GetTagValue(62));
    UnreservedTemplate.SetEMVText(GetTagValue(80));
}

// ---- TDODaPIXQRCodeDinamico ----

TDODaPIXQRCodeDinamico::TDODaPIXQRCodeDinamico() { Clear(); }

void TDODaPIXQRCodeDinamico::LoadDefaults()
{
    TDODaBRCode::LoadDefaults();
    SetPointOfInitiationMethod(12);
}

void TDODaPIXQRCodeDinamico::CheckTxId(const QString& txId)
{
    const QString message = ValidateTxId(txId, 35, 26);
    if (!message.isEmpty() && !IgnoreErrors)
        throw EDODaPixException(message);
}

QString TDODaPIXQRCodeDinamico::GetEMVText()
{
    if (URL().isEmpty())
        Missing(QStringLiteral("URL"));
    return TDODaBRCode::GetEMVText();
}

} // namespace doda
