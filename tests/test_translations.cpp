// Qt's own texts, such as the standard buttons of a message box, follow the
// user's locale; the program's own texts stay as they are.
#include "form_fixture.h"
#include "platform/qt_prompter.h"
#include "platform/translations.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <memory>

using namespace lorvane;
using namespace lorvane::test;

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void printQuestionSpeaksTheLocalesLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        QTest::addRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia) << "Да" << "Нет";
        QTest::addRow("German") << QLocale(QLocale::German, QLocale::Germany) << "Ja" << "Nein";
        QTest::addRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "Yes" << "No";
    }

    // File "Печатать" before any preview asks whether to go to the preview, in
    // a real message box.
    void printQuestionSpeaksTheLocalesLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, yes);
        QFETCH(QString, no);
        const std::unique_ptr<QTranslator> translator(installQtTranslations(locale));
        FormFixture f;
        QtPrompter real;
        installPrompter(&real);

        QString text;
        QStringList buttons;
        QTimer::singleShot(0, qApp, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                text = box->text();
                for (auto button : {QMessageBox::Yes, QMessageBox::No})
                    buttons << box->button(button)->text().remove(u'&');
                box->button(QMessageBox::No)->click();
            } else if (modal) {
                modal->close();
            }
        });
        f.trigger(QStringLiteral("mnuFilePrint"));

        QCOMPARE(buttons, QStringList({yes, no}));
        QCOMPARE(text, QStringLiteral("Для начала печати необходимо войти в режим просмотра, перейти ?"));
        QVERIFY(!f->state.PrintPreviewShown);
    }
};

QTEST_MAIN(TranslationsTest)
#include "test_translations.moc"
