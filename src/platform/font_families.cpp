/*
 * Strips a trailing bracketed foundry from each database name, then drops the repeats this
 * creates, keeping the first of each.
 */
#include "platform/font_families.h"

#include <QFontDatabase>
#include <QRegularExpression>

namespace lorvane {

QStringList fontFamilies()
{
    static const QRegularExpression foundry(QStringLiteral(R"( \[[^\[\]]*\]$)"));
    QStringList families = QFontDatabase::families();
    for (QString& family : families)
        family.remove(foundry);
    families.removeDuplicates();
    return families;
}

} // namespace lorvane
