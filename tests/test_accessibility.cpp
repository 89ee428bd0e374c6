// What a screen reader finds in the window: the captions as static text, the
// numeric editors named by the captions over them, and the buttons, combo
// boxes and picture buttons named by their tooltips.
#include "form_fixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QLineEdit>
#include <QTest>

using namespace lorvane;
using namespace lorvane::test;

// Asks Qt's accessibility layer for the name, role, state and place of controls on the main window
// and compares them with fixed expectations or with the widgets themselves. Each test function
// builds its own FormFixture, drives the window through it and then reads the interfaces through
// the two helpers below. A function with a _data partner runs once per row, so each row starts
// from a fresh window and no caption carries over from the row before. Where earlier captions
// matter, the row lists several kinds to create in turn.
Q_DECLARE_METATYPE(lorvane::ElementKind)
Q_DECLARE_METATYPE(QAccessible::Role)

namespace {

// Qt keeps the interface it hands out here and goes on owning it, so callers must not delete it. A
// missing interface aborts the whole test program with the object's name, which is why callers use
// the result without a null check.
QAccessibleInterface* accessible(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qFatal("%s has no accessible interface", qPrintable(object->objectName()));
    return iface;
}

QString accessibleName(QObject* object) { return accessible(object)->text(QAccessible::Name); }

// Interfaces report their place in screen coordinates, so the widget's own origin is mapped to the
// screen and paired with its size before the two are compared.
QRect screenRect(const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); }

} // namespace

// QTest finds the tests as private slots and pairs a table with its test by the _data suffix, so
// renaming one of a pair means renaming the other.
class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void editorsAndNudgesAreNamedByTheCaptions_data();
    void editorsAndNudgesAreNamedByTheCaptions();
    void captionChangeRenamesTheLabelAndItsEditor();
    void everyLabelIsStaticTextNamedByItsCaption();
    void textLabelShowsAndFollowsItsText();
    void toolTipsNameTheButtonsAndBoxes_data();
    void toolTipsNameTheButtonsAndBoxes();
    void comboBoxKeepsItsValueListAndEditor();
    void controlsWithoutToolTipsAreNamed_data();
    void controlsWithoutToolTipsAreNamed();
};

void AccessibilityTest::editorsAndNudgesAreNamedByTheCaptions_data()
{
    // An empty list leaves the window as designed. With several kinds the elements pile up in one
    // window, and the expectations describe it after the last one.
    QTest::addColumn<QList<ElementKind>>("selected"); // created and selected in this order
    QTest::addColumn<QStringList>("names");           // Text1, Text2, Text4, Text5, as the captions over them

    const QString ha = QString(QChar(0x0425)); // Cyrillic, not Latin X
    // Held apart because a later row, a circle created after a line, expects three of these four
    // captions again.
    const QStringList line{"КООРДИНАТЫ ПО Y2", "КООРДИНАТЫ ПО " + ha + "2", "КООРДИНАТЫ ПО " + ha + "1",
                           "КООРДИНАТЫ ПО Y1"};
    QTest::addRow("design") << QList<ElementKind>{}
                            << QStringList{"ШИРИНА", "ВЫСОТА", "ШИРИНА ФИГУРЫ", "ВЫСОТА ФИГУРЫ"};
    QTest::addRow("line") << QList<ElementKind>{ElementKind::Line} << line;
    QTest::addRow("rectangle") << QList<ElementKind>{ElementKind::Rectangle}
                               << QStringList{"ШИРИНА ФИГУРЫ", "ВЫСОТА ФИГУРЫ", "ШИРИНА ФИГУРЫ", "ВЫСОТА ФИГУРЫ"};
    QTest::addRow("circular text") << QList<ElementKind>{ElementKind::CircularText}
                                   << QStringList{"ШИРИНА", "РАДИУС", "ШИРИНА ФИГУРЫ", "ВЫСОТА ФИГУРЫ"};
    QTest::addRow("circle") << QList<ElementKind>{ElementKind::Circle}
                            << QStringList{"ШИРИНА", "РАДИУС", "ШИРИНА ФИГУРЫ", "ВЫСОТА ФИГУРЫ"};
    QTest::addRow("triangle") << QList<ElementKind>{ElementKind::Triangle}
                              << QStringList{"ШИРИНА", "ДЛИНА ГРАНИ", "ШИРИНА ФИГУРЫ", "ВЫСОТА ФИГУРЫ"};
    QTest::addRow("text") << QList<ElementKind>{ElementKind::Text}
                          << QStringList{"РАСПОЖЕНИЕ ПО ГОРИЗ.", "РАСПОЖЕНИЕ ПО ВЕРТИК. ", "ШИРИНА ФИГУРЫ",
                                         "ВЫСОТА ФИГУРЫ"};
    QTest::addRow("picture") << QList<ElementKind>{ElementKind::Picture}
                             << QStringList{"РАСПОЖЕНИЕ ПО ГОРИЗ.", "РАСПОЖЕНИЕ ПО ВЕРТИК. ", "ШИРИНА РИСУНКА",
                                            "ВЫСОТА РИСУНКА"};
    QTest::addRow("triangular text") << QList<ElementKind>{ElementKind::TriangularText}
                                     << QStringList{"ШИРИНА", "ДЛИНА ГРАНИ", "ШИРИНА ФИГУРЫ", "ВЫСОТА ФИГУРЫ"};
    // Captions a kind does not write keep the last kind's, and so do the names.
    QTest::addRow("circle after a line") << QList<ElementKind>{ElementKind::Line, ElementKind::Circle}
                                         << QStringList{line[0], "РАДИУС", line[2], line[3]};
    // A rectangle writes the captions over Text1 and Text2 and leaves the other two, so those
    // still speak of the picture. In the plain rectangle row the same two show the design captions
    // instead.
    QTest::addRow("rectangle after a picture")
        << QList<ElementKind>{ElementKind::Picture, ElementKind::Rectangle}
        << QStringList{"ШИРИНА ФИГУРЫ", "ВЫСОТА ФИГУРЫ", "ШИРИНА РИСУНКА", "ВЫСОТА РИСУНКА"};
}

