// Picture files: LoadPicture reads any picture the image plugins know;
// SavePicture always writes a 24-bit BMP.
#pragma once

#include <QImage>
#include <QString>
#include <optional>

namespace lorvane {

// Nothing for anything but a regular file holding a readable picture, and for
// a picture whose declared or decoded size is empty or larger than 10000
// pixels either way. Never waits on the file (a named pipe is refused at once).
std::optional<QImage> loadPicture(const QString& path);

struct SaveResult {
    bool ok;
    QString error; // why the file could not be written, when !ok
};

// Writes exactly to path (the extension is not looked at); the resolution
// fields say that the picture is widthMm by heightMm. An existing file is
// replaced only once the new one is complete; a symbolic link to a file keeps
// the link and replaces the file it leads to. Any other existing name (folder,
// device, pipe, socket, a link to one of them or to nothing) is left alone.
SaveResult savePicture(const QImage& image, const QString& path, double widthMm, double heightMm);

} // namespace lorvane
