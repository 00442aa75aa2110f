#pragma once
// The traced shape of a routine: enter, body, leave (also while an exception passes), and an
// except part that reports the error and returns the routine's default result.
//
//     bool DoSomething() { return traced(false, [&] { ...; return true; }); }
//     void DoOther()     { traced([&] { ... }); }
//
// Unit, line and routine come from the call site. The reporting itself belongs to the
// application's trace facility, which installs itself as the sink; without a sink nothing is
// written and errors are still swallowed.
#include "platform/base/Exceptions.h"

#include <QString>
#include <QStringList>
#include <exception>
#include <source_location>
#include <type_traits>
#include <utility>

namespace platform {

class TraceSink {
public:
    virtual ~TraceSink() = default;
    // False while entry and exit lines are not recorded: the traced shape then skips building
    // the unit and routine texts, so a traced call costs one flag test.
    virtual bool entriesEnabled() const = 0;
    virtual void enter(const QString& unit, int line, const QString& routine) = 0;
    virtual void leave(const QString& unit, int line, const QString& routine) = 0;
    virtual void error(const QString& unit, int line, const QString& routine, const QString& message) = 0;
};

void SetTraceSink(TraceSink* sink);
TraceSink* CurrentTraceSink();

// "src/core/libDB.cpp" -> "libDB.cpp"
QString SourceUnit(const std::source_location& loc);
// "bool ordavo::TCaseForm::Save(int)" -> "TCaseForm.Save"
QString SourceRoutine(const std::source_location& loc);
// The message of the exception in flight (call inside a catch block).
QString CurrentExceptionMessage();

namespace detail {
struct TraceScope {
    TraceSink* sink;
    bool active;
    QString unit, routine;
    int line;
    explicit TraceScope(const std::source_location& loc)
        : sink(CurrentTraceSink()), active(sink && sink->entriesEnabled()), line(int(loc.line()))
    {
        if (active) {
            unit = SourceUnit(loc);
            routine = SourceRoutine(loc);
            sink->enter(unit, line, routine);
        }
    }
    ~TraceScope()
    {
        if (active) sink->leave(unit, line, routine);
    }
    TraceScope(const TraceScope&) = delete;
    TraceScope& operator=(const TraceScope&) = delete;
};
} // namespace detail

template <class R, class F>
    requires std::is_invocable_v<F>
R traced(R fallback, F&& body, std::source_location loc = std::source_location::current())
{
    QString message;
    TraceSink* sink = nullptr;
    {
        detail::TraceScope scope(loc);
        sink = scope.sink;
        try {
            return static_cast<R>(std::forward<F>(body)());
        } catch (...) {
            message = CurrentExceptionMessage();
        }
    } // leave runs before the error is reported, as a finally part inside the except part
    if (sink) sink->error(SourceUnit(loc), int(loc.line()), SourceRoutine(loc), message);
    return fallback;
}

template <class F>
    requires std::is_invocable_v<F>
void traced(F&& body, std::source_location loc = std::source_location::current())
{
    QString message;
    TraceSink* sink = nullptr;
    {
        detail::TraceScope scope(loc);
        sink = scope.sink;
        try {
            std::forward<F>(body)();
            return;
        } catch (...) {
            message = CurrentExceptionMessage();
        }
    }
    if (sink) sink->error(SourceUnit(loc), int(loc.line()), SourceRoutine(loc), message);
}

} // namespace platform
