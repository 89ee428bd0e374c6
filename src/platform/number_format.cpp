#include "platform/number_format.h"

#include <QLocale>
#include <QRegularExpression>
#include <cfloat>
#include <cmath>

namespace lorvane {

QString formatNumber(double value)
{
    const float single = static_cast<float>(value);
    if (single == 0.0f)
        return QStringLiteral("0"); // also for -0
    // %G already switches to the exponent form below 1E-04 and from 1E+07 on,
    // drops trailing zeros and writes two exponent digits; QString::asprintf
    // ignores the locale.
    return QString::asprintf("%.7G", static_cast<double>(single));
}

std::optional<double> parseNumber(const QString& text)
{
    // Checked by pattern first: QLocale::c() alone would also take "inf",
    // "nan" and digit groups such as "1,500".
    static const QRegularExpression pattern(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    const QString trimmed = text.trimmed();
    if (!pattern.match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(trimmed, &ok);
    if (!ok || !(std::fabs(value) <= FLT_MAX))
        return std::nullopt;
    return value;
}

QString formatUserNumber(double value)
{
    QString text = formatNumber(value);
    text.replace(u'.', QLocale().decimalPoint());
    return text;
}

std::optional<double> parseUserNumber(const QString& text)
{
    const QString separator = QLocale().decimalPoint();
    if (separator == u".")
        return parseNumber(text);
    // There the point may group digits ("1.500" in German), so it is no
    // decimal separator, nor anything else a number can hold.
    if (text.contains(u'.'))
        return std::nullopt;
    QString pointed = text;
    pointed.replace(separator, QStringLiteral("."));
    return parseNumber(pointed);
}

} // namespace lorvane
