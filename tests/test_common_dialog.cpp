/*
 * Drives the form's commands through a fixture that answers dialogs from queues, then checks the
 * single dialog object those commands share. A command shown a dialog with no answer queued gets a
 * Cancel, so tests queue answers just for the showings they want confirmed. Each test compares two
 * things: what the prompter recorded at the showing, and what the shared object holds afterwards.
 * Because properties outlive a command, the order of commands within a test is part of what is
 * tested.
 */
#include "form_fixture.h"

#include <QTemporaryDir>
#include <QTest>

using namespace lorvane;
using namespace lorvane::test;

namespace {

const QString kAllFiles = QStringLiteral("All Files (*.*)|*.*");

// Every property of the shared dialog, to compare one state with another.
struct DialogState {
    QString title, filter, fileName;
    int flags;
    bool cancelError;
    uint32_t color;
    QString fontName;
    double fontSize;
    bool bold, italic, strikethru, underline;

    // The values fill the struct by position, so their order must match the field declarations;
    // two swapped neighbours of the same type, such as bold and italic, would still compile.
    static DialogState of(const CommonDialog& d)
    {
        return {d.DialogTitle, d.Filter,   d.FileName,   d.Flags,          d.CancelError,  d.Color,
                d.FontName,    d.FontSize, d.FontBold,   d.FontItalic, d.FontStrikethru, d.FontUnderline};
    }
    // Exact comparison of fontSize is sound here, as the sizes are small values copied or
    // assigned, not calculated.
    bool operator==(const DialogState& o) const
    {
        return title == o.title && filter == o.filter && fileName == o.fileName && flags == o.flags
               && cancelError == o.cancelError && color == o.color && fontName == o.fontName
               && fontSize == o.fontSize && bold == o.bold && italic == o.italic && strikethru == o.strikethru
               && underline == o.underline;
    }
};

// Runs a command as a person would: a button by its name, otherwise a menu item.
void run(FormFixture& f, const QString& command)
{
    // Command8 is one element of a control array and is reached by index, whereas the fixture
    // finds the other commands by name.
    if (command == QLatin1String("Command8"))
        f.click(f->Command[8]);
    else
        f.trigger(command);
}

// A state in which every property differs from its value at start.
void fillDialog(CommonDialog& d)
{
    // CancelError is left to the caller. The other values are distinct from those the commands
    // write, so a property that was overwritten can be told from one left alone.
    d.DialogTitle = QStringLiteral("earlier");
    d.Filter = QStringLiteral("Pictures|*.bmp");
    d.FileName = QStringLiteral("/tmp/earlier.bmp");
    d.Flags = 5;
    d.Color = 0x00123456;
    d.FontName = QStringLiteral("DejaVu Serif");
    d.FontSize = 20;
    d.FontBold = d.FontItalic = d.FontStrikethru = d.FontUnderline = true;
}

} // namespace


class CommonDialogTest : public QObject {
    Q_OBJECT
private slots:
    void valuesAtStart()
    {
        FormFixture f;
        const DialogState start = DialogState::of(f->dlgCommonDialog);
        const DialogState expected{QString(), QString(), QString(), 0, false, 0, QString(), 8, false, false, false, false};
        QVERIFY(start == expected);
    }

