#include "editor/frm_about.h"
#include "form_fixture.h"
#include "test_helpers.h"
#include "platform/canvas_controls.h"
#include "platform/settings_store.h"
#include "platform/units.h"
#include "print_server_stand_in.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace lorvane;
using namespace lorvane::test;

namespace {

const QString kApp = QStringLiteral("Lorvane");
const QString kSection = QStringLiteral("Settings");
// Expected both as the title of message boxes and as the main window's title.
const QString kCaption = QStringLiteral("Потделка печатей и штампов преследуется по закону.");

QString stored(const QString& key)
{
    // The fallback text tells a key that was never written from one stored with an empty value.
    return getSetting(kApp, kSection, key, QStringLiteral("<none>"));
}

void store(const QString& key, const QString& value)
{
    saveSetting(kApp, kSection, key, value);
}

// Runs the notice modally, as the program does, and plays a person's action on
// it once it is up. Returns whether the action closed it; a notice that stays
// open is closed afterwards, so that a failing case cannot hang.
bool closesNotice(QDialog& dialog, const std::function<void(QDialog&)>& action)
{
    bool closedByAction = false;
    // Queued before exec() so that it fires inside the dialog's event loop; exec() blocks, so code
    // after it would run too late to act on the open notice. Capturing by reference works because
    // this function does not return until exec() does.
    QTimer::singleShot(0, &dialog, [&] {
        // Clicks go through windowHandle(), which is null until the native window exists, so the
        // action has to wait for the window.
        if (!QTest::qWaitForWindowExposed(&dialog))
            qWarning("the notice was not exposed");
        action(dialog);
        // Read before the fallback below, so that a forced done(0) does not count as closed by the
        // action.
        closedByAction = !dialog.isVisible();
        if (!closedByAction)
            dialog.done(0);
    });
    dialog.exec();
    return closedByAction;
}

// A click on the notice as a pointer makes it, through its window, so that it
// reaches whatever part of the notice lies at the point.
void clickNotice(QDialog& dialog, QPoint point, Qt::MouseButton button = Qt::LeftButton)
{
    // The point is in window coordinates. Call this only while the dialog is shown, since it needs
    // the native window.
    QTest::mouseClick(dialog.windowHandle(), button, {}, point);
}

QPoint onLabel(QDialog& dialog)
{
    // The cast is unchecked, so the dialog must be a FrmAbout. The geometry is relative to the
    // label's parent, which makes its centre usable as a window point while the label sits
    // directly in the dialog.
    return static_cast<FrmAbout&>(dialog).Label1->geometry().center();
}

QPoint onStrip(QDialog& dialog)
{
    // The label covers the top 3495 of the notice's 3705 twips, which leaves a strip of 210 along
    // the bottom. Three pixels above the lower edge falls within it.
    return QPoint(dialog.width() / 2, dialog.height() - 3);
}

// A settings file as a person might keep it, with lines of their own.
const QByteArray kSettingsText =
    "; kept by hand\n[Settings]\nMainLeft=3000\nMainTop=1500\n\n[Other]\nKey=kept\n";

enum SettingsNode {
    MissingNode,
    RegularFile,
    LinkToFile,
    LinkToNull,
    LinkToZero,
    NamedPipe,
    Folder,
    DanglingLink,
    FileAtTheLimit,
    FileOverTheLimit
};

// The settings text followed by comment lines up to the given size.
QByteArray paddedSettings(qsizetype size)
{
    return kSettingsText + ';' + QByteArray(size - kSettingsText.size() - 2, 'x') + '\n';
}

// A link to the null or zero device. Where devices can be made (as root,
// where a store writing through the link would replace the device), it leads
// to a copy of the device in the folder elsewhere, never to the system's own.
void linkToDevice(const QString& name, const QString& elsewhere, const QString& device, dev_t number)
{
    const QString copy = elsewhere + u'/' + device;
    const bool copied = mknod(QFile::encodeName(copy).constData(), S_IFCHR | 0666, number) == 0;
    QVERIFY(QFile::link(copied ? copy : QStringLiteral("/dev/") + device, name));
}

// Puts the node at name; a link leads into the folder elsewhere.
void makeNode(int node, const QString& name, const QString& elsewhere)
{
    const QByteArray path = QFile::encodeName(name);
    switch (node) {
    case MissingNode: break;
    case RegularFile: writeFile(name, kSettingsText); break;
    case LinkToFile:
        writeFile(elsewhere + QStringLiteral("/Lorvane.conf"), kSettingsText);
        QVERIFY(QFile::link(elsewhere + QStringLiteral("/Lorvane.conf"), name));
        break;
    case LinkToNull: linkToDevice(name, elsewhere, QStringLiteral("null"), makedev(1, 3)); break;
    case LinkToZero: linkToDevice(name, elsewhere, QStringLiteral("zero"), makedev(1, 5)); break;
    case NamedPipe: QCOMPARE(mkfifo(path.constData(), 0600), 0); break;
    case Folder: QVERIFY(QDir().mkdir(name)); break;
    case DanglingLink: QVERIFY(QFile::link(elsewhere + QStringLiteral("/nowhere.conf"), name)); break;
    case FileAtTheLimit: writeFile(name, paddedSettings(1 << 20)); break;
    case FileOverTheLimit: writeFile(name, paddedSettings((1 << 20) + 1)); break;
    }
}

// What is at the name, as a listing shows it, without reading a device or a pipe.
QString nodeState(const QString& name)
{
    struct stat status {};
    if (lstat(QFile::encodeName(name).constData(), &status) != 0)
        return QStringLiteral("missing");
    if (S_ISLNK(status.st_mode)) {
        const QString target = QFile::symLinkTarget(name);
        return QStringLiteral("link to %1, %2").arg(target, nodeState(target));
    }
    if (S_ISFIFO(status.st_mode))
        return QStringLiteral("pipe");
    if (S_ISCHR(status.st_mode))
        return QStringLiteral("device %1,%2").arg(major(status.st_rdev)).arg(minor(status.st_rdev));
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("folder of ") + QDir(name).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(u',');
    const QByteArray text = readAll(name);
    return QStringLiteral("file of %1 bytes, %2").arg(text.size()).arg(qHash(text));
}

QStringList folderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
}

