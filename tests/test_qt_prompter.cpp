/*
 * Drives the Qt file, message, colour and font prompts as a user would and checks both what they
 * display and what they give back. Each prompt call blocks until its window closes, so a test
 * first queues a callback with whenShown, then makes the call; the callback runs inside the
 * window's own event loop, records what it sees in local variables, and accepts or rejects. The
 * checks come after the call returns, comparing the recorded values and the result with the row's
 * expected data. Two further tests cover colour conversion without a window, and the last one
 * inspects a font dialog that is never opened.
 */
#include "platform/colors.h"
#include "platform/font_color_dialog.h"
#include "platform/qt_prompter.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QFontDialog>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

using namespace lorvane;

namespace {

// Acts on the modal window that is about to open, once it is up. Anything
// else that turns up is closed, so that a wrong window fails the test instead
// of hanging it.
template <typename Dialog>
void whenShown(std::function<void(Dialog&)> act)
{
    // A zero timer fires only once an event loop runs, which here is the loop of the modal window
    // opened next, so this must be called before the blocking prompt. The function object is
    // copied into the timer, but whatever it captured by reference must outlive the prompt; locals
    // of the calling test do, because the prompt returns before they go away. If no modal window
    // is up when the timer fires, nothing happens.
    QTimer::singleShot(0, qApp, [act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<Dialog*>(modal))
            act(*dialog);
        else if (modal)
            modal->close();
    });
}

// A family that has bold and italic faces, so that the styles can be picked.
QString styledFamily()
{
    // Takes the first family that lists a style named exactly "Bold Italic". Private families are
    // passed over because they are meant for the system and not for font pickers. An empty string
    // means that none was found, and the callers then skip their test.
    for (const QString& family : QFontDatabase::families()) {
        const QStringList styles = QFontDatabase::styles(family);
        if (styles.contains(QStringLiteral("Bold Italic")) && !QFontDatabase::isPrivateFamily(family))
            return family;
    }
    return {};
}

} // namespace

// Qt Test runs the private slots on one object. A slot whose name ends in _data fills a table, and
// the slot of the same name without the suffix then runs once for each row, reading the columns
// with QFETCH. The column names and types must therefore agree between the two halves of a pair.
class TestQtPrompter : public QObject {
    Q_OBJECT

private slots:
    void plainColorsConvertBothWays_data();
    void plainColorsConvertBothWays();
    void systemColorsFollowThePalette_data();
    void systemColorsFollowThePalette();
    void openFileReturnsTheSelectedPath_data();
    void openFileReturnsTheSelectedPath();
    void filterShowsTheFilesItsPatternsMatch_data();
    void filterShowsTheFilesItsPatternsMatch();
    void messageShowsTheRequestAndReturnsTheAnswer_data();
    void messageShowsTheRequestAndReturnsTheAnswer();
    void chooseColorStartsAtTheInitialColour_data();
    void chooseColorStartsAtTheInitialColour();
    void fontDialogReturnsWhatWasSet_data();
    void fontDialogReturnsWhatWasSet();
    void fontDialogKeysCloseTheWholeDialog_data();
    void fontDialogKeysCloseTheWholeDialog();
    void fontDialogWithoutANameKeepsADefaultFamily();

private:
    // Shared by the tests that go through a prompt, so none of them may rely on settings left by
    // an earlier one.
    QtPrompter prompter_;
};

void TestQtPrompter::plainColorsConvertBothWays_data()
{
    QTest::addColumn<uint>("vbColor");
    QTest::addColumn<QColor>("color");

    // The numbers hold blue, green and red from the high byte to the low one, the reverse of the
    // usual RGB notation: 0x0000FF is pure red.
    QTest::newRow("red is the low byte") << 0x0000FFu << QColor(0xFF, 0, 0);
    QTest::newRow("blue is the third byte") << 0xFF8080u << QColor(0x80, 0x80, 0xFF);
    QTest::newRow("green is the middle byte") << 0x00FF00u << QColor(0, 0xFF, 0);
    QTest::newRow("black") << 0x000000u << QColor(0, 0, 0);
    QTest::newRow("white") << 0xFFFFFFu << QColor(0xFF, 0xFF, 0xFF);
    // Three different bytes catch any swapped pair: 0x12 is red, 0x34 green and 0x56 blue.
    QTest::newRow("mixed") << 0x563412u << QColor(0x12, 0x34, 0x56);
}

