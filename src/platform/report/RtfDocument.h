#pragma once
// Rich text in RTF: the writer and the bounded reader of the documents the text editor makes, over
// QTextDocument, and the text escaping shared with the report's RTF export.
#include "platform/base/Exceptions.h"

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace platform::report {

// A malformed or oversized RTF file.
class ERtfError : public Exception {
public:
    using Exception::Exception;
};

// Text for an RTF body: "\", "{" and "}" escaped, every character outside ASCII as \uN? (the
// signed UTF-16 unit followed by its one-character fallback). Other ASCII is kept as it is.
QString RtfEscape(const QString& text);

// The reader's bounds: a larger file, deeper nesting or a larger picture raises ERtfError.
inline constexpr qsizetype RtfMaxInputBytes = 64 * 1024 * 1024;
inline constexpr int RtfMaxGroupDepth = 256;
inline constexpr qsizetype RtfMaxPictureBytes = 16 * 1024 * 1024;
inline constexpr int RtfMaxTableColumns = 64;
inline constexpr int RtfMaxTableCells = 5000; // in one table
inline constexpr int RtfMaxParagraphs = 100000; // paragraphs and table cells of the document

// The document as RTF (ASCII bytes, Windows-1252 header). Fonts, colours, character and paragraph
// formats, lists, tables, PNG and JPEG pictures, hyperlinks and text boxes (frames, written as
// positioned paragraphs) are written; a table or box inside another is written as its paragraphs.
QByteArray WriteRtf(const QTextDocument& document);

// Replaces the document's content with the RTF. Throws ERtfError on a malformed or oversized file.
void ReadRtf(const QByteArray& rtf, QTextDocument& document);

} // namespace platform::report
