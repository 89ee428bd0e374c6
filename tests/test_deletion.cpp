// Deleting the selected element with Command20 and Edit "Вырезать": the slot
// freed, the item gone with nothing selected, the objects hidden and kept, and
// for a path text its dots cleared and re-plotted.
#include "form_fixture.h"
#include "test_helpers.h"

#include "platform/units.h"

#include <QEvent>
#include <QTest>

using namespace lorvane;
using namespace lorvane::test;

Q_DECLARE_METATYPE(lorvane::ElementKind)

namespace {

// Records the order in which the pooled objects are hidden.
class HideRecorder : public QObject {
public:
    // Filters only the direct children of the canvas. Create the recorder after the setup, or
    // hides from the setup are recorded too. Qt sends no hide event for a widget already hidden
    // explicitly, so the objects have to be shown beforehand.
    explicit HideRecorder(FrmMain& f)
    {
        for (QWidget* child : f.Picture1->client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->installEventFilter(this);
    }
    QStringList hidden;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // HideToParent comes with an explicit hide even when the window itself is not on screen. A
        // plain Hide event would need a widget that is really visible.
        if (event->type() == QEvent::HideToParent)
            hidden << watched->objectName();
        // Returning false passes the event on, so recording does not change what the widget does.
        return false;
    }
};

// The stores, vertices, strip and composed image a deletion must not touch,
// less the two stores of the deleted path text.
QStringList untouchedState(FrmMain& f, const DotStore* skipSlot, const DotStore* skipLast)
{
    // The two stores to skip are matched by address, not by content. With null for both, no
    // address matches and every store is included. Compare only snapshots taken with the same
    // pointers, as a skipped store leaves no line behind.
    QStringList s;
    for (const PathTextStores* stores : {&f.state.circular, &f.state.triangular}) {
        s << storeState(stores->build);
        if (&stores->last != skipLast)
            s << storeState(stores->last);
        for (const DotStore& slot : stores->slotStores)
            if (&slot != skipSlot)
                s << storeState(slot);
    }
    const EditorState& st = f.state;
    for (double v : {st.TriX1, st.TriY1, st.TriX2, st.TriY2, st.TriX3, st.TriY3, st.TextStripWidth})
        s << QString::number(v);
    // The cache key stands in for the pixels of Picture3: it changes once the image is altered, so
    // even a redraw with the same result counts as a touch.
    s << f.Label[3]->Caption() << QString::number(f.Picture2->Width()) << QString::number(f.Picture2->Height())
      << QString::number(f.Picture3->Image().cacheKey()) << QString::number(f.Picture3->isVisible());
    return s;
}

// Distinct dots for every store, all on the canvas.
void fillEveryStore(FrmMain& f)
{
    // Each store gets its own row of three dots, 300 twips below the previous one. The circular
    // stores take y from 150 to 1950 and the triangular ones from 2250 to 4050, so a dot left over
    // or lost can be traced to its store.
    double y = 150;
    for (PathTextStores* stores : {&f.state.circular, &f.state.triangular}) {
        for (DotStore* store : {&stores->build, &stores->last, &stores->slot(1), &stores->slot(2), &stores->slot(3),
                                &stores->slot(4), &stores->slot(5)}) {
            *store = storeOf({QPointF(300, y), QPointF(600, y), QPointF(900, y)});
            y += 300;
        }
    }
}

// Builds the canvas expected after a re-plot: the background with one black pixel for each dot of
// the slot stores. The build and last stores are left out, as their dots do not belong on the
// canvas. The format is converted because QImage comparison also looks at the format.
QImage plotted(const QImage& background, const FrmMain& f)
{
    QImage image = background.convertToFormat(QImage::Format_RGB32);
    for (const PathTextStores* stores : {&f.state.triangular, &f.state.circular})
        for (const DotStore& slot : stores->slotStores)
            for (const Dot& dot : slot.dots())
                image.setPixel(toPixels(dot.x), toPixels(dot.y), qRgb(0, 0, 0));
    return image;
}

// Counts the Clicks of the element list from here on.
int* countClicks(FormFixture& f)
{
    // Static, because the handler stays on the list after this function has returned. The counter
    // is shared and set to zero by each call, so only one form can be counted at a time.
    static int clicks;
    clicks = 0;
    const Handler click = f->List1->onClick;
    // The old handler is captured by value, since the local copy is gone by the time a click
    // arrives.
    f->List1->onClick = [click] {
        ++clicks;
        click();
    };
    return &clicks;
}

// The button is reached through its control array; any other trigger is taken as the name of a
// menu item.
void deleteWith(FormFixture& f, const QString& trigger)
{
    if (trigger == "Command20")
        f.click(f->Command[20]);
    else
        f.trigger(trigger);
}

} // namespace

