// Numbers in the editors follow the decimal separator of the locale the
// program runs under; the settings file keeps one form under every locale.
#include "form_fixture.h"
#include "platform/settings_store.h"

#include <QLocale>
#include <QFile>
#include <QTest>

using namespace lorvane;
using namespace lorvane::test;

Q_DECLARE_METATYPE(lorvane::ElementKind)

namespace {

// Runs the program under a locale, as it would take it from the environment,
// and puts the one before back afterwards.
class UnderLocale {
public:
    explicit UnderLocale(const QString& name) { QLocale::setDefault(QLocale(name)); }
    ~UnderLocale() { QLocale::setDefault(before_); }
    UnderLocale(const UnderLocale&) = delete;
    UnderLocale& operator=(const UnderLocale&) = delete;

private:
    const QLocale before_;
};

} // namespace

class UserNumbersTest : public QObject {
    Q_OBJECT
private slots:
    // A rectangle selected, its width typed into Text1 and Command13 pressed:
    // the typed text is read with the locale's separator, the nudged value
    // written back with it.
    void nudgedWidth_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown"); // after the nudge
        QTest::addColumn<double>("width");  // the rectangle's, in twips

        // Each key typed runs the Change, so a text that is no number leaves
        // the width of the last one that was.
        for (const char* locale : {"C", "en_US", "ru_RU", "de_DE"}) {
            const QString separator = QLocale(locale).decimalPoint();
            const auto local = [&](QString text) { return text.replace(u'.', separator); };
            QTest::addRow("%s, whole", locale) << locale << "100" << "110" << 110.0;
            QTest::addRow("%s, half", locale) << locale << local("100.5") << local("110.5") << 110.5;
            QTest::addRow("%s, exponent read", locale) << locale << local("1.5E+03") << "1510" << 1510.0;
            QTest::addRow("%s, exponent written", locale)
                << locale << "1E+07" << local("1.000001E+07") << 10000010.0;
        }
        // The other separator is no separator.
        QTest::addRow("C, a comma") << "C" << "100,5" << "100,5" << 100.0;
        QTest::addRow("en_US, a comma") << "en_US" << "100,5" << "100,5" << 100.0;
        QTest::addRow("ru_RU, a point") << "ru_RU" << "100.5" << "100.5" << 100.0;
        // In German a point groups digits.
        QTest::addRow("de_DE, a point") << "de_DE" << "100.5" << "100.5" << 100.0;
        QTest::addRow("de_DE, digit group") << "de_DE" << "1.500" << "1.500" << 1.0;
        QTest::addRow("ru_RU, digit group") << "ru_RU" << "1.500" << "1.500" << 1.0;
    }

    void nudgedWidth()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(double, width);
        UnderLocale under(locale);
        FormFixture f;
        f.createAndSelect(ElementKind::Rectangle);
        f.type(f->Text1, typed);
        f.click(f->Command[13]);
        QCOMPARE(f->Text1->text(), shown);
        QCOMPARE(double(f->state.cur.CurShape->Width()), width);
    }

    // What selection writes: a fractional width shows the locale's separator.
    void selectionWritesTheLocalesSeparator_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("shown");
        QTest::addRow("C") << "C" << "95.5";
        QTest::addRow("en_US") << "en_US" << "95.5";
        QTest::addRow("ru_RU") << "ru_RU" << "95,5";
        QTest::addRow("de_DE") << "de_DE" << "95,5";
    }

    void selectionWritesTheLocalesSeparator()
    {
        QFETCH(QString, locale);
        QFETCH(QString, shown);
        UnderLocale under(locale);
        FormFixture f;
        const QString item = f.createAndSelect(ElementKind::Rectangle);
        f->state.cur.CurShape->setWidth(95.5f);
        f.select(item);
        QCOMPARE(f->Text1->text(), shown);
    }

    // The font size typed into Combo2 with a circular text selected.
    void typedFontSize_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("size"); // the strip's

        // Each key typed runs the Change: "12" was the last size that read.
        QTest::addRow("C, half") << "C" << "12.5" << 12.5;
        QTest::addRow("C, a comma") << "C" << "12,5" << 12.0;
        QTest::addRow("ru_RU, half") << "ru_RU" << "12,5" << 12.5;
        QTest::addRow("ru_RU, a point") << "ru_RU" << "12.5" << 12.0;
        QTest::addRow("de_DE, half") << "de_DE" << "12,5" << 12.5;
    }

    void typedFontSize()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(double, size);
        UnderLocale under(locale);
        FormFixture f;
        f.createAndSelect(ElementKind::CircularText);
        f.type(f->Combo2, typed);
        QCOMPARE(f->Label[3]->Font().size, size);
    }

    // A placement written under one locale is read back the same under another.
    void settingsKeepOneForm()
    {
        useTemporarySettings();
        QFile::remove(settingsFile(QStringLiteral("Lorvane")));
        double left = 0, width = 0;
        {
            UnderLocale under(QStringLiteral("de_DE"));
            FormFixture f;
            f->setOuterPlacement(1500, 2250, 10500, 8250);
            f->close();
            left = f->outerLeft();
            width = f->outerWidth();
        }
        QCOMPARE(getSetting(QStringLiteral("Lorvane"), QStringLiteral("Settings"), QStringLiteral("MainLeft"), {}),
                 QStringLiteral("1500"));
        UnderLocale under(QStringLiteral("ru_RU"));
        FormFixture again;
        QCOMPARE(again->outerLeft(), left);
        QCOMPARE(again->outerWidth(), width);
    }
};

QTEST_MAIN(UserNumbersTest)
#include "test_user_numbers.moc"
