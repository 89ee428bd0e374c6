// The printer: a page measured in millimetres from the top-left corner of its
// printable area, into which pictures are painted; EndDoc sends the page.
#pragma once

#include "platform/write_target.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QString>
#include <cstdint>
#include <memory>

namespace lorvane {

class Printer {
public:
    // Made when first asked for: building a QPrinter asks the print system
    // for its printers, which may take as long as the print server's timeout.
    QPrinter& device();
    // Whether a page asks the print system: building the printer does, and so
    // does a page sent to a queue; a page to a file does not.
    bool pageAsksPrintSystem() const;

    uint32_t FillColor = 0;

    // Each returns false when the printer could not take the page.
    bool PaintPicture(const QImage& picture, float x, float y, float width, float height);
    bool EndDoc();
    // Why the last page to a file was not written, in the system's own words;
    // empty when the page went to a printer, or nowhere at all.
    QString failure() const { return failure_; }

private:
    bool hasDestination();
    bool beginPage();
    bool beginFile();
    bool finishFile(bool pageEnded);

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    // While a page goes to a file: the file that takes the target's place
    // once the page is complete, and the page written into it.
    std::unique_ptr<ReplacementFile> file_;
    std::unique_ptr<QPdfWriter> pdf_;
    QString failure_;
};

} // namespace lorvane
