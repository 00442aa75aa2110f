#include "doda/banking/pix/DODaPIXUtil.h"

#include "doda/banking/pix/PixText.h"

#include <QUuid>

namespace doda {

namespace {

bool AllDigits(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

bool AllAlphaNum(const QString& s) { return doda::OnlyAlphaNum(s) == s; }

} // namespace

TDODaPIXTipoChave DetectKeyKind(const QString& key)
{
    const QString k = key.trimmed();
    const qsizetype n = k.size();
    if (AllDigits(k)) {
        if (n == 11 && doda::ValidarCPF(k).isEmpty())
            return TDODaPIXTipoChave::tchCPF;
        if (n == 14 && doda::ValidarCNPJ(k).isEmpty())
            return TDODaPIXTipoChave::tchCNPJ;
        return TDODaPIXTipoChave::tchNenhuma;
    }
    if (k.startsWith(QStringLiteral("+55")) && n == 14 && AllDigits(k.mid(3)))
        return TDODaPIXTipoChave::tchCelular;
    if (k.contains(u'@'))
        return pixtext::ValidarEmail(k).isEmpty() ? TDODaPIXTipoChave::tchEmail : TDODaPIXTipoChave::tchNenhuma;
    return IsRandomKey(k) ? TDODaPIXTipoChave::tchAleatoria : TDODaPIXTipoChave::tchNenhuma;
}

QString ValidateKey(const QString& key)
{
    if (DetectKeyKind(key) == TDODaPIXTipoChave::tchNenhuma)
        return QStringLiteral("Chave Inválida: %1").arg(key);
    return {};
}

bool IsRandomKey(const QString& text)
{
    const QString k = text.trimmed();
    if (k.size() != 36)
        return false;
    for (int pos : {8, 13, 18, 23})
        if (k.at(pos) != u'-')
            return false;
    QString bare = k;
    bare.remove(u'-');
    return AllAlphaNum(bare);
}

QString NewTxIdFromGUID()
{
    const QUuid guid = QUuid::createUuid();
    if (guid.isNull())
        return {};
    QString s = guid.toString(QUuid::WithBraces).toUpper();
    s.remove(u'-').remove(u'{').remove(u'}');
    return s;
}

QString FormatAsGUID(const QString& text)
{
    QString s = text;
    for (int pos : {8, 13, 18, 23})
        if (pos <= s.size())
            s.insert(pos, u'-');
    return s;
}

QString ValidateTxId(const QString& txid, int maxLength, int minLength)
{
    const QString t = txid.trimmed();
    if (t.size() < minLength)
        return QStringLiteral("Chave TxId inferior a %1 Caracteres").arg(minLength);
    if (t.size() > maxLength)
        return QStringLiteral("Chave TxId excede %1 Caracteres").arg(maxLength);
    if (!AllAlphaNum(t))
        return QStringLiteral("Caracteres inválidos no TxId");
    return {};
}

QString ValidateEndToEndId(const QString& endToEndId)
{
    const QString e = endToEndId.trimmed();
    if (e.isEmpty() || (e.size() == 32 && AllAlphaNum(e)))
        return {};
    return QStringLiteral("EndToEndIdentification deve ser 32 caracteres alfanuméricos");
}

QString PixAmountToText(platform::Currency amount)
{
    const std::int64_t cents = amount.Round(2).raw() / 100;
    const std::uint64_t abs = cents < 0 ? std::uint64_t(-(cents + 1)) + 1 : std::uint64_t(cents);
    const QString digits = QString::number(abs / 100) + u'.' + QStringLiteral("%1").arg(abs % 100, 2, 10, QLatin1Char('0'));
    return cents < 0 ? u'-' + digits : digits;
}

QString PixAmountToText(double amount) { return PixAmountToText(platform::Currency(amount)); }

QString PixCRC16(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    quint16 crc = 0xFFFF;
    for (char ch : bytes) {
        crc ^= quint16(quint8(ch)) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return QStringLiteral("%1").arg(crc, 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace doda
