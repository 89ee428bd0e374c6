// Picture files: LoadPicture reads any picture the image plugins know;
// SavePicture always writes a 24-bit BMP.
#pragma once

#include <QImage>
#include <QString>
#include <optional>

namespace lorvane {

// Nothing for a file that is not a readable picture, or whose declared size
// is empty or larger than 10000 pixels either way.
std::optional<QImage> loadPicture(const QString& path);

struct SaveResult {
    bool ok;
    QString error; // why the file could not be written, when !ok
};

// Writes exactly to path (the extension is not looked at); the resolution
// fields say that the picture is widthMm by heightMm. An existing file is
// replaced only once the new one is complete.
SaveResult savePicture(const QImage& image, const QString& path, double widthMm, double heightMm);

} // namespace lorvane
