// Creating elements from the toolbar and the Create menu: numbering by the
// lowest free slot, the end of the list, and nothing else touched.
#include "form_fixture.h"
#include "test_helpers.h"

#include <QAction>
#include <QMenu>
#include <QTest>

using namespace lorvane;
using namespace lorvane::test;

// QTest::addColumn and QFETCH carry the enum as a metatype. The macro has to stand at global
// scope, outside the namespaces.
Q_DECLARE_METATYPE(lorvane::ElementKind)

namespace {

// Everything a creation must leave alone, one line per value.
QStringList formState(FrmMain& f)
{
    // The values are gathered in a fixed order, so two snapshots can be compared line by line. The
    // items of List1 are compared separately, as a creation does change them.
    QStringList s = panelState(f);
    for (const PathTextStores* stores : {&f.state.circular, &f.state.triangular}) {
        s << storeState(stores->build) << storeState(stores->last);
        for (const DotStore& slot : stores->slotStores)
            s << storeState(slot);
    }
    return s + objectProperties(f) + shownObjects(f);
}

// The order matters to kindsNumberTheirElementsApart, whose expected items follow it, and the
// length of eight to creationLeavesEverythingElseAlone, which adds 8 to the item count.
constexpr ElementKind kAllKinds[] = {ElementKind::Circle,         ElementKind::Rectangle, ElementKind::Line,
                                     ElementKind::Triangle,       ElementKind::Text,      ElementKind::Picture,
                                     ElementKind::CircularText,   ElementKind::TriangularText};

} // namespace

class CreationTest : public QObject {
    Q_OBJECT
private slots:
    void numbersByTheLowestFreeSlot_data();
    void numbersByTheLowestFreeSlot();
    void createMenuHoldsTheKindsInOrder();
    void kindsNumberTheirElementsApart();
    void creationLeavesEverythingElseAlone_data();
    void creationLeavesEverythingElseAlone();
};

void CreationTest::numbersByTheLowestFreeSlot_data()
{
    QTest::addColumn<ElementKind>("kind");
    QTest::addColumn<QString>("menuItem"); // empty: the toolbar button
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("slotCount");

    const struct {
        ElementKind kind;
        const char* menuItem;
        const char* name;
        int slotCount;
    } rows[] = {
        {ElementKind::Circle, "q4", "КРУГ", 9},          {ElementKind::Rectangle, "q2", "ПРЯМОУГ.", 9},
        {ElementKind::Line, "q6", "ЛИНИЯ", 9},           {ElementKind::Triangle, "q3", "ТРЕУГ.", 9},
        {ElementKind::Text, "q7", "ТЕКСТ", 9},           {ElementKind::Picture, "q10", "РИСУНОК", 5},
        {ElementKind::CircularText, "q8", "КР.ТЕКСТ", 5}, {ElementKind::TriangularText, "q9", "ТР.ТЕКСТ", 5},
    };
    // Two rows for each kind, 16 in all. The names are Cyrillic and need fromUtf8, while the menu
    // names are plain ASCII.
    for (const auto& row : rows) {
        const QString name = QString::fromUtf8(row.name);
        QTest::addRow("%s, button", row.name) << row.kind << QString() << name << row.slotCount;
        QTest::addRow("%s, menu %s", row.name, row.menuItem)
            << row.kind << QString::fromLatin1(row.menuItem) << name << row.slotCount;
    }
}

// Fills the slots of one kind, tries one more, deletes number 2, then creates twice again. Each
// row has a new fixture, so its numbering starts from 1.
void CreationTest::numbersByTheLowestFreeSlot()
{
    QFETCH(ElementKind, kind);
    QFETCH(QString, menuItem);
    QFETCH(QString, name);
    QFETCH(int, slotCount);

    FormFixture f;
    auto create = [&] {
        if (menuItem.isEmpty())
            f.click(creationButton(f.form(), kind));
        else
            f.trigger(menuItem);
    };

    QStringList expected;
    // Slots count from 1. With nine circles the list grows from КРУГ1 to КРУГ9, and after step n
    // slot n must be marked as used.
    for (int n = 1; n <= slotCount; ++n) {
        create();
        expected << name + QString::number(n);
        QCOMPARE(f.items(), expected);
        QVERIFY(f->state.slotUsed(kind, n));
    }
    // Every slot taken: nothing at all happens.
    create();
    QCOMPARE(f.items(), expected);

    // A freed number is taken again and its item goes to the end.
    f.select(name + "2");
    f.click(f->Command[20]);
    QVERIFY(!f->state.slotUsed(kind, 2));
    create();
    // The list starts at number 1, so index 1 holds number 2. For pictures the numbers go from 1,
    // 2, 3, 4, 5 to 1, 3, 4, 5, 2.
    expected.removeAt(1);
    expected << name + "2";
    QCOMPARE(f.items(), expected);
    QVERIFY(f->state.slotUsed(kind, 2));
    QCOMPARE(f->List1->ListIndex(), -1);
    // Number 2 was the only free slot, so this further attempt must find the kind full again.
    create();
    QCOMPARE(f.items(), expected);
}

