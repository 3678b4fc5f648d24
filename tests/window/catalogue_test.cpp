// Every text of every language, as a choice of that language loads it into the
// window's entries: the five columns are Italian, French, English, Spanish and
// Portuguese. dateText is its language's date prefix followed by today's date.

#include "lang/locale_texts.h"
#include "window_driver.h"

#include <QTest>

#include <array>

using addizione::Form1;
using addizione::testing::WindowDriver;

namespace {

struct Entry {
    const char* key;
    QString Form1::*member;
    std::array<const char16_t*, 5> texts;
};

// clang-format off
const Entry entries[] = {
    {"chooseHintText", &Form1::chooseHintText, {u"I numeri li scegli tu oppure il computer", u"Chosis toi les nombres  ou bien  l'ordinateur ", u"Choose the numbers or let the computer do it", u"Elagis tù les nombres o  el  computer ", u"Os números são escolhidos por ti ou pelo  computador"}},
    {"checkText", &Form1::checkText, {u"Controlla", u"Contrôle", u"Check", u"Control", u"Controla"}},
    {"executeText", &Form1::executeText, {u"Esegui", u"Exécute", u"Execute", u"Ejecuta", u"Executa"}},
    {"commentsText", &Form1::commentsText, {u" Leggi qui le mie osservazioni", u" Lis ici mes  observations", u"Read here my comments", u" Lees aqui mi observaciònes", u"Lê aqui as observações "}},
    {"writeResultText", &Form1::writeResultText, {u"Scrivi il risultato ", u"Ecris  le   risultat ", u"Write the result", u"Escriba el  resultado", u"Escreve o resultado"}},
    {"writeFirstText", &Form1::writeFirstText, {u"Scrivi il primo addendo", u"Ecris le primier  nombre", u"Write the first addendum", u"Escriba el primero nùmero", u"Escreve o primeiro"}},
    {"writeSecondText", &Form1::writeSecondText, {u"Scrivi il secondo addendo", u"Ecris le deuxième  nombre", u"Write the Second addendum", u"Escriba el segundo nùmero", u"Escreve o segundo"}},
    {"rightText", &Form1::rightText, {u"L'operazione era giusta: ", u"L'operation était juste: ", u"The operation was right:  ", u"La operaciòn es justa: ", u"A operação estava correcta: "}},
    {"wrongText", &Form1::wrongText, {u"Non va bene, riprova oppure clicca su Esegui", u"Ça ne va pas, retente ou bien  Exécute", u"That's not right, try again or click Execute", u"Aqui no anda bien. Prueba un outra vez", u"Não está bem. Rejeita ou clica em Executa"}},
    {"errorsWord", &Form1::errorsWord, {u"Errori", u"Fautes ", u"Mistakes", u"Faltas ", u"Erros"}},
    {"sumIsText", &Form1::sumIsText, {u"La somma è", u"La somme est :", u"The sum is: ", u"La suma es :", u"A soma é"}},
    {"datePrefix", &Form1::dateText, {u"Oggi è  ", u"Aujourdoui c'est le ", u"Today is ", u"Hoy es ", u"Hoje é "}},
    {"questionsZeroText", &Form1::questionsZeroText, {u"Domande 0", u"Demandes 0", u"Questions 0", u"Preguntas  0", u"Perguntas 0"}},
    {"errorsZeroText", &Form1::errorsZeroText, {u"Errori 0", u"Fautes 0", u"Mistakes 0", u"Faltas 0", u"Erros 0"}},
    {"questionsWord", &Form1::questionsWord, {u"Domande", u"Demandes", u"Questions", u"Preguntas ", u"Perguntas"}},
    {"timePrefix", &Form1::timePrefix, {u"Sono le ore  ", u"Il est le  ", u"It is ", u"Son las    ", u"As horas que são: "}},
    {"nowCheckText", &Form1::nowCheckText, {u" ora controlla", u" Tu peux  controller", u"Now check", u" Tu pode controlar", u" Agora controla"}},
    {"within10Text", &Form1::within10Text, {u"Entro 10", u"Entre 10", u"Within 10", u"Dentro de 10", u"Ponho 10"}},
    {"within20Text", &Form1::within20Text, {u"Entro 20", u"Entre 20", u"Within 20", u"Dentro de 20", u"Ponho 20"}},
    {"within100Text", &Form1::within100Text, {u"Entro 100", u"Entre 100", u"Within 100", u"Dentro de 100", u"Ponho 100"}},
    {"within1000Text", &Form1::within1000Text, {u"Entro 1000", u"Entre 1000", u"Within 1000", u"Dentro de 1000", u"Ponho 1000"}},
    {"iChooseText", &Form1::iChooseText, {u"Scelgo io", u" Choix mienne ", u"I choose", u" Yo elego ", u"Escolho eu"}},
    {"titleText", &Form1::titleText, {u"Addizioni", u"Additions", u"Additions", u"Adiciòn", u"Adição"}},
    {"resetText", &Form1::resetText, {u"Azzera", u"Débout", u"Set at zero", u"Borra", u"A zero"}},
    {"cleanText", &Form1::cleanText, {u"Pulisci", u"Efface", u"Clean up", u"Limpieza", u"Limpa"}},
    {"choiceText", &Form1::choiceText, {u"Scelta", u"Choix", u"Choice", u"Selecta", u"Escolhe"}},
    {"pcChoosesText", &Form1::pcChoosesText, {u"Sceglie il pc", u"Ordinateur", u"The pc chooses", u"Selecta di computer", u"Escolhe o computador"}},
};
// clang-format on

}  // namespace

class CatalogueTest : public QObject {
    Q_OBJECT

private slots:
    void everyEntryIsEmptyBeforeTheFirstChoice()
    {
        WindowDriver driver;
        for (const Entry& entry : entries)
            QVERIFY2((driver.form().*entry.member).isEmpty(), entry.key);
    }

    void aChoiceLoadsEveryEntryOfItsLanguage_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("menuItem");
        QTest::newRow("Italian") << 0 << "cmdItaliano" << "italiano";
        QTest::newRow("French") << 1 << QString::fromUtf8("CmdFrançais") << "francais";
        QTest::newRow("English") << 2 << "CmdEnglish" << "English";
        QTest::newRow("Spanish") << 3 << QString::fromUtf8("CmdEspañol") << "Spagnolo";
        QTest::newRow("Portuguese") << 4 << "cmdPortuguese" << "portoghese";
    }

    void aChoiceLoadsEveryEntryOfItsLanguage()
    {
        QFETCH(int, column);
        QFETCH(QString, button);
        QFETCH(QString, menuItem);
        WindowDriver driver;
        // From the panel first, then the menu bar after another language.
        driver.click(button);
        compareEntries(driver.form(), column);
        driver.clickMenu(column == 0 ? QStringLiteral("English") : QStringLiteral("italiano"));
        driver.clickMenu(menuItem);
        compareEntries(driver.form(), column);
    }

private:
    static void compareEntries(const Form1& form, int column)
    {
        for (const Entry& entry : entries) {
            QString expected = QString::fromUtf16(entry.texts[std::size_t(column)]);
            if (entry.member == &Form1::dateText)
                expected += addizione::lang::todayText();
            QVERIFY2(form.*entry.member == expected, entry.key);
        }
    }
};

QTEST_MAIN(CatalogueTest)
#include "catalogue_test.moc"
