#pragma once
// Text helpers of the DODa utility units shared by every layer: digit and letter filters, the
// accent remover, padding, trimming of control characters and splitting into lines.
#include <QString>
#include <QStringList>

namespace doda {

// Only the characters 0 to 9.
QString OnlyNumber(const QString& text);
// Only the characters 0-9, A-Z and a-z.
QString OnlyAlphaNum(const QString& text);
// The letters and digits that a CNPJ (alphanumeric form) or a CPF may hold, letters upper-cased.
QString OnlyCPFCNPJAlphaNum(const QString& text);
// Accented letters replaced by their plain letters ("Ação" -> "Acao"); everything else unchanged.
// A letter written with a combining accent counts as the accented letter. Only Latin letters
// lose their marks: other scripts, symbols such as "ß", "Ø" or "€" and emoji are kept as they are.
QString TiraAcentos(const QString& text);
// The text in the characters of Latin-1 (U+0020 to U+00FF and the controls below), which the
// fiscal documents' schemas allow: typographic quotes become ' and ", dashes and the minus sign
// "-", the ellipsis "...", a no-break space a space; any other character beyond Latin-1 loses its
// accent when that brings it into Latin-1, or becomes "?" (one for a surrogate pair).
QString TextoLatin1(const QString& text);


// Shorter text: `fill` repeated in front up to the width; longer text: its first `width` characters.
QString PadLeft(const QString& text, int width, QChar fill = u' ');
// Shorter text: `fill` repeated after it up to the width; longer text: its first `width` characters.
QString PadRight(const QString& text, int width, QChar fill = u' ');
// Decimal text of the number left-padded with "0" (a longer number keeps its leading digits).
QString IntToStrZero(qint64 value, int width);

// Removes characters with codes below 33 (blanks and control characters) at both ends.
QString TrimCtrl(const QString& text);
// Removes characters with codes below 33 at the end.
QString TrimRightCtrl(const QString& text);

// The lines of a text, split at CR LF, LF or CR; a break at the very end adds no empty line.
QStringList TextoParaLinhas(const QString& text);

} // namespace doda
