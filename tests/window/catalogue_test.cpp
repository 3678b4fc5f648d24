// SPDX-License-Identifier: GPL-3.0-or-later

// A choice of language, from the panel or the menu bar, puts that language's
// texts on the controls that show them at once; before the first choice those
// captions are blank. The time label takes the language's prefix at once, but
// for Spanish, where it waits for the clock's next tick. What each control
// shows is written out here, as a pupil reads it: the five columns are
// Italian, French, English, Spanish and Portuguese.

#include "window_driver.h"

#include <QDate>
#include <QLocale>
#include <QTest>
#include <QTimer>

#include <array>

using addizione::testing::WindowDriver;

namespace {

constexpr int languages = 5;

struct Shown {
    const char* control;
    std::array<const char16_t*, languages> captions;
};

// clang-format off
const Shown captions[] = {
    {"controlla", {u"Controlla", u"Contrôle", u"Check", u"Control", u"Controla"}},
    {"esegui",    {u"Esegui", u"Exécute", u"Execute", u"Ejecuta", u"Executa"}},
    {"Label5",    {u"I numeri li scegli tu oppure il computer", u"Chosis toi les nombres  ou bien  l'ordinateur ",
                   u"Choose the numbers or let the computer do it", u"Elagis tù les nombres o  el  computer ",
                   u"Os números são escolhidos por ti ou pelo  computador"}},
    {"Label4",    {u"Addizioni", u"Additions", u"Additions", u"Adiciòn", u"Adição"}},
    {"errori",    {u"Errori 0", u"Fautes 0", u"Mistakes 0", u"Faltas 0", u"Erros 0"}},
    {"domande",   {u"Domande 0", u"Demandes 0", u"Questions 0", u"Preguntas  0", u"Perguntas 0"}},
    {"Azzera",    {u"Azzera", u"Débout", u"Set at zero", u"Borra", u"A zero"}},
    {"pulisci",   {u"Pulisci", u"Efface", u"Clean up", u"Limpieza", u"Limpa"}},
    {"Frame2",    {u"Scelta", u"Choix", u"Choice", u"Selecta", u"Escolhe"}},
    {"Frame1",    {u"Sceglie il pc", u"Ordinateur", u"The pc chooses", u"Selecta di computer", u"Escolhe o computador"}},
    {"sceltamia", {u"Scelgo io", u" Choix mienne ", u"I choose", u" Yo elego ", u"Escolho eu"}},
    {"computer",  {u"Sceglie il pc", u"Ordinateur", u"The pc chooses", u"Selecta di computer", u"Escolhe o computador"}},
    {"Option1",   {u"Entro 10", u"Entre 10", u"Within 10", u"Dentro de 10", u"Ponho 10"}},
    {"Option2",   {u"Entro 20", u"Entre 20", u"Within 20", u"Dentro de 20", u"Ponho 20"}},
    {"Option3",   {u"Entro 100", u"Entre 100", u"Within 100", u"Dentro de 100", u"Ponho 100"}},
    {"Option4",   {u"Entro 1000", u"Entre 1000", u"Within 1000", u"Dentro de 1000", u"Ponho 1000"}},
};
const std::array<const char16_t*, languages> datePrefixes{u"Oggi è  ", u"Aujourdoui c'est le ", u"Today is ", u"Hoy es ", u"Hoje é "};
const std::array<const char16_t*, languages> timePrefixes{u"Sono le ore  ", u"Il est le  ", u"It is ", u"Son las    ", u"As horas que são: "};
// clang-format on
constexpr int italian = 0;
constexpr int english = 2;

}  // namespace

class CatalogueTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowDriver> driver;

    void compareCaptions(int language)
    {
        for (const Shown& shown : captions) {
            const QString expected = QString::fromUtf16(shown.captions[std::size_t(language)]);
            QVERIFY2(driver->caption(QLatin1String(shown.control)) == expected, shown.control);
        }
        const QString today = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
        QCOMPARE(driver->caption(QStringLiteral("giorno")),
                 QString::fromUtf16(datePrefixes[std::size_t(language)]) + today);
    }

private slots:
    void init() { driver = std::make_unique<WindowDriver>(); }
    void cleanup() { driver.reset(); }

    void everyCaptionOfTheLanguageIsBlankBeforeTheFirstChoice()
    {
        for (const Shown& shown : captions)
            QVERIFY2(driver->caption(QLatin1String(shown.control)).trimmed().isEmpty(), shown.control);
    }

    void aChoiceLoadsItsLanguage_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<bool>("timeAtOnce");
        // clang-format off
        QTest::newRow("Italian") << 0 << "cmdItaliano" << "italiano" << true;
        QTest::newRow("French") << 1 << QString::fromUtf8("CmdFrançais") << "francais" << true;
        QTest::newRow("English") << 2 << "CmdEnglish" << "English" << true;
        QTest::newRow("Spanish") << 3 << QString::fromUtf8("CmdEspañol") << "Spagnolo" << false;
        QTest::newRow("Portuguese") << 4 << "cmdPortuguese" << "portoghese" << true;
        // clang-format on
    }

    void aChoiceLoadsItsLanguage()
    {
        QFETCH(int, column);
        QFETCH(QString, button);
        QFETCH(QString, menuItem);
        QFETCH(bool, timeAtOnce);
        // The clock stands still: only the choice writes the time label.
        driver->find<QTimer>(QStringLiteral("Timer1"))->stop();
        // From the panel first, then the menu bar after another language.
        driver->click(button);
        compareCaptions(column);
        const bool afterItalian = column != 0;
        driver->clickMenu(afterItalian ? QStringLiteral("italiano") : QStringLiteral("English"));
        driver->clickMenu(menuItem);
        compareCaptions(column);
        const int shownTime = timeAtOnce ? column : afterItalian ? italian : english;
        QVERIFY(driver->caption(QStringLiteral("ora"))
                    .startsWith(QString::fromUtf16(timePrefixes[std::size_t(shownTime)])));
    }
};

QTEST_MAIN(CatalogueTest)
#include "catalogue_test.moc"