class DeletionTest : public QObject {
    Q_OBJECT
private slots:
    void deletesTheSelectedElement_data();
    void deletesTheSelectedElement();
    void nothingSelectedChangesNothing_data();
    void nothingSelectedChangesNothing();
    void deletingAPathTextEmptiesTheLastRender_data();
    void deletingAPathTextEmptiesTheLastRender();
    void aTextCreatedAgainKeepsTheDeletedLabel();
};

void DeletionTest::deletesTheSelectedElement_data()
{
    QTest::addColumn<ElementKind>("kind");
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QStringList>("hidden"); // slot 2's objects, in the order they are hidden
    QTest::addColumn<bool>("pathText");

    // A triangle is made of three lines, a circular text of two shapes and a triangular text of
    // six lines; the other kinds have one object per slot. The order in each list is checked, not
    // only the names.
    const struct {
        ElementKind kind;
        const char* name;
        QStringList hidden;
    } rows[] = {
        {ElementKind::Circle, "circle", {"Shape2"}},
        {ElementKind::Rectangle, "rectangle", {"Shape11"}},
        {ElementKind::Line, "line", {"Line2"}},
        {ElementKind::Triangle, "triangle", {"Line13", "Line14", "Line15"}},
        {ElementKind::Text, "text", {"Label5"}},
        {ElementKind::Picture, "picture", {"Image2"}},
        {ElementKind::CircularText, "circular text", {"Shape42", "Shape43"}},
        {ElementKind::TriangularText, "triangular text", {"Line47", "Line48", "Line49", "Line50", "Line51", "Line52"}},
    };
    for (const auto& row : rows) {
        const bool pathText = row.kind == ElementKind::CircularText || row.kind == ElementKind::TriangularText;
        for (const char* trigger : {"Command20", "mnuEditCut"})
            QTest::addRow("%s, %s", row.name, trigger) << row.kind << QString::fromLatin1(trigger) << row.hidden
                                                       << pathText;
    }
}