void CreationTest::createMenuHoldsTheKindsInOrder()
{
    FormFixture f;
    QStringList entries;
    // An action becomes its object name plus caption and a separator a dash, so one comparison
    // pins order, names, captions and grouping.
    for (const QAction* action : f->create->actions())
        entries << (action->isSeparator() ? QStringLiteral("-") : action->objectName() + " " + action->text());
    QCOMPARE(entries, (QStringList{"q2 Прямоугольник", "q3 Треугольник", "q4 Круг", "q6 Линия", "-", "q7 Текст",
                                   "q8 Круговой текст", "q9 Треугольный текст", "-", "фы Отаброзить текст на экране",
                                   "-", "q10 Вставить рисунок"}));
}

void CreationTest::kindsNumberTheirElementsApart()
{
    FormFixture f;
    for (ElementKind kind : kAllKinds)
        f.click(creationButton(f.form(), kind));
    // This one must be КРУГ2, not КРУГ9: the eight elements made before it count for their own
    // kinds only.
    f.click(creationButton(f.form(), ElementKind::Circle));
    QCOMPARE(f.items(), (QStringList{"КРУГ1", "ПРЯМОУГ.1", "ЛИНИЯ1", "ТРЕУГ.1", "ТЕКСТ1", "РИСУНОК1", "КР.ТЕКСТ1",
                                     "ТР.ТЕКСТ1", "КРУГ2"}));
}

void CreationTest::creationLeavesEverythingElseAlone_data()
{
    QTest::addColumn<ElementKind>("selected");
    QTest::addColumn<bool>("deselect");

    QTest::addRow("circle selected") << ElementKind::Circle << false;
    QTest::addRow("text selected") << ElementKind::Text << false;
    QTest::addRow("circular text selected, with dots") << ElementKind::CircularText << false;
    QTest::addRow("nothing selected after a deletion") << ElementKind::Picture << true;
}

void CreationTest::creationLeavesEverythingElseAlone()
{
    QFETCH(ElementKind, selected);
    QFETCH(bool, deselect);

    FormFixture f;
    const QString item = f.createAndSelect(selected);
    if (deselect)
        f.click(f->Command[20]);
    // Dots waiting in the last-built stores must not reach a new slot.
    f->state.circular.last.append(1000, 1000);
    f->state.circular.last.append(1200, 1000);
    f->state.triangular.last.append(2000, 2000);
    int clicks = 0;
    // The handler is copied before it is replaced, so the wrapper can count a click and still run
    // the form's own reaction to it.
    const Handler click = f->List1->onClick;
    f->List1->onClick = [&] {
        ++clicks;
        click();
    };
    // Taken after the dots are added, so they are part of the state that has to stay.
    const QStringList before = formState(f.form());
    const QImage canvas = f->Picture1->Image();
    const QStringList itemsBefore = f.items();

    for (ElementKind kind : kAllKinds)
        f.click(creationButton(f.form(), kind));

    QCOMPARE(clicks, 0);
    QCOMPARE(f->List1->Text(), deselect ? QString() : item);
    // The item was the only one in the list and new ones go to the end, so its index stays 0.
    QCOMPARE(f->List1->ListIndex(), deselect ? -1 : 0);
    QCOMPARE(f.items().size(), itemsBefore.size() + 8);
    QCOMPARE(formState(f.form()), before);
    QCOMPARE(f->Picture1->Image(), canvas);
}

QTEST_MAIN(CreationTest)
#include "test_creation.moc"
