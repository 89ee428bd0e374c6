#include "editor/frm_about.h"
#include "form_fixture.h"
#include "platform/canvas_controls.h"
#include "platform/settings_store.h"
#include "platform/units.h"
#include "print_server_stand_in.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace lorvane;
using namespace lorvane::test;

namespace {

const QString kApp = QStringLiteral("Lorvane");
const QString kSection = QStringLiteral("Settings");
const QString kCaption = QStringLiteral("Потделка печатей и штампов преследуется по закону.");

QString stored(const QString& key)
{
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
    QTimer::singleShot(0, &dialog, [&] {
        if (!QTest::qWaitForWindowExposed(&dialog))
            qWarning("the notice was not exposed");
        action(dialog);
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
    QTest::mouseClick(dialog.windowHandle(), button, {}, point);
}

QPoint onLabel(QDialog& dialog)
{
    return static_cast<FrmAbout&>(dialog).Label1->geometry().center();
}

QPoint onStrip(QDialog& dialog)
{
    return QPoint(dialog.width() / 2, dialog.height() - 3);
}

enum NoticeAction { ClickAction, DoubleClickAction, KeyAction, CloseBoxAction };

} // namespace

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        useTemporarySettings();
        QSettings(QSettings::NativeFormat, QSettings::UserScope, kApp, kApp).clear();
    }

