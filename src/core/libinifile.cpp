#include "core/libinifile.h"

#include "core/libfiles.h"
#include "core/liblog.h"
#include "platform/base/Currency.h"
#include "platform/base/IniFile.h"
#include "platform/base/traced.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMetaType>

namespace ordavo {

namespace {

const QString CRLF = QStringLiteral("\r\n");

// Stored form of texts: a line feed is "#10" and a carriage return "#13", so that a text occupies
// one line. A "#" of the text itself is stored as it is, except where it would read as one of those
// codes: then it is stored as "#035" (the character code of "#"). Read back, "#035" means "#" only
// when "10", "13" or "035" follow it, which is where the writer puts it; everywhere else it is
// plain text. So a text holding "#13" reads back unchanged, and a file written before this form
// had the escape reads as it always did (its only way to mean "#" is the plain "#").
bool At(const QString& text, qsizetype i, QLatin1StringView what)
{
    return QStringView(text).mid(i).startsWith(what);
}

bool EscapedHash(const QString& text, qsizetype i) // "#035" at i, followed by what needs it
{
    return At(text, i, QLatin1StringView("#035")) &&
           (At(text, i + 4, QLatin1StringView("10")) || At(text, i + 4, QLatin1StringView("13")) ||
            At(text, i + 4, QLatin1StringView("035")));
}

QString FromStored(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        if (text.at(i) == u'#') {
            if (At(text, i + 1, QLatin1StringView("10"))) {
                out += u'\n';
                i += 3;
                continue;
            }
            if (At(text, i + 1, QLatin1StringView("13"))) {
                out += u'\r';
                i += 3;
                continue;
            }
            if (EscapedHash(text, i)) {
                out += u'#';
                i += 4;
                continue;
            }
        }
        out += text.at(i++);
    }
    return out;
}

QString ToStored(const QString& text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\n') {
            out += QLatin1StringView("#10");
        } else if (c == u'\r') {
            out += QLatin1StringView("#13");
        } else if (c == u'#' && (At(text, i + 1, QLatin1StringView("10")) || At(text, i + 1, QLatin1StringView("13")) ||
                                 EscapedHash(text, i))) {
            out += QLatin1StringView("#035");
        } else {
            out += c;
        }
    }
    return out;
}

QString LineListText(const QStringList& lines)
{
    QString out;
    for (const QString& l : lines) out += l + CRLF;
    return out;
}

// A value is true only when its first character is "1"; empty or missing gives the default.
bool ReadBoolValue(const platform::TCustomIniFile& ini, const QString& section, const QString& key, bool def)
{
    const QString value = ini.ReadString(section, key, QString());
    return value.isEmpty() ? def : value.at(0) == u'1';
}

} // namespace

QString IniFilePath(const QString& file)
{
    return platform::traced(QString(), [&]() -> QString { return FileDirConfigura() + file; });
}

QString IniLoadString(const QString& file, const QString& section, const QString& key, const QString& def)
{
    const QString fallback = FromStored(def);
    return platform::traced(fallback, [&] {
        const platform::TIniFile ini(IniFilePath(file));
        return FromStored(ini.ReadString(section, key, def));
    });
}

void IniSaveString(const QString& file, const QString& section, const QString& key, const QString& text)
{
    platform::traced([&] {
        platform::TIniFile ini(IniFilePath(file));
        ini.WriteString(section, key, ToStored(text));
    });
}

void IniSaveSecret(const QString& file, const QString& section, const QString& key, const QString& text)
{
    platform::traced([&] {
        platform::TIniFile ini(IniFilePath(file), /*ownerOnly=*/true);
        ini.WriteString(section, key, ToStored(text));
    });
}

int IniLoadInteger(const QString& file, const QString& section, const QString& key, int def)
{
    return platform::traced(def, [&] { return platform::TIniFile(IniFilePath(file)).ReadInteger(section, key, def); });
}

void IniSaveInteger(const QString& file, const QString& section, const QString& key, int value)
{
    platform::traced([&] {
        platform::TIniFile ini(IniFilePath(file));
        ini.WriteString(section, key, QString::number(value));
    });
}

bool IniLoadBool(const QString& file, const QString& section, const QString& key, bool def)
{
    return platform::traced(def, [&] { return ReadBoolValue(platform::TIniFile(IniFilePath(file)), section, key, def); });
}

void IniSaveBool(const QString& file, const QString& section, const QString& key, bool value)
{
    platform::traced([&] {
        platform::TIniFile ini(IniFilePath(file));
        ini.WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
    });
}

