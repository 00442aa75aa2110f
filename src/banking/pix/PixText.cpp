#include "banking/pix/PixText.h"

#include <QRegularExpression>
#include <QStringList>

namespace doda::pixtext {

QString OnlyNumber(const QString& text)
{
    QString out;
    for (QChar c : text)
        if (c >= u'0' && c <= u'9')
            out += c;
    return out;
}

QString OnlyAlphaNum(const QString& text)
{
    QString out;
    for (QChar c : text)
        if ((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))
            out += c;
    return out;
}

QString TiraAcentos(const QString& text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (QChar c : decomposed) {
        const auto cat = c.category();
        if (cat == QChar::Mark_NonSpacing || cat == QChar::Mark_SpacingCombining || cat == QChar::Mark_Enclosing)
            continue;
        out += c;
    }
    return out.normalized(QString::NormalizationForm_C);
}

QString ToPlainAscii(const QString& text)
{
    const QString plain = TiraAcentos(text);
    QString out;
    out.reserve(plain.size());
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const QChar c = plain.at(i);
        if (c.isHighSurrogate() && i + 1 < plain.size() && plain.at(i + 1).isLowSurrogate())
            ++i; // one replacement for the whole pair
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
            out += c;
        else
            out += u'?';
    }
    return out;
}

namespace {

bool AllSame(const QString& s)
{
    for (QChar c : s)
        if (c != s.front())
            return false;
    return true;
}

int CharValue(QChar c) { return c.unicode() - 48; }

} // namespace

QString ValidarCPF(const QString& cpf)
{
    const QString msg = QStringLiteral("CPF inválido: %1").arg(cpf);
    const QString d = OnlyNumber(cpf);
    if (d.size() != 11 || d != cpf.trimmed().remove(u'.').remove(u'-') || AllSame(d))
        return msg;
    for (int pos = 9; pos <= 10; ++pos) {
        int sum = 0;
        for (int i = 0; i < pos; ++i)
            sum += CharValue(d[i]) * (pos + 1 - i);
        int dv = (sum * 10) % 11;
        if (dv == 10)
            dv = 0;
        if (dv != CharValue(d[pos]))
            return msg;
    }
    return {};
}

QString ValidarCNPJ(const QString& cnpj)
{
    const QString msg = QStringLiteral("CNPJ inválido: %1").arg(cnpj);
    QString d = cnpj.trimmed().remove(u'.').remove(u'-').remove(u'/').toUpper();
    if (d.size() != 14 || OnlyAlphaNum(d) != d || !d[12].isDigit() || !d[13].isDigit() || AllSame(d))
        return msg;
    static const int weights[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    for (int pos = 12; pos <= 13; ++pos) {
        int sum = 0;
        for (int i = 0; i < pos; ++i)
            sum += CharValue(d[i]) * weights[i + 13 - pos];
        const int rest = sum % 11;
        const int dv = rest < 2 ? 0 : 11 - rest;
        if (dv != CharValue(d[pos]))
            return msg;
    }
    return {};
}

QString ValidarEmail(const QString& email)
{
    static const QRegularExpression re(QStringLiteral(
        R"(^[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*@([A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?\.)+[A-Za-z]{2,}$)"));
    if (email.size() <= 254 && re.match(email).hasMatch())
        return {};
    return QStringLiteral("E-mail inválido: %1").arg(email);
}

QString ValidarUF(const QString& uf)
{
    static const QStringList ufs = {
        QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AP"), QStringLiteral("AM"), QStringLiteral("BA"),
        QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"), QStringLiteral("GO"), QStringLiteral("MA"),
        QStringLiteral("MT"), QStringLiteral("MS"), QStringLiteral("MG"), QStringLiteral("PA"), QStringLiteral("PB"),
        QStringLiteral("PR"), QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("RJ"), QStringLiteral("RN"),
        QStringLiteral("RS"), QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("SC"), QStringLiteral("SP"),
        QStringLiteral("SE"), QStringLiteral("TO"), QStringLiteral("EX")};
    if (ufs.contains(uf))
        return {};
    return QStringLiteral("UF inválida: %1").arg(uf);
}

} // namespace doda::pixtext
