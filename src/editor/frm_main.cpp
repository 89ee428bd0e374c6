/*
 * Builds the main window out of tables of positions in twips and keeps its outer placement. The
 * constructor makes the toolbar, canvas, text strip, panel and menus in turn, then connects the
 * events; numbered controls go into arrays at the number in their name, which is how other code
 * reaches them. Load, called before the window is shown, runs the notice, sets up the editor state
 * and restores the placement. That placement is applied at once and again after the show, when the
 * frame's size is known. Closing goes through Unload, which closes the other windows and saves the
 * placement.
 */
#include "editor/frm_main.h"

#include "editor/frm_about.h"
#include "editor/settings.h"
#include "model/design_places.h"
#include "platform/accessibility.h"
#include "platform/colors.h"
#include "platform/font_families.h"
#include "platform/pictures.h"
#include "platform/prompter.h"
#include "platform/units.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

namespace lorvane {

namespace {

using pictures::ButtonPicture;

// Size of the area under the menu bar, in twips. At 15 twips to a pixel it is 634 by 449 pixels.
constexpr double kClientWidth = 9510;
constexpr double kClientHeight = 6735;

// The toolbar along the top, 615 twips high.
constexpr ButtonRow kToolbar[] = {
    {4, 0, 0, 735, 615, ButtonPicture::VideoCamera, u""},
    {5, 720, 0, 615, 615, ButtonPicture::CurvedArrow, u""},
    {2, 1320, 0, 615, 615, ButtonPicture::Rectangle, u"Создать прямоугольник"},
    {6, 1920, 0, 615, 615, ButtonPicture::Triangle, u"Создать треугольник"},
    {1, 2520, 0, 615, 615, ButtonPicture::Circle, u"Создать круг"},
    {3, 3120, 0, 615, 615, ButtonPicture::DiagonalLine, u"Создать линию"},
    {9, 3720, 0, 615, 615, ButtonPicture::Emblem, u"Вставить рисунок"},
    {7, 4320, 0, 615, 615, ButtonPicture::TextSample, u"Создать надпись"},
    {29, 5040, 0, 735, 615, ButtonPicture::EyeWithArrow, u"Отображение текста на экране"},
    {28, 5760, 0, 615, 615, ButtonPicture::TextOnArc, u"Создать круговую надпись"},
    {30, 6360, 0, 615, 615, ButtonPicture::SlantedText, u"Создать треугольную надпись"},
    {20, 7200, 0, 735, 615, ButtonPicture::RedCrossWithArrow, u"Удаление объекта"},
};

// The editor panel's buttons; the nudge buttons keep the ordinary arrow.
constexpr ButtonRow kPanelButtons[] = {
    {11, 6360, 1080, 375, 375, ButtonPicture::NudgeUp, u""},
    {12, 6360, 1440, 375, 375, ButtonPicture::NudgeDown, u""},
    {13, 7560, 1080, 375, 375, ButtonPicture::NudgeUp, u""},
    {14, 7560, 1440, 375, 375, ButtonPicture::NudgeDown, u""},
    {15, 6360, 2160, 375, 375, ButtonPicture::NudgeUp, u""},
    {16, 6360, 2520, 375, 375, ButtonPicture::NudgeDown, u""},
    {17, 7560, 2160, 375, 375, ButtonPicture::NudgeUp, u""},
    {18, 7560, 2520, 375, 375, ButtonPicture::NudgeDown, u""},
    {10, 5520, 3720, 975, 735, ButtonPicture::FolderWithEmblem, u"Загрузка рисунка"},
    {24, 5400, 4560, 495, 495, ButtonPicture::Bold, u"Жирный "},
    {25, 5880, 4560, 495, 495, ButtonPicture::Italic, u"Наклон"},
    {26, 6360, 4560, 495, 495, ButtonPicture::Underline, u"Подчёркнутый"},
    {8, 5400, 5040, 735, 495, ButtonPicture::TextSample, u"Выбор шрифта"},
    {27, 6120, 5040, 735, 495, ButtonPicture::CurvedArrow, u"Сброс настроек шрифта"},
};

// One caption. The number gives both the control's name and its index in Label, so it must be
// unique among the labels and within that array; the order of rows is free.
struct LabelRow {
    int number;
    double left, top, width, height;
    const char16_t* caption;
    double fontSize;
};

// Captions over the numeric editors.
constexpr LabelRow kPanelLabels[] = {
    {2, 5400, 720, 1215, 495, u"ВЫСОТА", 8.25},
    {1, 6720, 720, 1215, 495, u"ШИРИНА", 8.25},
    {6, 5400, 1800, 1215, 495, u"ШИРИНА ФИГУРЫ", 8.25},
    {7, 6720, 1800, 1215, 495, u"ВЫСОТА ФИГУРЫ", 8.25},
};

// Centimetre marks around the canvas, 840 twips apart.
constexpr LabelRow kRulerLabels[] = {
    {21, 960, 600, 360, 255, u"-2", 12},  {20, 1800, 600, 360, 255, u"-1", 12},
    {15, 2640, 600, 360, 255, u"0", 12},  {16, 3480, 600, 360, 255, u"1", 12},
    {17, 4320, 600, 360, 255, u"2", 12},  {18, 5160, 600, 360, 255, u"3", 12},
    {26, 120, 1560, 240, 255, u"2", 12},  {25, 120, 2400, 240, 255, u"1", 12},
    {24, 120, 3240, 240, 255, u"0", 12},  {28, 0, 4080, 360, 255, u"-1", 12},
    {29, 0, 4800, 360, 255, u"-2", 12},   {30, 0, 5640, 360, 255, u"-3", 12},
    {23, 0, 600, 360, 255, u"CM", 9.75},
};

// Sets size and weight only; the rest of the font stays at FontSpec's defaults.
FontSpec sansSerif(double size, bool bold)
{
    FontSpec font;
    font.size = size;
    font.bold = bold;
    return font;
}

void setWidgetFont(QWidget* widget, double size, bool bold)
{
    widget->setFont(makeFont(sansSerif(size, bold)));
}

} // namespace

FrmMain::FrmMain()
{
    installAccessibility(); // before any control, which screen readers may ask about at once
    // The layout names the classic Windows sans serif; use an installed one.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});

    setWindowTitle(QStringLiteral("Потделка печатей и штампов преследуется по закону."));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    // Closing the last visible window that has this attribute ends the event loop main runs.
    setAttribute(Qt::WA_QuitOnClose, true);

    auto* client = new QWidget(this);
    client->setFixedSize(toPixelLength(kClientWidth), toPixelLength(kClientHeight));
    setCentralWidget(client);

    // Among sibling widgets a later one lies over an earlier one, so the order of creation inside
    // these methods matters as well as the positions. connectEvents comes after them all, when the
    // controls and menus exist.
    buildToolbar(client);
    buildCanvas(client);
    buildStrip(client);
    buildPanel(client);
    buildMenus();
    connectEvents();
    // The size hint covers the fixed client area and the menu bar, so it is taken only after
    // buildMenus has filled the bar.
    setFixedSize(sizeHint());
}

FrmMain::~FrmMain()
{
    // Closing moves the focus, and a combo box that loses it reports a pick;
    // no handler may run on a window that is being taken apart.
    for (ComboBox* combo : {Combo1, Combo2}) {
        combo->onChange = nullptr;
        combo->onClick = nullptr;
    }
    for (TextBox* box : {Text1, Text2, Text4, Text5, Text6})
        box->onChange = nullptr;
    List1->onClick = nullptr;
    List2->onClick = nullptr;
    // Hiding comes last because it is what moves the focus; by now the combo boxes, text boxes and
    // lists above have no callback left to run.
    hide();
}

void FrmMain::buildToolbar(QWidget* client)
{
    for (const ButtonRow& row : kToolbar)
        addButton(client, row);
    // The preview buttons have no tooltip; screen readers say what they do.
    Command[4]->setAccessibleName(QStringLiteral("Составить оттиск для просмотра"));
    // These names are set after addButton has finished with the buttons, so its nameByToolTip call
    // cannot replace them.
    Command[5]->setAccessibleName(QStringLiteral("Скрыть просмотр"));
}

void FrmMain::addButton(QWidget* client, const ButtonRow& row)
{
    auto* button = new CommandButton(client, QStringLiteral("Command%1").arg(row.number));
    placeInTwips(button, row.left, row.top, row.width, row.height);
    button->setIcon(pictures::buttonIcon(row.picture));
    // With the present tables only the 375-twip nudge buttons get 16 pixels; the next size up,
    // 495, already gets 32.
    const int iconSize = row.width > 400 ? 32 : 16; // the nudge buttons are small
    button->setIconSize(QSize(iconSize, iconSize));
    button->setToolTip(QString::fromUtf16(row.tooltip));
    // nameByToolTip is handed only the widget, so the tooltip has to be in place before the call.
    nameByToolTip(button);
    if (row.picture == ButtonPicture::NudgeUp || row.picture == ButtonPicture::NudgeDown)
        button->setCursor(Qt::ArrowCursor);
    // A second row with the same number would replace this pointer, and the first button would
    // stay on the form with no way to it through Command.
    Command[static_cast<size_t>(row.number)] = button;
}

void FrmMain::buildPanel(QWidget* client)
{
    for (const LabelRow& row : kPanelLabels) {
        auto* label = new LabelControl(client, QStringLiteral("Label%1").arg(row.number), QString::fromUtf16(row.caption));
        label->move(row.left, row.top, row.width, row.height);
        label->setFont(sansSerif(row.fontSize, true));
        Label[static_cast<size_t>(row.number)] = label;
    }

    // Each editor is 975 twips wide, so the left ones end at 5400 + 975 = 6375. Their nudge
    // buttons start at 6360, one 15-twip step inside that edge, which closes the gap between the
    // borders.
    auto makeEditor = [client](const QString& name, double left, double top) {
        auto* box = new TextBox(client, name);
        placeInTwips(box, left, top, 975, 510);
        setWidgetFont(box, 13.5, true);
        return box;
    };
    Text2 = makeEditor(QStringLiteral("Text2"), 5400, 1200);
    Text1 = makeEditor(QStringLiteral("Text1"), 6720, 1200);
    Text4 = makeEditor(QStringLiteral("Text4"), 5400, 2280);
    Text5 = makeEditor(QStringLiteral("Text5"), 6720, 2280);
    // Each caption is tied to the editor beneath it, and the numbers need not agree: Label 6
    // stands over Text4 and Label 7 over Text5. The editors must exist by this point.
    Label[2]->setBuddy(Text2);
    Label[1]->setBuddy(Text1);
    Label[6]->setBuddy(Text4);
    Label[7]->setBuddy(Text5);

    for (const ButtonRow& row : kPanelButtons)
        addButton(client, row);

    Combo1 = new ComboBox(client, QStringLiteral("Combo1"));
    placeInTwips(Combo1, 5400, 3000, 1335, 480);
    setWidgetFont(Combo1, 13.5, true);
    for (int w = 1; w <= 10; ++w)
        Combo1->addItem(QString::number(w));
    // The prompt is set after the items, because the first item added to an empty combo box
    // becomes current and would overwrite it. It is a word and not a number, so code that reads
    // the edit text must expect that until a width is picked.
    Combo1->setEditText(QStringLiteral("толшина"));
    // Puts the cursor at the start without selecting, so a prompt too long for the field shows its
    // beginning.
    Combo1->lineEdit()->home(false);
    Combo1->setToolTip(QStringLiteral("Толшина линии"));
    nameByToolTip(Combo1);

    Picture4 = new PictureBox(client, QStringLiteral("Picture4"), true);
    Picture4->move(6720, 2880, 1095, 1575);
    Picture4->setBackColor(0x80000009);
    Picture4->setToolTip(QStringLiteral("Щёлкните в месте где печатать печать"));
    nameByToolTip(Picture4);
    Picture4->setCursor(pictures::miniatureCursor()); // its border too
    // A child of the box's client area: its position, like the marker's below, counts from the
    // corner of the miniature sheet and not from the window.
    auto* sheet = new LabelControl(Picture4->client(), QStringLiteral("Label19"), QStringLiteral("лист А4"));
    sheet->move(0, 0, 735, 255);
    sheet->setBackColor(0x80000009);
    Label[19] = sheet;
    Image[13] = new ImageControl(Picture4->client(), QStringLiteral("Image13"));
    Image[13]->move(240, 960, 375, 375);
    Image[13]->setPicture(pictures::sealMarker());

    auto* colorCaption = new LabelControl(client, QStringLiteral("Label22"), QStringLiteral("цвет печати"));
    colorCaption->move(6960, 4440, 975, 255);
    // The caption shows the same hand as the colour box Picture5 below it.
    colorCaption->setCursor(Qt::PointingHandCursor);
    Label[22] = colorCaption;

    Picture5 = new PictureBox(client, QStringLiteral("Picture5"), true);
    Picture5->move(7080, 4680, 615, 375);
    Picture5->setBackColor(0x00FF8080);
    Picture5->setToolTip(QStringLiteral("определить цвет печати"));
    nameByToolTip(Picture5);
    Picture5->setCursor(Qt::PointingHandCursor);

    Combo2 = new ComboBox(client, QStringLiteral("Combo2"));
    placeInTwips(Combo2, 6840, 5040, 1095, 420);
    setWidgetFont(Combo2, 12, false);
    for (const char* size : {"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "26", "30", "34", "42", "56"})
        Combo2->addItem(QString::fromLatin1(size));
    // Set after the sizes for the same reason as in Combo1, and likewise not a number.
    Combo2->setEditText(QStringLiteral("шрифт"));
    Combo2->lineEdit()->home(false);
    Combo2->setToolTip(QStringLiteral("Размер шрифта"));
    nameByToolTip(Combo2);

    Text6 = new TextBox(client, QStringLiteral("Text6"));
    placeInTwips(Text6, 5400, 5520, 4095, 315);
    setWidgetFont(Text6, 8.25, true);
    // Red while enabled; disabled, the text greys as in any text box.
    QPalette red = Text6->palette();
    // Active and Inactive are set apart because the form of setColor without a group would also
    // recolour the Disabled text. Inactive applies while another window has the focus; leaving it
    // out would make the red come and go.
    red.setColor(QPalette::Active, QPalette::Text, toQColor(0x000000FF));
    red.setColor(QPalette::Inactive, QPalette::Text, toQColor(0x000000FF));
    Text6->setPalette(red);
    Text6->setTextQuiet(QStringLiteral("поле для ввода текста"));
    Text6->setToolTip(QStringLiteral("Писать текстдля круга и треуг."));
    nameByToolTip(Text6);

    // The stores of the pictures that selection copies lie under the element list.
    const std::array<std::pair<int, QImage>, 5> stores{{{8, pictures::rulerQuarters()},
                                                        {9, pictures::rulerThirds()},
                                                        {10, pictures::canvasGrid()},
                                                        {11, pictures::canvasGridCircular()},
                                                        {12, pictures::canvasGridTriangular()}}};
    const std::array<BoxPlace, 5> storePlaces{{{8160, 600, 1335, 495},
                                               {8280, 1200, 1215, 390},
                                               {8040, 1680, 615, 615},
                                               {8760, 1680, 615, 615},
                                               {8400, 1920, 735, 495}}};
    // stores[i] takes storePlaces[i], so the two tables must keep the same length and order. The
    // number in stores is the index in Image and has nothing to do with i.
    for (size_t i = 0; i < stores.size(); ++i) {
        auto* store = new ImageControl(client, QStringLiteral("Image%1").arg(stores[i].first));
        store->move(storePlaces[i].left, storePlaces[i].top, storePlaces[i].width, storePlaces[i].height);
        store->setPicture(stores[i].second);
        Image[static_cast<size_t>(stores[i].first)] = store;
    }

    // Must be created after the stores. It spans 7920 to 9495 across and 0 to 2595 down, and every
    // store lies inside that area, so only the stacking order keeps them out of sight.
    List1 = new ListBox(client, QStringLiteral("List1"));
    placeInTwips(List1, 7920, 0, 1575, 2595);
    setWidgetFont(List1, 8.25, true);
    List1->setToolTip(QStringLiteral("Список элементов"));
    nameByToolTip(List1);

    List2 = new ListBox(client, QStringLiteral("List2"));
    placeInTwips(List2, 7920, 2640, 1575, 3015);
    // This list has no tooltip to take a name from, so screen readers get one directly.
    List2->setAccessibleName(QStringLiteral("Список шрифтов"));
    List2->addItems(fontFamilies());
    List2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // long names run past the edge

}

// Makes the whole pool of drawing objects once, up front. Elements take and free numbered slots of
// this pool, so the number ranges below are fixed by the place tables they index and cannot be
// shifted on their own.
void FrmMain::buildCanvas(QWidget* client)
{
    // The centimetre marks lie under the canvas's edge.
    for (const LabelRow& row : kRulerLabels) {
        auto* mark = new LabelControl(client, QStringLiteral("Label%1").arg(row.number), QString::fromUtf16(row.caption));
        mark->move(row.left, row.top, row.width, row.height);
        mark->setFont(sansSerif(row.fontSize, true));
        mark->setAutoSize(true);
        Label[static_cast<size_t>(row.number)] = mark;
    }

    Picture1 = new PictureBox(client, QStringLiteral("Picture1"), true);
    Picture1->move(240, 840, 5055, 5055);
    Picture1->setBackColor(0x00FFFFFF);
    Picture1->setPicture(pictures::canvasGrid());
    // Set on the client area only, so the border keeps the ordinary cursor; Picture4 sets its
    // cursor on the whole box instead.
    Picture1->client()->setCursor(pictures::canvasCursor());
    QWidget* canvas = Picture1->client();

    // Pooled objects lie on the canvas without taking its mouse input.
    for (int n = 1; n <= 5; ++n) {
        const BoxPlace& place = kPicturePlaces[static_cast<size_t>(n - 1)];
        auto* image = new ImageControl(canvas, QStringLiteral("Image%1").arg(n));
        image->move(place.left, place.top, place.width, place.height);
        image->setPicture(pictures::pictureHint());
        Image[static_cast<size_t>(n)] = image;
    }
    // Unlike images 1 to 5, this one gets neither a place nor a picture here.
    Image[6] = new ImageControl(canvas, QStringLiteral("Image6"));
    for (int n = 1; n <= 49; ++n) {
        // Shapes 1 to 9 take circle places and 10 to 18 rectangle places. From 40 to 49 they form
        // five pairs for circular texts. Numbers 19 to 39 have no table and keep the control's own
        // initial place.
        auto* shape = new ShapeControl(canvas, QStringLiteral("Shape%1").arg(n));
        if (n <= 9) {
            const BoxPlace& p = kCirclePlaces[static_cast<size_t>(n - 1)];
            shape->move(p.left, p.top, p.width, p.height);
        } else if (n <= 18) {
            const BoxPlace& p = kRectanglePlaces[static_cast<size_t>(n - 10)];
            shape->move(p.left, p.top, p.width, p.height);
        } else if (n >= 40) {
            // The pair is (n - 40) / 2, and since 40 is even, n % 2 is the position within it.
            // Shape 45 gives pair 2, position 1; shape 49 gives pair 4, position 1, the last
            // entry.
            const BoxPlace& p = kCircularTextPlaces[static_cast<size_t>((n - 40) / 2)][static_cast<size_t>(n % 2)];
            shape->move(p.left, p.top, p.width, p.height);
        }
        Shape[static_cast<size_t>(n)] = shape;
    }
    for (int n = 1; n <= 70; ++n) {
        auto* line = new LineControl(canvas, QStringLiteral("Line%1").arg(n));
        LinePlace p{0, 0, 0, 0};
        if (n <= 9)
            p = kLinePlaces[static_cast<size_t>(n - 1)];
        else if (n <= 36)
            p = kTrianglePlaces[static_cast<size_t>((n - 10) / 3)][static_cast<size_t>((n - 10) % 3)];
        else if (n >= 41)
            p = kTriangularTextPlaces[static_cast<size_t>((n - 41) / 6)][static_cast<size_t>((n - 41) % 6)];
        line->setX1(p.x1);
        line->setY1(p.y1);
        line->setX2(p.x2);
        line->setY2(p.y2);
        if (n == 48)
            line->setBorderStyle(BorderDotted);
        Line[static_cast<size_t>(n)] = line;
    }
    for (size_t i = 0; i < kTextLabelNumbers.size(); ++i) {
        // Text labels have scattered numbers, so two indexes are in use: i selects the place,
        // while the number selects the name and the slot in Label. The two tables must stay in
        // step.
        const int number = kTextLabelNumbers[i];
        const QString name = QStringLiteral("Label%1").arg(number);
        // The control's name doubles as its first caption.
        auto* label = new LabelControl(canvas, name, name);
        label->move(kTextPlaces[i].left, kTextPlaces[i].top, kTextPlaces[i].width, kTextPlaces[i].height);
        label->setBackColor(kWindowBackgroundColor);
        label->setAutoSize(true);
        label->setMouseTransparent(true);
        Label[static_cast<size_t>(number)] = label;
    }
    for (int n = 1; n <= 6; ++n)
        Image[static_cast<size_t>(n)]->setMouseTransparent(true);
    // A Qt child widget that was never hidden explicitly appears together with its parent. Without
    // these calls the whole pool would show on the empty canvas when the window opens.
    for (ImageControl* image : {Image[1], Image[2], Image[3], Image[4], Image[5], Image[6]})
        image->hide();
    for (int n = 1; n <= 49; ++n)
        Shape[static_cast<size_t>(n)]->hide();
    for (int n = 1; n <= 70; ++n)
        Line[static_cast<size_t>(n)]->hide();
    for (int number : kTextLabelNumbers)
        Label[static_cast<size_t>(number)]->hide();

    // The composed image covers the whole canvas; while shown it takes the mouse.
    Picture3 = new PictureBox(canvas, QStringLiteral("Picture3"), false);
    // Created after the pool, so it lies above the pooled objects. While it is visible,
    // CanvasMouseDown and CanvasMouseMove return at once, but CanvasMouseUp still ends a drag.
    Picture3->move(0, 0, 5055, 5055);
    Picture3->setBackColor(0x00FFFFFF);
    Picture3->AutoRedraw = true;
    Picture3->client()->setCursor(Qt::ArrowCursor);
    Picture3->hide();
}

void FrmMain::buildStrip(QWidget* client)
{
    // The ruler above the text strip. Dragging a triangular text gives it the same width as
    // Picture2, so both start at the same left edge and width.
    Image[7] = new ImageControl(client, QStringLiteral("Image7"));
    Image[7]->move(0, 5880, 9495, 270);
    Image[7]->setPicture(pictures::rulerThirds());

    Picture2 = new PictureBox(client, QStringLiteral("Picture2"), false);
    Picture2->move(0, 6120, 9495, 555);
    auto* strip = new LabelControl(Picture2->client(), QStringLiteral("Label3"),
                                   QStringLiteral("поле для отображения текста"));
    // Larger than the 9495 by 555 box around it, which clips the rest. The height also matters to
    // the canvas: dragging a circular text sets the inner guide half of it inside the outer one,
    // 795 / 2 = 397.5 twips as built here.
    strip->move(0, 0, 11415, 795);
    strip->setBackColor(0x00E0E0E0);
    // The text has to be exactly black: in any other colour, none of its pixels would count as
    // ink.
    strip->setForeColor(0);
    strip->setFont(sansSerif(24, false));
    strip->setSmoothText(false); // only pure black pixels count as ink
    Label[3] = strip;
}

// Finds an item by the object name buildMenus gave it, so it works only after that call. The name
// must match exactly, Cyrillic letters included; with no match the result is null.
QAction* FrmMain::menuItem(const QString& name) const
{
    return findChild<QAction*>(name);
}

namespace {

// A menu item by its name and caption; the caption "-" is a separator.
struct MenuRow {
    const char16_t* name;
    const char16_t* caption;
};

struct MenuTable {
    const char16_t* name;
    const char16_t* caption;
    // An initializer_list does not own its rows. These live as long as kMenus because the table is
    // initialised in place at namespace scope; a MenuTable filled inside a function and returned
    // would point at rows already gone.
    std::initializer_list<MenuRow> items;
};

const MenuTable kMenus[] = {
    {u"mnuFile", u"Файл",
     {{u"ww", u"Открыть рисунок"}, {u"mnuFileOpen", u"Открыть"}, {u"mnuFileBar0", u"-"},
      {u"mnuFileSave", u"Сохранить"}, {u"mnuFileBar1", u"-"}, {u"mnuFilePageSetup", u"Настройки принтера"},
      {u"mnuFilePrintPreview", u"Предворительный просмотр"}, {u"mnuFilePrint", u"Печатать"},
      {u"mnuFileBar5", u"-"}, {u"mnuFileExit", u"Выход"}}},
    {u"mnuEdit", u"Правка",
     {{u"mnuEditUndo", u"Назад"}, {u"mnuEditBar0", u"-"}, {u"mnuEditCut", u"Вырезать"}, {u"ф", u"-"},
      {u"mnuEditCopy", u"Выбор шрифта"}, {u"mnuEditPaste", u"Обнулить установки шрифта"},
      {u"mnuEditPasteSpecial", u"Установить жирный шрифт"}, {u"фффф", u"Установить наклон шрифта"},
      {u"фф1", u"Подчеркнуть шрифт "}, {u"йй", u"цвет печати"}}},
    {u"create", u"Создать",
     {{u"q2", u"Прямоугольник"}, {u"q3", u"Треугольник"}, {u"q4", u"Круг"}, {u"q6", u"Линия"}, {u"kl0", u"-"},
      {u"q7", u"Текст"}, {u"q8", u"Круговой текст"}, {u"q9", u"Треугольный текст"}, {u"щз", u"-"},
      {u"фы", u"Отаброзить текст на экране"}, {u"kl9", u"-"}, {u"q10", u"Вставить рисунок"}}},
    {u"mnuHelp", u"Помощь",
     {{u"mnuHelpContents", u"Справка"}, {u"mnuHelpBar0", u"-"}, {u"mnuHelpAbout", u"О программе"}}},
};

} // namespace

void FrmMain::buildMenus()
{
    for (const MenuTable& table : kMenus) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf16(table.caption));
        menu->setObjectName(QString::fromUtf16(table.name));
        for (const MenuRow& row : table.items) {
            const QString caption = QString::fromUtf16(row.caption);
            // The caption alone decides what is a separator; the name plays no part, and
            // separators get names like any other item.
            QAction* item = caption == u"-" ? menu->addSeparator() : menu->addAction(caption);
            // This is the key menuItem searches by, so renaming a row in the table breaks each
            // lookup that uses the old name.
            item->setObjectName(QString::fromUtf16(row.name));
        }
    }
    mnuFile = findChild<QMenu*>(QStringLiteral("mnuFile"));
    mnuEdit = findChild<QMenu*>(QStringLiteral("mnuEdit"));
    create = findChild<QMenu*>(QStringLiteral("create"));
    mnuHelp = findChild<QMenu*>(QStringLiteral("mnuHelp"));
    // The separator before the exit item starts hidden but can still be found by its name.
    menuItem(QStringLiteral("mnuFileBar5"))->setVisible(false);
}

// These four measure the window with its frame, in twips, the same terms setOuterPlacement takes.
double FrmMain::outerLeft() const { return toTwips(frameGeometry().x()); }
double FrmMain::outerTop() const { return toTwips(frameGeometry().y()); }
double FrmMain::outerWidth() const { return toTwips(frameGeometry().width()); }
double FrmMain::outerHeight() const { return toTwips(frameGeometry().height()); }

QSizeF FrmMain::smallestOuterSize() const
{
    // The width and height the frame adds on both sides together; zero as long as the window
    // manager has reported no frame.
    const QSize frame = frameGeometry().size() - geometry().size();
    // The least size leaves no client area: the frame, the menu bar's minimum width and its full
    // preferred height.
    const QSize menus(menuBar()->minimumSizeHint().width(), menuBar()->sizeHint().height());
    return QSizeF(toTwips(frame.width() + menus.width()), toTwips(frame.height() + menus.height()));
}

QSizeF FrmMain::largestOuterSize() const
{
    QSize largest;
    // Width and height grow separately, so the result may match no real screen: 1920 by 1080
    // beside 1080 by 1920 gives 1920 by 1920, and the limit is then 7680 pixels each way,
    // converted to twips.
    for (const QScreen* screen : QGuiApplication::screens())
        largest = largest.expandedTo(screen->geometry().size());
    return QSizeF(toTwips(4.0 * largest.width()), toTwips(4.0 * largest.height()));
}

// Tells whether enough of the title bar would be on a screen for the window to be dragged. The bar
// is taken as the top 20 pixels of the outer rectangle; without a width, the layout's own width
// plus the frame is used.
bool FrmMain::titleBarShown(double left, double top, std::optional<double> width) const
{
    constexpr int kWidthShown = 100;
    constexpr int kHeightShown = 20;
    const int frameWidth = frameGeometry().width() - geometry().width();
    const int outerWidth = width ? toPixelLength(*width) : sizeHint().width() + frameWidth;
    const QRect titleBar(toPixels(left), toPixels(top), outerWidth, kHeightShown);
    for (const QScreen* screen : QGuiApplication::screens()) {
        // The available area leaves out task bars and panels. Each screen is judged alone, so
        // parts on two screens are not added up.
        const QRect shown = titleBar.intersected(screen->availableGeometry());
        // All 20 rows must show, and 100 columns, or the whole width of a narrower window. On a
        // screen 1920 wide, a 640-pixel window at x = 1820 shows 100 and passes; at 1821 it shows
        // 99 and fails. A top one pixel above the area leaves 19 rows and fails too.
        if (shown.width() >= std::min(kWidthShown, outerWidth) && shown.height() == kHeightShown)
            return true;
    }
    return false;
}

void FrmMain::setOuterPlacement(double left, double top, std::optional<double> width,
                                std::optional<double> height)
{
    // A dimension the caller leaves out stays empty here, and applyWantedPlacement then uses the
    // layout's size for it.
    WantedPlacement wanted;
    wanted.position = QPoint(toPixels(left), toPixels(top));
    if (width)
        wanted.width = toPixelLength(*width);
    if (height)
        wanted.height = toPixelLength(*height);
    // Kept beyond this call, since the event handler repeats the placement after the window is
    // shown. A later call replaces the whole record.
    wanted_ = wanted;
    applyWantedPlacement();
}

// Window managers add the frame only once the window is shown, so the outer
// placement is applied again when the frame is known; the border is fixed
// for the person, not for the program.
void FrmMain::applyWantedPlacement()
{
    // Callers must have set wanted_, which is read here without a check. The frame is measured
    // anew on each call: for a wanted outer width of 650, the first pass without a frame sets 650,
    // and a later one with a 10-pixel frame sets 640.
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize layout = sizeHint();
    const int width = wanted_->width ? *wanted_->width - frame.width() : layout.width();
    const int height = wanted_->height ? *wanted_->height - frame.height() : layout.height();
    // A wanted size smaller than the frame would come out zero or negative, hence the floor of 1.
    // setFixedSize moves both limits together, so it can change a size fixed earlier.
    setFixedSize(std::max(1, width), std::max(1, height));
    // For a top-level window, move places the corner of the frame, which is what the wanted
    // position means.
    QWidget::move(wanted_->position);
}

bool FrmMain::event(QEvent* event)
{
    // The base class handles the event first, so its part of the show is done before the frame is
    // looked for.
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::Show && wanted_)
        waitForFrame(40);
    return handled;
}

