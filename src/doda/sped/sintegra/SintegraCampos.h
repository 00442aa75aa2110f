#pragma once
// Field renderings of the Sintegra lines (fixed-width, single-byte text).
//
// Every text is first turned into Windows-1252 bytes, so that widths, padding and cuts count
// bytes, and a line of 126 characters is a line of 126 bytes in the file. These helpers are
// private to the Sintegra writer.
#include "doda/common/DODaUtil.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>

namespace doda::sintegra {

// Single-byte form of a text (characters outside Windows-1252 become '?').
QByteArray Ansi(const QString& text);

// Removes blanks, "(", ")" and every character from "," to "/" (comma, hyphen, full stop, slash).
QString TiraPontos(const QString& text);
// Fill on the right up to n; a longer text keeps its first n bytes.
QByteArray PadRight(const QByteArray& text, int n, char fill = ' ');
// Fill on the left up to n; a longer text keeps its first n bytes.
QByteArray PadLeft(const QByteArray& text, int n, char fill = '0');
// Zeros in front up to n; a longer text is returned whole.
QByteArray TBStrZero(const QByteArray& text, int n);
// Decimal text of v, zeros in front up to n (in front of a minus sign); keeps the first n.
QByteArray IntToStrZero(std::int64_t v, int n);

QByteArray Texto(const QString& s, int n);          // text n
QByteArray TextoAparado(const QString& s, int n);   // trimmed text n
QByteArray TextoDigitos(const QString& s, int n);   // digit text n
QByteArray Zeros(const QString& s, int n);          // zeros n (never cut)
QByteArray Digitos(const QString& s, int n);        // digits n (separators removed, zeros n)
QByteArray UltimosSeis(const QString& s);           // last six characters, zeros 6
QByteArray ZerosCorte(const QString& s, int n);     // zero-cut n
QByteArray Inteiro(std::int64_t v, int n);          // integer n
QByteArray InteiroZeros(std::int64_t v, int n);     // integer zeros n (never cut)
QByteArray InteiroUltimosSeis(std::int64_t v);      // integer, zeros 6, last six
QByteArray Brancos(int n);                          // n blanks
// yyyymmdd; an invalid date-time is day 0 (18991230).
QByteArray Data(const QDateTime& d);

// Amount or quantity: rounded half away from zero to `decimais` implied decimals, digits only,
// zeros in front up to n (a longer value is written whole). A value that is negative after
// rounding raises EDODaSintegraException naming the record and the field, since the layout has
// no place for the sign; so does a value that is not a number or is infinite.
QByteArray Valor(double v, int n, int decimais, const char* registro, const char* campo);

// The Pascal day number of a date-time (0 for an invalid one): the key of every date
// comparison and sort of the writer.
double Dia(const QDateTime& d);

} // namespace doda::sintegra
