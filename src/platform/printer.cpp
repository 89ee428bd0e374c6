#include "platform/printer.h"

#include "platform/colors.h"

namespace lorvane {

Printer::Printer() : printer_(QPrinter::HighResolution)
{
    printer_.setFullPage(false);
}

bool Printer::hasDestination() const
{
    // Qt's PDF engine with neither a printer nor a file refuses the page yet
    // stays active, and then ignores every later setting, page setup's too.
    return printer_.outputFormat() != QPrinter::PdfFormat || !printer_.outputFileName().isEmpty();
}

bool Printer::PaintPicture(const QImage& picture, float x, float y, float width, float height)
{
    if (!painter_) {
        if (!hasDestination())
            return false;
        painter_ = std::make_unique<QPainter>();
        if (!painter_->begin(&printer_)) {
            painter_.reset();
            return false;
        }
        // The origin is the printable area's corner; nothing lands in the margins.
        painter_->setClipRect(QRect(0, 0, printer_.width(), printer_.height()));
    }
    const double perMm = printer_.resolution() / 25.4;
    painter_->setBrush(toQColor(FillColor));
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Qt would otherwise send the picture as JPEG, which smears the seal's one-pixel dots.
    painter_->setRenderHint(QPainter::LosslessImageRendering, true);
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
