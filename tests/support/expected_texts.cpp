// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/expected_texts.h"

namespace addizione::testing {

using namespace Qt::Literals::StringLiterals;

// The data live in the functions, made on first use: other files' constants
// are made of them.
const LanguageControls& controlsOf(Language language)
{
    // clang-format off
    static const std::array<LanguageControls, 5> controls{{
    {u"cmdItaliano"_s,   u"italiano"_s,   u"Italiano"_s,   u"it"_s, u"Italiano"_s,  u"Italian"_s},
    {u"CmdFrançais"_s,   u"francais"_s,   u"Français"_s,   u"fr"_s, u"Français"_s,  u"French"_s},
    {u"CmdEnglish"_s,    u"English"_s,    u"English"_s,    u"en"_s, u"English"_s,   u"English"_s},
    {u"CmdEspañol"_s,    u"Spagnolo"_s,   u"Español"_s,    u"es"_s, u"Español"_s,   u"Spanish"_s},
    {u"cmdPortuguese"_s, u"portoghese"_s, u"Portuguese"_s, u"pt"_s, u"Português"_s, u"Portuguese"_s},
    }};
    // clang-format on
    return controls[std::size_t(language)];
}

namespace {

ExpectedTexts italian()
{
    return {
        .chooseHintText = u"I numeri li scegli tu oppure il computer"_s,
        .checkText = u"Controlla"_s,
        .executeText = u"Esegui"_s,
        .commentsText = u" Leggi qui le mie osservazioni"_s,
        .writeResultText = u"Scrivi il risultato "_s,
        .writeFirstText = u"Scrivi il primo addendo"_s,
        .writeSecondText = u"Scrivi il secondo addendo"_s,
        .rightText = u"L'operazione era giusta: "_s,
        .wrongText = u"Non va bene, riprova oppure clicca su Esegui"_s,
        .errorsWord = u"Errori"_s,
        .sumIsText = u"La somma è"_s,
        .datePrefix = u"Oggi è  "_s,
        .questionsZeroText = u"Domande 0"_s,
        .errorsZeroText = u"Errori 0"_s,
        .questionsWord = u"Domande"_s,
        .timePrefix = u"Sono le ore  "_s,
        .nowCheckText = u" ora controlla"_s,
        .within10Text = u"Entro 10"_s,
        .within20Text = u"Entro 20"_s,
        .within100Text = u"Entro 100"_s,
        .within1000Text = u"Entro 1000"_s,
        .iChooseText = u"Scelgo io"_s,
        .titleText = u"Addizioni"_s,
        .resetText = u"Azzera"_s,
        .cleanText = u"Pulisci"_s,
        .choiceText = u"Scelta"_s,
        .pcChoosesText = u"Sceglie il pc"_s,
    };
}

ExpectedTexts french()
{
    return {
        .chooseHintText = u"Chosis toi les nombres  ou bien  l'ordinateur "_s,
        .checkText = u"Contrôle"_s,
        .executeText = u"Exécute"_s,
        .commentsText = u" Lis ici mes  observations"_s,
        .writeResultText = u"Ecris  le   risultat "_s,
        .writeFirstText = u"Ecris le primier  nombre"_s,
        .writeSecondText = u"Ecris le deuxième  nombre"_s,
        .rightText = u"L'operation était juste: "_s,
        .wrongText = u"Ça ne va pas, retente ou bien  Exécute"_s,
        .errorsWord = u"Fautes "_s,
        .sumIsText = u"La somme est :"_s,
        .datePrefix = u"Aujourdoui c'est le "_s,
        .questionsZeroText = u"Demandes 0"_s,
        .errorsZeroText = u"Fautes 0"_s,
        .questionsWord = u"Demandes"_s,
        .timePrefix = u"Il est le  "_s,
        .nowCheckText = u" Tu peux  controller"_s,
        .within10Text = u"Entre 10"_s,
        .within20Text = u"Entre 20"_s,
        .within100Text = u"Entre 100"_s,
        .within1000Text = u"Entre 1000"_s,
        .iChooseText = u" Choix mienne "_s,
        .titleText = u"Additions"_s,
        .resetText = u"Débout"_s,
        .cleanText = u"Efface"_s,
        .choiceText = u"Choix"_s,
        .pcChoosesText = u"Ordinateur"_s,
    };
}

ExpectedTexts english()
{
    return {
        .chooseHintText = u"Choose the numbers or let the computer do it"_s,
        .checkText = u"Check"_s,
        .executeText = u"Execute"_s,
        .commentsText = u"Read here my comments"_s,
        .writeResultText = u"Write the result"_s,
        .writeFirstText = u"Write the first addendum"_s,
        .writeSecondText = u"Write the Second addendum"_s,
        .rightText = u"The operation was right:  "_s,
        .wrongText = u"That's not right, try again or click Execute"_s,
        .errorsWord = u"Mistakes"_s,
        .sumIsText = u"The sum is: "_s,
        .datePrefix = u"Today is "_s,
        .questionsZeroText = u"Questions 0"_s,
        .errorsZeroText = u"Mistakes 0"_s,
        .questionsWord = u"Questions"_s,
        .timePrefix = u"It is "_s,
        .nowCheckText = u"Now check"_s,
        .within10Text = u"Within 10"_s,
        .within20Text = u"Within 20"_s,
        .within100Text = u"Within 100"_s,
        .within1000Text = u"Within 1000"_s,
        .iChooseText = u"I choose"_s,
        .titleText = u"Additions"_s,
        .resetText = u"Set at zero"_s,
        .cleanText = u"Clean up"_s,
        .choiceText = u"Choice"_s,
        .pcChoosesText = u"The pc chooses"_s,
    };
}

ExpectedTexts spanish()
{
    return {
        .chooseHintText = u"Elagis tù les nombres o  el  computer "_s,
        .checkText = u"Control"_s,
        .executeText = u"Ejecuta"_s,
        .commentsText = u" Lees aqui mi observaciònes"_s,
        .writeResultText = u"Escriba el  resultado"_s,
        .writeFirstText = u"Escriba el primero nùmero"_s,
        .writeSecondText = u"Escriba el segundo nùmero"_s,
        .rightText = u"La operaciòn es justa: "_s,
        .wrongText = u"Aqui no anda bien. Prueba un outra vez"_s,
        .errorsWord = u"Faltas "_s,
        .sumIsText = u"La suma es :"_s,
        .datePrefix = u"Hoy es "_s,
        .questionsZeroText = u"Preguntas  0"_s,
        .errorsZeroText = u"Faltas 0"_s,
        .questionsWord = u"Preguntas "_s,
        .timePrefix = u"Son las    "_s,
        .nowCheckText = u" Tu pode controlar"_s,
        .within10Text = u"Dentro de 10"_s,
        .within20Text = u"Dentro de 20"_s,
        .within100Text = u"Dentro de 100"_s,
        .within1000Text = u"Dentro de 1000"_s,
        .iChooseText = u" Yo elego "_s,
        .titleText = u"Adiciòn"_s,
        .resetText = u"Borra"_s,
        .cleanText = u"Limpieza"_s,
        .choiceText = u"Selecta"_s,
        .pcChoosesText = u"Selecta di computer"_s,
    };
}

ExpectedTexts portuguese()
{
    return {
        .chooseHintText = u"Os números são escolhidos por ti ou pelo  computador"_s,
        .checkText = u"Controla"_s,
        .executeText = u"Executa"_s,
        .commentsText = u"Lê aqui as observações "_s,
        .writeResultText = u"Escreve o resultado"_s,
        .writeFirstText = u"Escreve o primeiro"_s,
        .writeSecondText = u"Escreve o segundo"_s,
        .rightText = u"A operação estava correcta: "_s,
        .wrongText = u"Não está bem. Rejeita ou clica em Executa"_s,
        .errorsWord = u"Erros"_s,
        .sumIsText = u"A soma é"_s,
        .datePrefix = u"Hoje é "_s,
        .questionsZeroText = u"Perguntas 0"_s,
        .errorsZeroText = u"Erros 0"_s,
        .questionsWord = u"Perguntas"_s,
        .timePrefix = u"As horas que são: "_s,
        .nowCheckText = u" Agora controla"_s,
        .within10Text = u"Ponho 10"_s,
        .within20Text = u"Ponho 20"_s,
        .within100Text = u"Ponho 100"_s,
        .within1000Text = u"Ponho 1000"_s,
        .iChooseText = u"Escolho eu"_s,
        .titleText = u"Adição"_s,
        .resetText = u"A zero"_s,
        .cleanText = u"Limpa"_s,
        .choiceText = u"Escolhe"_s,
        .pcChoosesText = u"Escolhe o computador"_s,
    };
}
// clang-format on

}  // namespace

const ExpectedTexts& textsOf(Language language)
{
    static const std::array<ExpectedTexts, 5> texts{italian(), french(), english(), spanish(), portuguese()};
    return texts[std::size_t(language)];
}

// clang-format off
const std::array<TextKey, 27> textKeys{{
    {"chooseHintText", &ExpectedTexts::chooseHintText},
    {"checkText", &ExpectedTexts::checkText},
    {"executeText", &ExpectedTexts::executeText},
    {"commentsText", &ExpectedTexts::commentsText},
    {"writeResultText", &ExpectedTexts::writeResultText},
    {"writeFirstText", &ExpectedTexts::writeFirstText},
    {"writeSecondText", &ExpectedTexts::writeSecondText},
    {"rightText", &ExpectedTexts::rightText},
    {"wrongText", &ExpectedTexts::wrongText},
    {"errorsWord", &ExpectedTexts::errorsWord},
    {"sumIsText", &ExpectedTexts::sumIsText},
    {"datePrefix", &ExpectedTexts::datePrefix},
    {"questionsZeroText", &ExpectedTexts::questionsZeroText},
    {"errorsZeroText", &ExpectedTexts::errorsZeroText},
    {"questionsWord", &ExpectedTexts::questionsWord},
    {"timePrefix", &ExpectedTexts::timePrefix},
    {"nowCheckText", &ExpectedTexts::nowCheckText},
    {"within10Text", &ExpectedTexts::within10Text},
    {"within20Text", &ExpectedTexts::within20Text},
    {"within100Text", &ExpectedTexts::within100Text},
    {"within1000Text", &ExpectedTexts::within1000Text},
    {"iChooseText", &ExpectedTexts::iChooseText},
    {"titleText", &ExpectedTexts::titleText},
    {"resetText", &ExpectedTexts::resetText},
    {"cleanText", &ExpectedTexts::cleanText},
    {"choiceText", &ExpectedTexts::choiceText},
    {"pcChoosesText", &ExpectedTexts::pcChoosesText},
}};

const std::array<CaptionOnChoice, 16> captionsOnChoice{{
    {u"controlla"_s, &ExpectedTexts::checkText},
    {u"esegui"_s,    &ExpectedTexts::executeText},
    {u"Label5"_s,    &ExpectedTexts::chooseHintText},
    {u"Label4"_s,    &ExpectedTexts::titleText},
    {u"errori"_s,    &ExpectedTexts::errorsZeroText},
    {u"domande"_s,   &ExpectedTexts::questionsZeroText},
    {u"Azzera"_s,    &ExpectedTexts::resetText},
    {u"pulisci"_s,   &ExpectedTexts::cleanText},
    {u"Frame2"_s,    &ExpectedTexts::choiceText},
    {u"Frame1"_s,    &ExpectedTexts::pcChoosesText},
    {u"sceltamia"_s, &ExpectedTexts::iChooseText},
    {u"computer"_s,  &ExpectedTexts::pcChoosesText},
    {u"Option1"_s,   &ExpectedTexts::within10Text},
    {u"Option2"_s,   &ExpectedTexts::within20Text},
    {u"Option3"_s,   &ExpectedTexts::within100Text},
    {u"Option4"_s,   &ExpectedTexts::within1000Text},
}};
// clang-format on

}  // namespace addizione::testing
