#pragma once
// The traced routine shape for units whose errors are simple error entries of their own unit: the
// body runs under platform::traced; an abort passes through, any other error is written as a
// simple error entry of `unit` (line and routine of the caller) and the fallback is returned.
#include "core/liblog.h"
#include "platform/base/traced.h"

#include <QString>
#include <source_location>
#include <utility>

namespace ordavo {

template <class R, class F>
R TracedSimple(const QString& unit, R fallback, F&& body, std::source_location loc)
{
    return platform::traced(
        fallback,
        [&]() -> R {
            try {
                return std::forward<F>(body)();
            } catch (const platform::EAbort&) {
                throw;
            } catch (...) {
                TraceErrorSimple(unit, QString::number(loc.line()), platform::SourceRoutine(loc),
                                 platform::CurrentExceptionMessage());
                return fallback;
            }
        },
        loc);
}

} // namespace ordavo