// The frame arrives from the window manager a little after the window shows,
// with no event of its own; where none is ever reported, the placement
// stands as first applied.
void FrmMain::waitForFrame(int triesLeft)
{
    // A second Show event can start a second chain of timers. Whichever chain finishes first
    // clears wanted_, and the other ends here.
    if (!wanted_)
        return;
    // isNull is true only when both differences are zero, so a frame that adds nothing but a title
    // bar counts as known.
    const bool frameKnown = !(frameGeometry().size() - geometry().size()).isNull();
    if (frameKnown || triesLeft == 0) {
        // Applied before the reset, because applyWantedPlacement reads wanted_.
        applyWantedPlacement();
        wanted_.reset();
        return;
    }
    // 40 tries 25 ms apart wait about a second in all. With this as the context object, a pending
    // call is dropped if the window is destroyed meanwhile.
    QTimer::singleShot(25, this, [this, triesLeft] { waitForFrame(triesLeft - 1); });
}

void FrmMain::Load()
{
    // The notice is a local object owned by this window; it is destroyed when Load returns, which
    // also takes it off the window's list of children. Nothing below runs until it has been
    // closed.
    FrmAbout about(this);
    prompter().runModal(about);
    initialiseEditorState(*this);
    // main shows the window only after Load, so this placement is worked out without a frame and
    // relies on the repeat after the show.
    restorePlacement(*this);
}

void FrmMain::closeEvent(QCloseEvent* event)
{
    // Runs before the event is accepted, while the window still has its place on the screen. The
    // close is never refused.
    Unload();
    event->accept();
}

void FrmMain::Unload()
{
    // Other open windows go first, the last opened first.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        // This window is skipped because it is already closing, and hidden ones have nothing to
        // close. The result of close() is not looked at, so a window that refuses does not hold up
        // the rest.
        if (*it != this && (*it)->isVisible())
            (*it)->close();
    }
    // Comes after the other windows have been told to close, and reads the geometry while this one
    // still exists.
    savePlacement(*this);
}

} // namespace lorvane
