#include "platform/base/traced.h"

#include <atomic>

namespace platform {

namespace {
std::atomic<TraceSink*> g_sink{nullptr};
}

void SetTraceSink(TraceSink* sink) { g_sink.store(sink); }
TraceSink* CurrentTraceSink() { return g_sink.load(std::memory_order_relaxed); }

QString SourceUnit(const std::source_location& loc)
{
    const QString path = QString::fromUtf8(loc.file_name());
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return slash >= 0 ? path.mid(slash + 1) : path;
}

QString SourceRoutine(const std::source_location& loc)
{
    QString name = QString::fromUtf8(loc.function_name());
    // Cut the parameter list: the first '(' at template depth 0.
    int depth = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (c == u'<') ++depth;
        else if (c == u'>') --depth;
        else if (c == u'(' && depth == 0 && i > 0) {
            name.truncate(i);
            break;
        }
    }
    // Drop the return type: the last blank outside template brackets.
    depth = 0;
    for (qsizetype i = name.size() - 1; i >= 0; --i) {
        const QChar c = name.at(i);
        if (c == u'>') ++depth;
        else if (c == u'<') --depth;
        else if (c == u' ' && depth == 0) {
            name = name.mid(i + 1);
            break;
        }
    }
    for (const char* ns : {"ordavo::", "platform::", "doda::", "(anonymous namespace)::", "{anonymous}::"})
        name.replace(QString::fromLatin1(ns), QString());
    name.replace(QStringLiteral("::"), QStringLiteral("."));
    return name;
}

QString CurrentExceptionMessage()
{
    try {
        throw;
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("erro desconhecido");
    }
}

} // namespace platform
