#include "platform/controls.h"

#include <QAbstractItemView>
#include <QTest>
#include <QWidget>
#include <memory>

using namespace lorvane;

namespace {

// One of each control on a shown window, with counters on their events.
struct Controls {
    QWidget window;
    TextBox* text = new TextBox(&window, QStringLiteral("Text1"));
    ComboBox* combo = new ComboBox(&window, QStringLiteral("Combo1"));
    ListBox* list = new ListBox(&window, QStringLiteral("List1"));
    CommandButton* button = new CommandButton(&window, QStringLiteral("Command1"));
    int textChanges = 0;
    int comboChanges = 0;
    int comboClicks = 0;
    int listClicks = 0;
    int buttonClicks = 0;
    QStringList seen; // what each Change found in its editor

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

    void clickItem(int row, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(list->item(row)).center());
    }
};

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

    void listArrowKeysSelect()
    {
        Controls c;
        c.list->AddItem(QStringLiteral("КРУГ1"));
        c.list->AddItem(QStringLiteral("КРУГ2"));
        c.clickItem(0);
        QTest::keyClick(c.list, Qt::Key_Down);
        QCOMPARE(c.listClicks, 2);
        QCOMPARE(c.list->Text(), QStringLiteral("КРУГ2"));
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
