#include "platform/printer.h"

#include "platform/colors.h"

#include <QFile>
#include <QFileInfo>
#include <QPrintEngine>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdio>

namespace lorvane {

namespace {

// A new file of our own beside the target, so that the rename over the
// target stays on one file system and no other file is truncated.
QString reserveFileBeside(const QString& target)
{
    for (int tries = 0; tries < 16; ++tries) {
        QFile file(target + QLatin1Char('.') + QString::number(QRandomGenerator::global()->generate(), 36));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return file.fileName();
        if (!file.exists())
            return QString(); // the folder takes no new file
    }
    return QString();
}

// Qt's PDF engine reports no write error, so a page counts as written only
// when its file ends as every PDF does.
bool isCompletePdf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return false;
    file.seek(std::max<qint64>(0, file.size() - 16));
    return file.readAll().trimmed().endsWith("%%EOF");
}

// On the engine, so that QPrinter's guess of the format from a name's
// extension leaves the chosen format alone.
void setFileName(QPrinter& printer, const QString& name)
{
    printer.printEngine()->setProperty(QPrintEngine::PPK_OutputFileName, name);
}

// Qt's PDF engine writes nothing more after one failed write, in this page
// or any later one; a new engine, which takes over every setting, does.
void renewPdfEngine(QPrinter& printer)
{
    const QPrinter::PdfVersion version = printer.pdfVersion();
    printer.setPdfVersion(version == QPrinter::PdfVersion_1_4 ? QPrinter::PdfVersion_1_6 : QPrinter::PdfVersion_1_4);
    printer.setPdfVersion(version);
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
    painter_->drawImage(QRectF(x * perMm, y * perMm, width * perMm, height * perMm), picture);
    return true;
}

bool Printer::beginPage()
{
    if (!hasDestination())
        return false;
    if (!device().outputFileName().isEmpty() && !beginFile())
        return false;
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        painter_.reset();
        finishFile(false);
        return false;
    }
    // The origin is the printable area's corner; nothing lands in the margins.
    painter_->setClipRect(QRect(0, 0, printer_->width(), printer_->height()));
    return true;
}

// A page to a file is written beside it and moved over it only once complete,
// so a full disk never leaves a partial page in place of an earlier one.
bool Printer::beginFile()
{
    const QString chosen = printer_->outputFileName();
    const QFileInfo info(chosen);
    // Renaming over a device, a pipe or a folder would replace it, and a file
    // we may not write is not ours to replace.
    if (info.exists() && (!info.isFile() || !info.isWritable()))
        return false;
    // A link is followed, so the file it points to takes the page and the link stays.
    targetFile_ = info.exists() ? info.canonicalFilePath() : chosen;
    partialFile_ = reserveFileBeside(targetFile_);
    if (partialFile_.isEmpty())
        return false;
    if (info.exists())
        QFile::setPermissions(partialFile_, info.permissions());
    chosenFile_ = chosen;
    setFileName(*printer_, partialFile_);
    return true;
}

bool Printer::finishFile(bool pageEnded)
{
    if (chosenFile_.isEmpty())
        return pageEnded;
    setFileName(*printer_, chosenFile_);
    const bool written = pageEnded && isCompletePdf(partialFile_)
                         && std::rename(QFile::encodeName(partialFile_).constData(),
                                        QFile::encodeName(targetFile_).constData())
                                == 0;
    if (!written) {
        QFile::remove(partialFile_);
        if (printer_->outputFormat() == QPrinter::PdfFormat)
            renewPdfEngine(*printer_);
    }
    chosenFile_.clear();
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
