// The printer: a page measured in millimetres from the top-left corner of its
// printable area, into which pictures are painted; EndDoc sends the page.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <cstdint>
#include <memory>

namespace lorvane {

class Printer {
public:
    Printer();

    QPrinter& device() { return printer_; }

    int ScaleMode = 6; // millimetres
    uint32_t FillColor = 0;

    // Each returns false when the printer could not take the page.
    bool PaintPicture(const QImage& picture, float x, float y, float width, float height);
    bool EndDoc();

private:
    bool hasDestination() const;
    QPrinter printer_;
    std::unique_ptr<QPainter> painter_;
};

} // namespace lorvane