    void commandsSetTheirPropertiesAndCancelChangesNothing_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("cancelError");
        QTest::addColumn<int>("flags");
        // The title and filter a file or printer dialog shows; the rest as the command leaves them.
        QTest::addRow("picture loader") << "ww" << "open" << "Open" << kAllFiles << false << 5;
        // Both open commands replace the title and filter and turn CancelError off, though the
        // test turns it on beforehand.
        QTest::addRow("File Открыть") << "mnuFileOpen" << "open" << "Open" << kAllFiles << false << 5;
        QTest::addRow("File Сохранить") << "mnuFileSave" << "save" << "assddddd" << "Pictures|*.bmp" << true << 5;
        QTest::addRow("File Настройки принтера") << "mnuFilePageSetup" << "printer" << "Page Setup" << "Pictures|*.bmp" << true << 5;
        // "earlier" is the title from fillDialog: the font and colour commands leave title and
        // filter alone. Of these commands only the font one replaces the flags, 5 becoming 771.
        QTest::addRow("font command") << "Command8" << "font" << "earlier" << "Pictures|*.bmp" << true << 771;
        QTest::addRow("seal colour") << "йй" << "color" << "earlier" << "Pictures|*.bmp" << true << 5;
    }

    void commandsSetTheirPropertiesAndCancelChangesNothing()
    {
        QFETCH(QString, command);
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(QString, filter);
        QFETCH(bool, cancelError);
        QFETCH(int, flags);
        FormFixture f;
        f.createAndSelect(ElementKind::Text);
        CommonDialog& d = f->dlgCommonDialog;
        fillDialog(d);
        // Set to true so that the rows expecting false prove that the command itself cleared it.
        d.CancelError = true;
        // Starting from the filled state means that what the row doesn't list, such as file name,
        // colour and font, must come through the cancelled command unchanged.
        DialogState expected = DialogState::of(d);
        expected.title = title;
        expected.filter = filter;
        expected.cancelError = cancelError;
        expected.flags = flags;

        // Drops whatever the setup may have shown, so the count of one below belongs to this
        // command alone.
        f.prompter.shown.clear();
        run(f, command);
        QCOMPARE(f.prompter.shown.size(), size_t(1));
        const Shown& shown = f.prompter.last();
        QCOMPARE(shown.kind, kind);
        if (kind == QLatin1String("open") || kind == QLatin1String("save")) {
            QCOMPARE(shown.title, title);
            QCOMPARE(shown.filter, filter);
            QCOMPARE(shown.fileName, QStringLiteral("/tmp/earlier.bmp"));
        } else if (kind == QLatin1String("printer")) {
            QCOMPARE(shown.title, title);
        } else if (kind == QLatin1String("font")) {
            // The record is taken at the showing, so 771 here means the flags were set before the
            // dialog appeared, not after it closed.
            QCOMPARE(shown.flags, 771);
            QCOMPARE(shown.font.name, QStringLiteral("DejaVu Serif"));
            QCOMPARE(shown.font.color, 0x00123456u);
        } else {
            QCOMPARE(shown.color, 0x00123456u);
        }
        QVERIFY(DialogState::of(d) == expected);
    }

    void confirmedValuesPersistAcrossCommands()
    {
        FormFixture f;
        f.createAndSelect(ElementKind::Text);
        QTemporaryDir folder;
        const QString picked = folder.filePath(QStringLiteral("seal.bmp"));
        // A single answer, used up by the open; the save that follows is therefore cancelled and
        // must still offer this path.
        f.prompter.fileAnswers.push_back(picked);
        f.trigger(QStringLiteral("mnuFileOpen"));
        QCOMPARE(f->dlgCommonDialog.FileName, picked);

        // Save keeps the open's filter and offers its file name.
        f.trigger(QStringLiteral("mnuFileSave"));
        QCOMPARE(f.prompter.last().kind, QStringLiteral("save"));
        QCOMPARE(f.prompter.last().filter, kAllFiles);
        QCOMPARE(f.prompter.last().fileName, picked);

        // One colour value serves the colour and the font dialog.
        f.prompter.colorAnswers.push_back(0x00336699u);
        f.trigger(QStringLiteral("йй"));
        QCOMPARE(f->Picture5->BackColor(), 0x00336699u);
        FontChoice font;
        font.name = QStringLiteral("DejaVu Sans");
        font.size = 14;
        font.italic = true;
        font.color = 0x00FF0000;
        f.prompter.fontAnswers.push_back(font);
        f.click(f->Command[8]);
        // This is the colour the font dialog was offered, not the one it answered: it comes from
        // the colour command just before. The answer, 0x00FF0000, then replaces it in the shared
        // object.
        QCOMPARE(f.prompter.last().font.color, 0x00336699u);
        QCOMPARE(f->dlgCommonDialog.Color, 0x00FF0000u);
        QCOMPARE(f->dlgCommonDialog.FontSize, 14.0);
        QVERIFY(f->dlgCommonDialog.FontItalic);
        // No colour answer is left, so this showing is cancelled; it serves to reveal which colour
        // is offered.
        f.trigger(QStringLiteral("йй"));
        QCOMPARE(f.prompter.last().color, 0x00FF0000u);

        // Flags stay 771 whatever shows after the first font command.
        f.trigger(QStringLiteral("ww"));
        f.trigger(QStringLiteral("mnuFilePageSetup"));
        QCOMPARE(f->dlgCommonDialog.Flags, 771);
        // Also cancelled, and after a page setup, yet the showing is recorded first, so the font
        // confirmed earlier can be read from it.
        f.click(f->Command[8]);
        QCOMPARE(f.prompter.last().font.name, QStringLiteral("DejaVu Sans"));
        QCOMPARE(f.prompter.last().font.size, 14.0);
    }

    // From a page setup until the next open showing, a Cancel fails and the command stops.
    void cancelErrorStopsCommandsUntilTheNextOpen_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addRow("seal colour") << "йй";
        QTest::addRow("font command") << "Command8";
        QTest::addRow("File Сохранить") << "mnuFileSave";
    }

    void cancelErrorStopsCommandsUntilTheNextOpen()
    {
        QFETCH(QString, command);
        FormFixture f;
        f.createAndSelect(ElementKind::Text);
        // Kept to see whether the font command reaches the selected text: its size stays 8.25
        // while the command is stopped and becomes 8 once it runs through.
        LabelControl* label = f->Label[4];
        f.trigger(QStringLiteral("mnuFilePageSetup"));
        QVERIFY(f->dlgCommonDialog.CancelError);

        // Only what the command itself sets before showing changes.
        DialogState expected = DialogState::of(f->dlgCommonDialog);
        // Set ahead of the showing, so it remains even though the command stops at the Cancel. The
        // colour command has no such assignment and must leave the state identical.
        if (command == QLatin1String("Command8"))
            expected.flags = 771;
        if (command == QLatin1String("mnuFileSave"))
            expected.title = QStringLiteral("assddddd");
        run(f, command);
        QVERIFY(DialogState::of(f->dlgCommonDialog) == expected);
        QCOMPARE(f->Picture5->BackColor(), 0x00FF8080u);
        QCOMPARE(label->Font().size, 8.25);
        // The failed Cancel ends the command silently, with no message box.
        QCOMPARE(f.prompter.count(QStringLiteral("message")), 0);

        // The next open showing ends it: a Cancel returns normally again and the
        // colour and font commands apply what the dialog holds (its values at start).
        f.trigger(QStringLiteral("ww"));
        QVERIFY(!f->dlgCommonDialog.CancelError);
        // Same command, cancelled again, but now it carries on past the dialog. On this new form
        // nothing was ever confirmed, so the colour applied is 0 in place of 0x00FF8080.
        run(f, command);
        if (command == QLatin1String("йй"))
            QCOMPARE(f->Picture5->BackColor(), 0u);
        if (command == QLatin1String("Command8"))
            QCOMPARE(label->Font().size, 8.0);
        QCOMPARE(f.prompter.count(QStringLiteral("message")), 0);
    }
};

// Supplies main with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(CommonDialogTest)
#include "test_common_dialog.moc"
