// SPDX-License-Identifier: GPL-3.0-or-later

// Every text of every language as its table holds it: the five columns are
// Italian, French, English, Spanish and Portuguese. A choice of language takes
// the table whole, with the date text composed from its prefix.

#include "lang/language_tables.h"
#include "lang/texts.h"

#include <QTest>

#include <array>

using addizione::lang::LanguageTable;

namespace {

struct Entry {
    const char* key;
    QString LanguageTable::*member;
    std::array<const char16_t*, 5> texts;
};

// clang-format off
const Entry entries[] = {
    {"chooseHintText", &LanguageTable::chooseHintText, {u"I numeri li scegli tu oppure il computer", u"Chosis toi les nombres  ou bien  l'ordinateur ", u"Choose the numbers or let the computer do it", u"Elagis tù les nombres o  el  computer ", u"Os números são escolhidos por ti ou pelo  computador"}},
    {"checkText", &LanguageTable::checkText, {u"Controlla", u"Contrôle", u"Check", u"Control", u"Controla"}},
    {"executeText", &LanguageTable::executeText, {u"Esegui", u"Exécute", u"Execute", u"Ejecuta", u"Executa"}},
    {"commentsText", &LanguageTable::commentsText, {u" Leggi qui le mie osservazioni", u" Lis ici mes  observations", u"Read here my comments", u" Lees aqui mi observaciònes", u"Lê aqui as observações "}},
    {"writeResultText", &LanguageTable::writeResultText, {u"Scrivi il risultato ", u"Ecris  le   risultat ", u"Write the result", u"Escriba el  resultado", u"Escreve o resultado"}},
    {"writeFirstText", &LanguageTable::writeFirstText, {u"Scrivi il primo addendo", u"Ecris le primier  nombre", u"Write the first addendum", u"Escriba el primero nùmero", u"Escreve o primeiro"}},
    {"writeSecondText", &LanguageTable::writeSecondText, {u"Scrivi il secondo addendo", u"Ecris le deuxième  nombre", u"Write the Second addendum", u"Escriba el segundo nùmero", u"Escreve o segundo"}},
    {"rightText", &LanguageTable::rightText, {u"L'operazione era giusta: ", u"L'operation était juste: ", u"The operation was right:  ", u"La operaciòn es justa: ", u"A operação estava correcta: "}},
    {"wrongText", &LanguageTable::wrongText, {u"Non va bene, riprova oppure clicca su Esegui", u"Ça ne va pas, retente ou bien  Exécute", u"That's not right, try again or click Execute", u"Aqui no anda bien. Prueba un outra vez", u"Não está bem. Rejeita ou clica em Executa"}},
    {"errorsWord", &LanguageTable::errorsWord, {u"Errori", u"Fautes ", u"Mistakes", u"Faltas ", u"Erros"}},
    {"sumIsText", &LanguageTable::sumIsText, {u"La somma è", u"La somme est :", u"The sum is: ", u"La suma es :", u"A soma é"}},
    {"datePrefix", &LanguageTable::datePrefix, {u"Oggi è  ", u"Aujourdoui c'est le ", u"Today is ", u"Hoy es ", u"Hoje é "}},
    {"questionsZeroText", &LanguageTable::questionsZeroText, {u"Domande 0", u"Demandes 0", u"Questions 0", u"Preguntas  0", u"Perguntas 0"}},
    {"errorsZeroText", &LanguageTable::errorsZeroText, {u"Errori 0", u"Fautes 0", u"Mistakes 0", u"Faltas 0", u"Erros 0"}},
    {"questionsWord", &LanguageTable::questionsWord, {u"Domande", u"Demandes", u"Questions", u"Preguntas ", u"Perguntas"}},
    {"timePrefix", &LanguageTable::timePrefix, {u"Sono le ore  ", u"Il est le  ", u"It is ", u"Son las    ", u"As horas que são: "}},
    {"nowCheckText", &LanguageTable::nowCheckText, {u" ora controlla", u" Tu peux  controller", u"Now check", u" Tu pode controlar", u" Agora controla"}},
    {"within10Text", &LanguageTable::within10Text, {u"Entro 10", u"Entre 10", u"Within 10", u"Dentro de 10", u"Ponho 10"}},
    {"within20Text", &LanguageTable::within20Text, {u"Entro 20", u"Entre 20", u"Within 20", u"Dentro de 20", u"Ponho 20"}},
    {"within100Text", &LanguageTable::within100Text, {u"Entro 100", u"Entre 100", u"Within 100", u"Dentro de 100", u"Ponho 100"}},
    {"within1000Text", &LanguageTable::within1000Text, {u"Entro 1000", u"Entre 1000", u"Within 1000", u"Dentro de 1000", u"Ponho 1000"}},
    {"iChooseText", &LanguageTable::iChooseText, {u"Scelgo io", u" Choix mienne ", u"I choose", u" Yo elego ", u"Escolho eu"}},
    {"titleText", &LanguageTable::titleText, {u"Addizioni", u"Additions", u"Additions", u"Adiciòn", u"Adição"}},
    {"resetText", &LanguageTable::resetText, {u"Azzera", u"Débout", u"Set at zero", u"Borra", u"A zero"}},
    {"cleanText", &LanguageTable::cleanText, {u"Pulisci", u"Efface", u"Clean up", u"Limpieza", u"Limpa"}},
    {"choiceText", &LanguageTable::choiceText, {u"Scelta", u"Choix", u"Choice", u"Selecta", u"Escolhe"}},
    {"pcChoosesText", &LanguageTable::pcChoosesText, {u"Sceglie il pc", u"Ordinateur", u"The pc chooses", u"Selecta di computer", u"Escolhe o computador"}},
};
// clang-format on

const std::array<const LanguageTable*, 5> tables{&addizione::lang::italian, &addizione::lang::french,
                                                 &addizione::lang::english, &addizione::lang::spanish,
                                                 &addizione::lang::portuguese};

}  // namespace

class LanguageTablesTest : public QObject {
    Q_OBJECT

private slots:
    void everyLanguageHasItsTexts_data()
    {
        QTest::addColumn<int>("column");
        QTest::newRow("Italian") << 0;
        QTest::newRow("French") << 1;
        QTest::newRow("English") << 2;
        QTest::newRow("Spanish") << 3;
        QTest::newRow("Portuguese") << 4;
    }

    void everyLanguageHasItsTexts()
    {
        QFETCH(int, column);
        const LanguageTable& table = *tables[std::size_t(column)];
        for (const Entry& entry : entries)
            QVERIFY2(table.*entry.member == QString::fromUtf16(entry.texts[std::size_t(column)]), entry.key);
    }

    void theTextsOfALanguageAreItsTableWithTheDate_data() { everyLanguageHasItsTexts_data(); }

    void theTextsOfALanguageAreItsTableWithTheDate()
    {
        QFETCH(int, column);
        const LanguageTable& table = *tables[std::size_t(column)];
        const addizione::lang::Texts texts = addizione::lang::textsFor(table, QStringLiteral("12/12/26"));
        for (const Entry& entry : entries)
            QVERIFY2(texts.*entry.member == table.*entry.member, entry.key);
        QCOMPARE(texts.dateText, table.datePrefix + QStringLiteral("12/12/26"));
    }

    void everyTextIsEmptyBeforeTheFirstChoice()
    {
        const addizione::lang::Texts none{};
        for (const Entry& entry : entries)
            QVERIFY2((none.*entry.member).isEmpty(), entry.key);
        QVERIFY(none.dateText.isEmpty());
    }
};

QTEST_GUILESS_MAIN(LanguageTablesTest)
#include "language_tables_test.moc"
