#include "form_fixture.h"
#include "platform/controls.h"
#include "platform/pictures.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMap>
#include <QTest>
#include <QWidget>
#include <QWheelEvent>
#include <memory>

using namespace lorvane;
using namespace lorvane::test;

Q_DECLARE_METATYPE(lorvane::ElementKind)

namespace {

// Turns the mouse wheel over a point of the widget, one notch (120) down for a
// negative angle, as the window system delivers it: to the widget under the
// pointer, giving focus as the widgets' focus policies ask. Returns whether
// the widget's window saw the event, which it does when the widgets under the
// pointer pass it on.
bool turnWheel(QWidget* widget, QPoint pixel, int angle)
{
    struct Seen : QObject {
        bool wheel = false;
        bool eventFilter(QObject*, QEvent* event) override
        {
            wheel = wheel || event->type() == QEvent::Wheel;
            return false;
        }
    } seen;
    QWidget* window = widget->window();
    window->installEventFilter(&seen);
    const QPointF local = widget->mapTo(window, pixel);
    QWheelEvent event(local, window->mapToGlobal(local), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event); // as from the window system
    qApp->notify(window->windowHandle(), &event);
    window->removeEventFilter(&seen);
    return seen.wheel;
}

// A point on the combo box's drop-down button, and one on its text.
QPoint onButton(const QComboBox* combo)
{
    return QPoint(combo->width() - 4, combo->height() / 2);
}

QPoint onText(const QComboBox* combo)
{
    return combo->lineEdit()->geometry().center();
}

// One of each control on a shown window, with counters on their events.
struct Controls {
    int textChanges = 0;
    int comboChanges = 0;
    int comboClicks = 0;
    int listClicks = 0;
    int buttonClicks = 0;
    QStringList seen; // what each Change found in its editor
    // After the counters, so that it goes first.
    QWidget window;
    TextBox* text = new TextBox(&window, QStringLiteral("Text1"));
    ComboBox* combo = new ComboBox(&window, QStringLiteral("Combo1"));
    ListBox* list = new ListBox(&window, QStringLiteral("List1"));
    CommandButton* button = new CommandButton(&window, QStringLiteral("Command1"));

    Controls()
    {
        window.resize(600, 400);
        text->setGeometry(0, 0, 200, 30);
        combo->setGeometry(0, 40, 200, 30);
        list->setGeometry(250, 0, 200, 300);
        button->setGeometry(0, 100, 60, 40);
        for (int n = 1; n <= 10; ++n)
            combo->addItem(QString::number(n));
        combo->setEditText(QStringLiteral("толшина"));
        text->onChange = [this] {
            ++textChanges;
            seen << text->text();
        };
        combo->onChange = [this] {
            ++comboChanges;
            seen << combo->text();
        };
        combo->onClick = [this] {
            ++comboClicks;
            seen << combo->text();
        };
        list->onClick = [this] { ++listClicks; };
        button->onClick = [this] { ++buttonClicks; };
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("the window was not exposed");
    }

    QPoint itemCentre(int row) const { return list->visualItemRect(list->item(row)).center(); }

    void clickItem(int row, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, itemCentre(row));
    }

    // A press on the first row, a move over each of the others with the
    // button held, and the release on the last.
    void dragOverItems(const QList<int>& rows)
    {
        QWidget* viewport = list->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, itemCentre(rows.first()));
        for (int row : rows.mid(1)) {
            // QTest::mouseMove carries no buttons.
            const QPointF at = itemCentre(row);
            QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(viewport, &move);
        }
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, itemCentre(rows.last()));
    }

    void activate()
    {
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("the window was not activated");
    }
};

// The main window, active, with an element of the kind selected, and the
// panel's combo box of that name.
ComboBox* panelCombo(FormFixture& f, const QString& combo, ElementKind kind)
{
    f->activateWindow();
    if (!QTest::qWaitForWindowActive(&f.form()))
        return nullptr;
    f.createAndSelect(kind);
    return combo == "Combo1" ? f->Combo1 : f->Combo2;
}

} // namespace

