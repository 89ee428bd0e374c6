// Twips are the unit of every position and size above the platform layer; the
// screen is taken as 96 dots per inch, so one pixel is 15 twips.
#pragma once

#include <QRect>
#include <algorithm>
#include <cmath>

namespace lorvane {

constexpr int kTwipsPerPixel = 15;

// Floors, so pixel k covers the twips [15k, 15k + 15). Values far outside any
// screen are clamped first so that no conversion can overflow an int.
inline int toPixels(double twips)
{
    if (std::isnan(twips))
        return 0;
    const double px = std::clamp(twips / kTwipsPerPixel, -1.0e6, 1.0e6);
    return static_cast<int>(std::floor(px));
}

// Lengths round to the nearest pixel and are never negative.
inline int toPixelLength(double twips)
{
    if (std::isnan(twips) || twips <= 0)
        return 0;
    return static_cast<int>(std::lround(std::min(twips / kTwipsPerPixel, 1.0e6)));
}

inline double toTwips(double pixels) { return pixels * kTwipsPerPixel; }

inline QRect toPixelRect(double left, double top, double width, double height)
{
    return QRect(toPixels(left), toPixels(top), toPixelLength(width), toPixelLength(height));
}

// Font sizes are points; at 96 dpi a point is 4/3 of a pixel.
inline int pointsToPixels(double points)
{
    if (std::isnan(points) || points <= 0)
        return 1;
    return std::max(1, static_cast<int>(std::lround(std::min(points, 4000.0) * 96.0 / 72.0)));
}

} // namespace lorvane
