/*
 * Creates a circle through the form fixture, then drags with the mouse and reads the radius from
 * the form.
 */
#include "form_fixture.h"

#include <QTest>

using namespace lorvane;
using namespace lorvane::test;

class SmokeTest : public QObject {
    Q_OBJECT
private slots:
    void createsAndSelectsACircle()
    {
        FormFixture f;
        const QString item = f.createAndSelect(ElementKind::Circle);
        QCOMPARE(item, QStringLiteral("КРУГ1"));
        QCOMPARE(f->Label[2]->Caption(), QStringLiteral("РАДИУС"));
        f.press(1000, 1000);
        f.move(4000, 1000);
        // The drag spans 3000, and the radius shown is half: 1500.
        QCOMPARE(f->Text2->text(), QStringLiteral("1500"));
    }
};

QTEST_MAIN(SmokeTest)
#include "test_smoke.moc"