    void noticeComesFirst()
    {
        FormFixture f(false);
        bool sawNotice = false;
        f.prompter.onModal = [&](QDialog& dialog) {
            sawNotice = true;
            QCOMPARE(dialog.parentWidget(), &f.form());
            QVERIFY(dialog.isModal());
            QVERIFY(!f->isVisible());
            QVERIFY(f->state.kindName(ElementKind::Circle).isEmpty());
            QCOMPARE(f->state.TextStripWidth, 0.0);
            QCOMPARE(f->state.TriX1, 0.0);
            QCOMPARE(f->state.circular.build.count(), 0);
            QVERIFY(!f->Picture1->AutoRedraw);
            dialog.close();
        };
        f.load();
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
            QVERIFY(paragraph.startsWith(QString(11, u' ')));
            QVERIFY(paragraph.at(11) != u' ');
        }
    }

    // The left button closes the notice wherever it is clicked, the close box
    // too; no other button and no key does.
    void noticeCloses_data()
    {
        QTest::addColumn<int>("action");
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
            const QPoint point = onTheLabel ? onLabel(dialog) : onStrip(dialog);
            const auto button = Qt::MouseButton(buttonOrKey);
            switch (action) {
            case ClickAction: clickNotice(dialog, point, button); break;
            case DoubleClickAction: QTest::mouseDClick(dialog.windowHandle(), button, {}, point); break;
            case KeyAction: QTest::keyClick(&dialog, Qt::Key(buttonOrKey)); break;
            case CloseBoxAction: dialog.windowHandle()->close(); break;
            }
        });
        QCOMPARE(closed, closes);
    }

    // The notice stays open, holding back the rest of the load, until it is closed.
    void loadWaitsForTheNotice()
    {
        FormFixture f(false);
        bool stateWhileOpen = true;
        f.prompter.onModal = [&](QDialog& dialog) {
            closesNotice(dialog, [&](QDialog&) {
                QTest::keyClick(&dialog, Qt::Key_Escape);
                QTest::qWait(50);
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
        QCOMPARE(f.prompter.count(QStringLiteral("modal")), 2);
        QCOMPARE(f.prompter.last().title, QStringLiteral("О Программе"));
        QVERIFY(modalOverMain);
        QVERIFY(f->isVisible());
    }

    void helpContentsSaysThereIsNoHelp()
    {
        FormFixture f;
        f.trigger(QStringLiteral("mnuHelpContents"));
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
        QCOMPARE(f->frameGeometry().topLeft(), QPoint(toPixels(1000), toPixels(1000)));
        // The whole layout shows: the client area and the menu bar.
        QVERIFY(f->centralWidget()->geometry().bottom() < f->height());
        QCOMPARE(f->centralWidget()->size(), QSize(toPixelLength(9510), toPixelLength(6735)));
        QCOMPARE(f->size(), f->sizeHint());
    }

    void placementRoundTrip()
    {
        double left = 0, top = 0, width = 0, height = 0;
        {
            FormFixture f;
            f->setOuterPlacement(1500, 2250, 10500, 8250);
            f->close();
            QCOMPARE(stored(QStringLiteral("MainLeft")), QStringLiteral("1500"));
            QCOMPARE(stored(QStringLiteral("MainTop")), QStringLiteral("2250"));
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
        QCOMPARE(f.prompter.count(QStringLiteral("message")), 0);
    }

    // The stored values and the window that results, in twips; a position
    // or size that no screen can show counts as not stored (an empty size
    // here: the layout's).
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
            << "18000" << "12000" << "9000" << "7500" << QPoint(18000, 12000) << QSize(9000, 7500);
        QTest::addRow("left of and above the screen")
            << "-6000" << "-4500" << "9000" << "7500" << QPoint(-6000, -4500) << QSize(9000, 7500);
        QTest::addRow("smaller than the layout")
            << "1000" << "1000" << "6500" << "6500" << QPoint(1000, 1000) << QSize(6500, 6500);
        QTest::addRow("a million twips either way")
            << "1000000" << "-1000000" << "9000" << "7500" << QPoint(1000000, -1000000) << QSize(9000, 7500);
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
        FormFixture f;
        // The offscreen platform nudges a window whose client area would
        // start left of or above the screen's corner by its frame, so a
        // negative place holds to within the frame.
        const QPoint frameCorner = f->geometry().topLeft() - f->frameGeometry().topLeft();
        const QPoint offBy = f->frameGeometry().topLeft() - QPoint(toPixels(place.x()), toPixels(place.y()));
        QVERIFY2(offBy.x() >= 0 && offBy.x() <= (place.x() < 0 ? frameCorner.x() : 0),
                 qPrintable(QStringLiteral("left off by %1 pixels").arg(offBy.x())));
        QVERIFY2(offBy.y() >= 0 && offBy.y() <= (place.y() < 0 ? frameCorner.y() : 0),
                 qPrintable(QStringLiteral("top off by %1 pixels").arg(offBy.y())));
        const QSize layout = f->sizeHint() + (f->frameGeometry().size() - f->size());
        QCOMPARE(f->frameGeometry().width(), size.width() > 0 ? toPixelLength(size.width()) : layout.width());
        QCOMPARE(f->frameGeometry().height(), size.height() > 0 ? toPixelLength(size.height()) : layout.height());
    }

    void notANumberCountsAsNotStored_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addRow("left") << "MainLeft" << "abc";
        QTest::addRow("top") << "MainTop" << "";
        QTest::addRow("width") << "MainWidth" << "12px";
        QTest::addRow("height") << "MainHeight" << "1,5";
    }

    void notANumberCountsAsNotStored()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        store(key, value);
        FormFixture f;
        QCOMPARE(f->frameGeometry().topLeft(), QPoint(toPixels(1000), toPixels(1000)));
        QCOMPARE(f->size(), f->sizeHint());
    }

    void minimisedWindowWritesNothing()
    {
        store(QStringLiteral("MainLeft"), QStringLiteral("2000"));
        FormFixture f;
        f->setOuterPlacement(4500, 4500, f->outerWidth(), f->outerHeight());
        f->showMinimized();
        QVERIFY(f->isMinimized());
        f->close();
        QCOMPARE(stored(QStringLiteral("MainLeft")), QStringLiteral("2000"));
        QCOMPARE(stored(QStringLiteral("MainTop")), QStringLiteral("<none>"));
        QCOMPARE(stored(QStringLiteral("MainWidth")), QStringLiteral("<none>"));
    }
};

QTEST_MAIN(StartupTest)
#include "test_startup.moc"
