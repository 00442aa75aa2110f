#include "core/libhtml.h"

#include "core/liblog.h"
#include "platform/base/Cp1252.h"
#include "platform/base/traced.h"

#include <QGuiApplication>

namespace ordavo {

namespace {

bool EncodedInUrl(char16_t c)
{
    switch (c) {
    case u' ': case u'!': case u'"': case u'\'': case u',': case u'<': case u'>': case u'\\': case u'^':
    case u'`': case u'~':
    case u'\u201A': case u'\u02C6': case u'\u0160': case u'\u017D': // Windows-1252 82, 88, 8A, 8E
    case u'\u2018': case u'\u2019': case u'\u201C': case u'\u201D': // Windows-1252 91 to 94
        return true;
    default:
        return c >= 0xC0 && c <= 0xFF && c != 0xD7;
    }
}

QString PercentForm(int code) { return QStringLiteral("%%1").arg(code, 2, 16, QLatin1Char('0')).toUpper(); }

} // namespace

QString HtmlUrlEncode(const QString& text)
{
    return platform::traced(QString(), [&]() -> QString {
        QString out;
        out.reserve(text.size());
        for (const QChar c : text) {
            if (EncodedInUrl(c.unicode())) out += PercentForm(quint8(platform::ToCp1252(QString(c)).at(0)));
            else out += c;
        }
        return out;
    });
}

QString HtmlUrlDecode(const QString& text)
{
    return platform::traced(QString(), [&]() -> QString {
        QString out = text;
        if (!out.contains(u'%')) return out;
        out.replace(QStringLiteral("%20"), QStringLiteral(" "));
        for (int code = 0xA1; code <= 0xFF; ++code) {
            const QByteArray utf8 = QString(QChar(char16_t(code))).toUtf8();
            out.replace(PercentForm(quint8(utf8.at(0))) + PercentForm(quint8(utf8.at(1))), QChar(char16_t(code)));
        }
        return out;
    });
}

QString HtmColorToHtm(const QColor& color)
{
    return platform::traced(QString(), [&]() -> QString {
        const QColor rgb = color.toRgb();
        return QStringLiteral("#%1%2%3")
            .arg(rgb.red(), 2, 16, QLatin1Char('0'))
            .arg(rgb.green(), 2, 16, QLatin1Char('0'))
            .arg(rgb.blue(), 2, 16, QLatin1Char('0'))
            .toUpper();
    });
}

QString HtmColorToHtm(QPalette::ColorRole role)
{
    return platform::traced(QString(), [&]() -> QString { return HtmColorToHtm(QGuiApplication::palette().color(role)); });
}

QString HtmlFontText(const QString& text, const QFont* font, const QColor& color)
{
    return platform::traced(QString(), [&]() -> QString {
        QString escaped = text;
        escaped.replace(u'&', QStringLiteral("&AMP;"));
        escaped.replace(u'<', QStringLiteral("&LT;"));
        escaped.replace(u'>', QStringLiteral("&GT;"));
        if (!font) return escaped;

        QString opening = QStringLiteral("<FONT FACE=\"%1\" COLOR=\"%2\">").arg(font->family(), HtmColorToHtm(color));
        QString closing = QStringLiteral("</FONT>");
        const auto style = [&](bool on, const char* tag) {
            if (!on) return;
            opening += QStringLiteral("<%1>").arg(QLatin1String(tag));
            closing.prepend(QStringLiteral("</%1>").arg(QLatin1String(tag)));
        };
        style(font->bold(), "B");
        style(font->italic(), "I");
        style(font->underline(), "U");
        style(font->strikeOut(), "S");
        return opening + escaped + closing;
    });
}

} // namespace ordavo
