#include "platform/picture_file.h"

#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <climits>
#include <cmath>

namespace lorvane {

namespace {

constexpr int kMaxPictureSide = 10000;
constexpr int kAllocationLimitMb = 64;

bool plausibleSize(const QSize& size)
{
    return size.width() > 0 && size.height() > 0 && size.width() <= kMaxPictureSide
        && size.height() <= kMaxPictureSide;
}

// Dots per metre that make `pixels` span `mm`; 0 (meaning "leave the
// default") when no sensible int results.
int dotsPerMetre(int pixels, double mm)
{
    const double dots = std::round(pixels / (mm / 1000.0));
    return dots >= 1 && dots <= INT_MAX ? static_cast<int>(dots) : 0;
}

} // namespace

std::optional<QImage> loadPicture(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(kAllocationLimitMb);
    // The header is checked before any pixel memory is taken for it; a size
    // the reader cannot tell counts as implausible.
    if (!plausibleSize(reader.size()))
        return std::nullopt;
    QImage image;
    if (!reader.read(&image))
        return std::nullopt;
    return image;
}

SaveResult savePicture(const QImage& image, const QString& path, double widthMm, double heightMm)
{
    QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    rgb.setDotsPerMeterX(dotsPerMetre(rgb.width(), widthMm));
    rgb.setDotsPerMeterY(dotsPerMetre(rgb.height(), heightMm));

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
    QImageWriter writer(&file, "bmp");
    if (!writer.write(rgb))
        return {false, writer.errorString()}; // the unfinished file is discarded
    if (!file.commit())
        return {false, file.errorString()};
    return {true, QString()};
}

} // namespace lorvane
