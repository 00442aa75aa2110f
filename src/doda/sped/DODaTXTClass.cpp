#include "doda/sped/DODaTXTClass.h"

#include "platform/base/Cp1252.h"
#include "platform/base/FormatSettings.h"

#include <QFile>
#include <QIODevice>
#include <QMetaType>

#include <cmath>
#include <cstring>
#include <limits>

namespace doda {

namespace {

// The file format fixes its separators: "," for decimals, "." for thousands.
const platform::TFormatSettings& SpedFormat()
{
    static const platform::TFormatSettings fs = [] {
        platform::TFormatSettings s = platform::TFormatSettings::Brazilian();
        s.DecimalSeparator = u',';
        s.ThousandSeparator = u'.';
        return s;
    }();
    return fs;
}

// Mask of exactly `decimals` decimals, without thousands separator.
QString FloatMask(int decimals)
{
    return decimals < 1 ? QStringLiteral("0") : QStringLiteral("0.") + QString(decimals, u'0');
}

QString FormatFloatBr(double value, int decimals)
{
    return platform::FormatFloat(FloatMask(decimals), value, SpedFormat());
}

QString NomeOuInterrogacao(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("?") : text;
}

// Refuses an amount that is not a number, infinite or outside the fixed-point range of four
// decimal places (a signed 64-bit count of ten-thousandths).
void CheckAmount(double value, const QString& Registro, const QString& Campo)
{
    constexpr double limit = 9.2233720368547758e18 / 10000.0;
    if (!std::isfinite(value) || std::fabs(value) >= limit)
        throw EDODaTXTClassErro(QStringLiteral("Registro %1, campo %2: valor %3 fora do intervalo permitido.")
                                    .arg(NomeOuInterrogacao(Registro), NomeOuInterrogacao(Campo),
                                         QString::number(value)));
}

qint64 ToTenThousandths(double value)
{
    // Fixed-point amount with four decimals, halves to even (the value was range-checked).
    return static_cast<qint64>(std::nearbyint(value * 10000.0));
}

// The masks of the layouts ("#0.00", "#0.0000", "#0.00000"...) rendered straight from the
// fixed-point amount, as FormatFloat renders them: halves away from zero, "," before the places,
// no sign on a value that shows as zero. Gives false for any other mask.
bool FixedPlacesAppend(const QString& mask, qint64 raw4, QString& out)
{
    if (mask.size() < 2 || mask.at(0) != u'#' || mask.at(1) != u'0')
        return false;
    int places = 0;
    if (mask.size() > 2) {
        if (mask.at(2) != u'.' || mask.size() == 3 || mask.size() > 3 + 9)
            return false;
        for (qsizetype i = 3; i < mask.size(); ++i)
            if (mask.at(i) != u'0')
                return false;
        places = int(mask.size() - 3);
    }
    quint64 magnitude = raw4 < 0 ? quint64(0) - quint64(raw4) : quint64(raw4);
    quint64 shown = magnitude;
    if (places < 4) {
        quint64 scale = 1;
        for (int i = places; i < 4; ++i)
            scale *= 10;
        shown = magnitude / scale + ((magnitude % scale) * 2 >= scale ? 1 : 0);
    } else {
        for (int i = 4; i < places; ++i) {
            if (shown > (std::numeric_limits<quint64>::max() / 10))
                return false;
            shown *= 10;
        }
    }
    quint64 unit = 1;
    for (int i = 0; i < places; ++i)
        unit *= 10;
    // Digits written from the right: the places, the comma, the whole part.
    char16_t buf[32];
    int p = 32;
    quint64 frac = shown % unit;
    for (int i = 0; i < places; ++i) {
        buf[--p] = char16_t(u'0' + frac % 10);
        frac /= 10;
    }
    if (places > 0)
        buf[--p] = u',';
    quint64 whole = shown / unit;
    do {
        buf[--p] = char16_t(u'0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    if (raw4 < 0 && shown != 0)
        buf[--p] = u'-';
    out.append(QStringView(buf + p, 32 - p));
    return true;
}

bool FixedPlacesMask(const QString& mask, qint64 raw4, QString& out)
{
    out.clear();
    return FixedPlacesAppend(mask, raw4, out);
}

bool IsNumericVariant(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::Bool:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Float:
    case QMetaType::Double:
        return true;
    default:
        return v.metaType() == QMetaType::fromType<platform::Currency>();
    }
}

double VariantToDouble(const QVariant& v)
{
    if (v.metaType() == QMetaType::fromType<platform::Currency>())
        return v.value<platform::Currency>().toDouble();
    return v.toDouble();
}

} // namespace

namespace {

// True when every character is one Windows-1252 keeps at its own code (ASCII and U+00A0-U+00FF):
// such a text is already its single-byte form.
bool SpedTxtCodigoProprio(QStringView text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x80 && (u < 0xA0 || u > 0xFF))
            return false;
    }
    return true;
}

} // namespace

