/*
 * Drives the main form through a fixture and checks what its text controls write: the entry Text6,
 * the size box Combo2, the style buttons, the font list and the font dialog. Many cases take the
 * same path: select an item, take a snapshot with textValues, act on a control, then compare a new
 * snapshot with the earlier one patched by the expected changes. Comparing the whole snapshot
 * means that a stray write to another label fails just as a lost write does. The selection decides
 * where a write lands, on the current text label or on the strip Label3, so an item is selected
 * before the snapshot is taken.
 */
#include "form_fixture.h"
#include "test_helpers.h"

#include <QFontDatabase>
#include <QMap>
#include <QPainter>
#include <QTest>
#include <QVariant>

using namespace lorvane;
using namespace lorvane::test;

namespace {

constexpr int kNothing = -1; // no item selected

// What the text editors may write: the caption, font and colour of the strip
// and of every text label, the strip's heights and the entry's font.
using Values = QMap<QString, QVariant>;

// Files the label's values under flat keys such as "Label4.FontBold", so a test can build the key
// of an expected change from a target name and a property name.
void addLabel(Values& v, const QString& name, const LabelControl* label)
{
    const FontSpec& font = label->Font();
    v[name + ".Caption"] = label->Caption();
    v[name + ".FontName"] = font.name;
    v[name + ".FontSize"] = font.size;
    v[name + ".FontBold"] = font.bold;
    v[name + ".FontItalic"] = font.italic;
    v[name + ".FontUnderline"] = font.underline;
    v[name + ".FontStrikethru"] = font.strikethrough;
    v[name + ".ForeColor"] = label->ForeColor();
}

Values textValues(FrmMain& f)
{
    Values v;
    // Label3 is the strip and the others are text labels; the first text item created takes Label4
    // and the second Label5. A text label whose number is not listed here would escape the
    // comparisons, so a new one has to be added.
    for (int number : {3, 4, 5, 8, 9, 10, 11, 12, 13, 14})
        addLabel(v, QStringLiteral("Label%1").arg(number), f.Label[static_cast<size_t>(number)]);
    // Text labels size themselves to their font; only the strip's height is set.
    v["Label3.Height"] = f.Label[3]->Height();
    // The size rule sets this height together with that of Label3, so both are recorded.
    v["Picture2.Height"] = f.Picture2->Height();
    const QFont entry = f.Text6->font();
    v["Text6.Text"] = f.Text6->text();
    v["Text6.Family"] = entry.family();
    v["Text6.Bold"] = entry.bold();
    v["Text6.Italic"] = entry.italic();
    v["Text6.Underline"] = entry.underline();
    v["Text6.StrikeOut"] = entry.strikeOut();
    // A QFont is sized either in points or in pixels and reports -1 for the other. Recording both
    // shows a change of size as well as a switch from one unit to the other.
    v["Text6.PointSize"] = entry.pointSizeF();
    v["Text6.PixelSize"] = entry.pixelSize();
    return v;
}

void selectKind(FormFixture& f, int kind)
{
    // With kNothing the form stays as it was, and the value never reaches the cast. That lets one
    // data table mix item kinds with the case of no selection.
    if (kind != kNothing)
        f.createAndSelect(static_cast<ElementKind>(kind));
}

// Clicks a font of the list as a person would; returns its name.
QString pickFont(FrmMain& f, int row)
{
    ListBox* list = f.List2;
    QListWidgetItem* item = list->item(row);
    // The rectangle used for the click is in viewport coordinates, so a row scrolled out of view
    // would put the click outside the viewport. Scrolling has to come first.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    return item->text();
}

// A font list row whose family is not the one the entry and labels start with.
int otherFontRow(const FrmMain& f)
{
    for (int row = 0; row < f.List2->count(); ++row) {
        if (f.List2->item(row)->text() != QStringLiteral("MS Sans Serif"))
            return row;
    }
    // Reached when the list is empty or holds that one family alone. Callers check for it before
    // calling pickFont, since item(-1) is null.
    return -1;
}

FontChoice serifChoice()
{
    FontChoice choice;
    // The name, the size of 14 and the styles switched on differ from what a new text label has,
    // so applying them shows up in a snapshot. Italic stays off, which is also how a new label
    // starts.
    choice.name = QStringLiteral("DejaVu Serif");
    choice.size = 14;
    choice.bold = true;
    choice.italic = false;
    choice.strikethrough = true;
    choice.underline = true;
    choice.color = 0x00008000;
    return choice;
}

// The label that the editors change for the kind: the text label or the strip.
QString targetOf(const FrmMain& f, int kind)
{
    // Reads the label that is current at the time of the call, so call it after the item has been
    // created. With a second text item selected it gives Label5, no longer Label4. A text item
    // must be selected, because CurLabel is followed without a check.
    if (kind == int(ElementKind::Text))
        return f.state.cur.CurLabel->objectName();
    return QStringLiteral("Label3");
}

} // namespace

