#include "core/libdate.h"

#include "core/liblog.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/traced.h"

#include <QLocale>
#include <QTime>
#include <algorithm>
#include <cmath>

namespace ordavo {

namespace {

constexpr qint64 MSecsPerDay = 86400000;

struct FixedHoliday {
    int month, day;
    const char16_t* name;
};

constexpr FixedHoliday kFixedHolidays[] = {
    {1, 1, u"Confraternização Universal"}, {4, 21, u"Tiradentes"},
    {5, 1, u"Dia do Trabalho"},            {9, 7, u"Independência do Brasil"},
    {10, 12, u"Nossa Senhora Aparecida"},  {11, 2, u"Finados"},
    {11, 15, u"Proclamação da República"}, {12, 25, u"Natal"},
};

struct MovableHoliday {
    int kind;
    const char16_t* name;
};

// In the order of comparison: a later match replaces an earlier one.
constexpr MovableHoliday kMovableHolidays[] = {
    {FeriadoCarnaval, u"Carnaval"},
    {FeriadoSextaSanta, u"Sexta-Feira Santa"},
    {FeriadoPascoa, u"Páscoa"},
    {FeriadoCorpusChristi, u"Corpus Crist"},
};

// Wall-clock instant as milliseconds on one continuous scale (Julian day based).
qint64 WallMSecs(const QDate& date, const QTime& time)
{
    return date.toJulianDay() * MSecsPerDay + (time.isValid() ? time.msecsSinceStartOfDay() : 0);
}

qint64 WallMSecs(const QDateTime& value) { return WallMSecs(value.date(), value.time()); }

QString FeriadoName(const QDateTime& date)
{
    QString name;
    if (!date.isValid()) return name;
    const QDate day = date.date();
    for (const FixedHoliday& h : kFixedHolidays)
        if (day.month() == h.month && day.day() == h.day) name = QString::fromUtf16(h.name);
    const bool midnight = date.time().msecsSinceStartOfDay() == 0;
    for (const MovableHoliday& h : kMovableHolidays)
        if (midnight && DateFeriadoMovel(h.kind, day) == day) name = QString::fromUtf16(h.name);
    return name;
}

} // namespace

QDate DatePascoa(int year)
{
    return platform::traced(QDate(), [&] {
        const int g = year % 19;
        const int d = (19 * g + 24) % 30;
        const int e = (2 * (year % 4) + 4 * (year % 7) + 6 * d + 5) % 7;
        QDate easter = QDate(year, 3, 22).addDays(d + e);
        if (easter == QDate(year, 4, 26)) easter = QDate(year, 4, 19);
        else if (easter == QDate(year, 4, 25) && g > 10) easter = QDate(year, 4, 18);
        return easter;
    });
}

QDate DateFeriadoMovel(int kind, const QDate& date)
{
    return platform::traced(QDate(), [&] {
        const QDate easter = DatePascoa(date.year());
        switch (kind) {
        case FeriadoCarnaval: return easter.addDays(-47);
        case FeriadoSextaSanta: return easter.addDays(-2);
        case FeriadoCorpusChristi: return easter.addDays(60);
        default: return easter;
        }
    });
}

bool DateFeriado(const QDateTime& date, QString& name)
{
    name.clear();
    return platform::traced(false, [&] {
        name = FeriadoName(date);
        return !name.isEmpty();
    });
}

bool DateFeriado(const QDate& date, QString& name)
{
    return DateFeriado(QDateTime(date, QTime(0, 0)), name);
}

double DateMesesEntre(const QDateTime& start, const QDateTime& end)
{
    return platform::traced(0.0, [&] {
        if (!start.isValid() || !end.isValid()) return 0.0;
        const qint64 from = WallMSecs(start);
        const qint64 to = WallMSecs(end);
        if (from >= to) return 0.0;
        // Every calendar month from the start's to the end's, each by its own share.
        double months = 0;
        QDate month(start.date().year(), start.date().month(), 1);
        const QDate lastMonth(end.date().year(), end.date().month(), 1);
        for (; month <= lastMonth; month = month.addMonths(1)) {
            const qint64 first = std::max(from, WallMSecs(month, QTime(0, 0)));
            const qint64 last =
                std::min(to, WallMSecs(month.addDays(month.daysInMonth() - 1), QTime(23, 59, 59, 999)));
            months += double(last - first) / double(MSecsPerDay) / month.daysInMonth();
        }
        return months;
    });
}

double DateMesesEntre(const QDate& start, const QDate& end)
{
    return DateMesesEntre(QDateTime(start, QTime(0, 0)), QDateTime(end, QTime(0, 0)));
}

QString DateTempoExtenso(double span)
{
    return platform::traced(QString(), [&] {
        const double whole = std::trunc(span);
        const qint64 days = span >= 1 ? qint64(whole) : 0;
        const qint64 msecs = std::llround(std::fabs(span - whole) * double(MSecsPerDay));
        const qint64 hours = msecs / 3600000;
        const qint64 minutes = msecs / 60000 % 60;
        const qint64 seconds = msecs / 1000 % 60;
        QString text = QString::number(seconds) + QStringLiteral(" segundo(s)");
        if (minutes != 0) text.prepend(QString::number(minutes) + QStringLiteral(" minuto(s), "));
        if (hours != 0) text.prepend(QString::number(hours) + QStringLiteral(" hora(s), "));
        if (days != 0) text.prepend(QString::number(days) + QStringLiteral(" dia(s), "));
        return text;
    });
}

QString DateSegundosExtenso(qint64 seconds)
{
    return platform::traced(QString(), [&] {
        const QString gap(10, u' ');
        const qint64 parts[] = {seconds / 86400, seconds % 86400 / 3600, seconds % 3600 / 60, seconds % 60};
        const char* const units[] = {" dias", " horas", " minutos", " segundos"};
        QString text;
        for (int i = 0; i < 4; ++i)
            if (parts[i] > 0) text += QString::number(parts[i]) + QLatin1String(units[i]) + gap;
        return text.trimmed().replace(gap, QStringLiteral(", "));
    });
}

QString DateNomeMes(int month)
{
    return platform::traced(QString(), [&] {
        if (month < 1 || month > 12) return QString();
        const QStringList& names = platform::DefaultFormatSettings().LongMonthNames;
        if (names.size() >= 12) return names.at(month - 1);
        return QLocale(QLocale::Portuguese, QLocale::Brazil).standaloneMonthName(month, QLocale::LongFormat);
    });
}

QString DateNomeDia(int weekday)
{
    return platform::traced(QString(), [&] {
        if (weekday < 1 || weekday > 7) return QString();
        const QStringList& names = platform::DefaultFormatSettings().LongDayNames;
        if (names.size() >= 7) return names.at(weekday - 1);
        // QLocale counts from Monday (1) to Sunday (7).
        return QLocale(QLocale::Portuguese, QLocale::Brazil)
            .standaloneDayName(weekday == 1 ? 7 : weekday - 1, QLocale::LongFormat);
    });
}

} // namespace ordavo
