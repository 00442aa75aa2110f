#pragma once
// Amounts in the number patterns of FormatFloat (FormatSettings.h), from their exact
// ten-thousandths: no double in between, so a sum of any size shows its true cents. Implemented
// beside FormatFloat, whose pattern engine it shares.
#include "platform/base/Currency.h"
#include "platform/base/FormatSettings.h"

namespace platform {

// An empty pattern is the amount's shortest text.
QString FormatCurr(const QString& format, Currency value, const TFormatSettings& fs = DefaultFormatSettings());

} // namespace platform
