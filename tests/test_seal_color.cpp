/*
 * Tests how a seal colour is chosen and previewed, and how a press on the miniature places the
 * seal marker. Each test builds its own form, queues any dialog answers in the prompter before the
 * click that uses them, and then reads the swatch, the preview or the stored position. A colour
 * dialog that finds the queue empty counts as cancelled. The dialog is shared with other commands,
 * so what ran earlier decides which colour a cancel leaves.
 */
#include "form_fixture.h"

#include "platform/colors.h"
#include "platform/units.h"

#include <QTest>

using namespace lorvane;
using namespace lorvane::test;

namespace {

// Red is the lowest byte and blue the third, so this is blue 255, green 128, red 128; toQColor
// converts that order for Qt.
constexpr uint32_t kStartSeal = 0x00FF8080;

enum class Before { Nothing, RedFont, ConfirmedColour, PageSetup, PageSetupThenOpen };

void chooseSealColor(FormFixture& f, const QString& from)
{
    // Any other string is taken as the name of a menu action.
    if (from == "swatch")
        f.click(f->Picture5->client());
    else if (from == "caption")
        f.click(f->Label[22]);
    else
        f.trigger(from);
}

// A real press sent to the window, so that it reaches the widget under the
// point (in twips of the miniature's inner area) as a person's mouse would.
void pressMiniature(FormFixture& f, double x, double y)
{
    const QPoint local(toPixels(x), toPixels(y));
    // The event goes to the window, so the point is converted from the miniature's inner area to
    // the form's coordinates.
    const QPoint at = f->Picture4->client()->mapTo(&f.form(), local);
    QTest::mousePress(f->windowHandle(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(f->windowHandle(), Qt::LeftButton, {}, at);
}

} // namespace

// Placed after the unnamed namespace closes, because the macro must be used at global scope.
Q_DECLARE_METATYPE(Before)

class SealColorTest : public QObject {
    Q_OBJECT
private slots:
    void chosenColourGoesToTheSwatch_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addRow("swatch") << "swatch";
        QTest::addRow("caption") << "caption";
        QTest::addRow("Edit цвет печати") << "йй";
    }
    void chosenColourGoesToTheSwatch()
    {
        QFETCH(QString, from);
        FormFixture f;
        QCOMPARE(f->Picture5->BackColor(), kStartSeal);
        f.prompter.colorAnswers.push_back(0x00123456);
        chooseSealColor(f, from);
        QCOMPARE(f.prompter.count("color"), 1);
        QCOMPARE(f.prompter.last().color, 0u); // what the shared dialog held
        QCOMPARE(f->Picture5->BackColor(), 0x00123456u);
        // Checks the painted surface as well as the property.
        QCOMPARE(f->Picture5->Image().pixel(3, 3), toQColor(0x00123456).rgb());
    }

    void cancelAppliesWhatTheDialogHolds_data()
    {
        QTest::addColumn<Before>("before");
        QTest::addColumn<uint32_t>("expected");
        QTest::addRow("before any confirmation: black") << Before::Nothing << 0u;
        QTest::addRow("after a red font: red") << Before::RedFont << 0x000000FFu;
        QTest::addRow("after a confirmed colour: that colour") << Before::ConfirmedColour << 0x0000FF00u;
        // After a page setup, cancelling leaves the swatch alone; an open dialog in between ends
        // that, and the next cancel gives black.
        QTest::addRow("after a page setup: unchanged") << Before::PageSetup << kStartSeal;
        QTest::addRow("after a page setup and an open: black") << Before::PageSetupThenOpen << 0u;
    }
    void cancelAppliesWhatTheDialogHolds()
    {
        QFETCH(Before, before);
        QFETCH(uint32_t, expected);
        FormFixture f;
        switch (before) {
        case Before::Nothing:
            break;
        case Before::RedFont: {
            // The font button is enabled for a text, so one is selected before the click.
            f.createAndSelect(ElementKind::Text);
            FontChoice font;
            font.name = QStringLiteral("DejaVu Sans");
            font.color = 0x000000FF;
            f.prompter.fontAnswers.push_back(font);
            f.click(f->Command[8]);
            break;
        }
        case Before::ConfirmedColour:
            f.prompter.colorAnswers.push_back(0x0000FF00);
            f.click(f->Picture5->client());
            break;
        case Before::PageSetup:
            f.trigger("mnuFilePageSetup");
            break;
        case Before::PageSetupThenOpen:
            f.trigger("mnuFilePageSetup");
            f.click(f->Command[10]); // the picture loader's open dialog, cancelled
            break;
        }
        // The confirmed colour has already opened the dialog once, so the count is compared with
        // its earlier value and not with 1.
        const int shownBefore = f.prompter.count("color");
        chooseSealColor(f, "swatch"); // the empty queue cancels
        QCOMPARE(f.prompter.count("color"), shownBefore + 1);
        QCOMPARE(f->Picture5->BackColor(), expected);
    }

    void newColourTakesEffectAtTheNextPreview()
    {
        FormFixture f;
        f.createAndSelect(ElementKind::Picture);
        f.click(f->Command[4]);
        // A separate copy, so that the second preview cannot alter the image kept for comparison.
        const QImage first = f->Picture3->Image().copy();
        f.prompter.colorAnswers.push_back(0x000000FF);
        f.click(f->Picture5->client());
        // Choosing a colour does not redraw the preview; Command 4 does.
        QCOMPARE(f->Picture3->Image(), first);

        f.click(f->Command[4]);
        const QImage second = f->Picture3->Image();
        const QRgb oldInk = toQColor(kStartSeal).rgb();
        const QRgb red = toQColor(0x000000FF).rgb();
        // Old ink pixels must become red and the others must keep their colour.
        for (int y = 0; y < first.height(); ++y)
            for (int x = 0; x < first.width(); ++x)
                QCOMPARE(second.pixel(x, y), first.pixel(x, y) == oldInk ? red : first.pixel(x, y));
    }

    // The rows use multiples of 15 twips, so converting to pixels and back loses nothing. The
    // stored position is the press minus 180 each way and may be negative: 90 gives -90.
    void pressOnTheMiniatureSetsThePosition_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addRow("inside") << 600.0 << 600.0;
        QTest::addRow("near the left edge") << 90.0 << 600.0;
        QTest::addRow("near the top edge") << 900.0 << 45.0;
        QTest::addRow("bottom right") << 1020.0 << 1500.0;
    }
    void pressOnTheMiniatureSetsThePosition()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        FormFixture f;
        QVERIFY(!f->state.SealPosX && !f->state.SealPosY);
        pressMiniature(f, x, y);
        QVERIFY(f->state.SealPosX && f->state.SealPosY);
        QCOMPARE(*f->state.SealPosX, static_cast<float>(x - 180));
        QCOMPARE(*f->state.SealPosY, static_cast<float>(y - 180));
        ImageControl* marker = f->Image[13];
        QCOMPARE(marker->Left(), *f->state.SealPosX);
        QCOMPARE(marker->Top(), *f->state.SealPosY);
        QCOMPARE(marker->pos(), QPoint(toPixels(x - 180), toPixels(y - 180)));
    }

    // The marker starts at 240, 960, so a press at 420, 1140 lands 180 twips inside it. The marker
    // and the caption take the press themselves, and no position is stored.
    void pressOnTheCaptionOrMarkerIsNotOnTheMiniature_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addRow("on лист А4") << 300.0 << 120.0;
        QTest::addRow("on the marker") << 420.0 << 1140.0;
    }
    void pressOnTheCaptionOrMarkerIsNotOnTheMiniature()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        FormFixture f;
        pressMiniature(f, x, y);
        QVERIFY(!f->state.SealPosX && !f->state.SealPosY);
        QCOMPARE(f->Image[13]->Left(), 240.f);
        QCOMPARE(f->Image[13]->Top(), 960.f);
    }
};

QTEST_MAIN(SealColorTest)
#include "test_seal_color.moc"