void TestQtPrompter::plainColorsConvertBothWays()
{
    QFETCH(uint, vbColor);
    QFETCH(QColor, color);

    QCOMPARE(toQColor(vbColor), color);
    QCOMPARE(fromQColor(color), vbColor);
    // The alpha of 0x40 must be dropped, since a value with anything in its top byte would no
    // longer equal the plain colour.
    QCOMPARE(fromQColor(QColor(color.red(), color.green(), color.blue(), 0x40)), vbColor);
}

void TestQtPrompter::systemColorsFollowThePalette_data()
{
    QTest::addColumn<uint>("vbColor");
    QTest::addColumn<QColor>("color");

    // The palette set in the test below gives every role its own colour.
    QTest::newRow("window background") << 0x80000005u << QColor(1, 0, 0);
    QTest::newRow("window text") << 0x80000008u << QColor(2, 0, 0);
    // White is expected although no role in the test palette is white, so this colour does not
    // come from the palette. The same goes for the black of the last row, which stands for indexes
    // without a mapping of their own.
    QTest::newRow("title-bar text") << 0x80000009u << QColor(Qt::white);
    QTest::newRow("button face") << 0x8000000Fu << QColor(3, 0, 0);
    QTest::newRow("button text") << 0x80000012u << QColor(4, 0, 0);
    QTest::newRow("any other") << 0x80000001u << QColor(Qt::black);
}

void TestQtPrompter::systemColorsFollowThePalette()
{
    QFETCH(uint, vbColor);
    QFETCH(QColor, color);

    // The palette belongs to the whole application, so it is kept here and put back before
    // anything is compared.
    const QPalette original = QApplication::palette();
    QPalette palette(QColor(9, 9, 9));
    palette.setColor(QPalette::Base, QColor(1, 0, 0));
    palette.setColor(QPalette::Text, QColor(2, 0, 0));
    palette.setColor(QPalette::Button, QColor(3, 0, 0));
    palette.setColor(QPalette::ButtonText, QColor(4, 0, 0));
    // Window and WindowText get colours that no row expects. A window background taken from Window
    // would give 5 instead of the 1 of Base, and a window text taken from WindowText would give 6
    // instead of 2.
    palette.setColor(QPalette::Window, QColor(5, 0, 0));
    palette.setColor(QPalette::WindowText, QColor(6, 0, 0));
    QApplication::setPalette(palette);
    // The conversion has to happen while the test palette is set. The comparison waits until it
    // has been restored, because a failing QCOMPARE returns at once and would leave the changed
    // palette to later tests.
    const QColor converted = toQColor(vbColor);
    QApplication::setPalette(original);

    QCOMPARE(converted, color);
}

void TestQtPrompter::openFileReturnsTheSelectedPath_data()
{
    QTest::addColumn<bool>("accept");

    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

void TestQtPrompter::openFileReturnsTheSelectedPath()
{
    QFETCH(bool, accept);
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.txt"));
    const QString second = dir.filePath(QStringLiteral("second.txt"));
    // The temporary QFile closes at the end of the statement and leaves an empty file behind. The
    // files have to exist for an open dialog to accept them.
    QFile(first).open(QIODevice::WriteOnly);
    QFile(second).open(QIODevice::WriteOnly);

    QString title;
    QFileDialog::Options options;
    whenShown<QFileDialog>([&](QFileDialog& dialog) {
        title = dialog.windowTitle();
        options = dialog.options();
        // The dialog was offered the first file, so getting the second one back proves that the
        // result is the selection and not the suggestion.
        dialog.selectFile(second);
        // The call through the base class is virtual, so the file dialog's own accept still runs
        // and checks the selection.
        QDialog& asDialog = dialog; // QFileDialog hides accept()
        accept ? asDialog.accept() : asDialog.reject();
    });
    const std::optional<QString> chosen = prompter_.openFile(
        nullptr, {QStringLiteral("Открыть"), QStringLiteral("Text (*.txt)|*.txt"), first});

    QCOMPARE(title, QStringLiteral("Открыть"));
    // The callbacks work on Qt's own widgets, which a native system dialog would not offer.
    QVERIFY(options.testFlag(QFileDialog::DontUseNativeDialog));
    if (accept)
        QCOMPARE(chosen, std::optional<QString>(second));
    else
        QCOMPARE(chosen, std::nullopt);
}

void TestQtPrompter::filterShowsTheFilesItsPatternsMatch_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("nameFilters");
    QTest::addColumn<int>("shown"); // of "notes", "a.txt" and "b.bmp"

    // The pattern *.* has to become *, because Qt would otherwise demand a dot in the name and
    // hide "notes". With it all three files show.
    QTest::newRow("all files, names without a dot too")
        << "All Files (*.*)|*.*" << QStringList{"All Files (*)"} << 3;
    QTest::newRow("description without patterns")
        << "Text files|*.txt" << QStringList{"Text files (*.txt)"} << 1;
    // The patterns after the bar replace the bracketed list in the description, and their
    // semicolons become spaces, as Qt expects. "a.txt" and "b.bmp" match, which makes two.
    QTest::newRow("several patterns") << "Pictures (*.bmp, *.txt)|*.bmp;*.txt"
                                      << QStringList{"Pictures (*.bmp *.txt)"} << 2;
    // Both filters are offered but the first one is in force, so only "b.bmp" shows.
    QTest::newRow("the first of several filters")
        << "Bitmaps|*.bmp|All Files (*.*)|*.*"
        << QStringList{"Bitmaps (*.bmp)", "All Files (*)"} << 1;
    QTest::newRow("no filter") << "" << QStringList{"All Files (*)"} << 3;
}

