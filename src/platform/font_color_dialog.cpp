#include "platform/font_color_dialog.h"

#include "platform/colors.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

namespace lorvane {

namespace {

// black, maroon, green, olive, navy, purple, teal, gray,
// silver, red, lime, yellow, blue, fuchsia, aqua, white
constexpr std::array<QRgb, 16> kBasicColors = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
    0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

QIcon swatch(const QColor& color)
{
    QPixmap pixmap(14, 14);
    pixmap.fill(color);
    QPainter painter(&pixmap);
    painter.setPen(Qt::darkGray); // so that white shows on a white button
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

// A QFontDialog used as a part of another dialog. On its own it takes Enter
// and Escape and closes (hides) itself; here the dialog around it does both.
class FontPart : public QFontDialog {
public:
    explicit FontPart(QDialog* owner) : QFontDialog(owner), owner_(owner) {}

    void done(int result) override { owner_->done(result); }

protected:
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }

private:
    QDialog* owner_;
};

} // namespace

FontColorDialog::FontColorDialog(const FontChoice& initial, QWidget* parent)
    : QDialog(parent), fonts_(new FontPart(this)), swatches_(new QButtonGroup(this)),
      otherColor_(new QPushButton(QStringLiteral("Другой цвет..."), this))
{
    setWindowTitle(QStringLiteral("Шрифт"));

    fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    fonts_->setWindowFlags(Qt::Widget);
    QFont font = initial.name.isEmpty() ? fonts_->currentFont() : QFont(initial.name);
    font.setPointSizeF(initial.size);
    font.setBold(initial.bold);
    font.setItalic(initial.italic);
    font.setStrikeOut(initial.strikethrough);
    font.setUnderline(initial.underline);
    fonts_->setCurrentFont(font);

    auto* colorRow = new QHBoxLayout;
    colorRow->setSpacing(2);
    for (int i = 0; i < int(kBasicColors.size()); ++i) {
        auto* button = new QToolButton(this);
        button->setCheckable(true);
        button->setIcon(swatch(QColor(kBasicColors[i])));
        swatches_->addButton(button, i);
        colorRow->addWidget(button);
    }
    colorRow->addSpacing(8);
    colorRow->addWidget(otherColor_);
    colorRow->addStretch();
    connect(swatches_, &QButtonGroup::idClicked, this,
            [this](int id) { setColor(fromQColor(QColor(kBasicColors[id]))); });
    connect(otherColor_, &QPushButton::clicked, this, &FontColorDialog::chooseOtherColor);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fonts_);
    layout->addLayout(colorRow);
    layout->addWidget(buttons);

    setColor(initial.color);
}

FontChoice FontColorDialog::choice() const
{
    const QFont font = fonts_->currentFont();
    FontChoice choice;
    choice.name = font.family();
    choice.size = font.pointSizeF();
    choice.bold = font.bold();
    choice.italic = font.italic();
    choice.strikethrough = font.strikeOut();
    choice.underline = font.underline();
    choice.color = color_;
    return choice;
}

// Keeps the value as given, so a system colour stays one until another is picked.
void FontColorDialog::setColor(uint32_t color)
{
    color_ = color;
    // An exclusive group never unchecks its last button, and a colour outside
    // the sixteen leaves them all unchecked.
    swatches_->setExclusive(false);
    for (QAbstractButton* button : swatches_->buttons())
        button->setChecked(fromQColor(QColor(kBasicColors[swatches_->id(button)])) == color);
    swatches_->setExclusive(true);
    otherColor_->setIcon(swatch(toQColor(color)));
}

void FontColorDialog::chooseOtherColor()
{
    const QColor color = QColorDialog::getColor(toQColor(color_), this);
    if (color.isValid())
        setColor(fromQColor(color));
}

} // namespace lorvane