class ControlsTest : public QObject {
    Q_OBJECT
private slots:
    void textBoxWritesRunChange()
    {
        Controls c;
        c.text->setText(QStringLiteral("12"));
        QCOMPARE(c.textChanges, 1);
        c.text->setText(QStringLiteral("12"));
        QCOMPARE(c.textChanges, 2);
        c.text->setText(QString());
        QCOMPARE(c.textChanges, 3);
        QCOMPARE(c.seen, QStringList({"12", "12", ""}));
    }

    void textBoxQuietWriteRunsNothing()
    {
        Controls c;
        c.text->setTextQuiet(QStringLiteral("500"));
        QCOMPARE(c.textChanges, 0);
        QCOMPARE(c.text->text(), QStringLiteral("500"));
    }

    // A handler that writes its own result back quietly is not run again.
    void textBoxWriteBackInsideChange()
    {
        Controls c;
        c.text->onChange = [&] {
            ++c.textChanges;
            c.text->setTextQuiet(c.text->text() + QStringLiteral("0"));
        };
        c.text->setText(QStringLiteral("7"));
        QCOMPARE(c.textChanges, 1);
        QCOMPARE(c.text->text(), QStringLiteral("70"));
    }

    void textBoxEditsRunChangeOncePerKeystroke()
    {
        Controls c;
        c.text->setFocus();
        QTest::keyClicks(c.text, QStringLiteral("123"));
        QCOMPARE(c.textChanges, 3);
        QCOMPARE(c.seen, QStringList({"1", "12", "123"}));
        QTest::keyClick(c.text, Qt::Key_Backspace);
        QCOMPARE(c.textChanges, 4);
        QCOMPARE(c.text->text(), QStringLiteral("12"));
        // Moving the cursor edits nothing.
        QTest::keyClick(c.text, Qt::Key_Left);
        QCOMPARE(c.textChanges, 4);
    }

    void comboBoxWritesRunChangeNotClick()
    {
        Controls c;
        c.combo->setText(QStringLiteral("5"));
        c.combo->setText(QStringLiteral("5"));
        QCOMPARE(c.comboChanges, 2);
        QCOMPARE(c.comboClicks, 0);
        QCOMPARE(c.combo->text(), QStringLiteral("5"));
    }

