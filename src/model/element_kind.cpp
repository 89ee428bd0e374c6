/*
 * Joins a kind name and a slot into item text and reads them back.
 */
#include "model/element_kind.h"

namespace lorvane {

QString itemText(const QString& kindName, int slot)
{
    return kindName + QString::number(slot);
}

int slotOfItem(const QString& item)
{
    if (item.isEmpty())
        return 0;
    const QChar last = item.back();
    // Only ASCII digits count: "КРУГ3" gives 3, "КРУГ" gives 0.
    return last >= u'0' && last <= u'9' ? last.digitValue() : 0;
}

bool itemBeginsWith(const QString& item, const char16_t* literal)
{
    return item.startsWith(QString::fromUtf16(literal));
}

} // namespace lorvane
