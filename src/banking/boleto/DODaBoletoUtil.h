#pragma once
// Text, number and date rules that every slip field and CNAB column depends on.
#include "platform/Currency.h"

#include <QString>
#include <QStringList>

namespace doda {

// Pascal day number (days since 1899-12-30, fraction = time of day); 0 means "not set".
using TDateTime = double;

// The slip unit's own text and number rules (a nested namespace: other DODa units have
// helpers of the same names with other rules).
namespace DODaBoletoUtil {

// Shorter text: `fill` repeated in front up to the width; longer text: its first `width` characters.
QString PadLeft(const QString& text, int width, QChar fill = u' ');
// Shorter text: `fill` repeated after it up to the width; longer text: its first `width` characters.
QString PadRight(const QString& text, int width, QChar fill = u' ');
// Decimal text of the number left-padded with "0" (a longer number keeps its leading digits).
QString IntToStrZero(qint64 value, int width);
// Only the characters 0 to 9.
QString OnlyNumber(const QString& text);
// Only the characters 0-9, A-Z and a-z.
QString OnlyAlphaNum(const QString& text);
// Removes characters with codes below 33 at both ends.
QString TrimCtrl(const QString& text);
// Removes characters with codes below 33 at the end.
QString TrimRightCtrl(const QString& text);
// `count` characters from column `column` (counted from 1); empty past the end.
QString Copy(const QString& text, int column, int count);
// As IntToStrZero, but a negative number or one with more digits than the width raises
// EDODaBoleto naming the field instead of being cut.
QString IntToStrZeroCampo(qint64 value, int width, const QString& campo);
// The lines of a text, split at CR LF, LF or CR; a break at the very end adds no empty line.
QStringList TextoParaLinhas(const QString& text);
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

// True for Monday to Friday.
bool IsBusinessDay(TDateTime date);
// Monday-to-Friday days d with from < d <= to.
int BusinessDaysBetween(TDateTime from, TDateTime to);
// `days` steps of one day forward from `from`, each step moved on to Monday when it lands on a weekend.
TDateTime IncBusinessDays(TDateTime from, int days);

// CPF and CNPJ check digits (the CNPJ may hold letters); the text may carry ".", "/" and "-".
// Raise EDODaBoleto with the checker's message when the document is invalid.
void ValidarCPF(const QString& document);
void ValidarCNPJ(const QString& document);
// 999.999.999-99 and 99.999.999/9999-99.
QString FormatarCPF(const QString& document);
QString FormatarCNPJ(const QString& document);

} // namespace DODaBoletoUtil

} // namespace doda