    void comboBoxTypingRunsChangePerKeystroke()
    {
        Controls c;
        QLineEdit* edit = c.combo->lineEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, QStringLiteral("12"));
        QCOMPARE(c.comboChanges, 3);
        QCOMPARE(c.combo->text(), QStringLiteral("12"));
        QCOMPARE(c.comboClicks, 0);
    }

    // Leaving the box, or Enter, after typing the text of an item picks nothing.
    void comboBoxTypedItemIsNoPick_data()
    {
        QTest::addColumn<bool>("enter"); // else the focus moves on
        QTest::addRow("focus moves on") << false;
        QTest::addRow("enter") << true;
    }

    void comboBoxTypedItemIsNoPick()
    {
        QFETCH(bool, enter);
        Controls c;
        c.activate();
        QLineEdit* edit = c.combo->lineEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("5"));
        if (enter)
            QTest::keyClick(edit, Qt::Key_Return);
        else
            c.text->setFocus();
        QCOMPARE(c.comboChanges, 1);
        QCOMPARE(c.comboClicks, 0);
        QCOMPARE(c.combo->text(), QStringLiteral("5"));
    }

    void comboBoxListPickRunsClick()
    {
        Controls c;
        c.combo->showPopup();
        QAbstractItemView* view = c.combo->view();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        const QModelIndex item = view->model()->index(3, 0);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
        QTRY_VERIFY(!view->window()->isVisible());
        QCOMPARE(c.comboClicks, 1);
        QCOMPARE(c.comboChanges, 0);
        QCOMPARE(c.seen, QStringList({"4"}));
    }

    void listAddAndRemoveRunNoClick()
    {
        Controls c;
        c.list->AddItem(QStringLiteral("КРУГ1"));
        c.list->AddItem(QStringLiteral("ЛИНИЯ1"));
        QCOMPARE(c.listClicks, 0);
        QCOMPARE(c.list->ListIndex(), -1);
        QCOMPARE(c.list->ListCount(), 2);

        c.clickItem(1);
        QCOMPARE(c.listClicks, 1);
        QCOMPARE(c.list->ListIndex(), 1);
        QCOMPARE(c.list->Text(), QStringLiteral("ЛИНИЯ1"));

        c.list->AddItem(QStringLiteral("КРУГ2"));
        QCOMPARE(c.listClicks, 1);
        QCOMPARE(c.list->Text(), QStringLiteral("ЛИНИЯ1"));

        c.list->RemoveItem(c.list->ListIndex());
        QCOMPARE(c.listClicks, 1);
        QCOMPARE(c.list->ListIndex(), -1);
        QCOMPARE(c.list->Text(), QString());
        QCOMPARE(c.list->currentRow(), -1);
        QCOMPARE(c.list->List(1), QStringLiteral("КРУГ2"));

        // The next click on the item that now stands there is a new selection.
        c.clickItem(1);
        QCOMPARE(c.listClicks, 2);
        QCOMPARE(c.list->Text(), QStringLiteral("КРУГ2"));
    }

    void listClickOnEmptyAreaKeepsSelection()
    {
        Controls c;
        c.list->AddItem(QStringLiteral("КРУГ1"));
        c.clickItem(0);
        QTest::mouseClick(c.list->viewport(), Qt::LeftButton, {}, QPoint(20, c.list->viewport()->height() - 5));
        QCOMPARE(c.listClicks, 1);
        QCOMPARE(c.list->Text(), QStringLiteral("КРУГ1"));
        c.clickItem(0, Qt::ControlModifier);
        QCOMPARE(c.list->Text(), QStringLiteral("КРУГ1"));
    }

    // Every pick by a person runs the Click once, also of the item already
    // selected; a move of the selection by the keyboard is a pick; a press
    // dragged across the items is one pick, of the item where it ends.
    void listPicks_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QString>("selected");

        // Steps on the items 0 "КРУГ1", 1 "ЛИНИЯ1", 2 "ТЕКСТ1": "click N", "double-click N",
        // "drag N N ...", "key K" (Down, Up, End), "type C" (a first letter), "select N" (in
        // code, as a person would), "beside" (a click below the items).
        QTest::addRow("click on an unselected item") << QStringList{"click 1"} << 1 << "ЛИНИЯ1";
        QTest::addRow("second click on the selected item") << QStringList{"click 1", "click 1"} << 2 << "ЛИНИЯ1";
        QTest::addRow("click on another item") << QStringList{"click 1", "click 2"} << 2 << "ТЕКСТ1";
        QTest::addRow("double-click, two clicks") << QStringList{"double-click 1"} << 2 << "ЛИНИЯ1";
        QTest::addRow("drag across the items") << QStringList{"drag 0 1 2"} << 1 << "ТЕКСТ1";
        QTest::addRow("drag back to where it began") << QStringList{"drag 0 1 0"} << 1 << "КРУГ1";
        QTest::addRow("click beside the items") << QStringList{"beside"} << 0 << "";
        QTest::addRow("arrow down") << QStringList{"click 0", "key Down"} << 2 << "ЛИНИЯ1";
        QTest::addRow("click then arrow back") << QStringList{"click 1", "key Down", "key Up"} << 3 << "ЛИНИЯ1";
        QTest::addRow("arrow down at the last item") << QStringList{"click 2", "key Down"} << 1 << "ТЕКСТ1";
        QTest::addRow("end") << QStringList{"click 0", "key End"} << 2 << "ТЕКСТ1";
        QTest::addRow("first letter typed") << QStringList{"click 0", "type Т"} << 2 << "ТЕКСТ1";
        QTest::addRow("in code, twice") << QStringList{"select 1", "select 1"} << 2 << "ЛИНИЯ1";
    }

    void listPicks()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, clicks);
        QFETCH(QString, selected);
        Controls c;
        for (const char* item : {"КРУГ1", "ЛИНИЯ1", "ТЕКСТ1"})
            c.list->AddItem(QString::fromUtf8(item));
        c.activate();
        c.list->setFocus();
        const QMap<QString, Qt::Key> keys{{"Down", Qt::Key_Down}, {"Up", Qt::Key_Up}, {"End", Qt::Key_End}};
        for (const QString& step : steps) {
            const QStringList words = step.split(u' ');
            const QString& action = words.first();
            const int row = words.value(1).toInt();
            if (action == "click") {
                c.clickItem(row);
            } else if (action == "double-click") {
                // Through the window: QTest's double-click on a widget sends no press or release.
                QTest::mouseDClick(c.window.windowHandle(), Qt::LeftButton, {},
                                   c.list->viewport()->mapTo(&c.window, c.itemCentre(row)));
            } else if (action == "drag") {
                QList<int> rows;
                for (const QString& word : words.mid(1))
                    rows << word.toInt();
                c.dragOverItems(rows);
            } else if (action == "key") {
                QTest::keyClick(c.list, keys.value(words.value(1)));
            } else if (action == "type") {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, words.value(1));
                QApplication::sendEvent(c.list, &press);
            } else if (action == "select") {
                c.list->selectItem(row);
            } else if (action == "beside") {
                QTest::mouseClick(c.list->viewport(), Qt::LeftButton, {},
                                  QPoint(20, c.list->viewport()->height() - 5));
            } else {
                QFAIL(qPrintable("unknown step " + step));
            }
        }
        QCOMPARE(c.listClicks, clicks);
        QCOMPARE(c.list->Text(), selected);
    }

    // Without the focus the wheel scrolls what lies under the box; with it,
    // it picks the item after or before the one shown, as a pick from the list.
    void comboBoxWheel_data()
    {
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("overButton"); // else over the text
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("angle");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("clicks");

        QTest::addRow("no focus, over the text") << false << false << "5" << -120 << "5" << 0;
        QTest::addRow("no focus, over the button") << false << true << "5" << -120 << "5" << 0;
        QTest::addRow("no focus, turned up") << false << false << "5" << 120 << "5" << 0;
        QTest::addRow("focus, turned down") << true << false << "5" << -120 << "6" << 1;
        QTest::addRow("focus, turned up") << true << false << "5" << 120 << "4" << 1;
        QTest::addRow("focus, over the button") << true << true << "5" << -120 << "6" << 1;
        QTest::addRow("focus, past the last item") << true << false << "10" << -120 << "10" << 0;
        QTest::addRow("focus, before the first item") << true << false << "1" << 120 << "1" << 0;
        QTest::addRow("focus, a text that is no item, down") << true << false << "толшина" << -120 << "1" << 1;
        QTest::addRow("focus, a text that is no item, up") << true << false << "толшина" << 120 << "толшина" << 0;
    }

    void comboBoxWheel()
    {
        QFETCH(bool, focused);
        QFETCH(bool, overButton);
        QFETCH(QString, shown);
        QFETCH(int, angle);
        QFETCH(QString, after);
        QFETCH(int, clicks);
        Controls c;
        c.activate();
        c.combo->setText(shown);
        (focused ? static_cast<QWidget*>(c.combo) : c.text)->setFocus();
        c.comboChanges = 0;

        const bool passedOn = turnWheel(c.combo, overButton ? onButton(c.combo) : onText(c.combo), angle);

        QCOMPARE(c.combo->hasFocus(), focused);
        QCOMPARE(passedOn, !focused);
        QCOMPARE(c.combo->text(), after);
        QCOMPARE(c.comboClicks, clicks);
        QCOMPARE(c.comboChanges, 0);
    }

    // With the focus in the box, the arrow and page keys step from the item
    // whose text is shown, as the wheel does, each step a pick; a text that
    // is no item stands before the first, and nothing lies past either end.
    void comboBoxSteps_data()
    {
        QTest::addColumn<QString>("picked"); // the item picked last, or none: the first
        QTest::addColumn<QString>("typed");  // or none: the text the box shows from code
        QTest::addColumn<QString>("step");   // a key, or "wheel down" / "wheel up"
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("clicks");

        struct Case {
            const char* name;
            const char* picked;
            const char* typed;
            bool down;
            int count;
            const char* after;
            int clicks;
        };
        const Case cases[] = {
            {"down from a typed value", "", "5", true, 1, "6", 1},
            {"up from a typed value", "", "5", false, 1, "4", 1},
            {"down twice", "", "5", true, 2, "7", 2},
            {"down from a value typed after a pick", "6", "5", true, 1, "6", 1},
            {"up from a value typed after a pick", "2", "5", false, 1, "4", 1},
            {"down from a text that is no item", "", "", true, 1, "1", 1},
            {"up from a text that is no item", "", "", false, 1, "толшина", 0},
            {"down from a typed text that is no item", "3", "5.", true, 1, "1", 1},
            {"down at the last item", "", "10", true, 1, "10", 0},
            {"up at the first item", "", "1", false, 1, "1", 0},
        };
        for (const Case& c : cases) {
            const QStringList steps = c.down ? QStringList{"Down", "PageDown", "wheel down"}
                                             : QStringList{"Up", "PageUp", "wheel up"};
            for (const QString& step : steps)
                QTest::addRow("%s, %s", c.name, qPrintable(step))
                    << c.picked << c.typed << step << c.count << QString::fromUtf8(c.after) << c.clicks;
        }
    }

    void comboBoxSteps()
    {
        QFETCH(QString, picked);
        QFETCH(QString, typed);
        QFETCH(QString, step);
        QFETCH(int, count);
        QFETCH(QString, after);
        QFETCH(int, clicks);
        Controls c;
        c.activate();
        c.combo->setFocus();
        if (!picked.isEmpty())
            c.combo->setCurrentIndex(c.combo->findText(picked)); // Qt's current item, from which Qt steps
        if (!typed.isEmpty()) {
            c.combo->lineEdit()->selectAll();
            QTest::keyClicks(c.combo, typed);
            QCOMPARE(c.combo->text(), typed);
        }
        c.comboClicks = 0;
        c.comboChanges = 0;

        const QMap<QString, Qt::Key> keys{
            {"Down", Qt::Key_Down}, {"Up", Qt::Key_Up}, {"PageDown", Qt::Key_PageDown}, {"PageUp", Qt::Key_PageUp}};
        for (int n = 0; n < count; ++n) {
            if (step.startsWith("wheel"))
                turnWheel(c.combo, onText(c.combo), step == "wheel down" ? -120 : 120);
            else
                QTest::keyClick(c.combo, keys.value(step));
        }

        QCOMPARE(c.combo->text(), after);
        QCOMPARE(c.comboClicks, clicks);
        QCOMPARE(c.comboChanges, 0);
    }

    // The keys that Qt leaves to the editable text, or that open the list,
    // still do so: no step and no pick.
    void comboBoxKeysLeftToQt_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("listOpens");
        QTest::addRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier) << true;
        QTest::addRow("Ctrl+Down") << int(Qt::Key_Down) << int(Qt::ControlModifier) << false;
        QTest::addRow("Ctrl+Up") << int(Qt::Key_Up) << int(Qt::ControlModifier) << false;
        QTest::addRow("Home") << int(Qt::Key_Home) << 0 << false;
        QTest::addRow("End") << int(Qt::Key_End) << 0 << false;
    }

    void comboBoxKeysLeftToQt()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, listOpens);
        Controls c;
        c.activate();
        c.combo->setFocus();
        c.combo->lineEdit()->selectAll();
        QTest::keyClicks(c.combo, QStringLiteral("5"));
        c.comboClicks = 0;
        QTest::keyClick(c.combo, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(c.combo->view()->isVisible(), listOpens);
        c.combo->hidePopup();
        QCOMPARE(c.combo->text(), QStringLiteral("5"));
        QCOMPARE(c.comboClicks, 0);
    }

    // The I-beam shows over the whole box, its drop-down button too.
    void comboBoxCursor()
    {
        Controls c;
        QCOMPARE(c.combo->childAt(onButton(c.combo)), nullptr);
        QCOMPARE(c.combo->cursor().shape(), Qt::IBeamCursor);
        QCOMPARE(c.combo->childAt(onText(c.combo))->cursor().shape(), Qt::IBeamCursor);
    }

    // On the main window: a wheel turned over the panel while scrolling past
    // it changes no element; in the box being used it applies the next item.
    void wheelOverThePanel_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<ElementKind>("kind");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("value"); // the line's thickness, or the strip's height

        QTest::addRow("Combo1 without the focus") << "Combo1" << ElementKind::Line << false << "1" << 1.0;
        QTest::addRow("Combo1 with the focus") << "Combo1" << ElementKind::Line << true << "2" << 2.0;
        QTest::addRow("Combo2 without the focus") << "Combo2" << ElementKind::CircularText << false << "шрифт" << 795.0;
        QTest::addRow("Combo2 with the focus") << "Combo2" << ElementKind::CircularText << true << "8" << 224.0;
    }

    void wheelOverThePanel()
    {
        QFETCH(QString, combo);
        QFETCH(ElementKind, kind);
        QFETCH(bool, focused);
        QFETCH(QString, shown);
        QFETCH(double, value);
        FormFixture f;
        ComboBox* box = panelCombo(f, combo, kind);
        QVERIFY(box);
        if (focused)
            box->setFocus();

        turnWheel(box, onText(box), -120);

        QCOMPARE(box->text(), shown);
        QCOMPARE(kind == ElementKind::Line ? double(f->Line[1]->BorderWidth) : double(f->Label[3]->Height()), value);
    }

    // On the main window: Down in the box being used applies the item after
    // the one shown, as the wheel does.
    void arrowKeyOnThePanel_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<ElementKind>("kind");
        QTest::addColumn<QString>("typed"); // or none: the text the box shows
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("value"); // the line's thickness, or the strip's font size

        QTest::addRow("Combo1, a typed thickness") << "Combo1" << ElementKind::Line << "5" << "6" << 6.0;
        QTest::addRow("Combo1, as selection wrote it") << "Combo1" << ElementKind::Line << "" << "2" << 2.0;
        QTest::addRow("Combo2, the design text") << "Combo2" << ElementKind::CircularText << "" << "8" << 8.0;
        QTest::addRow("Combo2, a typed size") << "Combo2" << ElementKind::CircularText << "14" << "16" << 16.0;
    }

    void arrowKeyOnThePanel()
    {
        QFETCH(QString, combo);
        QFETCH(ElementKind, kind);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(double, value);
        FormFixture f;
        ComboBox* box = panelCombo(f, combo, kind);
        QVERIFY(box);
        box->setFocus();
        if (!typed.isEmpty())
            f.type(box, typed);

        QTest::keyClick(box, Qt::Key_Down);

        QCOMPARE(box->text(), shown);
        QCOMPARE(kind == ElementKind::Line ? double(f->Line[1]->BorderWidth) : f->Label[3]->Font().size, value);
    }

    // On the main window the swatch's hand and the miniature's crosshair show
    // over the whole box, its sunken border and what lies on it included.
    void boxCursorsCoverTheWholeBox_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QPointF>("where"); // as a fraction of the box's width and height
        QTest::addColumn<QCursor>("cursor");

        QTest::addRow("Picture5, its border") << "Picture5" << QPointF(0, 0) << QCursor(Qt::PointingHandCursor);
        QTest::addRow("Picture5, inside") << "Picture5" << QPointF(0.5, 0.5) << QCursor(Qt::PointingHandCursor);
        QTest::addRow("Picture4, its border") << "Picture4" << QPointF(0, 0) << pictures::miniatureCursor();
        QTest::addRow("Picture4, its far border") << "Picture4" << QPointF(0.99, 0.99) << pictures::miniatureCursor();
        QTest::addRow("Picture4, inside") << "Picture4" << QPointF(0.5, 0.5) << pictures::miniatureCursor();
        QTest::addRow("Picture4, on the sheet's label") << "Picture4" << QPointF(0.25, 0.08)
                                                        << pictures::miniatureCursor();
    }

    void boxCursorsCoverTheWholeBox()
    {
        QFETCH(QString, box);
        QFETCH(QPointF, where);
        QFETCH(QCursor, cursor);
        FormFixture f;
        QWidget* control = box == "Picture5" ? static_cast<QWidget*>(f->Picture5) : f->Picture4;
        const QPoint pixel(int(where.x() * control->width()), int(where.y() * control->height()));
        QWidget* under = control->childAt(pixel);
        const QCursor shown = (under ? under : control)->cursor();
        QCOMPARE(shown.shape(), cursor.shape());
        QCOMPARE(shown.hotSpot(), cursor.hotSpot());
        QCOMPARE(shown.pixmap().toImage(), cursor.pixmap().toImage());
    }

    void buttonClickRunsItsHandlerOnce()
    {
        Controls c;
        QTest::mouseClick(c.button, Qt::LeftButton);
        QCOMPARE(c.buttonClicks, 1);
        QCOMPARE(c.button->cursor().shape(), Qt::PointingHandCursor);
    }
};

QTEST_MAIN(ControlsTest)
#include "test_controls.moc"
