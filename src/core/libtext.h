#pragma once
// Text helpers: character-correct string operations (positions and lengths counted in characters,
// i.e. Unicode code points, 1-based) and the Brazilian-business formatters (one-line address,
// numbers, amounts and dates in Portuguese words, scale barcodes, record keys).
//
// These routines are called in loops over rows and cells: they do not trace, never fail on empty
// texts (they return the empty text, 0 or false) and only `TextCodigoBalanca` raises, to its caller.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace ordavo {

// --- Basic operations -------------------------------------------------------------------------

QString TextUpper(const QString& text);
QString TextLower(const QString& text);
// Inserts `source` into `text` before the character at `position` (below 1: at the start; past
// the end: appended).
void TextInsert(const QString& source, QString& text, qsizetype position);
// Deletes `count` characters from `start`; nothing when start is below 1 or past the end, or
// count is 0 or less.
void TextDelete(QString& text, qsizetype start, qsizetype count);
// Position (1-based, in characters) of the first occurrence of `searched` in `text`; 0 when absent
// or when `searched` is empty.
qsizetype TextPos(const QString& searched, const QString& text);
// `count` characters from `start` (below 1 counts as 1); empty when count is 0 or less.
QString TextCopy(const QString& text, qsizetype start, qsizetype count);
// Without leading and trailing blanks and control characters.
QString TextTrim(const QString& text);
qsizetype TextLength(const QString& text);
// Accented letters replaced by their plain letters ("Ação" -> "Acao"); everything else unchanged.
QString TextTiraAcentos(const QString& text);
// Bytes of unknown encoding as text: UTF-8 (with or without its byte-order mark), UTF-16 or
// UTF-32 with a byte-order mark, else Windows-1252.
QString TextToUTF8(const QByteArray& text);
bool TextInArray(const QString& text, const QStringList& list);
// Parts between `delimiter`s; the delimiter is strict (blanks do not split) and double quotes group
// a part that holds the delimiter ("" inside quotes is one quote). An empty text has no parts.
QStringList TextSplit(const QString& text, QChar delimiter);
// A new GUID, upper-case, groups 8-4-4-4-12; `withoutBraces` drops the "{" and "}" (36 characters).
QString TextNewUUID(bool withoutBraces);

// --- Formatters and parsers -------------------------------------------------------------------

// The part after the first `startMarker` and before the next `endMarker`; empty when either is missing.
QString TextBetween(const QString& text, const QString& startMarker, const QString& endMarker);
// The address on one line: "street, number, complement, district - city/UF - CEP: postal code".
QString TextEndereco(const QString& street, const QString& number, const QString& complement,
                     const QString& district, const QString& city, const QString& state,
                     const QString& postalCode);
// "JOSE DA SILVA" -> "Jose da Silva": words of one or two letters inside the text stay lower case.
QString TextProperCase(const QString& text);
// Kinds of `TextPad`.
constexpr int TextPadRight = 0;
constexpr int TextPadLeft = 1;
constexpr int TextPadBoth = 2;
// The text cut or padded with `fill` to exactly `length` characters. With an empty fill or an
// unknown kind the text is only cut.
QString TextPad(const QString& text, qsizetype length, int kind, const QString& fill);
// The text with every character that is not in `chars` removed. The set holds single-byte (ASCII)
// characters, so any other character of the text is always removed.
QString TextKeepChars(const QString& text, const QString& chars);
// Number of non-overlapping occurrences of `searched`, counted from the left.
qsizetype TextCount(const QString& text, const QString& searched);
// The first `length` characters, with "..." appended when something other than blanks was cut.
QString TextTruncate(const QString& text, qsizetype length);

// The date in words: kind 0 "dia ... (DD), do mês de ... (MM), de ... (YYYY)", kind 1 the regional
// long date, kind 2 "ao(s) ... dia(s) do mês de ... do ano de ..."; other kinds or an invalid date: empty.
QString TextDataExtenso(int kind, const QDate& date);
// The amount in words ("dois mil e vinte e quatro"): without `currency` the whole part as given
// (empty for 0 and from 10^15 on); with it, rounded to cents and written in reais and centavos
// ("um real e um centavo", "dez reais", "cinquenta centavos"). A negative amount gives an empty text.
QString TextValorExtenso(double amount, bool currency);
// Decodes a scale label barcode through a mask such as "APPPPPPQQQQQA" ("P" product code, "Q"
// value digits, "A" ignored; flags "$" value is a price, "#" three decimals, "D"/"E" keep the
// code's zeros on the right/left). Without "$" the value is the quantity and `price` is left as
// passed. A barcode whose length differs from the mask gives an empty code and 0 for both values.
// Raises platform::Exception when the value digits are empty or not a number.
void TextCodigoBalanca(const QString& barcode, const QString& mask, QString& code, double& quantity,
                       double& price);
// Decodes a scale label through the layout of the sale settings: the layout's "A", "P" and "Q"
// (upper case) make the mask, one letter per label character; "$" makes the Q digits a total
// value, "#" gives them three decimals instead of two, "D"/"E" keep the code's zeros on the
// right/left. Only a label of 13 characters after trimming and exactly as long as the mask is
// decoded: `code` the P characters, and the Q number as `quantity` (`value` 0) or, with "$", as
// `value` (`quantity` 0). Any other label gives an empty code and zeros. Raises
// platform::Exception when the Q characters are missing or not digits.
void TextScaleLabel(const QString& label, const QString& layout, QString& code, double& quantity, double& value);

} // namespace ordavo
