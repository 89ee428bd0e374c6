#include "platform/picture_file.h"

#include "platform/regular_file.h"
#include "platform/write_target.h"

#include <QFile>
#include <QImageReader>
#include <QImageWriter>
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
    QFile file;
    if (!openRegularFile(file, path))
        return std::nullopt;
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(kAllocationLimitMb);
    // The header is checked before any pixel memory is taken for it; a size
    // the reader cannot tell counts as implausible.
    if (!plausibleSize(reader.size()))
        return std::nullopt;
    QImage image;
    if (!reader.read(&image))
        return std::nullopt;
    // What is decoded may be larger than the header said: a GIF decodes its
    // whole logical screen, while its header gives the first frame's size.
    if (!plausibleSize(image.size()))
        return std::nullopt;
    return image;
}

SaveResult savePicture(const QImage& image, const QString& path, double widthMm, double heightMm)
{
    const WriteTarget target = writeTarget(path);
    if (!target.ok())
        return {false, target.error};

    QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    rgb.setDotsPerMeterX(dotsPerMetre(rgb.width(), widthMm));
    rgb.setDotsPerMeterY(dotsPerMetre(rgb.height(), heightMm));

    ReplacementFile file(target.path);
    if (!file.error().isEmpty())
        return {false, file.error()};
    QImageWriter writer(&file, "bmp");
    // After a short write (a full disk, the file size limit) the writer knows
    // only "Unknown error"; the file names the cause. A failed file is
    // discarded, never put in the target's place.
    if (!writer.write(rgb))
        return {false, file.error().isEmpty() ? writer.errorString() : file.error()};
    if (!file.commit())
        return {false, file.error()};
    return {true, QString()};
}

} // namespace lorvane