void TestQtPrompter::filterShowsTheFilesItsPatternsMatch()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, nameFilters);
    QFETCH(int, shown);
    QTemporaryDir dir;
    for (const char* name : {"notes", "a.txt", "b.bmp"})
        QFile(dir.filePath(QLatin1String(name))).open(QIODevice::WriteOnly);

    QStringList dialogFilters;
    // No row count can be -1, so the test fails if the callback never got to the folder.
    int rows = -1;
    whenShown<QFileDialog>([&](QFileDialog& dialog) {
        dialogFilters = dialog.nameFilters();
        auto* model = dialog.findChild<QFileSystemModel*>();
        const QModelIndex root = model->index(dir.path());
        // The model reads the folder in the background.
        (void)QTest::qWaitFor([&] { return model->rowCount(root) >= shown; });
        // The wait above ends as soon as enough rows are there. This extra pause gives files that
        // should have been filtered out time to turn up, so that too many rows are noticed as
        // well.
        QTest::qWait(50);
        rows = model->rowCount(root);
        dialog.reject();
    });
    // An existing file offered at first would be shown whatever the filter.
    prompter_.openFile(nullptr, {QString(), filter, dir.filePath(QStringLiteral("new"))});

    QCOMPARE(dialogFilters, nameFilters);
    QCOMPARE(rows, shown);
}

void TestQtPrompter::messageShowsTheRequestAndReturnsTheAnswer_data()
{
    QTest::addColumn<MessageIcon>("icon");
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<MessageAnswer>("defaultAnswer");
    QTest::addColumn<int>("key"); // 0: click the button of the answer
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<QMessageBox::Icon>("qtIcon");
    QTest::addColumn<QMessageBox::StandardButton>("qtDefault");

    // In the rows that click Yes or No the default is the opposite button, so an answer that
    // merely echoed the default would fail.
    QTest::newRow("yes clicked") << MessageIcon::Question << MessageButtons::YesNo
                                 << MessageAnswer::No << 0 << MessageAnswer::Yes
                                 << QMessageBox::Question << QMessageBox::No;
    QTest::newRow("no clicked") << MessageIcon::Warning << MessageButtons::YesNo
                                << MessageAnswer::Yes << 0 << MessageAnswer::No
                                << QMessageBox::Warning << QMessageBox::Yes;
    // The default is Yes here, so No can only come from the Escape key.
    QTest::newRow("escape answers no")
        << MessageIcon::Critical << MessageButtons::YesNo << MessageAnswer::Yes
        << int(Qt::Key_Escape) << MessageAnswer::No << QMessageBox::Critical << QMessageBox::Yes;
    QTest::newRow("enter takes the default")
        << MessageIcon::None << MessageButtons::YesNo << MessageAnswer::Yes
        << int(Qt::Key_Return) << MessageAnswer::Yes << QMessageBox::NoIcon << QMessageBox::Yes;
    QTest::newRow("ok") << MessageIcon::Information << MessageButtons::Ok << MessageAnswer::Ok
                        << 0 << MessageAnswer::Ok << QMessageBox::Information << QMessageBox::Ok;
}