QString SpedSingleByte(const QString& text)
{
    if (SpedTxtCodigoProprio(text))
        return text;
    return platform::FromCp1252(platform::ToCp1252(text));
}

QString SpedTrim(const QString& text)
{
    qsizetype b = 0;
    qsizetype e = text.size();
    while (b < e && text.at(b).unicode() <= 32)
        ++b;
    while (e > b && text.at(e - 1).unicode() <= 32)
        --e;
    return text.mid(b, e - b);
}

QString TDODaTXTClass::LFill(const QString& Value, int Size, bool Nulo, QChar Caracter) const
{
    if (Nulo && Value.isEmpty())
        return FDelimitador;
    QString text = SpedSingleByte(Value);
    if (FReplaceDelimitador && !FDelimitador.isEmpty())
        text.remove(FDelimitador);
    if (FTrimString)
        text = SpedTrim(text);
    if (Size > 0) {
        if (text.size() > Size)
            text.truncate(Size);
        else if (text.size() < Size)
            text.prepend(QString(Size - text.size(), Caracter));
    }
    return FDelimitador + text;
}

QString TDODaTXTClass::LFillInt(qint64 Value, int Size, bool Nulo, QChar Caracter) const
{
    if (Nulo && Value == 0)
        return FDelimitador;
    return LFill(QString::number(Value), Size, false, Caracter);
}

QString TDODaTXTClass::DecimalDigits(double Value, int Size, int Decimal, bool Nulo, QChar Caracter,
                                     const QString& Mascara, const QString& Registro,
                                     const QString& Campo, qint64 raw4) const
{
    const QString mask = Mascara.isEmpty() ? FCurMascara : Mascara;
    if (Nulo && raw4 == 0 && Value == 0.0)
        return FDelimitador;
    if (mask != QLatin1String("#") && !mask.isEmpty()) {
        QString fixed;
        if (FixedPlacesMask(mask, raw4, fixed))
            return FDelimitador + fixed;
        return FDelimitador + platform::FormatFloat(mask, double(raw4) / 10000.0, SpedFormat());
    }

    QString digits = FormatFloatBr(Value, Decimal);
    if (Size > 0 && digits.startsWith(u'-'))
        throw EDODaTXTClassErro(
            QStringLiteral("Registro %1, campo %2: valor negativo (%3) não pode ser informado em campo sem sinal.")
                .arg(NomeOuInterrogacao(Registro), NomeOuInterrogacao(Campo), digits));
    const QString shown = digits;
    if (Decimal > 0)
        digits.remove(digits.size() - Decimal - 1, 1);
    if (Size > 0 && digits.size() > Size) {
        // Leading zeros ("0,05" gives "005") make room; significant digits are never cut.
        qsizetype zeros = 0;
        while (zeros < digits.size() - 1 && digits.at(zeros) == u'0')
            ++zeros;
        digits.remove(0, zeros);
        if (digits.size() > Size)
            throw EDODaTXTClassErro(QStringLiteral("Registro %1, campo %2: valor %3 não cabe em %4 posições.")
                                        .arg(NomeOuInterrogacao(Registro), NomeOuInterrogacao(Campo), shown)
                                        .arg(Size));
    }
    if (Nulo) {
        bool ok = false;
        const qint64 n = digits.toLongLong(&ok);
        if (!ok)
            throw EDODaTXTClassErro(QStringLiteral("Registro %1, campo %2: valor %3 fora do intervalo permitido.")
                                        .arg(NomeOuInterrogacao(Registro), NomeOuInterrogacao(Campo), shown));
        return LFillInt(n, Size, true, Caracter);
    }
    return LFill(digits, Size, false, Caracter);
}