// The values travel through the test table as int, a type that QFETCH handles without registering
// the enum as a metatype.
enum NoticeAction { ClickAction, DoubleClickAction, KeyAction, CloseBoxAction };

// A left click as the window system delivers it: to the window under the
// pointer, at a point of the screen, with times of its own, by which the
// platform tells a double-click as it would a person's.
void clickAt(QWidget* window, QPoint global, int time)
{
    QWindow* handle = window->windowHandle();
    const QPointF local = handle->mapFromGlobal(global);
    qt_handleMouseEvent(handle, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                        Qt::NoModifier, time);
    qt_handleMouseEvent(handle, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                        Qt::NoModifier, time + 50);
}

// What a click on the panel or the canvas may change: the editors, the print
// position's marker, the first line and the first rectangle.
QStringList design(FrmMain& f)
{
    QStringList d{f.Text1->text(), f.Text2->text(), f.Text4->text(), f.Text5->text()};
    for (const BoxControl* box : std::initializer_list<const BoxControl*>{f.Image[13], f.Shape[10]})
        d << QStringLiteral("%1,%2 %3x%4").arg(box->Left()).arg(box->Top()).arg(box->Width()).arg(box->Height());
    const LineControl* line = f.Line[1];
    d << QStringLiteral("%1,%2 %3,%4").arg(line->X1()).arg(line->Y1()).arg(line->X2()).arg(line->Y2());
    return d;
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        useTemporarySettings();
        const QString name = settingsFile(kApp);
        QFile::remove(name);
        QDir().rmdir(name);
        QVERIFY(QDir().mkpath(QFileInfo(name).path()));
    }

    void noticeComesFirst()
    {
        FormFixture f(false);
        bool sawNotice = false;
        // The handler must be in place before load(), which raises the notice. A failed check
        // inside the lambda leaves only the lambda, though Qt Test still records the failure.
        f.prompter.onModal = [&](QDialog& dialog) {
            sawNotice = true;
            QCOMPARE(dialog.parentWidget(), &f.form());
            QVERIFY(dialog.isModal());
            QVERIFY(!f->isVisible());
            // Empty names and zero values show that the form's state has not been set up yet.
            // After the load the same fields hold КРУГ and 5000.
            QVERIFY(f->state.kindName(ElementKind::Circle).isEmpty());
            QCOMPARE(f->state.TextStripWidth, 0.0);
            QCOMPARE(f->state.TriX1, 0.0);
            QCOMPARE(f->state.circular.build.count(), 0);
            QVERIFY(!f->Picture1->AutoRedraw);
            dialog.close();
        };
        f.load();
        // Without this flag the test could pass with the checks in the handler never run.
        QVERIFY(sawNotice);
        QCOMPARE(f.prompter.count(QStringLiteral("modal")), 1);
        QCOMPARE(f.prompter.shown.front().title, QStringLiteral("О Программе"));
        QVERIFY(f->isVisible());
        QCOMPARE(f->state.kindName(ElementKind::Circle), QStringLiteral("КРУГ"));
        QCOMPARE(f->state.TextStripWidth, 5000.0);
    }

    void noticeWindow()
    {
        FormFixture f;
        FrmAbout about(&f.form());
        QCOMPARE(about.windowTitle(), QStringLiteral("О Программе"));
        QVERIFY(about.windowFlags().testFlag(Qt::Tool));
        QVERIFY(!about.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!about.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(about.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        // The layout is given in twips and the widget measured in pixels, so the expected size
        // goes through the same conversion helper.
        QCOMPARE(about.size(), QSize(toPixelLength(7590), toPixelLength(3705)));
        QCOMPARE(about.Label1->Left(), 0.0f);
        QCOMPARE(about.Label1->Top(), 0.0f);
        QCOMPARE(about.Label1->Width(), 7575.0f);
        QCOMPARE(about.Label1->Height(), 3495.0f);
        QCOMPARE(about.Label1->Font().name, QStringLiteral("MS Sans Serif"));
        QCOMPARE(about.Label1->Font().size, 9.75);
        QVERIFY(about.Label1->Font().bold);
        const QStringList paragraphs = about.Label1->Caption().split(u'\n');
        QCOMPARE(paragraphs.size(), 4);
        for (const QString& paragraph : paragraphs) {
            // Together with the next check this demands exactly 11 leading spaces: 10 fail here,
            // and 12 fail there because index 11 would still be a space.
            QVERIFY(paragraph.startsWith(QString(11, u' ')));
            QVERIFY(paragraph.at(11) != u' ');
        }
    }

    // The left button closes the notice wherever it is clicked, the close box
    // too; no other button and no key does.
    void noticeCloses_data()
    {
        QTest::addColumn<int>("action");
        // Read as a mouse button or a key depending on the action; the close box row ignores it
        // and passes 0. The label column likewise matters only to the mouse rows.
        QTest::addColumn<int>("buttonOrKey");
        QTest::addColumn<bool>("onTheLabel"); // else on the strip below it
        QTest::addColumn<bool>("closes");
        QTest::addRow("click on the label") << int(ClickAction) << int(Qt::LeftButton) << true << true;
        QTest::addRow("click on the strip") << int(ClickAction) << int(Qt::LeftButton) << false << true;
        QTest::addRow("double-click on the label") << int(DoubleClickAction) << int(Qt::LeftButton) << true << true;
        QTest::addRow("double-click on the strip") << int(DoubleClickAction) << int(Qt::LeftButton) << false << true;
        QTest::addRow("right click on the label") << int(ClickAction) << int(Qt::RightButton) << true << false;
        QTest::addRow("right click on the strip") << int(ClickAction) << int(Qt::RightButton) << false << false;
        QTest::addRow("right double-click on the label") << int(DoubleClickAction) << int(Qt::RightButton) << true << false;
        QTest::addRow("right double-click on the strip") << int(DoubleClickAction) << int(Qt::RightButton) << false << false;
        QTest::addRow("middle click on the label") << int(ClickAction) << int(Qt::MiddleButton) << true << false;
        QTest::addRow("middle click on the strip") << int(ClickAction) << int(Qt::MiddleButton) << false << false;
        QTest::addRow("escape") << int(KeyAction) << int(Qt::Key_Escape) << true << false;
        QTest::addRow("enter") << int(KeyAction) << int(Qt::Key_Return) << true << false;
        QTest::addRow("close box") << int(CloseBoxAction) << 0 << true << true;
    }

    void noticeCloses()
    {
        QFETCH(int, action);
        QFETCH(int, buttonOrKey);
        QFETCH(bool, onTheLabel);
        QFETCH(bool, closes);
        FormFixture f;
        FrmAbout about(&f.form());
        const bool closed = closesNotice(about, [&](QDialog& dialog) {
            // Worked out for each action, though the key and close box cases do not use it.
            const QPoint point = onTheLabel ? onLabel(dialog) : onStrip(dialog);
            const auto button = Qt::MouseButton(buttonOrKey);
            switch (action) {
            case ClickAction: clickNotice(dialog, point, button); break;
            case DoubleClickAction: QTest::mouseDClick(dialog.windowHandle(), button, {}, point); break;
            // A plain QDialog closes on Escape, so the key rows check that the notice overrides
            // this.
            case KeyAction: QTest::keyClick(&dialog, Qt::Key(buttonOrKey)); break;
            // Closes through the native window, as the window system would, instead of calling the
            // dialog's own close().
            case CloseBoxAction: dialog.windowHandle()->close(); break;
            }
        });
        QCOMPARE(closed, closes);
    }

    // The first click of a double-click closes the notice; the rest of it,
    // landing on what lay under the notice, reaches nothing, and a click
    // after it acts as ever. Through Help and at start-up alike.
    void doubleClickEndsAtTheNotice_data()
    {
        QTest::addColumn<QString>("under"); // what lies under the notice
        QTest::addColumn<bool>("atStartUp");
        QTest::addColumn<int>("farther"); // the second click's distance from the first, in pixels across
        QTest::addColumn<bool>("reaches"); // whether the second click acts

        const int distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
        QTest::addRow("the A4 miniature") << "miniature" << false << 0 << false;
        QTest::addRow("a nudge button") << "nudge" << false << 0 << false;
        QTest::addRow("the canvas") << "canvas" << false << 0 << false;
        QTest::addRow("the A4 miniature, at start-up") << "miniature" << true << 0 << false;
        QTest::addRow("a nudge button, just within the distance") << "nudge" << false << distance << false;
        QTest::addRow("a nudge button, beyond the distance") << "nudge" << false << distance + 1 << true;
    }

    void doubleClickEndsAtTheNotice()
    {
        QFETCH(QString, under);
        QFETCH(bool, atStartUp);
        QFETCH(int, farther);
        QFETCH(bool, reaches);
        FormFixture f(false);
        const int time = QTest::lastMouseTimestamp + 10000; // after every click of QTest's
        QPoint noticeAt; // the click's place on the screen
        const auto clickNoticeAway = [&](QDialog& dialog) {
            if (!atStartUp)
                dialog.move(noticeAt - QPoint(20, 20)); // the label, over what is under it
            QVERIFY(closesNotice(dialog, [&](QDialog&) {
                if (atStartUp)
                    noticeAt = dialog.mapToGlobal(onLabel(dialog));
                clickAt(&dialog, noticeAt, time);
            }));
        };
        QWidget* target = under == "nudge" ? static_cast<QWidget*>(f->Command[13])
                                           : under == "canvas" ? f->Picture1 : f->Picture4;
        const QPoint pixel = under == "nudge" ? target->rect().center() : QPoint(50, 80);
        if (atStartUp) {
            f.prompter.onModal = clickNoticeAway;
            f.load();
            // The window comes up where the notice was clicked.
            f->move(f->pos() + noticeAt - target->mapToGlobal(pixel));
        } else {
            f.load();
            f.prompter.onModal = clickNoticeAway;
            if (under == "nudge") {
                f.createAndSelect(ElementKind::Rectangle);
                f.type(f->Text1, QStringLiteral("100"));
            } else if (under == "canvas") {
                f.createAndSelect(ElementKind::Line);
            }
            noticeAt = target->mapToGlobal(pixel);
            f.trigger(QStringLiteral("mnuHelpAbout"));
        }
        QWidget* hit = f->childAt(f->mapFromGlobal(noticeAt));
        QVERIFY(hit == target || target->isAncestorOf(hit));
        const QStringList before = design(f.form());

        clickAt(&f.form(), noticeAt + QPoint(farther, 0), time + 100);
        QCOMPARE(design(f.form()) != before, reaches);

        clickAt(&f.form(), noticeAt, time + 1000);
        QVERIFY(design(f.form()) != before);
        QTest::lastMouseTimestamp = time + 2000;
    }

    // The notice stays open, holding back the rest of the load, until it is closed.
    void loadWaitsForTheNotice()
    {
        FormFixture f(false);
        bool stateWhileOpen = true;
        // Here the handler runs the dialog itself, so load() stays blocked inside closesNotice
        // until the click below ends it.
        f.prompter.onModal = [&](QDialog& dialog) {
            closesNotice(dialog, [&](QDialog&) {
                QTest::keyClick(&dialog, Qt::Key_Escape);
                // Handles events for 50 ms, giving a close or a further step of the load time to
                // show up before the state is read.
                QTest::qWait(50);
                // The kind name is still empty, the main form hidden and the notice still the
                // active modal window: Escape has neither closed it nor let the load go on.
                stateWhileOpen = f->state.kindName(ElementKind::Line).isEmpty() && !f->isVisible()
                                 && QApplication::activeModalWidget() == &dialog;
                clickNotice(dialog, onLabel(dialog));
            });
        };
        f.load();
        QVERIFY(stateWhileOpen);
        QCOMPARE(f->state.kindName(ElementKind::Line), QStringLiteral("ЛИНИЯ"));
    }

    void helpAboutShowsTheNoticeModally()
    {
        FormFixture f;
        bool modalOverMain = false;
        f.prompter.onModal = [&](QDialog& dialog) {
            closesNotice(dialog, [&](QDialog&) {
                modalOverMain = dialog.parentWidget() == &f.form() && QApplication::activeModalWidget() == &dialog;
                clickNotice(dialog, onStrip(dialog));
            });
        };
        f.trigger(QStringLiteral("mnuHelpAbout"));
        // One notice came from the load in the fixture's constructor, the second from the menu.
        QCOMPARE(f.prompter.count(QStringLiteral("modal")), 2);
        QCOMPARE(f.prompter.last().title, QStringLiteral("О Программе"));
        QVERIFY(modalOverMain);
        QVERIFY(f->isVisible());
    }

    void helpContentsSaysThereIsNoHelp()
    {
        FormFixture f;
        f.trigger(QStringLiteral("mnuHelpContents"));
        // Messages are counted apart from modal dialogs, so the startup notice does not add to
        // this.
        QCOMPARE(f.prompter.count(QStringLiteral("message")), 1);
        const Shown& shown = f.prompter.last();
        QCOMPARE(shown.text, QStringLiteral("Unable to display Help Contents. There is no Help associated with this project."));
        QCOMPARE(shown.title, kCaption);
        QCOMPARE(shown.title, f->windowTitle());
        QCOMPARE(shown.icon, MessageIcon::Information);
        QCOMPARE(shown.buttons, MessageButtons::Ok);
    }

    // Asking the print system for its printers may take as long as the print
    // server's timeout, so nothing before the first print or page setup asks.
    void startupAsksNothingOfThePrintSystem()
    {
        PrintServerStandIn server(PrintServerStandIn::Answering);
        FormFixture f;
        QCOMPARE(server.connections(), 0);

        f.prompter.printerAnswers = {false};
        f.trigger(QStringLiteral("mnuFilePageSetup"));
        QVERIFY(server.connections() > 0);
    }

    void defaultPlacement()
    {
        FormFixture f;
        // With nothing stored, the window's outer corner goes to 1000, 1000 twips and its size
        // follows the layout.
        QCOMPARE(f->frameGeometry().topLeft(), QPoint(toPixels(1000), toPixels(1000)));
        // The whole layout shows: the client area and the menu bar.
        QVERIFY(f->centralWidget()->geometry().bottom() < f->height());
        QCOMPARE(f->centralWidget()->size(), QSize(toPixelLength(9510), toPixelLength(6735)));
        QCOMPARE(f->size(), f->sizeHint());
    }

    void placementRoundTrip()
    {
        // Declared outside the block because the first form must be gone before the second one
        // starts.
        double left = 0, top = 0, width = 0, height = 0;
        {
            FormFixture f;
            f->setOuterPlacement(1500, 2250, 10500, 8250);
            // Closing the form is what writes the placement, so the stored values can be read only
            // after this.
            f->close();
            QCOMPARE(stored(QStringLiteral("MainLeft")), QStringLiteral("1500"));
            QCOMPARE(stored(QStringLiteral("MainTop")), QStringLiteral("2250"));
            // The stored size is compared with what the window reports, not with 10500 and 8250,
            // so the test holds even if the window settles on a slightly different size.
            left = f->outerLeft();
            top = f->outerTop();
            width = f->outerWidth();
            height = f->outerHeight();
            QCOMPARE(stored(QStringLiteral("MainWidth")), QString::number(width));
            QCOMPARE(stored(QStringLiteral("MainHeight")), QString::number(height));
        }
        FormFixture again;
        QCOMPARE(again->outerLeft(), left);
        QCOMPARE(again->outerTop(), top);
        QCOMPARE(again->outerWidth(), width);
        QCOMPARE(again->outerHeight(), height);
    }

    void fileExitSavesToo()
    {
        FormFixture f;
        f.trigger(QStringLiteral("mnuFileExit"));
        QVERIFY(!f->isVisible());
        QCOMPARE(stored(QStringLiteral("MainLeft")), QString::number(f->outerLeft()));
        QCOMPARE(stored(QStringLiteral("MainHeight")), QString::number(f->outerHeight()));
        // Leaving through the menu raises no message box in an unchanged drawing.
        QCOMPARE(f.prompter.count(QStringLiteral("message")), 0);
    }

    // The stored values and the window that results, in twips; a size that
    // no screen can show counts as not stored (an empty size here: the
    // layout's), and so does a position that leaves less than 100 x 20 pixels
    // of the window's top on the screen (the window is 600 pixels wide).
    void storedPlacement_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QSize>("size");
        QTest::addRow("on the screen")
            << "3000" << "1500" << "9000" << "7500" << QPoint(3000, 1500) << QSize(9000, 7500);
        QTest::addRow("partly off the screen")
            << "9000" << "9000" << "9000" << "7500" << QPoint(9000, 9000) << QSize(9000, 7500);
        QTest::addRow("smaller than the layout")
            << "1000" << "1000" << "6500" << "6500" << QPoint(1000, 1000) << QSize(6500, 6500);
        QTest::addRow("beyond a million twips")
            << "1000001" << "-1E+07" << "9000" << "7500" << QPoint(1000, 1000) << QSize(9000, 7500);
        QTest::addRow("at the float limit") << "3.4E+38" << "-3.4E+38" << "3.4E+38" << "3.4E+38" << QPoint(1000, 1000)
                                             << QSize();
        QTest::addRow("a million twips wide") << "1000" << "1000" << "1000000" << "7500" << QPoint(1000, 1000)
                                               << QSize(0, 7500);
        QTest::addRow("ten million twips high") << "1000" << "1000" << "9000" << "1E+07" << QPoint(1000, 1000)
                                                 << QSize(9000, 0);
        QTest::addRow("zero size") << "1000" << "1000" << "0" << "0" << QPoint(1000, 1000) << QSize();
        QTest::addRow("negative size") << "1000" << "1000" << "-9000" << "-7500" << QPoint(1000, 1000) << QSize();
        QTest::addRow("as small as a frame") << "1000" << "1000" << "75" << "75" << QPoint(1000, 1000) << QSize();

        // Against the screen's available area, in pixels: the title bar just
        // reachable at each edge, and a pixel further.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const int windowWidth = 600;
        const auto addPlace = [](const char* name, int x, int y, bool shown) {
            const QPoint place(x * kTwipsPerPixel, y * kTwipsPerPixel);
            QTest::addRow("%s", name) << QString::number(place.x()) << QString::number(place.y()) << "9000" << "7500"
                                      << (shown ? place : QPoint(1000, 1000)) << QSize(9000, 7500);
        };
        const int middleX = screen.center().x();
        const int middleY = screen.center().y();
        addPlace("100 pixels shown at the right", screen.right() + 1 - 100, middleY, true);
        addPlace("99 pixels shown at the right", screen.right() + 1 - 99, middleY, false);
        addPlace("100 pixels shown at the left", screen.left() + 100 - windowWidth, middleY, true);
        addPlace("99 pixels shown at the left", screen.left() + 99 - windowWidth, middleY, false);
        addPlace("top at the screen's top", middleX, screen.top(), true);
        addPlace("top a pixel above the screen", middleX, screen.top() - 1, false);
        addPlace("20 pixels shown at the bottom", middleX, screen.bottom() + 1 - 20, true);
        addPlace("19 pixels shown at the bottom", middleX, screen.bottom() + 1 - 19, false);
        addPlace("wholly off to the right", screen.right() + 1000, middleY, false);
        addPlace("wholly off to the left", screen.left() - windowWidth - 1000, middleY, false);
        addPlace("wholly above", middleX, screen.top() - 1000, false);
        addPlace("wholly below", middleX, screen.bottom() + 1000, false);
        addPlace("left of and above the screen", -400, -300, false);
        addPlace("a million twips either way", 66666, -66666, false);
        addPlace("at (2666, 1333)", 2666, 1333, false);
    }

    void storedPlacement()
    {
        QFETCH(QString, left);
        QFETCH(QString, top);
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QPoint, place);
        QFETCH(QSize, size);
        store(QStringLiteral("MainLeft"), left);
        store(QStringLiteral("MainTop"), top);
        store(QStringLiteral("MainWidth"), width);
        store(QStringLiteral("MainHeight"), height);
        // The settings have to be stored before this, because the form reads them as it loads.
        FormFixture f;
        // The offscreen platform nudges a window whose client area would
        // start left of or above the screen's corner by its frame, so a
        // negative place holds to within the frame.
        const QPoint frameCorner = f->geometry().topLeft() - f->frameGeometry().topLeft();
        // Actual corner minus expected corner, in pixels. For a left of 3000 the allowance is 0
        // and the match must be exact; for -6000 the window may sit further right by up to the
        // frame's left width.
        const QPoint offBy = f->frameGeometry().topLeft() - QPoint(toPixels(place.x()), toPixels(place.y()));
        QVERIFY2(offBy.x() >= 0 && offBy.x() <= (place.x() < 0 ? frameCorner.x() : 0),
                 qPrintable(QStringLiteral("left off by %1 pixels").arg(offBy.x())));
        QVERIFY2(offBy.y() >= 0 && offBy.y() <= (place.y() < 0 ? frameCorner.y() : 0),
                 qPrintable(QStringLiteral("top off by %1 pixels").arg(offBy.y())));
        // Stored sizes include the window frame while sizeHint() does not, so the frame's share is
        // added before comparing.
        const QSize layout = f->sizeHint() + (f->frameGeometry().size() - f->size());
        QCOMPARE(f->frameGeometry().width(), size.width() > 0 ? toPixelLength(size.width()) : layout.width());
        QCOMPARE(f->frameGeometry().height(), size.height() > 0 ? toPixelLength(size.height()) : layout.height());
    }

    // Whatever the settings name is, start-up finishes at once and leaves it
    // as it was. Its placement counts only when it is a regular file (a link
    // followed) of at most 1 MB, and only such a file or a new name is
    // written on exit, keeping its other lines; a link stays a link.
    void settingsName_data()
    {
        QTest::addColumn<int>("node");
        QTest::addColumn<bool>("used"); // read at start-up and written on exit
        QTest::addRow("missing") << int(MissingNode) << false;
        QTest::addRow("regular file") << int(RegularFile) << true;
        QTest::addRow("link to a file") << int(LinkToFile) << true;
        QTest::addRow("link to the null device") << int(LinkToNull) << false;
        QTest::addRow("link to the zero device") << int(LinkToZero) << false;
        QTest::addRow("named pipe") << int(NamedPipe) << false;
        QTest::addRow("folder") << int(Folder) << false;
        QTest::addRow("dangling link") << int(DanglingLink) << false;
        QTest::addRow("1 MB file") << int(FileAtTheLimit) << true;
        QTest::addRow("file over 1 MB") << int(FileOverTheLimit) << false;
    }

    void settingsName()
    {
        QFETCH(int, node);
        QFETCH(bool, used);
        const QTemporaryDir elsewhere;
        const QString name = settingsFile(kApp);
        makeNode(node, name, elsewhere.path());
        const QString before = nodeState(name);
        const QStringList elsewhereBefore = folderEntries(elsewhere.path());

        QElapsedTimer clock;
        clock.start();
        {
            FormFixture f;
            QVERIFY2(clock.elapsed() < 3000, qPrintable(QStringLiteral("start-up took %1 ms").arg(clock.elapsed())));
            const QPoint place = used ? QPoint(3000, 1500) : QPoint(1000, 1000);
            QCOMPARE(f->frameGeometry().topLeft(), QPoint(toPixels(place.x()), toPixels(place.y())));
            QCOMPARE(nodeState(name), before);
            f->setOuterPlacement(4500, 3000, std::nullopt, std::nullopt);
            f->close();
        }

        // Nothing is left beside the name, and nothing appears where a link leads.
        QCOMPARE(folderEntries(QFileInfo(name).path()), QStringList{QStringLiteral("Lorvane.conf")});
        QCOMPARE(folderEntries(elsewhere.path()), elsewhereBefore);
        if (node == MissingNode) {
            QCOMPARE(stored(QStringLiteral("MainLeft")), QStringLiteral("4500"));
            QCOMPARE(stored(QStringLiteral("MainTop")), QStringLiteral("3000"));
        } else if (used) {
            const QString linkedTo = node == LinkToFile ? elsewhere.filePath(QStringLiteral("Lorvane.conf")) : QString();
            QCOMPARE(QFile::symLinkTarget(name), linkedTo);
            const QByteArray text = readAll(name);
            QVERIFY(text.startsWith("; kept by hand\n[Settings]\nMainLeft=4500\nMainTop=3000\nMainWidth="));
            QVERIFY(text.contains("\n[Other]\nKey=kept\n"));
        } else {
            QCOMPARE(nodeState(name), before);
        }
    }

    void notANumberCountsAsNotStored_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addRow("left") << "MainLeft" << "abc";
        QTest::addRow("top") << "MainTop" << "";
        // The whole text has to be a number: 12px does not count as 12, nor 1,5 as 1 or 1.5.
        QTest::addRow("width") << "MainWidth" << "12px";
        QTest::addRow("height") << "MainHeight" << "1,5";
    }

    void notANumberCountsAsNotStored()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        // Only the one key is written and the other three are absent, so the complete default
        // placement is expected whichever key is bad.
        store(key, value);
        FormFixture f;
        QCOMPARE(f->frameGeometry().topLeft(), QPoint(toPixels(1000), toPixels(1000)));
        QCOMPARE(f->size(), f->sizeHint());
    }

    void minimisedWindowWritesNothing()
    {
        // One key is seeded and the rest left absent, so the test notices both an overwritten
        // value and a newly created one.
        store(QStringLiteral("MainLeft"), QStringLiteral("2000"));
        FormFixture f;
        // Moves the window away from the stored position, so that a write on closing would replace
        // 2000 with a different value.
        f->setOuterPlacement(4500, 4500, f->outerWidth(), f->outerHeight());
        f->showMinimized();
        QVERIFY(f->isMinimized());
        f->close();
        QCOMPARE(stored(QStringLiteral("MainLeft")), QStringLiteral("2000"));
        QCOMPARE(stored(QStringLiteral("MainTop")), QStringLiteral("<none>"));
        QCOMPARE(stored(QStringLiteral("MainWidth")), QStringLiteral("<none>"));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(StartupTest)
#include "test_startup.moc"