void AccessibilityTest::editorsAndNudgesAreNamedByTheCaptions()
{
    // QFETCH looks a column up by the variable's name and type, so both must agree with the table.
    QFETCH(QList<ElementKind>, selected);
    QFETCH(QStringList, names);

    FormFixture f;
    for (ElementKind kind : selected)
        f.createAndSelect(kind);

    const QStringList editorNames{accessibleName(f->Text1), accessibleName(f->Text2), accessibleName(f->Text4),
                                  accessibleName(f->Text5)};
    QCOMPARE(editorNames, names);
    // The label indexes differ from the editor numbers: Label 1, 2, 6 and 7 stand over Text1,
    // Text2, Text4 and Text5. Labels and editors are each compared with the expected list, so a
    // mistake shared by both still shows.
    const QStringList labelNames{accessibleName(f->Label[1]), accessibleName(f->Label[2]),
                                 accessibleName(f->Label[6]), accessibleName(f->Label[7])};
    QCOMPARE(labelNames, names);
    for (QWidget* editor : {f->Text1, f->Text2, f->Text4, f->Text5})
        QCOMPARE(accessible(editor)->role(), QAccessible::EditableText);

    // The nudge buttons show neither text nor tooltip: each is named by the
    // caption over its editor, without a trailing blank, and its step.
    const struct {
        size_t button;
        int editor; // in names
        const char* step;
    } nudges[] = {{11, 1, " + 10"}, {12, 1, " - 10"}, {13, 0, " + 10"}, {14, 0, " - 10"},
                  {15, 2, " + 20"}, {16, 2, " - 20"}, {17, 3, " + 20"}, {18, 3, " - 20"}};
    // In the text row, button 11 takes names[1], "РАСПОЖЕНИЕ ПО ВЕРТИК. ", and must be called
    // "РАСПОЖЕНИЕ ПО ВЕРТИК. + 10". The editor itself keeps the blank at the end, as the
    // comparison above is with the untrimmed caption.
    for (const auto& nudge : nudges) {
        CommandButton* button = f->Command[nudge.button];
        QCOMPARE(accessibleName(button), names[nudge.editor].trimmed() + nudge.step);
        QCOMPARE(accessible(button)->role(), QAccessible::Button);
        QVERIFY(button->toolTip().isEmpty());
        QVERIFY(button->text().isEmpty());
    }
}

