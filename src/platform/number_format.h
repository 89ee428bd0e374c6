// Numbers in general number format: single-precision values with no digit
// grouping and no decimal part when whole, written so that they read back.
// Files keep one form under every locale; the editors show and read numbers
// with the decimal separator of the user's locale.
#pragma once

#include <QString>
#include <optional>

namespace lorvane {

// The form files keep: rounded to single precision, then up to 7 significant
// digits without trailing zeros, a point as the decimal separator; very large
// or very small magnitudes as "1.5E+07".
QString formatNumber(double value);

// Reads that form: an optionally signed decimal with an optional exponent and
// blanks around it; rejects anything a single cannot hold (NaN, infinities,
// > FLT_MAX).
std::optional<double> parseNumber(const QString& text);

// The same in the user's number format: the decimal separator is the one of
// the locale the program runs under (QLocale()), as in "1,5E+07".
QString formatUserNumber(double value);

// Reads the user's number format; where the decimal separator is not the
// point, a point makes no number.
std::optional<double> parseUserNumber(const QString& text);

} // namespace lorvane