void DeletionTest::deletesTheSelectedElement()
{
    QFETCH(ElementKind, kind);
    QFETCH(QString, trigger);
    QFETCH(QStringList, hidden);
    QFETCH(bool, pathText);

    FormFixture f;
    CommandButton* create = creationButton(f.form(), kind);
    // Three elements, so that deleting the middle one shows that neither neighbour is freed, moved
    // or renumbered.
    f.click(create);
    f.click(create);
    f.click(create);
    const QStringList items = f.items();
    f.select(items[1]);
    // As if dragged or shown on the canvas.
    for (QWidget* object : pooledObjects(f.form()))
        if (hidden.contains(object->objectName()))
            object->show();
    // Gives Picture3 a mark and hides it, so that a deletion which redrew or showed it would
    // change the snapshot.
    f->Picture3->PSet(100, 100);
    f->Picture3->setVisible(false);
    // Filled after the creating and selecting, because selecting a path text can itself write to
    // its slot store.
    fillEveryStore(f.form());
    const QImage background = f->Picture1->Picture();
    // The mark tells the two outcomes apart. A re-plot starts from the background and loses it, so
    // it must be gone after deleting a path text and still be there for the other kinds.
    f->Picture1->PSet(4500, 4500); // drawn since the last re-plot

    // Null for the six kinds without dot stores; untouchedState then skips nothing.
    PathTextStores* stores = kind == ElementKind::CircularText    ? &f->state.circular
                             : kind == ElementKind::TriangularText ? &f->state.triangular
                                                                   : nullptr;
    const DotStore* slot = stores ? &stores->slot(2) : nullptr;
    const DotStore* last = stores ? &stores->last : nullptr;
    const QStringList untouched = untouchedState(f.form(), slot, last);
    const QStringList properties = objectProperties(f.form());
    const QStringList panel = panelState(f.form());
    QStringList shown = shownObjects(f.form());
    const QImage canvas = f->Picture1->Image();
    // Counter and recorder are set up last, so the selecting and showing above is not counted.
    int* clicks = countClicks(f);
    HideRecorder recorder(f.form());

    deleteWith(f, trigger);

    QCOMPARE(f.items(), (QStringList{items[0], items[2]}));
    QCOMPARE(f->List1->ListIndex(), -1);
    QCOMPARE(f->List1->Text(), QString());
    QCOMPARE(*clicks, 0);
    QVERIFY(f->state.slotUsed(kind, 1));
    QVERIFY(!f->state.slotUsed(kind, 2));
    QVERIFY(f->state.slotUsed(kind, 3));

    QCOMPARE(recorder.hidden, hidden);
    // The expected list is the earlier one less the deleted objects, so hiding or showing anything
    // else fails.
    for (const QString& name : hidden)
        shown.removeOne(name);
    QCOMPARE(shownObjects(f.form()), shown);
    QCOMPARE(objectProperties(f.form()), properties);
    QCOMPARE(panelState(f.form()), panel);
    QCOMPARE(untouchedState(f.form(), slot, last), untouched);

    if (pathText) {
        // An emptied store reports a count of 1 although it holds no dots, so both values are
        // checked.
        QCOMPARE(slot->count(), 1);
        QVERIFY(slot->dots().empty());
        QCOMPARE(last->count(), 1);
        QVERIFY(last->dots().empty());
        // The expected image is built from the stores as they are now, so slot 2 adds no dots
        // while the other slots keep theirs.
        QCOMPARE(f->Picture1->Image(), plotted(background, f.form()));
    } else {
        QCOMPARE(f->Picture1->Image(), canvas);
    }
}

void DeletionTest::nothingSelectedChangesNothing_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<bool>("afterADeletion");

    for (const char* trigger : {"Command20", "mnuEditCut"}) {
        QTest::addRow("%s, at start", trigger) << QString::fromLatin1(trigger) << false;
        QTest::addRow("%s, after a deletion", trigger) << QString::fromLatin1(trigger) << true;
    }
}

void DeletionTest::nothingSelectedChangesNothing()
{
    QFETCH(QString, trigger);
    QFETCH(bool, afterADeletion);

    FormFixture f;
    f.click(creationButton(f.form(), ElementKind::CircularText));
    f.click(creationButton(f.form(), ElementKind::Circle));
    // The extra element is deleted again, which leaves the same two items as at the start but a
    // list that once had a selection.
    if (afterADeletion) {
        f.createAndSelect(ElementKind::TriangularText);
        deleteWith(f, trigger);
    }
    fillEveryStore(f.form());
    f->Picture1->PSet(4500, 4500);
    const QStringList items = f.items();
    const QStringList state = untouchedState(f.form(), nullptr, nullptr) + objectProperties(f.form())
                              + panelState(f.form()) + shownObjects(f.form());
    const QImage canvas = f->Picture1->Image();

    // Done twice, so that a first attempt which leaves something behind for the second is noticed.
    for (int repeat = 0; repeat < 2; ++repeat) {
        deleteWith(f, trigger);
        QCOMPARE(f.items(), items);
        QCOMPARE(untouchedState(f.form(), nullptr, nullptr) + objectProperties(f.form()) + panelState(f.form())
                     + shownObjects(f.form()),
                 state);
        QCOMPARE(f->Picture1->Image(), canvas);
        QVERIFY(f->state.slotUsed(ElementKind::CircularText, 1));
        QVERIFY(f->state.slotUsed(ElementKind::Circle, 1));
    }
}