void AccessibilityTest::captionChangeRenamesTheLabelAndItsEditor()
{
    FormFixture f;
    LabelControl* label = f->Label[2];
    // Taken before the caption changes and used again afterwards, as a screen reader may hold on
    // to an interface. It must therefore read the caption when asked rather than keep a copy.
    QAccessibleInterface* iface = accessible(label);
    QCOMPARE(iface->role(), QAccessible::StaticText);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("ВЫСОТА"));

    f.createAndSelect(ElementKind::Circle);
    // The same interface must still serve the label; a replacement would leave a reader that holds
    // the first one with an outdated object.
    QCOMPARE(accessible(label), iface);
    QCOMPARE(iface->role(), QAccessible::StaticText);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("РАДИУС"));
    QCOMPARE(accessibleName(f->Text2), QStringLiteral("РАДИУС"));
    // Disabled under a kind that leaves it alone, and said to be.
    QVERIFY(accessible(f->Label[1])->state().disabled);
    QVERIFY(accessible(f->Text1)->state().disabled);
}

void AccessibilityTest::everyLabelIsStaticTextNamedByItsCaption()
{
    FormFixture f;
    for (LabelControl* label : f->Label) {
        // The array has empty slots, which have no label to ask about.
        if (!label)
            continue;
        QAccessibleInterface* iface = accessible(label);
        QCOMPARE(iface->role(), QAccessible::StaticText);
        QCOMPARE(iface->text(QAccessible::Name), label->Caption());
        // The state is a bit field, so it is converted to bool to give both sides of QCOMPARE the
        // same type.
        QCOMPARE(bool(iface->state().invisible), !label->isVisible());
        if (label->isVisible())
            QCOMPARE(iface->rect(), screenRect(label));
    }
    // The loop compares names with the labels' own captions, so a wrong caption would agree with
    // itself there. These literals pin a few of them down.
    QCOMPARE(accessibleName(f->Label[23]), QStringLiteral("CM"));
    QCOMPARE(accessibleName(f->Label[19]), QStringLiteral("лист А4"));
    QCOMPARE(accessibleName(f->Label[22]), QStringLiteral("цвет печати"));
    QCOMPARE(accessibleName(f->Label[3]), QStringLiteral("поле для отображения текста"));
    // Shows that the loop met at least one visible label and so compared a rectangle, rather than
    // passing with all of them hidden.
    QVERIFY(!accessible(f->Label[22])->state().invisible);
}

void AccessibilityTest::textLabelShowsAndFollowsItsText()
{
    FormFixture f;
    LabelControl* label = f->Label[4];
    QVERIFY(accessible(label)->state().invisible);

    f.createAndSelect(ElementKind::Text);
    // Kept across the typing below, so the later checks also show that name and place are read
    // afresh from the label.
    QAccessibleInterface* iface = accessible(label);
    QVERIFY(!iface->state().invisible);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Label4"));
    QCOMPARE(iface->rect(), screenRect(label));
    // Two empty rectangles would also be equal in the comparison above, so the size is checked as
    // well.
    QVERIFY(iface->rect().width() > 0 && iface->rect().height() > 0);

    f.type(f->Text6, QStringLiteral("ПЕЧАТЬ"));
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("ПЕЧАТЬ"));
    // The label grew with its text; the place reported follows.
    QCOMPARE(iface->rect(), screenRect(label));

    // Another text's label stays hidden, and says so.
    QVERIFY(accessible(f->Label[5])->state().invisible);
}

