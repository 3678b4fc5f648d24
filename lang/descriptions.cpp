// SPDX-License-Identifier: GPL-3.0-or-later

#include "lang/descriptions.h"

#include "lang/languages.h"

#include <algorithm>
#include <array>

namespace addizione::lang {

namespace {

// Each description in the five languages, in their order (languages.h):
// Italian, French, English, Spanish, Portuguese. The English words are the
// control table's.
using Words = std::array<std::u16string_view, languages.size()>;

// Short and plain, as a teacher would say them to a child.
// clang-format off
constexpr auto words = std::to_array<Words>({
    {u"Primo addendo",                u"Premier nombre",                   u"First addend",                     u"Primer sumando",                 u"Primeira parcela"},
    {u"Secondo addendo",              u"Deuxième nombre",                  u"Second addend",                    u"Segundo sumando",                u"Segunda parcela"},
    {u"Risultato",                    u"Résultat",                         u"Result",                           u"Resultado",                      u"Resultado"},
    {u"Ora il primo addendo",         u"À toi : le premier nombre",        u"Next box: first addend",           u"Ahora el primer sumando",        u"Agora a primeira parcela"},
    {u"Ora il secondo addendo",       u"À toi : le deuxième nombre",       u"Next box: second addend",          u"Ahora el segundo sumando",       u"Agora a segunda parcela"},
    {u"Ora il risultato",             u"À toi : le résultat",              u"Next box: result",                 u"Ahora el resultado",             u"Agora o resultado"},
    {u"Pulisci",                      u"Effacer",                          u"Clean",                            u"Borrar",                         u"Limpar"},
    {u"Controlla",                    u"Vérifier",                         u"Check",                            u"Comprobar",                      u"Verificar"},
    {u"Mostra la somma",              u"Montrer la somme",                 u"Execute",                          u"Mostrar la suma",                u"Mostrar a soma"},
    {u"Azzera",                       u"Remettre à zéro",                  u"Reset",                            u"Empezar de cero",                u"Começar de novo"},
    {u"Scelgo io i numeri",           u"Je choisis les nombres",           u"I choose the numbers",             u"Yo elijo los números",           u"Eu escolho os números"},
    {u"Il computer sceglie i numeri", u"L'ordinateur choisit les nombres", u"The computer chooses the numbers", u"El ordenador elige los números", u"O computador escolhe os números"},
    {u"Fino a 10",                    u"Jusqu'à 10",                       u"Within 10",                        u"Hasta 10",                       u"Até 10"},
    {u"Fino a 20",                    u"Jusqu'à 20",                       u"Within 20",                        u"Hasta 20",                       u"Até 20"},
    {u"Fino a 100",                   u"Jusqu'à 100",                      u"Within 100",                       u"Hasta 100",                      u"Até 100"},
    {u"Fino a 1000",                  u"Jusqu'à 1000",                     u"Within 1000",                      u"Hasta 1000",                     u"Até 1000"},
    {u"Quanto grandi i numeri",       u"Jusqu'où vont les nombres",        u"Range",                            u"Hasta dónde van los números",    u"Até onde vão os números"},
    {u"Chi sceglie i numeri",         u"Qui choisit les nombres",          u"Choice",                           u"Quién elige los números",        u"Quem escolhe os números"},
    {u"Lingua",                       u"Langue",                           u"Language",                         u"Idioma",                         u"Língua"},
    {u"Tastierino numerico",          u"Pavé numérique",                   u"Digit pad",                        u"Teclado numérico",               u"Teclado numérico"},
    {u"Togli una cifra",              u"Enlève un chiffre",                u"Take back a digit",                u"Quita una cifra",                u"Tira um algarismo"},
});
// clang-format on

QString fromView(std::u16string_view text) { return QString::fromUtf16(text.data(), qsizetype(text.size())); }

}  // namespace

QString describedIn(QLocale::Language language, const QString& description)
{
    const std::size_t english = *placeOf(QLocale::English);
    const auto row =
        std::find_if(words.begin(), words.end(), [&](const Words& w) { return fromView(w[english]) == description; });
    return row == words.end() ? description : fromView((*row)[placeOf(language).value_or(english)]);
}

QLocale::Language languageOf(const QLocale& locale)
{
    return placeOf(locale.language()) ? locale.language() : fallbackLanguage;
}

}  // namespace addizione::lang
