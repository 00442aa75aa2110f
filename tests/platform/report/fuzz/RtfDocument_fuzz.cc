// libFuzzer target of the RTF reader: any bytes are read into a document, which is then written
// and read again. Errors must come out as the reader's exception, never as a crash or a leak.
#include "platform/report/RtfDocument.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_rtf_reader";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);

    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QTextDocument doc;
    try {
        platform::report::ReadRtf(bytes, doc);
    } catch (const platform::report::ERtfError&) {
        return 0;
    }
    // What was read is written, and what is written reads back.
    const QByteArray written = platform::report::WriteRtf(doc);
    QTextDocument again;
    platform::report::ReadRtf(written, again);
    return 0;
}
