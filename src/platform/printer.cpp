#include "platform/printer.h"

#include "platform/colors.h"

namespace lorvane {

Printer::Printer() : printer_(QPrinter::HighResolution)
{
    printer_.setFullPage(false);
}

bool Printer::PaintPicture(const QImage& picture, float x, float y, float width, float height)
{
    if (!painter_) {
        painter_ = std::make_unique<QPainter>();
        if (!painter_->begin(&printer_)) {
            painter_.reset();
            return false;
        }
    }
    // Device pixels per millimetre; the painter's origin is the printable area's corner.
    const double perMm = printer_.resolution() / 25.4;
    painter_->setBrush(toQColor(FillColor));
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter_->drawImage(QRectF(x * perMm, y * perMm, width * perMm, height * perMm), picture);
    return true;
}

bool Printer::EndDoc()
{
    if (!painter_)
        return false;
    const bool ok = painter_->end();
    painter_.reset();
    return ok;
}

} // namespace lorvane
