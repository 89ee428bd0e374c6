/*
 * Builds an ordinary Qt window and a notice dialog from stock widgets, as a yardstick for the main
 * window's start-up time. Widgets are created in loops driven by the counts below and placed by
 * hand, without layouts. Qt parents own the children, while the caller owns the window and the
 * notice. Neither is shown here; the caller does that.
 */
#include "plain_window.h"

#include "platform/units.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QToolButton>

namespace lorvane::bench {

namespace {

// The program's counts: its buttons, its labels (nine of them hidden on the
// canvas), its text boxes, its pictures, and the shapes and lines it keeps
// hidden on the canvas until they are placed.
constexpr int kButtons = 26;
constexpr int kLabels = 29;
constexpr int kHiddenLabels = 9;
constexpr int kLineEdits = 5;
constexpr int kPictures = 18;
constexpr int kHiddenShapes = 119;
// Its menus' item counts.
constexpr int kMenuItems[] = {10, 10, 12, 3};

// The program's sans serif at the sizes it uses.
QFont sansSerif(int pixels, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    // A size in pixels does not depend on the screen's resolution, as one in points would.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QIcon paintedIcon(int size, QColor colour)
{
    QPixmap pixmap(size, size);
    // A new pixmap's contents are undefined, so it is cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    // The two-pixel inset keeps the outline inside the pixmap: a 16-pixel icon gets a 12-pixel
    // circle.
    painter.drawEllipse(pixmap.rect().adjusted(2, 2, -2, -2));
    return QIcon(pixmap);
}

} // namespace

std::unique_ptr<QMainWindow> makePlainWindow()
{
    auto window = std::make_unique<QMainWindow>();
    window->setWindowTitle(QStringLiteral("Окно для сравнения"));
    auto* client = new QWidget(window.get());
    client->setFixedSize(634, 449);
    window->setCentralWidget(client);

    for (int n = 0; n < kButtons; ++n) {
        auto* button = new QToolButton(client);
        const int size = n < 8 ? 16 : 32;
        // The hue must stay below 360; the last button, n = 25, reaches 325.
        button->setIcon(paintedIcon(size, QColor::fromHsv(n * 13, 200, 200)));
        button->setIconSize(QSize(size, size));
        button->setToolTip(QStringLiteral("Кнопка %1").arg(n + 1));
        // A row holds 25 buttons. Number 25 wraps to x = 0 and drops to y = 40.
        button->setGeometry(n * 24 % 600, n / 25 * 40, size + 8, size + 8);
    }
    const int labelPixels[5] = {11, 16, 13, 18, 32};
    for (int n = 0; n < kLabels; ++n) {
        auto* label = new QLabel(QStringLiteral("Подпись %1").arg(n + 1), client);
        label->setFont(sansSerif(labelPixels[n % 5], n % 3 != 0));
        // No layout sizes the label, so it takes its size from the text, and only after the font
        // is set.
        label->adjustSize();
        label->move(n * 20 % 560, 80 + n / 28 * 30);
        // The first nine labels are hidden explicitly; the other twenty appear with the window.
        label->setVisible(n >= kHiddenLabels);
    }
    for (int n = 0; n < kLineEdits; ++n) {
        auto* edit = new QLineEdit(QStringLiteral("поле %1").arg(n + 1), client);
        edit->setFont(sansSerif(n < 4 ? 18 : 11, true));
        edit->setGeometry(n * 120, 140, 110, 30);
    }
    for (int n = 0; n < 2; ++n) {
        auto* combo = new QComboBox(client);
        // The combo has to be editable before setEditText below, which has no effect otherwise.
        combo->setEditable(true);
        combo->setFont(sansSerif(n == 0 ? 18 : 16, n == 0));
        for (int item = 1; item <= 10 + 5 * n; ++item)
            combo->addItem(QString::number(item));
        combo->setEditText(QStringLiteral("выбор"));
        combo->setGeometry(n * 120, 180, 110, 30);
    }
    auto* elements = new QListWidget(client);
    elements->setFont(sansSerif(11, true));
    elements->setGeometry(528, 0, 105, 173);
    auto* families = new QListWidget(client);
    // This lists every installed font family, so its cost depends on the machine.
    families->addItems(QFontDatabase::families());
    families->setGeometry(528, 176, 105, 201);
    for (int n = 0; n < kPictures; ++n) {
        QPixmap pixmap(40, 40);
        pixmap.fill(QColor::fromHsv(n * 20, 120, 230));
        auto* picture = new QLabel(client);
        picture->setPixmap(pixmap);
        picture->setGeometry(n * 28 % 500, 220 + n / 18 * 44, 40, 40);
    }
    for (int n = 0; n < kHiddenShapes; ++n) {
        auto* shape = new QWidget(client);
        shape->setGeometry(16, 56, 100, 100);
        // Without an explicit hide, showing the window would show these children too.
        shape->hide();
    }

    for (const int items : kMenuItems) {
        QMenu* menu = window->menuBar()->addMenu(QStringLiteral("Меню %1").arg(items));
        for (int item = 1; item <= items; ++item)
            menu->addAction(QStringLiteral("Пункт %1").arg(item));
    }
    return window;
}

std::unique_ptr<QDialog> makePlainNotice(QWidget* owner)
{
    // The notice must be destroyed before its owner. An owner that goes first deletes its
    // children, and the unique_ptr would then delete the dialog a second time.
    auto notice = std::make_unique<QDialog>(owner);
    // The bare dialog in bench_processes.cpp uses the same size, so change both together to keep
    // the figures comparable.
    notice->resize(toPixelLength(7590), toPixelLength(3705));
    const QString sentence = QStringLiteral("Текст той же длины, что и в уведомлении, тем же шрифтом. ");
    auto* text = new QLabel(sentence.repeated(8), notice.get());
    text->setFont(sansSerif(pointsToPixels(9.75), true));
    text->setWordWrap(true);
    // The label takes the dialog's rectangle once, so the resize has to come earlier.
    text->setGeometry(notice->rect());
    return notice;
}

} // namespace lorvane::bench