QString TDODaTXTClass::LFillDec(double Value, int Size, int Decimal, bool Nulo, QChar Caracter,
                                const QString& Mascara, const QString& Registro, const QString& Campo) const
{
    CheckAmount(Value, Registro, Campo);
    return DecimalDigits(Value, Size, Decimal, Nulo, Caracter, Mascara, Registro, Campo,
                         ToTenThousandths(Value));
}

QString TDODaTXTClass::LFillDec(platform::Currency Value, int Size, int Decimal, bool Nulo, QChar Caracter,
                                const QString& Mascara, const QString& Registro, const QString& Campo) const
{
    return DecimalDigits(Value.toDouble(), Size, Decimal, Nulo, Caracter, Mascara, Registro, Campo,
                         Value.raw());
}

QString TDODaTXTClass::LFillFix(double Value, int Decimal, bool Nulo) const
{
    if (Nulo && Value == 0.0)
        return FDelimitador;
    return FDelimitador + FormatFloatBr(Value, Decimal);
}

QString TDODaTXTClass::LFillVarFix(const QVariant& Value, int Decimal) const
{
    if (!Value.isValid() || Value.isNull())
        return FDelimitador;
    return LFillFix(VariantToDouble(Value), Decimal, false);
}

QString TDODaTXTClass::LFillVarDec(const QVariant& Value, int Size, int Decimal, QChar Caracter,
                                   const QString& Mascara) const
{
    if (!Value.isValid() || Value.isNull())
        return FDelimitador;
    if (!IsNumericVariant(Value))
        throw EDODaTXTClassErro(QStringLiteral("Parâmetro \"Value\" não possui um valor numérico."));
    if (Value.metaType() == QMetaType::fromType<platform::Currency>())
        return LFillDec(Value.value<platform::Currency>(), Size, Decimal, false, Caracter, Mascara);
    return LFillDec(Value.toDouble(), Size, Decimal, false, Caracter, Mascara);
}

void TDODaTXTClass::AppendFill(QString& out, QStringView Value, int Size, bool Nulo) const
{
    if (Nulo && Value.isEmpty()) {
        out += FDelimitador;
        return;
    }
    // Text that the single-byte reduction keeps as it is and that holds no delimiter to remove
    // is cut, trimmed and filled in place; anything else takes the full path.
    for (const QChar c : Value) {
        const char16_t u = c.unicode();
        if (u >= 0x80 && (u < 0xA0 || u > 0xFF)) {
            out += LFill(Value.toString(), Size, Nulo);
            return;
        }
    }
    if (FReplaceDelimitador && !FDelimitador.isEmpty() && Value.contains(FDelimitador)) {
        out += LFill(Value.toString(), Size, Nulo);
        return;
    }
    if (FTrimString) {
        qsizetype b = 0;
        qsizetype e = Value.size();
        while (b < e && Value.at(b).unicode() <= 32)
            ++b;
        while (e > b && Value.at(e - 1).unicode() <= 32)
            --e;
        Value = Value.sliced(b, e - b);
    }
    out += FDelimitador;
    if (Size > 0) {
        if (Value.size() > Size)
            Value = Value.first(Size);
        else if (Value.size() < Size)
            out.resize(out.size() + Size - Value.size(), u'0');
    }
    out.append(Value);
}