void DeletionTest::deletingAPathTextEmptiesTheLastRender_data()
{
    // Index into the Image array of the picture that lies behind the dots of this kind.
    QTest::addColumn<ElementKind>("kind");
    QTest::addColumn<int>("background");

    QTest::addRow("circular text") << ElementKind::CircularText << 11;
    QTest::addRow("triangular text") << ElementKind::TriangularText << 12;
}

void DeletionTest::deletingAPathTextEmptiesTheLastRender()
{
    QFETCH(ElementKind, kind);
    QFETCH(int, background);

    FormFixture f;
    PathTextStores& stores = kind == ElementKind::CircularText ? f->state.circular : f->state.triangular;
    // Two dots against three, at different places, so that the contents of the two slots cannot be
    // confused.
    const QList<QPointF> own{QPointF(1000, 1000), QPointF(1030, 1000)};
    const QList<QPointF> lastBuilt{QPointF(3000, 3000), QPointF(3000, 3030), QPointF(3000, 3060)};
    const QImage ground = f->Image[size_t(background)]->Picture();

    f.createAndSelect(kind);
    stores.slot(1) = storeOf(own);
    // The second createAndSelect below hands these three dots to slot 2. Slot 1 is not selected
    // again and keeps its own two, so the canvas then shows five.
    stores.last = storeOf(lastBuilt);
    f.createAndSelect(kind);
    QCOMPARE(dotsOf(stores.slot(2)), lastBuilt);
    QCOMPARE(f->Picture1->Image(), plotted(ground, f.form()));

    f.click(f->Command[20]);
    QVERIFY(stores.last.empty());
    QCOMPARE(dotsOf(stores.slot(1)), own);
    // Built by hand from the two dots of slot 1 instead of with plotted, so the result does not
    // depend on what the stores hold.
    QImage expected = ground.convertToFormat(QImage::Format_RGB32);
    for (const QPointF& dot : own)
        expected.setPixel(toPixels(dot.x()), toPixels(dot.y()), qRgb(0, 0, 0));
    QCOMPARE(f->Picture1->Image(), expected);

    // The slot taken again gets nothing from the emptied copy.
    f.createAndSelect(kind);
    // Had the deletion cleared only the slot, the last-built copy would bring the three dots back
    // here.
    QVERIFY(stores.slot(2).empty());
    QCOMPARE(f->Picture1->Image(), expected);
}

void DeletionTest::aTextCreatedAgainKeepsTheDeletedLabel()
{
    FormFixture f;
    f.createAndSelect(ElementKind::Text);
    f.type(f->Text6, QStringLiteral("Hello"));
    f.type(f->Text1, QStringLiteral("2000"));
    f.click(f->Command[20]);
    // The label is only hidden; its caption and position stay, which is what the checks below rely
    // on.
    QVERIFY(!f->Label[4]->Visible());

    QCOMPARE(f.createAndSelect(ElementKind::Text), QStringLiteral("ТЕКСТ1"));
    QVERIFY(f->Label[4]->Visible());
    QCOMPARE(f->Label[4]->Caption(), QStringLiteral("Hello"));
    // Left was typed into Text1, while nothing was typed for Top, so 1200 is the value it has
    // without input.
    QCOMPARE(f->Label[4]->Left(), 2000.0f);
    QCOMPARE(f->Label[4]->Top(), 1200.0f);
    QCOMPARE(f->Text6->text(), QStringLiteral("Hello"));
}

QTEST_MAIN(DeletionTest)
#include "test_deletion.moc"
