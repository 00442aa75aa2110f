#pragma once
// The process-wide regional formats (decimal and thousand separators, dates, names) as they were
// when the guard was made, put back when it goes out of scope: a test that changes them for its own
// checks never leaks them into the next test, even when an assertion ends it early.
#include "platform/base/FormatSettings.h"

class FormatGuard {
public:
    FormatGuard() : FSaved(platform::DefaultFormatSettings()) {}
    ~FormatGuard() { platform::DefaultFormatSettings() = FSaved; }
    FormatGuard(const FormatGuard&) = delete;
    FormatGuard& operator=(const FormatGuard&) = delete;

private:
    platform::TFormatSettings FSaved;
};
