#include "platform/printer.h"

#include "platform/colors.h"

namespace lorvane {

namespace {

// A page to a file is painted on a PDF writer of our own, which writes into a
// file we hold, so that a failed write is seen with its cause; the printer's
// own engine would write the file itself and report nothing. The writer takes
// the printer's page and the settings that shape the file.
std::unique_ptr<QPdfWriter> pdfWriterFor(QPrinter& printer, QIODevice& file)
{
    auto writer = std::make_unique<QPdfWriter>(&file);
    writer->setPdfVersion(printer.pdfVersion());
    writer->setResolution(printer.resolution());
    writer->setPageLayout(printer.pageLayout());
    writer->setTitle(printer.docName());
    writer->setCreator(printer.creator());
    return writer;
}

} // namespace

QPrinter& Printer::device()
{
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setFullPage(false);
    }
    return *printer_;
}

bool Printer::pageAsksPrintSystem() const
{
    return !printer_ || (printer_->outputFormat() == QPrinter::NativeFormat && printer_->outputFileName().isEmpty());
}

bool Printer::hasDestination()
{
    // Qt's PDF engine with neither a printer nor a file refuses the page yet
    // stays active, and then ignores every later setting, page setup's too.
    return device().outputFormat() != QPrinter::PdfFormat || !device().outputFileName().isEmpty();
}

bool Printer::PaintPicture(const QImage& picture, float x, float y, float width, float height)
{
    if (!painter_ && !beginPage())
        return false;
    const double perMm = printer_->resolution() / 25.4;
    painter_->setBrush(toQColor(FillColor));
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Qt would otherwise send the picture as JPEG, which smears the seal's one-pixel dots.
    painter_->setRenderHint(QPainter::LosslessImageRendering, true);
    // The printer's engine turns a page to gray itself; our writer does not.
    const bool gray = pdf_ && printer_->colorMode() == QPrinter::GrayScale;
    painter_->drawImage(QRectF(x * perMm, y * perMm, width * perMm, height * perMm),
                        gray ? picture.convertToFormat(QImage::Format_Grayscale8) : picture);
    return true;
}

bool Printer::beginPage()
{
    failure_.clear();
    if (!hasDestination())
        return false;
    QPaintDevice* page = printer_.get();
    if (!printer_->outputFileName().isEmpty()) {
        if (!beginFile())
            return false;
        page = pdf_.get();
    }
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(page)) {
        painter_.reset();
        finishFile(false);
        return false;
    }
    // The origin is the printable area's corner; nothing lands in the margins.
    painter_->setClipRect(QRect(0, 0, page->width(), page->height()));
    return true;
}

// A page to a file is written beside it and moved over it only once complete,
// so a full disk never leaves a partial page in place of an earlier one.
bool Printer::beginFile()
{
    const WriteTarget target = writeTarget(printer_->outputFileName());
    if (!target.ok()) {
        failure_ = target.error;
        return false;
    }
    file_ = std::make_unique<ReplacementFile>(target.path);
    if (!file_->error().isEmpty()) {
        failure_ = file_->error();
        file_.reset();
        return false;
    }
    pdf_ = pdfWriterFor(*printer_, *file_);
    return true;
}

bool Printer::finishFile(bool pageEnded)
{
    if (!file_)
        return pageEnded;
    const bool written = pageEnded && file_->commit();
    if (!written)
        failure_ = file_->error();
    pdf_.reset();
    file_.reset();
    return written;
}

bool Printer::EndDoc()
{
    if (!painter_)
        return false;
    const bool ended = painter_->end();
    painter_.reset();
    return finishFile(ended);
}

} // namespace lorvane
