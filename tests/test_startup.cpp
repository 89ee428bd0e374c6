#include "editor/frm_about.h"
#include "form_fixture.h"
#include "platform/canvas_controls.h"
#include "platform/settings_store.h"
#include "platform/units.h"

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
// it once it is up. Returns whether the action closed it.
bool closesNotice(QDialog& dialog, const std::function<void(QDialog&)>& action)
{
    bool closedByAction = true;
    QTimer::singleShot(0, &dialog, [&] {
        if (!QTest::qWaitForWindowExposed(&dialog))
            qWarning("the notice was not exposed");
        action(dialog);
    });
    // A notice that stays open is closed here, so a failing case cannot hang.
    QTimer::singleShot(3000, &dialog, [&] {
        closedByAction = false;
        dialog.done(0);
    });
    dialog.exec();
    return closedByAction;
}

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

    void noticeCloses_data()
    {
        QTest::addColumn<int>("action");
        QTest::addRow("click on the label") << 0;
        QTest::addRow("click on the strip below the label") << 1;
        QTest::addRow("double-click on the label") << 2;
        QTest::addRow("close box") << 3;
    }

    void noticeCloses()
    {
        QFETCH(int, action);
        FormFixture f;
        FrmAbout about(&f.form());
        const bool closed = closesNotice(about, [&](QDialog&) {
            switch (action) {
            case 0: QTest::mouseClick(about.Label1, Qt::LeftButton); break;
            case 1: QTest::mouseClick(&about, Qt::LeftButton, {}, QPoint(about.width() / 2, about.height() - 3)); break;
            case 2: QTest::mouseDClick(about.Label1, Qt::LeftButton); break;
            case 3: about.close(); break;
            }
        });
        QVERIFY(closed);
        QVERIFY(!about.isVisible());
    }

    // The notice stays open, holding back the rest of the load, until it is closed.
    void loadWaitsForTheNotice()
    {
        FormFixture f(false);
        bool stateWhileOpen = true;
        f.prompter.onModal = [&](QDialog& dialog) {
            closesNotice(dialog, [&](QDialog&) {
                QTest::qWait(50);
                stateWhileOpen = f->state.kindName(ElementKind::Line).isEmpty() && !f->isVisible()
                                 && QApplication::activeModalWidget() == &dialog;
                QTest::mouseClick(static_cast<FrmAbout&>(dialog).Label1, Qt::LeftButton);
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
                QTest::mouseClick(&dialog, Qt::LeftButton, {}, QPoint(5, dialog.height() - 3));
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

    void storedPlacementAppliedUnchanged_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addRow("on the screen") << "3000" << "1500" << "9000" << "7500";
        QTest::addRow("partly off the screen") << "18000" << "12000" << "9000" << "7500";
        QTest::addRow("smaller than the layout") << "1000" << "1000" << "6500" << "6500";
    }

    void storedPlacementAppliedUnchanged()
    {
        QFETCH(QString, left);
        QFETCH(QString, top);
        QFETCH(QString, width);
        QFETCH(QString, height);
        store(QStringLiteral("MainLeft"), left);
        store(QStringLiteral("MainTop"), top);
        store(QStringLiteral("MainWidth"), width);
        store(QStringLiteral("MainHeight"), height);
        FormFixture f;
        const QRect wanted = toPixelRect(left.toDouble(), top.toDouble(), width.toDouble(), height.toDouble());
        QCOMPARE(f->frameGeometry().topLeft(), wanted.topLeft());
        QCOMPARE(f->frameGeometry().size(), wanted.size());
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