void TDODaTXTClass::AppendInt(QString& out, qint64 Value, int Size, bool Nulo) const
{
    if (Nulo && Value == 0) {
        out += FDelimitador;
        return;
    }
    char16_t buf[24];
    int p = 24;
    quint64 m = Value < 0 ? quint64(0) - quint64(Value) : quint64(Value);
    do {
        buf[--p] = char16_t(u'0' + m % 10);
        m /= 10;
    } while (m != 0);
    if (Value < 0)
        buf[--p] = u'-';
    AppendFill(out, QStringView(buf + p, 24 - p), Size, false);
}

bool TDODaTXTClass::AppendDec(QString& out, platform::Currency Value, bool Nulo, const QString& Mascara) const
{
    return AppendDecRaw(out, Value.raw(), Value.toDouble(), Nulo, Mascara);
}

bool TDODaTXTClass::AppendDec(QString& out, double Value, bool Nulo, const QString& Mascara) const
{
    // What LFillDec refuses is left to it, so that its error names the field.
    constexpr double limit = 9.2233720368547758e18 / 10000.0;
    if (!std::isfinite(Value) || std::fabs(Value) >= limit)
        return false;
    return AppendDecRaw(out, ToTenThousandths(Value), Value, Nulo, Mascara);
}

bool TDODaTXTClass::AppendDecRaw(QString& out, qint64 raw4, double Value, bool Nulo, const QString& Mascara) const
{
    const QString& mask = Mascara.isEmpty() ? FCurMascara : Mascara;
    if (Nulo && raw4 == 0 && Value == 0.0) {
        out += FDelimitador;
        return true;
    }
    const qsizetype antes = out.size();
    out += FDelimitador;
    if (FixedPlacesAppend(mask, raw4, out))
        return true;
    out.truncate(antes);
    return false;
}

void TDODaTXTClass::AppendDate(QString& out, const QDate& Value, bool Nulo) const
{
    if (Nulo && !Value.isValid()) {
        out += FDelimitador;
        return;
    }
    int y = 0;
    int m = 0;
    int d = 0;
    Value.getDate(&y, &m, &d);
    if (!Value.isValid() || y < 1000 || y > 9999) {
        out += LFillDate(Value, QStringLiteral("ddmmyyyy"), Nulo);
        return;
    }
    const char16_t buf[8] = {char16_t(u'0' + d / 10), char16_t(u'0' + d % 10), char16_t(u'0' + m / 10),
                             char16_t(u'0' + m % 10), char16_t(u'0' + y / 1000), char16_t(u'0' + y / 100 % 10),
                             char16_t(u'0' + y / 10 % 10), char16_t(u'0' + y % 10)};
    out += FDelimitador;
    out.append(QStringView(buf, 8));
}

QString TDODaTXTClass::LFillDate(const QDate& Value, const QString& Mascara, bool Nulo) const
{
    if (Nulo && !Value.isValid())
        return FDelimitador;
    return FDelimitador + platform::FormatDateTime(Mascara, Value, QTime(), SpedFormat());
}

int TDODaTXTClass::Add(const QString& Linha, bool AddDelimitador)
{
    return Acrescenta(FTrimString ? SpedTrim(Linha) : QString(Linha), AddDelimitador);
}

int TDODaTXTClass::Add(QString&& Linha, bool AddDelimitador)
{
    if (FTrimString)
        Linha = SpedTrim(Linha);
    return Acrescenta(std::move(Linha), AddDelimitador);
}

int TDODaTXTClass::Acrescenta(QString&& line, bool AddDelimitador)
{
    if (line.isEmpty())
        return -1;
    if (AddDelimitador)
        line += FDelimitador;
    FBuffer.append(std::move(line));
    const int index = int(FBuffer.size() - 1);
    if (FLinhasBuffer > 0 && FBuffer.size() >= FLinhasBuffer)
        FlushToFile();
    return index;
}