void AccessibilityTest::toolTipsNameTheButtonsAndBoxes_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("toolTip");

    // For these controls one string serves as both the expected name and the expected tooltip.
    // Both are compared letter for letter, so a change to a tooltip in the window needs the same
    // change here.
    const std::pair<const char*, const char*> unchanged[] = {
        {"Command2", "Создать прямоугольник"},
        {"Command6", "Создать треугольник"},
        {"Command1", "Создать круг"},
        {"Command3", "Создать линию"},
        {"Command9", "Вставить рисунок"},
        {"Command7", "Создать надпись"},
        {"Command29", "Отображение текста на экране"},
        {"Command28", "Создать круговую надпись"},
        {"Command30", "Создать треугольную надпись"},
        {"Command20", "Удаление объекта"},
        {"Command10", "Загрузка рисунка"},
        {"Command25", "Наклон"},
        {"Command26", "Подчёркнутый"},
        {"Command8", "Выбор шрифта"},
        {"Command27", "Сброс настроек шрифта"},
        {"Combo1", "Толшина линии"},
        {"Combo2", "Размер шрифта"},
        {"Text6", "Писать текстдля круга и треуг."},
        {"Picture4", "Щёлкните в месте где печатать печать"},
        {"Picture5", "определить цвет печати"},
    };
    for (const auto& [widget, tip] : unchanged)
        QTest::addRow("%s", widget) << widget << QString::fromUtf8(tip) << QString::fromUtf8(tip);
    // Here the two differ: the tooltip keeps its blank at the end, while the name is expected
    // without it.
    QTest::addRow("Command24, trailing blank") << "Command24" << "Жирный" << "Жирный ";
}

void AccessibilityTest::toolTipsNameTheButtonsAndBoxes()
{
    QFETCH(QString, widget);
    QFETCH(QString, name);
    QFETCH(QString, toolTip);

    FormFixture f;
    auto* control = f->findChild<QWidget*>(widget);
    // QVERIFY leaves the function on failure, so a widget name that finds nothing is reported here
    // and the null pointer is never used.
    QVERIFY(control);
    QCOMPARE(accessibleName(control), name);
    // Checks that giving the control a name for screen readers left the tooltip a user sees
    // unchanged.
    QCOMPARE(control->toolTip(), toolTip);
}

void AccessibilityTest::comboBoxKeepsItsValueListAndEditor()
{
    FormFixture f;
    ComboBox* combo = f->Combo1;
    QAccessibleInterface* iface = accessible(combo);
    QCOMPARE(iface->role(), QAccessible::ComboBox);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Толшина линии"));
    // The value is the text in the edit line, here the one shown before anything has been picked.
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("толшина"));
    QVERIFY(iface->state().editable);
    // Naming the box must not cost it its structure: the list view stays child 0 and the line edit
    // child 1, and indexOfChild gives back the same position.
    QCOMPARE(iface->childCount(), 2);
    QCOMPARE(iface->child(0)->object(), combo->view());
    QCOMPARE(iface->child(1)->object(), combo->lineEdit());
    QCOMPARE(iface->indexOfChild(iface->child(1)), 1);
    QCOMPARE(iface->focusChild()->object(), combo->lineEdit());

    f.pick(combo, QStringLiteral("3"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("3"));

    QAccessibleActionInterface* actions = iface->actionInterface();
    QVERIFY(actions);
    // Makes sure the list is closed after the pick, since the action below toggles it: the first
    // call must open it and the second close it, with the expanded state following.
    QVERIFY(!iface->state().expanded);
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    QVERIFY(combo->view()->isVisible());
    QVERIFY(iface->state().expanded);
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    QVERIFY(!combo->view()->isVisible());
}

// Named for screen readers only: what shows stays as it was.
void AccessibilityTest::controlsWithoutToolTipsAreNamed_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("toolTip");
    // The role is a column because the table mixes buttons and lists.
    QTest::addColumn<QAccessible::Role>("role");

    QTest::addRow("Command4") << "Command4" << "Составить оттиск для просмотра" << "" << QAccessible::Button;
    QTest::addRow("Command5") << "Command5" << "Скрыть просмотр" << "" << QAccessible::Button;
    // The one row here with a tooltip, equal to its name. The others expect an empty tooltip, so
    // their names have to come from somewhere else.
    QTest::addRow("List1") << "List1" << "Список элементов" << "Список элементов" << QAccessible::List;
    QTest::addRow("List2") << "List2" << "Список шрифтов" << "" << QAccessible::List;
}

void AccessibilityTest::controlsWithoutToolTipsAreNamed()
{
    QFETCH(QString, widget);
    QFETCH(QString, name);
    QFETCH(QString, toolTip);
    QFETCH(QAccessible::Role, role);

    FormFixture f;
    auto* control = f->findChild<QWidget*>(widget);
    QVERIFY(control);
    QCOMPARE(accessibleName(control), name);
    QCOMPARE(accessible(control)->role(), role);
    QCOMPARE(control->toolTip(), toolTip);
}

// Supplies main with the application object that widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