void TestQtPrompter::messageShowsTheRequestAndReturnsTheAnswer()
{
    QFETCH(MessageIcon, icon);
    QFETCH(MessageButtons, buttons);
    QFETCH(MessageAnswer, defaultAnswer);
    QFETCH(int, key);
    QFETCH(MessageAnswer, answer);
    QFETCH(QMessageBox::Icon, qtIcon);
    QFETCH(QMessageBox::StandardButton, qtDefault);

    QString title, text;
    // These start values differ from what most rows expect, so a message box that was never
    // inspected does not pass unnoticed.
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons shownButtons;
    QMessageBox::StandardButton shownDefault = QMessageBox::NoButton;
    whenShown<QMessageBox>([&](QMessageBox& box) {
        title = box.windowTitle();
        text = box.text();
        shownIcon = box.icon();
        shownButtons = box.standardButtons();
        // The box hands out its default as a button object, which is turned back into its standard
        // value for comparing.
        shownDefault = box.standardButton(box.defaultButton());
        if (key) {
            QTest::keyClick(&box, Qt::Key(key));
        } else {
            const auto clicked = answer == MessageAnswer::Yes ? QMessageBox::Yes
                                 : answer == MessageAnswer::No ? QMessageBox::No
                                                               : QMessageBox::Ok;
            box.button(clicked)->click();
        }
    });
    const MessageAnswer got = prompter_.message(
        nullptr, {QStringLiteral("Заголовок"), QStringLiteral("Текст "), icon, buttons,
                  defaultAnswer});

    QCOMPARE(got, answer);
    QCOMPARE(title, QStringLiteral("Заголовок"));
    // The trailing space is deliberate: the text must arrive untrimmed.
    QCOMPARE(text, QStringLiteral("Текст "));
    QCOMPARE(shownIcon, qtIcon);
    QCOMPARE(shownButtons, buttons == MessageButtons::YesNo
                               ? QMessageBox::Yes | QMessageBox::No
                               : QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(shownDefault, qtDefault);
}

void TestQtPrompter::chooseColorStartsAtTheInitialColour_data()
{
    QTest::addColumn<bool>("accept");

    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

void TestQtPrompter::chooseColorStartsAtTheInitialColour()
{
    QFETCH(bool, accept);

    QColor shown;
    whenShown<QColorDialog>([&](QColorDialog& dialog) {
        shown = dialog.currentColor();
        // The new colour is set in both rows. When accepted it comes back as 0xFF8080, with blue
        // in the high byte; when cancelled it must be discarded and no value returned.
        dialog.setCurrentColor(QColor(0x80, 0x80, 0xFF));
        accept ? dialog.accept() : dialog.reject();
    });
    const std::optional<uint32_t> chosen = prompter_.chooseColor(nullptr, 0x0000FF);

    QCOMPARE(shown, QColor(Qt::red));
    if (accept)
        QCOMPARE(chosen, std::optional<uint32_t>(0xFF8080));
    else
        QCOMPARE(chosen, std::nullopt);
}

void TestQtPrompter::fontDialogReturnsWhatWasSet_data()
{
    QTest::addColumn<bool>("otherColour"); // else a basic one
    QTest::addColumn<uint>("color");

    QTest::newRow("basic colour") << false << 0x0000FFu; // red, the tenth
    QTest::newRow("other colour") << true << 0x563412u;
}

void TestQtPrompter::fontDialogReturnsWhatWasSet()
{
    QFETCH(bool, otherColour);
    QFETCH(uint, color);
    const QString family = styledFamily();
    if (family.isEmpty())
        QSKIP("no font family with bold and italic faces");

    QString title;
    int swatchCount = 0;
    whenShown<FontColorDialog>([&](FontColorDialog& dialog) {
        title = dialog.windowTitle();
        // Each property set here differs from the initial choice passed to chooseFont below, so a
        // value that was not read back from the dialog shows up as a mismatch.
        QFont font(family);
        font.setPointSize(14);
        font.setBold(true);
        font.setItalic(true);
        font.setStrikeOut(true);
        font.setUnderline(true);
        dialog.findChild<QFontDialog*>()->setCurrentFont(font);

        // Only direct children count, which keeps tool buttons nested inside other widgets, such
        // as the embedded font dialog, out of the list.
        const auto swatches = dialog.findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
        swatchCount = swatches.size();
        if (otherColour) {
            // Queued before the click, because the click opens the colour dialog and does not
            // return until that closes. By then the colour dialog is the active modal window, so
            // the inner callback reaches it and not the font dialog underneath.
            whenShown<QColorDialog>([](QColorDialog& colors) {
                colors.setCurrentColor(QColor(0x12, 0x34, 0x56));
                colors.accept();
            });
            for (auto* button : dialog.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
                if (button->text() == QStringLiteral("Другой цвет..."))
                    button->click();
        } else if (swatchCount == 16) {
            // Index 9 is the tenth swatch. The check on the count keeps the index in range; a
            // wrong count is reported after the dialog has closed.
            swatches[9]->click();
        }
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    const std::optional<FontChoice> chosen =
        prompter_.chooseFont(nullptr, {QStringLiteral("Nowhere Sans"), 8, false, false, false,
                                       false, 0x000000},
                             0);

    QCOMPARE(title, QStringLiteral("Шрифт"));
    QCOMPARE(swatchCount, 16);
    // Must come before the lines below, which read the value: on failure it leaves the test.
    QVERIFY(chosen);
    QCOMPARE(chosen->name, family);
    QCOMPARE(chosen->size, 14.0);
    QVERIFY(chosen->bold);
    QVERIFY(chosen->italic);
    QVERIFY(chosen->strikethrough);
    QVERIFY(chosen->underline);
    QCOMPARE(chosen->color, color);
}

void TestQtPrompter::fontDialogKeysCloseTheWholeDialog_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("enter confirms") << int(Qt::Key_Return) << true;
    QTest::newRow("escape cancels") << int(Qt::Key_Escape) << false;
}

// The keys land in the font list, which belongs to the embedded font dialog.
void TestQtPrompter::fontDialogKeysCloseTheWholeDialog()
{
    QFETCH(int, key);
    QFETCH(bool, accepted);
    const QString family = styledFamily();
    if (family.isEmpty())
        QSKIP("no font family with bold and italic faces");
    // Set and unset styles alternate, so mixing up neighbouring fields would show.
    const FontChoice initial{family, 12, true, false, true, false, 0x80000008};

    bool leftOpen = false;
    whenShown<FontColorDialog>([&](FontColorDialog& dialog) {
        QTest::keyClick(dialog.findChild<QListView*>(), Qt::Key(key));
        // If the key closed only the embedded font dialog, the outer one is still visible. It is
        // then rejected by hand, since chooseFont would otherwise never return, and the failure is
        // reported afterwards.
        leftOpen = dialog.isVisible();
        if (leftOpen)
            dialog.reject();
    });
    const std::optional<FontChoice> chosen = prompter_.chooseFont(nullptr, initial, 0);

    QVERIFY(!leftOpen);
    QCOMPARE(chosen.has_value(), accepted);
    if (accepted) {
        QCOMPARE(chosen->name, initial.name);
        QCOMPARE(chosen->size, initial.size);
        QCOMPARE(chosen->bold, initial.bold);
        QCOMPARE(chosen->italic, initial.italic);
        QCOMPARE(chosen->strikethrough, initial.strikethrough);
        QCOMPARE(chosen->underline, initial.underline);
        QCOMPARE(chosen->color, initial.color); // a system colour stays one
    }
}

void TestQtPrompter::fontDialogWithoutANameKeepsADefaultFamily()
{
    // Built directly and never shown, so the choice read below is what the constructor made of the
    // initial values. The empty name must be replaced by some family, while size and colour stay
    // as given.
    FontColorDialog dialog({QString(), 10, false, false, false, false, 0x008000});

    const FontChoice choice = dialog.choice();
    QVERIFY(!choice.name.isEmpty());
    QCOMPARE(choice.size, 10.0);
    QCOMPARE(choice.color, 0x008000u);
    const auto swatches = dialog.findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
    QCOMPARE(swatches.size(), 16);
    // The initial colour 0x008000 has only its middle byte set, a half-bright green, and the
    // swatch that matches it has to start out checked.
    QVERIFY(swatches[2]->isChecked()); // green
}

// Supplies the main function and creates the QApplication that the timers and dialogs need. The
// include after it brings in the generated meta-object code, which a Q_OBJECT class defined in a
// source file requires.
QTEST_MAIN(TestQtPrompter)
#include "test_qt_prompter.moc"
