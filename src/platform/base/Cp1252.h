#pragma once
// Windows-1252, the code page of the files written by the older Windows installations, and the
// reading of text files that may be either UTF-8 or Windows-1252.
#include <QByteArray>
#include <QString>

namespace platform {

// Characters outside the code page become '?'.
QByteArray ToCp1252(const QString& text);
// Every byte maps to one character; the five bytes the code page leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) map to the control characters of the same number.
QString FromCp1252(const QByteArray& bytes);
// UTF-8 when the bytes are valid UTF-8 (a leading UTF-8 byte-order mark is skipped), otherwise
// Windows-1252.
QString DecodeText(const QByteArray& bytes);

} // namespace platform
