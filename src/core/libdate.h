#pragma once
// Calendar knowledge for the agenda, the date pickers, the interest calculation and the background
// services: Brazilian national holidays, Easter and the holidays that move with it, the fraction of
// months between two dates, elapsed time written out in Portuguese, and the names of months and
// weekdays from the regional settings. Date-time values are read as wall-clock time (their date
// and time of day); no time zone enters the arithmetic.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

namespace ordavo {

// Movable holidays of DateFeriadoMovel, counted from Easter Sunday of the date's year.
constexpr int FeriadoCarnaval = 1;      // Easter - 47 (Carnival Tuesday)
constexpr int FeriadoSextaSanta = 2;    // Easter - 2
constexpr int FeriadoPascoa = 3;        // Easter
constexpr int FeriadoCorpusChristi = 4; // Easter + 60

// True and the holiday's name when the date is a national holiday; false and an empty name
// otherwise. Fixed holidays match by month and day at any time of day; the movable ones only a
// date without time of day, and they win over a fixed one on the same day.
bool DateFeriado(const QDateTime& date, QString& name);
bool DateFeriado(const QDate& date, QString& name);
// The date of a movable holiday in the date's year (kind 3 and any other kind give Easter).
QDate DateFeriadoMovel(int kind, const QDate& date);
// Easter Sunday of the year (Gauss's method, constants of the years 1900 to 2099).
QDate DatePascoa(int year);
// Months between the two instants, with fractions: each calendar month touched adds the part of
// it between the two instants divided by its number of days (a whole month counts very slightly
// less than 1, since it ends at its last millisecond); 0 when the start is not before the end.
double DateMesesEntre(const QDateTime& start, const QDateTime& end);
double DateMesesEntre(const QDate& start, const QDate& end);
// A span in days written out: "1 dia(s), 2 hora(s), 3 minuto(s), 4 segundo(s)"; days, hours and
// minutes only when not zero, seconds always.
QString DateTempoExtenso(double span);
// A number of seconds written out: "1 dias, 1 horas, 1 minutos, 1 segundos"; only the parts above
// zero; empty for 0.
QString DateSegundosExtenso(qint64 seconds);
// Long month name (1 to 12) and weekday name (1 = Sunday to 7) of the regional settings; empty
// outside the range.
QString DateNomeMes(int month);
QString DateNomeDia(int weekday);

} // namespace ordavo
