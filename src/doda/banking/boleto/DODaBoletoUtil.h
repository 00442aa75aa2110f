#pragma once
// Text, number and date rules that every slip field and CNAB column depends on.
#include "platform/base/Currency.h"
#include "doda/common/DODaUtil.h"

#include <QByteArray>
#include <QDate>
#include <QIODevice>
#include <QString>
#include <QStringList>

namespace doda {

// The slip unit's text and number rules (a nested namespace: other DODa units have helpers of
// the same names with other rules). Padding, digit and letter filters, accent removal, trimming of
// blanks and control characters (codes below 33) and splitting into lines (CR LF, LF or CR) are the
// shared DODa ones (doda::PadLeft, doda::OnlyNumber...).
namespace DODaBoletoUtil {

// The text one byte per character, as a bank file carries it: composed first (a letter followed
// by a combining accent becomes the accented letter), then every character that Windows-1252
// lacks becomes "?" (once for a character beyond the basic plane). With `semAcentos` such a
// character becomes its plain letter when it has one. Letters Windows-1252 has are kept.
QString TextoUmByte(const QString& text, bool semAcentos = false);
// The text composed (Unicode NFC); plain Latin text comes back as it is.
QString TextoComposto(const QString& text);

// The bytes of the device from its current position, at most `limite` + 1 of them (read in
// pieces, so a caller learns that a file is too large without holding more than that).
QByteArray LerAte(QIODevice& device, qint64 limite);

// `count` characters from column `column` (counted from 1); empty past the end.
QString Copy(const QString& text, int column, int count);
// As IntToStrZero, but a negative number or one with more digits than the width raises
// EDODaBoleto naming the field instead of being cut.
QString IntToStrZeroCampo(qint64 value, int width, const QString& campo);
// Integer value of the text, or `def` when it is not an integer.
int StrToIntDef(const QString& text, int def);
// True when the trimmed text is a whole number (digits with an optional sign).
bool StrIsInteger(const QString& text, qint64* value = nullptr);

// ABNT NBR 5891 rounding to `decimals` places (0 to 3): a dropped part above half rounds up, below
// half down, and exactly half (a 5 followed by nothing) to the even neighbour.
platform::Currency RoundABNT(platform::Currency value, int decimals);
// Nearest whole number, halves to the even neighbour.
qint64 RoundToEven(double value);
// Whole cents of an amount, halves to even.
qint64 CurrencyToCents(platform::Currency value);

// The text with its letters upper-cased, accented ones included ("José" gives "JOSÉ"), one
// character for one, so that a record keeps its width. A letter whose capital lies beyond
// Windows-1252 (a bank file's character set) stays as it is.
QString Maiusculas(QString texto);
// True for an amount above zero.
inline bool Positivo(platform::Currency valor) { return valor > platform::Currency(); }

// True for Monday to Friday.
bool IsBusinessDay(const QDate& date);
// Monday-to-Friday days d with from < d <= to.
int BusinessDaysBetween(const QDate& from, const QDate& to);
// `days` steps of one day forward from `from`, each step moved on to Monday when it lands on a weekend.
QDate IncBusinessDays(const QDate& from, int days);

// CPF and CNPJ check digits (the CNPJ may hold letters); the text may carry ".", "/" and "-".
// The shared DODa validators; raise EDODaBoleto with the checker's message when the document is
// invalid.
void ValidarCPF(const QString& document);
void ValidarCNPJ(const QString& document);
// 999.999.999-99 and 99.999.999/9999-99.
QString FormatarCPF(const QString& document);
QString FormatarCNPJ(const QString& document);

} // namespace DODaBoletoUtil

} // namespace doda
