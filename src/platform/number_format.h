// Numbers shown to and typed by the user: single-precision values written the
// same way whatever the system locale, so that what is shown reads back.
#pragma once

#include <QString>
#include <optional>

namespace lorvane {

// Rounded to single precision, then up to 7 significant digits without
// trailing zeros; very large or very small magnitudes as "1.5E+07".
QString formatNumber(double value);

// Accepts an optionally signed decimal with an optional exponent and blanks
// around it; rejects anything a single cannot hold (NaN, infinities, > FLT_MAX).
std::optional<double> parseNumber(const QString& text);

} // namespace lorvane
