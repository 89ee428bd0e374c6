// The font dialog with effects: family, size, bold, italic, strikethrough,
// underline and one colour, picked from the sixteen basic colours or any other.
#pragma once

#include "platform/prompter.h"

#include <QDialog>

class QButtonGroup;
class QFontDialog;
class QPushButton;

namespace lorvane {

class FontColorDialog : public QDialog {
    Q_OBJECT

public:
    explicit FontColorDialog(const FontChoice& initial, QWidget* parent = nullptr);

    FontChoice choice() const;

private:
    void setColor(uint32_t color);
    void chooseOtherColor();

    QFontDialog* fonts_;
    QButtonGroup* swatches_;
    QPushButton* otherColor_;
    uint32_t color_ = 0;
};

} // namespace lorvane