// Qt Test runs each test once per row of the function with the same name plus _data. Each test
// body builds its own FormFixture, so label numbers start again at Label4 and the shared font
// dialog is back at its starting values.
class TextEditorsTest : public QObject {
    Q_OBJECT

private slots:
    void text6_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("target"); // empty: nothing changes
        QTest::addRow("text label") << int(ElementKind::Text) << "Label4";
        QTest::addRow("circular text") << int(ElementKind::CircularText) << "Label3";
        QTest::addRow("triangular text") << int(ElementKind::TriangularText) << "Label3";
        QTest::addRow("circle") << int(ElementKind::Circle) << "";
        QTest::addRow("picture") << int(ElementKind::Picture) << "";
        QTest::addRow("nothing selected") << kNothing << "";
    }

    void text6()
    {
        QFETCH(int, kind);
        QFETCH(QString, target);

        FormFixture f;
        selectKind(f, kind);
        // Taken after the selection, so that whatever creating and selecting an item writes does
        // not count as an effect of the entry.
        const Values before = textValues(f.form());
        const QString words = QStringLiteral("ООО Печать 1");
        f.enter(f->Text6, words);
        // The entry takes the words in each row, even for a picture, where it is disabled. What
        // the kind decides is whether a caption follows.
        Values changes{{"Text6.Text", words}};
        if (!target.isEmpty())
            changes[target + ".Caption"] = words;
        QCOMPARE(textValues(f.form()), changed(before, changes));
    }

    void sizeRule_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        // Values is the same type as QVariantMap, which Qt already knows as a metatype, so it can
        // be a column without being registered.
        QTest::addColumn<Values>("changes");

        // The strip's height is 28 times the size in points: 8 gives 224, 12.5 gives 350. 250 is
        // the largest size accepted and gives 7000.
        const std::pair<const char*, double> entries[] = {
            {"8", 224},  {"9", 252},  {"10", 280}, {"11", 308}, {"12", 336},  {"14", 392},  {"16", 448},  {"18", 504},
            {"20", 560}, {"22", 616}, {"26", 728}, {"30", 840}, {"34", 952}, {"42", 1176}, {"56", 1568}, {"12.5", 350}, {"250", 7000},
        };
        for (const auto& [size, height] : entries) {
            const double points = QString::fromLatin1(size).toDouble();
            QTest::addRow("circular text %s", size)
                << int(ElementKind::CircularText) << size
                << Values{{"Label3.Height", float(height)}, {"Picture2.Height", float(height)}, {"Label3.FontSize", points}};
        }
        QTest::addRow("triangular text 12")
            << int(ElementKind::TriangularText) << "12"
            << Values{{"Label3.Height", 336.0f}, {"Picture2.Height", 336.0f}, {"Label3.FontSize", 12.0}};
        // For a text label the strip's font size changes along with the label's, but Label3 and
        // Picture2 keep their heights.
        QTest::addRow("text label 12: label and strip size, not the height")
            << int(ElementKind::Text) << "12" << Values{{"Label4.FontSize", 12.0}, {"Label3.FontSize", 12.0}};
        QTest::addRow("text label 250")
            << int(ElementKind::Text) << "250" << Values{{"Label4.FontSize", 250.0}, {"Label3.FontSize", 250.0}};
        // Each key typed runs the rule, so a size too large keeps the size
        // its last accepted beginning gave.
        const std::pair<const char*, double> tooLarge[] = {{"251", 25}, {"250.01", 250}, {"2048", 204}};
        // Typing 2048 passes through 2, 20 and 204, which are accepted, and the last key is
        // refused. 204 stays, with a strip height of 28 * 204 = 5712. In the same way 251 stops at
        // 25, and 250.01 keeps 250 because it is just over the limit.
        for (const auto& [typed, kept] : tooLarge) {
            QTest::addRow("circular text %s", typed)
                << int(ElementKind::CircularText) << typed
                << Values{{"Label3.Height", float(28 * kept)}, {"Picture2.Height", float(28 * kept)},
                          {"Label3.FontSize", kept}};
            QTest::addRow("text label %s", typed)
                << int(ElementKind::Text) << typed << Values{{"Label4.FontSize", kept}, {"Label3.FontSize", kept}};
        }
        // No beginning of these gives a usable size either, so in contrast to the sizes above
        // nothing is accepted on the way and the snapshot stays as it was.
        for (const char* bad : {"", "шрифт", "-3", "0", "abc"}) {
            QTest::addRow("circular text \"%s\"", bad) << int(ElementKind::CircularText) << bad << Values{};
            QTest::addRow("text label \"%s\"", bad) << int(ElementKind::Text) << bad << Values{};
        }
        QTest::addRow("circle") << int(ElementKind::Circle) << "12" << Values{};
        QTest::addRow("nothing selected") << kNothing << "12" << Values{};
    }

    void sizeRule()
    {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(Values, changes);

        FormFixture f;
        selectKind(f, kind);
        const Values before = textValues(f.form());
        f.enter(f->Combo2, typed);
        QCOMPARE(textValues(f.form()), changed(before, changes));
        // The box goes on showing the text as typed even when the size was refused, so it can
        // differ from the size in use: after 2048 it reads 2048 while the font has 204.
        QCOMPARE(f->Combo2->currentText(), typed);
    }

    void sizePickedFromTheList()
    {
        FormFixture f;
        f.createAndSelect(ElementKind::CircularText);
        // Picking an entry from the drop-down has to run the same rule as typing it: 12 * 28 =
        // 336.
        f.pick(f->Combo2, "12");
        QCOMPARE(f->Label[3]->Height(), 336.0f);
        QCOMPARE(f->Picture2->Height(), 336.0f);
        QCOMPARE(f->Label[3]->Font().size, 12.0);
    }

    void styles_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addRow("text label") << int(ElementKind::Text);
        QTest::addRow("circular text") << int(ElementKind::CircularText);
        QTest::addRow("triangular text") << int(ElementKind::TriangularText);
    }

    // Each button only sets its style; the reset clears the three it sets and
    // nothing else. The entry shows the styles given last.
    void styles()
    {
        QFETCH(int, kind);

        FormFixture f;
        selectKind(f, kind);
        // The dialog is used to switch strikethrough on because none of the style buttons clicked
        // here sets it. Without it the test could not show that the reset leaves strikethrough
        // alone.
        f.prompter.fontAnswers.push_back(serifChoice()); // strikethrough, underline and bold on
        f.click(f->Command[8]);
        f.click(f->Command[27]);
        const QString target = targetOf(f.form(), kind);
        const Values reset = textValues(f.form());
        QCOMPARE(reset[target + ".FontStrikethru"], QVariant(true));
        QCOMPARE(reset[target + ".FontBold"], QVariant(false));
        QCOMPARE(reset[target + ".FontUnderline"], QVariant(false));
        QCOMPARE(reset["Text6.Bold"], QVariant(false)); // bold from design, cleared

        // Clicked twice because a toggle would be off again after the second click and fail the
        // comparison. Command[25] is repeated below for the same reason, with another style set in
        // between.
        f.click(f->Command[24]);
        f.click(f->Command[24]);
        QCOMPARE(textValues(f.form()), changed(reset, {{target + ".FontBold", true}, {"Text6.Bold", true}}));
        f.click(f->Command[25]);
        f.click(f->Command[26]);
        f.click(f->Command[25]);
        const Values all = changed(reset, {{target + ".FontBold", true},
                                           {target + ".FontItalic", true},
                                           {target + ".FontUnderline", true},
                                           {"Text6.Bold", true},
                                           {"Text6.Italic", true},
                                           {"Text6.Underline", true}});
        QCOMPARE(textValues(f.form()), all);
        // The second reset has to give back the exact earlier snapshot, strikethrough included,
        // and so undo the three styles in the label and the entry without touching anything else.
        f.click(f->Command[27]);
        QCOMPARE(textValues(f.form()), reset);
    }

    void editMenuRunsTheButtons_data()
    {
        // The menu items' object names do not tell what they do. mnuEditPaste runs the reset,
        // mnuEditCopy opens the font dialog, mnuEditPasteSpecial sets bold, фффф italic and фф1
        // underline.
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("style"); // the Label4 font value it switches on
        QTest::addColumn<QString>("entryStyle");
        QTest::addRow("mnuEditPasteSpecial") << "mnuEditPasteSpecial" << "FontBold" << "Bold";
        QTest::addRow("фффф") << "фффф" << "FontItalic" << "Italic";
        QTest::addRow("фф1") << "фф1" << "FontUnderline" << "Underline";
    }

    void editMenuRunsTheButtons()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, style);
        QFETCH(QString, entryStyle);

        FormFixture f;
        f.createAndSelect(ElementKind::Text);
        f.trigger("mnuEditPaste"); // the reset first, so that every style starts off
        const Values reset = textValues(f.form());
        // The entry is bold by design. Were it still bold here, the bold row would pass without
        // showing that the menu item had set anything.
        QCOMPARE(reset["Text6.Bold"], QVariant(false));
        f.trigger(menuItem);
        QCOMPARE(textValues(f.form()), changed(reset, {{"Label4." + style, true}, {"Text6." + entryStyle, true}}));
        f.trigger("mnuEditPaste");
        QCOMPARE(textValues(f.form()), reset);
        f.trigger("mnuEditCopy");
        // Exactly one: mnuEditCopy opened the dialog, and none of the items triggered before it
        // did.
        QCOMPARE(f.prompter.count("font"), 1);
    }

    // The buttons are disabled for these kinds, so only the menu reaches them.
    void stylesAndFontDialogForOtherKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addRow("line") << int(ElementKind::Line);
        QTest::addRow("picture") << int(ElementKind::Picture);
        QTest::addRow("circle") << int(ElementKind::Circle);
        QTest::addRow("triangle") << int(ElementKind::Triangle);
        QTest::addRow("nothing selected") << kNothing;
    }

    void stylesAndFontDialogForOtherKinds()
    {
        QFETCH(int, kind);

        FormFixture f;
        selectKind(f, kind);
        const Values before = textValues(f.form());
        // The reset is among the items because the entry is bold by design, so a reset that got
        // through would show as Text6.Bold going off. The names go through fromUtf8 because two of
        // them are Cyrillic.
        for (const char* item : {"mnuEditCopy", "mnuEditPasteSpecial", "фффф", "фф1", "mnuEditPaste"})
            f.trigger(QString::fromUtf8(item));
        QCOMPARE(f.prompter.count("font"), 0);
        QCOMPARE(textValues(f.form()), before);
    }

    void fontDialogAppliesItsValues()
    {
        FormFixture f;
        f.createAndSelect(ElementKind::Text);
        // Gives the label and the size box 20, so that the dialog's 14 can be told apart from it:
        // afterwards the label has 14 while the box and the strip's font still have 20.
        f.type(f->Combo2, "20");
        const Values before = textValues(f.form());
        f.prompter.fontAnswers.push_back(serifChoice());
        f.click(f->Command[8]);

        const Shown& shown = f.prompter.last();
        QCOMPARE(shown.kind, QStringLiteral("font"));
        // Checked twice: as the dialog received the flags, and as the form's shared dialog object
        // holds them afterwards.
        QCOMPARE(shown.flags, 771);
        QCOMPARE(f->dlgCommonDialog.Flags, 771);
        // The values the shared dialog holds at start.
        QCOMPARE(shown.font.name, QString());
        // The label was set to 20 just before, yet the dialog opens with 8. It shows its own
        // stored values and does not take up those of the selected label.
        QCOMPARE(shown.font.size, 8.0);
        QVERIFY(!shown.font.bold && !shown.font.italic && !shown.font.underline && !shown.font.strikethrough);
        QCOMPARE(shown.font.color, 0u);

        // The entry, the size box and the strip's height are left alone.
        QCOMPARE(textValues(f.form()), changed(before, {{"Label4.FontName", "DejaVu Serif"},
                                                        {"Label4.FontSize", 14.0},
                                                        {"Label4.FontBold", true},
                                                        {"Label4.FontStrikethru", true},
                                                        {"Label4.FontUnderline", true},
                                                        {"Label4.ForeColor", 0x00008000u}}));
        QCOMPARE(f->Combo2->currentText(), QStringLiteral("20"));
    }

    void fontDialogCancelCarriesThePreviousFont()
    {
        FormFixture f;
        f.createAndSelect(ElementKind::Text);
        f.prompter.fontAnswers.push_back(serifChoice());
        f.click(f->Command[8]);
        f.createAndSelect(ElementKind::Text);
        f.click(f->Command[8]); // cancelled

        // The second dialog has no queued answer and is cancelled, but its stored values are
        // applied all the same. They are still those confirmed for the first label, so the new
        // Label5 takes that font and colour although nobody confirmed them for it.
        const FontChoice first = serifChoice();
        const Shown& shown = f.prompter.last();
        QCOMPARE(shown.font.name, first.name);
        QCOMPARE(shown.font.size, first.size);
        QCOMPARE(shown.font.color, first.color);
        const LabelControl* second = f->Label[5];
        QCOMPARE(second->Font().name, first.name);
        QCOMPARE(second->Font().size, first.size);
        QCOMPARE(second->Font().bold, first.bold);
        QCOMPARE(second->Font().italic, first.italic);
        QCOMPARE(second->Font().strikethrough, first.strikethrough);
        QCOMPARE(second->Font().underline, first.underline);
        QCOMPARE(second->ForeColor(), first.color);
    }

    // Before any confirmed font the dialog's name is empty; the label keeps its own.
    void fontDialogEmptyNameKeepsTheFontName()
    {
        FormFixture f;
        f.createAndSelect(ElementKind::Text);
        // Bold goes on first so that the cancelled dialog has something to undo. Its starting
        // values of size 8, no styles and colour 0 are applied to the label, and just the empty
        // name is passed over.
        f.click(f->Command[24]);
        f.click(f->Command[8]); // cancelled
        const FontSpec& font = f->Label[4]->Font();
        QCOMPARE(font.name, QStringLiteral("MS Sans Serif"));
        QCOMPARE(font.size, 8.0);
        QVERIFY(!font.bold);
        QCOMPARE(f->Label[4]->ForeColor(), 0u);
    }

    void fontDialogCancelAsFailureChangesNothing()
    {
        FormFixture f;
        f.createAndSelect(ElementKind::CircularText);
        // With this set a cancel is raised as an error, and the values are not applied. With it
        // off, as in the two cases above, a cancel still applies them.
        f->dlgCommonDialog.CancelError = true; // as a page setup leaves it
        const Values before = textValues(f.form());
        f.click(f->Command[8]);
        // Shows that the dialog did open, so the unchanged snapshot comes from the cancel and not
        // from a button that did nothing.
        QCOMPARE(f.prompter.count("font"), 1);
        QCOMPARE(textValues(f.form()), before);
    }

    void fontDialogRedStrip()
    {
        FormFixture f;
        f.createAndSelect(ElementKind::CircularText);
        FontChoice red = serifChoice();
        red.color = 255;
        f.prompter.fontAnswers.push_back(red);
        // Takes the menu's way to the dialog instead of the button's. A circular text is drawn
        // from the strip, so the font and colour land on Label3.
        f.trigger("mnuEditCopy");
        QCOMPARE(f->Label[3]->ForeColor(), 255u);
        QCOMPARE(f->Label[3]->Font().name, red.name);
    }

    void fontListPick_data()
    {
        QTest::addColumn<int>("kind");
        // The entry takes over the picked family when the strip is the target. For a text label it
        // keeps its own font and only the label changes.
        QTest::addColumn<bool>("entryFollows");
        QTest::addRow("text label") << int(ElementKind::Text) << false;
        QTest::addRow("circular text") << int(ElementKind::CircularText) << true;
        QTest::addRow("triangular text") << int(ElementKind::TriangularText) << true;
    }

    void fontListPick()
    {
        QFETCH(int, kind);
        QFETCH(bool, entryFollows);

        FormFixture f;
        selectKind(f, kind);
        // The click on a row stands for a person's pick, which is possible only while the list is
        // on show.
        QVERIFY(f->List2->isVisible());
        const int row = otherFontRow(f.form());
        QVERIFY(row >= 0);
        const Values before = textValues(f.form());
        const QString name = pickFont(f.form(), row);
        Values changes{{targetOf(f.form(), kind) + ".FontName", name}};
        if (entryFollows)
            changes["Text6.Family"] = name;
        QCOMPARE(textValues(f.form()), changed(before, changes));
    }

    // A font picked again, already highlighted in the list, is a pick all the same.
    void fontListPickedAgain_data()
    {
        QTest::addColumn<int>("kind"); // selected after a text label took the font
        QTest::addColumn<bool>("entryFollows");
        QTest::addRow("a second text label") << int(ElementKind::Text) << false;
        QTest::addRow("a circular text") << int(ElementKind::CircularText) << true;
        QTest::addRow("a triangular text") << int(ElementKind::TriangularText) << true;
    }

    void fontListPickedAgain()
    {
        QFETCH(int, kind);
        QFETCH(bool, entryFollows);

        FormFixture f;
        selectKind(f, int(ElementKind::Text));
        const int row = otherFontRow(f.form());
        QVERIFY(row >= 0);
        const QString name = pickFont(f.form(), row);
        // Creates a new item that still has its starting family, while the list keeps the earlier
        // row highlighted. Clicking that row does not change the list's selection, so a handler
        // that waited for such a change would miss the pick.
        selectKind(f, kind);
        const Values before = textValues(f.form());
        QCOMPARE(pickFont(f.form(), row), name);
        // The target is asked for again here because the selection has moved on: for a second text
        // label it is now Label5.
        Values changes{{targetOf(f.form(), kind) + ".FontName", name}};
        if (entryFollows)
            changes["Text6.Family"] = name;
        QCOMPARE(textValues(f.form()), changed(before, changes));
    }

    // The font database names a family from two foundries twice, tagged with
    // the foundry; the list shows each family once, by the name fonts take.
    void fontListNamesEachFamilyOnce()
    {
        FormFixture f;
        QStringList items;
        for (int row = 0; row < f->List2->count(); ++row)
            items << f->List2->item(row)->text();
        QVERIFY(!items.isEmpty());
        // Works on a copy and returns how many entries it removed, so 0 means that there were no
        // duplicates. The list itself is still needed in its own order to look up a row below.
        QCOMPARE(QStringList(items).removeDuplicates(), 0);
        const QStringList families = QFontDatabase::families();
        for (const QString& item : items) {
            QVERIFY2(!item.endsWith(u']'), qPrintable(item));
            // A listed name is either a family as it stands or the common part of tagged ones. If
            // the database has "Sans [One]" and "Sans [Two]", the list must show "Sans".
            QVERIFY2(families.contains(item) || !families.filter(item + QStringLiteral(" [")).isEmpty(),
                     qPrintable(item));
        }
        QString tagged;
        for (const QString& family : families)
            if (family.endsWith(u']'))
                tagged = family;
        // Only the lookup of a tagged family depends on the fonts installed. The checks above have
        // already run by the time the test is skipped.
        if (tagged.isEmpty())
            QSKIP("no font family here comes from two foundries");
        // Cuts at the last " [", so a family whose own name contains a bracket loses just the
        // foundry tag.
        const QString plain = tagged.left(tagged.lastIndexOf(QStringLiteral(" [")));
        QVERIFY2(items.contains(plain), qPrintable(plain));

        f.createAndSelect(ElementKind::Text);
        pickFont(f.form(), int(items.indexOf(plain)));
        // The label must take the plain name, without the foundry tag.
        QCOMPARE(f->Label[4]->Font().name, plain);
    }

    // Red while the entry can be used; disabled, its text greys as in any text box.
    void text6GreysWhenDisabled_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("enabled");
        QTest::addRow("nothing selected") << kNothing << true;
        QTest::addRow("text label") << int(ElementKind::Text) << true;
        QTest::addRow("line") << int(ElementKind::Line) << false;
        QTest::addRow("picture") << int(ElementKind::Picture) << false;
    }

    void text6GreysWhenDisabled()
    {
        QFETCH(int, kind);
        QFETCH(bool, enabled);

        FormFixture f;
        selectKind(f, kind);
        f.enter(f->Text6, QStringLiteral("ТЕКСТ ТЕКСТ ТЕКСТ"));
        QCOMPARE(f->Text6->isEnabled(), enabled);
        const QImage shown = f->Text6->grab().toImage();
        int red = 0;
        int grey = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QColor pixel = shown.pixelColor(x, y);
                // Leaves room for letter edges that are slightly blended with the background:
                // (255, 0, 0) counts, while a pale (255, 128, 128) does not.
                red += pixel.red() > 160 && pixel.green() < 90 && pixel.blue() < 90 ? 1 : 0;
                // Counts nearly colourless pixels that are clearly darker than a light background:
                // (120, 120, 120) counts, (240, 240, 240) does not.
                grey += pixel.saturation() < 20 && pixel.value() < 200 ? 1 : 0;
            }
        }
        // Works both ways: an enabled entry must show some red, and a disabled one must show none
        // at all.
        QCOMPARE(red > 0, enabled);
        if (!enabled)
            QVERIFY(grey > 20);
    }

    // Only pure black pixels of the strip count as ink, so its text is painted
    // without smoothing: nothing but ink and the strip's grey.
    void stripPaintsWithoutSmoothing()
    {
        FormFixture f;
        f.createAndSelect(ElementKind::CircularText);
        f.type(f->Text6, "Печать Rubber Seal 2024");
        f.type(f->Combo2, "26");
        f.click(f->Command[25]);
        const LabelControl* label = f->Label[3];
        QImage strip(label->size(), QImage::Format_RGB32);
        // White is neither of the two colours allowed below, so a pixel that the label leaves
        // unpainted fails the check too.
        strip.fill(Qt::white);
        QPainter painter(&strip);
        label->paintLabel(painter, QPoint(0, 0));
        // Ended before the image is read back, so that the painting is complete.
        painter.end();
        int ink = 0;
        for (int y = 0; y < strip.height(); ++y) {
            for (int x = 0; x < strip.width(); ++x) {
                // The mask drops the top byte, which is 0xFF in this format; without it black
                // would read as 0xFF000000 and not as 0.
                const QRgb pixel = strip.pixel(x, y) & 0xFFFFFF;
                // Smoothed text would leave shades between black and the grey, such as 0x707070,
                // and stop the test at the first one, with its value in the message.
                QVERIFY2(pixel == 0 || pixel == 0xE0E0E0, qPrintable(QString::number(pixel, 16)));
                ink += pixel == 0 ? 1 : 0;
            }
        }
        // A strip without text would pass the loop above, being all grey, so enough ink is
        // required as well.
        QVERIFY(ink > 100);
    }
};

QTEST_MAIN(TextEditorsTest)
#include "test_text_editors.moc"
