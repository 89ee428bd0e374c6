// Colours are kept as &H00BBGGRR values (red in the low byte); values with the
// high bit set name a system colour, which follows the application palette.
#pragma once

#include <QColor>
#include <cstdint>

namespace lorvane {

QColor toQColor(uint32_t vbColor);
uint32_t fromQColor(const QColor& color); // alpha is dropped

} // namespace lorvane