double IniLoadFloat(const QString& file, const QString& section, const QString& key, double def)
{
    return platform::traced(def, [&] { return platform::TIniFile(IniFilePath(file)).ReadFloat(section, key, def); });
}

void IniSaveFloat(const QString& file, const QString& section, const QString& key, double value)
{
    platform::traced([&] {
        platform::TIniFile ini(IniFilePath(file));
        ini.WriteFloat(section, key, value);
    });
}

QDate IniLoadDate(const QString& file, const QString& section, const QString& key, const QDate& def)
{
    return platform::traced(def, [&] { return platform::TIniFile(IniFilePath(file)).ReadDate(section, key, def); });
}

void IniSaveDate(const QString& file, const QString& section, const QString& key, const QDate& value)
{
    platform::traced([&] {
        platform::TIniFile ini(IniFilePath(file));
        ini.WriteDate(section, key, value);
    });
}

QTime IniLoadTime(const QString& file, const QString& section, const QString& key, const QTime& def)
{
    return platform::traced(def, [&] { return platform::TIniFile(IniFilePath(file)).ReadTime(section, key, def); });
}

void IniSaveTime(const QString& file, const QString& section, const QString& key, const QTime& value)
{
    platform::traced([&] {
        platform::TIniFile ini(IniFilePath(file));
        ini.WriteTime(section, key, value);
    });
}

bool IniValueExists(const QString& file, const QString& section, const QString& key)
{
    return platform::traced(false, [&] { return platform::TIniFile(IniFilePath(file)).ValueExists(section, key); });
}

void IniDropValue(const QString& file, const QString& section, const QString& key)
{
    platform::traced([&] {
        platform::TIniFile ini(IniFilePath(file));
        // A missing key (or file) is left alone: nothing is rewritten or created.
        if (ini.ValueExists(section, key)) ini.DeleteKey(section, key);
    });
}

QString IniSectionList(const QString& file)
{
    return platform::traced(QString(), [&] { return LineListText(platform::TIniFile(IniFilePath(file)).ReadSections()); });
}

QString IniValueList(const QString& file, const QString& section)
{
    return platform::traced(QString(), [&] {
        return LineListText(platform::TIniFile(IniFilePath(file)).ReadSectionValues(section));
    });
}

bool IniFileExists(const QString& file)
{
    return platform::traced(false, [&] { return QFileInfo(IniFilePath(file)).isFile(); });
}

QString IniMemoryLoadString(const QString& iniText, const QString& section, const QString& key, const QString& def)
{
    return platform::traced(def, [&] { return platform::TMemIniFile(iniText).ReadString(section, key, def); });
}

QVariant IniMemoryLoad(const QString& iniText, const QString& section, const QString& key, const QVariant& def)
{
    return platform::traced(def, [&]() -> QVariant {
        const platform::TMemIniFile ini(iniText);
        if (!ini.ValueExists(section, key)) return def;
        const QMetaType type = def.metaType();
        QVariant value;
        switch (type.id()) {
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::Short:
        case QMetaType::Int:
        case QMetaType::UChar:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::ULongLong: {
            // Read with two defaults: a value that is not a number answers each default back, and
            // then the default (even a 64-bit one) is kept as it is.
            const int read = ini.ReadInteger(section, key, 0);
            if (read != ini.ReadInteger(section, key, 1)) return def;
            value = read;
            break;
        }
        case QMetaType::Float:
        case QMetaType::Double:
            value = ini.ReadFloat(section, key, def.toDouble());
            break;
        case QMetaType::QDate:
        case QMetaType::QDateTime: {
            const QDate read = ini.ReadDate(section, key, QDate());
            if (!read.isValid()) return def;
            value = type.id() == QMetaType::QDate ? QVariant(read) : QVariant(QDateTime(read, QTime(0, 0)));
            break;
        }
        case QMetaType::Bool:
            return ReadBoolValue(ini, section, key, def.toBool());
        case QMetaType::QString:
            return ini.ReadString(section, key, def.toString());
        case QMetaType::QByteArray:
            return ini.ReadString(section, key, QString::fromUtf8(def.toByteArray())).toUtf8();
        default:
            if (type == QMetaType::fromType<platform::Currency>())
                return QVariant::fromValue(platform::Currency(ini.ReadFloat(section, key, def.value<platform::Currency>().toDouble())));
            return def;
        }
        value.convert(type);
        return value;
    });
}

} // namespace ordavo
