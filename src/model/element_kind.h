// The eight kinds of element, their list names and slot counts, and how a
// list item's text names an element: the kind name followed by the slot digit.
#pragma once

#include <QString>
#include <array>

namespace lorvane {

enum class ElementKind { Circle, Rectangle, Line, Triangle, Text, Picture, CircularText, TriangularText };
constexpr int kKindCount = 8;
constexpr int kMaxSlots = 9;

struct KindInfo {
    ElementKind kind;
    const char16_t* name; // the list base name
    int slotCount;
};

constexpr std::array<KindInfo, kKindCount> kKinds{{
    {ElementKind::Circle, u"КРУГ", 9},
    {ElementKind::Rectangle, u"ПРЯМОУГ.", 9},
    {ElementKind::Line, u"ЛИНИЯ", 9},
    {ElementKind::Triangle, u"ТРЕУГ.", 9},
    {ElementKind::Text, u"ТЕКСТ", 9},
    {ElementKind::Picture, u"РИСУНОК", 5},
    {ElementKind::CircularText, u"КР.ТЕКСТ", 5},
    {ElementKind::TriangularText, u"ТР.ТЕКСТ", 5},
}};

inline const KindInfo& kindInfo(ElementKind kind) { return kKinds[static_cast<size_t>(kind)]; }
inline QString kindBaseName(ElementKind kind) { return QString::fromUtf16(kindInfo(kind).name); }

// The item text of slot n: the kind name and the digit, with no blank.
QString itemText(const QString& kindName, int slot);
// The slot an item names: its last character read as a digit, 0 when it is none.
int slotOfItem(const QString& item);
// Whether the item's first characters are exactly the given literal.
bool itemBeginsWith(const QString& item, const char16_t* literal);

} // namespace lorvane
