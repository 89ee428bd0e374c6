// The printer: a page measured in millimetres from the top-left corner of its
// printable area, into which pictures are painted; EndDoc sends the page.
#pragma once

#include <QImage>
#include <QPainter>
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

    int ScaleMode = 6; // millimetres
    uint32_t FillColor = 0;

    // Each returns false when the printer could not take the page.
    bool PaintPicture(const QImage& picture, float x, float y, float width, float height);
    bool EndDoc();

private:
    bool hasDestination();
    bool beginPage();
    bool beginFile();
    bool finishFile(bool pageEnded);

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    // While a page goes to a file: the name the person chose, the file it
    // stands for and the one written until the page is complete.
    QString chosenFile_;
    QString targetFile_;
    QString partialFile_;
};

} // namespace lorvane
