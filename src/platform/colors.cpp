/*
 * Converts colours both ways between packed values and QColor. System colours are looked up in the
 * palette at each call, so one value can give different results over time, while fromQColor yields
 * plain values only.
 */
#include "platform/colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace lorvane {

namespace {

constexpr uint32_t kSystemColor = 0x80000000;

QColor systemColor(uint32_t index)
{
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 0x05: return palette.color(QPalette::Base);       // window background
    case 0x08: return palette.color(QPalette::Text);       // window text
    case 0x09: return Qt::white;                           // title-bar text
    case 0x0F: return palette.color(QPalette::Button);     // button face
    case 0x12: return palette.color(QPalette::ButtonText); // button text
    default: return Qt::black;
    }
}

} // namespace

QColor toQColor(uint32_t vbColor)
{
    // 0x8000000F loses its high bit and is looked up as 0x0F, the button face; an unlisted index
    // gives black.
    if (vbColor & kSystemColor)
        return systemColor(vbColor & ~kSystemColor);
    return QColor(vbColor & 0xFF, (vbColor >> 8) & 0xFF, (vbColor >> 16) & 0xFF);
}

uint32_t fromQColor(const QColor& color)
{
    return uint32_t(color.red()) | uint32_t(color.green()) << 8 | uint32_t(color.blue()) << 16;
}

} // namespace lorvane