void TDODaTXTClass::FlushToFile()
{
    if (FNomeArquivo.isEmpty())
        throw EDODaTXTClassErro(QStringLiteral("\"NomeArquivo\" não especificado"));

    // A Windows-1252 line has at most one byte per character; the bytes of one flush are built
    // in a buffer kept from flush to flush.
    qsizetype total = 0;
    for (const QString& line : std::as_const(FBuffer))
        total += line.size() + 2;
    FBytes.resize(total);
    char* d = FBytes.data();
    qsizetype n = 0;
    for (const QString& line : std::as_const(FBuffer)) {
        // Characters that Windows-1252 keeps at their own code are copied as they are.
        if (SpedTxtCodigoProprio(line)) {
            for (qsizetype i = 0; i < line.size(); ++i)
                d[n + i] = char(line.at(i).unicode());
            n += line.size();
        } else {
            const QByteArray cp = platform::ToCp1252(line);
            std::memcpy(d + n, cp.constData(), size_t(cp.size()));
            n += cp.size();
        }
        d[n++] = '\r';
        d[n++] = '\n';
    }
    if (FSaida) {
        if (FSaida->write(d, n) != n)
            throw platform::Exception(QStringLiteral("Erro ao gravar o arquivo \"%1\": %2")
                                          .arg(FNomeArquivo, FSaida->errorString()));
    } else {
        QFile file(FNomeArquivo);
        const bool ok = file.exists() ? file.open(QIODevice::ReadWrite | QIODevice::Append)
                                      : file.open(QIODevice::WriteOnly);
        if (!ok)
            throw platform::Exception(QStringLiteral("Não foi possível abrir o arquivo \"%1\": %2")
                                          .arg(FNomeArquivo, file.errorString()));
        if (file.write(d, n) != n || !file.flush())
            throw platform::Exception(QStringLiteral("Erro ao gravar o arquivo \"%1\": %2")
                                          .arg(FNomeArquivo, file.errorString()));
    }
    // Only a buffer of the usual size of a flush is kept.
    if (FBytes.capacity() > 4 * 1024 * 1024)
        FBytes = QByteArray();
    if (FLinhasBuffer > 0) {
        // The strings of the lines written serve the next lines (those nobody else holds).
        for (QString& line : FBuffer)
            if (FLinhasLivres.size() < 4096 && line.isDetached() && line.capacity() <= 1024) {
                line.resize(0);
                FLinhasLivres.push_back(std::move(line));
            }
        FBuffer.clear();
    }
}

QString TDODaTXTClass::LinhaLivre(qsizetype reserva) const
{
    QString line;
    if (!FLinhasLivres.empty()) {
        line = std::move(FLinhasLivres.back());
        FLinhasLivres.pop_back();
    }
    line.reserve(reserva);
    return line;
}

void TDODaTXTClass::ResetFile()
{
    FBuffer.clear();
    if (!FNomeArquivo.isEmpty() && QFile::exists(FNomeArquivo))
        QFile::remove(FNomeArquivo);
}

void TDODaTXTClass::Check(bool Condicao, const QString& Msg)
{
    if (!Condicao)
        ReportError(Msg);
}

void TDODaTXTClass::Check(bool Condicao, const QString& Msg, const QStringList& Args)
{
    QString text;
    text.reserve(Msg.size());
    qsizetype next = 0;
    for (qsizetype i = 0; i < Msg.size(); ++i) {
        if (Msg.at(i) == u'%' && i + 1 < Msg.size()
            && (Msg.at(i + 1) == u's' || Msg.at(i + 1) == u'd')) {
            text += next < Args.size() ? Args.at(next) : QString();
            ++next;
            ++i;
        } else {
            text += Msg.at(i);
        }
    }
    Check(Condicao, text);
}

void TDODaTXTClass::ReportError(const QString& Msg)
{
    if (FOnError)
        FOnError(Msg);
}

void TDODaSPED::ResetRegistros()
{
    FreeRegistros();
    FContagem.clear();
    Buffer().clear();
    CreateRegistros();
}

int TDODaSPED::RegistroCount(const QString& Registro) const
{
    return FContagem.value(Registro, 0);
}

void TDODaSPED::Conta(const char* Registro, int n)
{
    // Most lists of a document are empty: they leave the counts alone.
    if (n == 0)
        return;
    FContagem[QLatin1String(Registro)] += n;
}

} // namespace doda
