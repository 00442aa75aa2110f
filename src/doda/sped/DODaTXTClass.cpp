#include "doda/sped/DODaTXTClass.h"

#include "platform/base/Cp1252.h"
#include "platform/base/FormatSettings.h"

#include <QFile>
#include <QIODevice>
#include <QMetaType>

#include <cmath>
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
bool FixedPlacesMask(const QString& mask, qint64 raw4, QString& out)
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
    out.clear();
    if (raw4 < 0 && shown != 0)
        out += u'-';
    out += QString::number(shown / unit);
    if (places > 0) {
        out += u',';
        out += QStringLiteral("%1").arg(shown % unit, places, 10, QLatin1Char('0'));
    }
    return true;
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

QString SpedSingleByte(const QString& text)
{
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

QString TDODaTXTClass::LFillDate(const QDate& Value, const QString& Mascara, bool Nulo) const
{
    if (Nulo && !Value.isValid())
        return FDelimitador;
    return FDelimitador + platform::FormatDateTime(Mascara, Value, QTime(), SpedFormat());
}

int TDODaTXTClass::Add(const QString& Linha, bool AddDelimitador)
{
    QString line = FTrimString ? SpedTrim(Linha) : Linha;
    if (line.isEmpty())
        return -1;
    if (AddDelimitador)
        line += FDelimitador;
    FBuffer.append(line);
    const int index = int(FBuffer.size() - 1);
    if (FLinhasBuffer > 0 && FBuffer.size() >= FLinhasBuffer)
        FlushToFile();
    return index;
}

void TDODaTXTClass::FlushToFile()
{
    if (FNomeArquivo.isEmpty())
        throw EDODaTXTClassErro(QStringLiteral("\"NomeArquivo\" não especificado"));

    QByteArray bytes;
    for (const QString& line : std::as_const(FBuffer)) {
        bytes += platform::ToCp1252(line);
        bytes += "\r\n";
    }

    if (FSaida) {
        if (FSaida->write(bytes) != bytes.size())
            throw platform::Exception(QStringLiteral("Erro ao gravar o arquivo \"%1\": %2")
                                          .arg(FNomeArquivo, FSaida->errorString()));
    } else {
        QFile file(FNomeArquivo);
        const bool ok = file.exists() ? file.open(QIODevice::ReadWrite | QIODevice::Append)
                                      : file.open(QIODevice::WriteOnly);
        if (!ok)
            throw platform::Exception(QStringLiteral("Não foi possível abrir o arquivo \"%1\": %2")
                                          .arg(FNomeArquivo, file.errorString()));
        if (file.write(bytes) != bytes.size() || !file.flush())
            throw platform::Exception(QStringLiteral("Erro ao gravar o arquivo \"%1\": %2")
                                          .arg(FNomeArquivo, file.errorString()));
    }
    if (FLinhasBuffer > 0)
        FBuffer.clear();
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
    FContagem[QLatin1String(Registro)] += n;
}

} // namespace doda
