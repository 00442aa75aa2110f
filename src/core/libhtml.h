#pragma once
// Texts for two outside formats: the query part of URLs (encoding for the requests the program
// sends, decoding for the parameters its own web server receives) and HTML fragments (colours and
// formatted cell texts of the grid's HTML export).
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

namespace ordavo {

// The blank, ! " ' , < > \ ^ ` ~, the curly quotes, low quote, circumflex, S and Z caron and every
// Latin-1 letter and sign from À to ÿ except × become "%" and their Windows-1252 code in two
// upper-case hexadecimal digits ("ação" -> "a%E7%E3o"). Everything else is left unchanged.
QString HtmlUrlEncode(const QString& text);
// "%20" becomes a blank, and the UTF-8 percent forms "%C2%A1" to "%C3%BF" (upper-case only) become
// the Latin-1 characters ¡ to ÿ. No other sequence is decoded.
QString HtmlUrlDecode(const QString& text);
// "#RRGGBB" in upper-case hexadecimal.
QString HtmColorToHtm(const QColor& color);
// A system colour: the current application palette's colour for the role.
QString HtmColorToHtm(QPalette::ColorRole role);
// The text with "&", "<" and ">" escaped ("&AMP;", "&LT;", "&GT;") and, with a font, wrapped in
// <FONT FACE="family" COLOR="#RRGGBB"> and the tags of its styles (<B>, <I>, <U>, <S>, nested).
QString HtmlFontText(const QString& text, const QFont* font = nullptr, const QColor& color = QColor(Qt::black));

} // namespace ordavo
