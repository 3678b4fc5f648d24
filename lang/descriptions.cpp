// SPDX-License-Identifier: GPL-3.0-or-later

#include "lang/descriptions.h"

#include <algorithm>
#include <array>

namespace addizione::lang {

namespace {

struct Words {
    std::u16string_view english, italian, french, spanish, portuguese;

    std::u16string_view in(QLocale::Language language) const
    {
        switch (language) {
        case QLocale::Italian: return italian;
        case QLocale::French: return french;
        case QLocale::Spanish: return spanish;
        case QLocale::Portuguese: return portuguese;
        default: return english;
        }
    }
};

// Short and plain, as a teacher would say them to a child.
// clang-format off
constexpr auto words = std::to_array<Words>({
    {u"First addend",            u"Primo addendo",               u"Premier nombre",              u"Primer sumando",             u"Primeira parcela"},
    {u"Second addend",           u"Secondo addendo",             u"Deuxième nombre",             u"Segundo sumando",            u"Segunda parcela"},
    {u"Result",                  u"Risultato",                   u"Résultat",                    u"Resultado",                  u"Resultado"},
    {u"Next box: first addend",  u"Ora il primo addendo",        u"À toi : le premier nombre",   u"Ahora el primer sumando",    u"Agora a primeira parcela"},
    {u"Next box: second addend", u"Ora il secondo addendo",      u"À toi : le deuxième nombre",  u"Ahora el segundo sumando",   u"Agora a segunda parcela"},
    {u"Next box: result",        u"Ora il risultato",            u"À toi : le résultat",         u"Ahora el resultado",         u"Agora o resultado"},
    {u"Clean",                   u"Pulisci",                     u"Effacer",                     u"Borrar",                     u"Limpar"},
    {u"Check",                   u"Controlla",                   u"Vérifier",                    u"Comprobar",                  u"Verificar"},
    {u"Execute",                 u"Mostra la somma",             u"Montrer la somme",            u"Mostrar la suma",            u"Mostrar a soma"},
    {u"Reset",                   u"Azzera",                      u"Remettre à zéro",             u"Empezar de cero",            u"Começar de novo"},
    {u"I choose the numbers",    u"Scelgo io i numeri",          u"Je choisis les nombres",      u"Yo elijo los números",       u"Eu escolho os números"},
    {u"The computer chooses the numbers",
                                 u"Il computer sceglie i numeri", u"L'ordinateur choisit les nombres",
                                                                                                 u"El ordenador elige los números",
                                                                                                                                u"O computador escolhe os números"},
    {u"Within 10",               u"Fino a 10",                   u"Jusqu'à 10",                  u"Hasta 10",                   u"Até 10"},
    {u"Within 20",               u"Fino a 20",                   u"Jusqu'à 20",                  u"Hasta 20",                   u"Até 20"},
    {u"Within 100",              u"Fino a 100",                  u"Jusqu'à 100",                 u"Hasta 100",                  u"Até 100"},
    {u"Within 1000",             u"Fino a 1000",                 u"Jusqu'à 1000",                u"Hasta 1000",                 u"Até 1000"},
    {u"Range",                   u"Quanto grandi i numeri",      u"Jusqu'où vont les nombres",   u"Hasta dónde van los números", u"Até onde vão os números"},
    {u"Choice",                  u"Chi sceglie i numeri",        u"Qui choisit les nombres",     u"Quién elige los números",    u"Quem escolhe os números"},
    {u"Language",                u"Lingua",                      u"Langue",                      u"Idioma",                     u"Língua"},
    {u"Digit pad",               u"Tastierino numerico",         u"Pavé numérique",              u"Teclado numérico",           u"Teclado numérico"},
    {u"Take back a digit",       u"Togli una cifra",             u"Enlève un chiffre",           u"Quita una cifra",            u"Tira um algarismo"},
});
// clang-format on

QString fromView(std::u16string_view text) { return QString::fromUtf16(text.data(), qsizetype(text.size())); }

}  // namespace

QString describedIn(QLocale::Language language, const QString& description)
{
    const auto row = std::ranges::find_if(words, [&](const Words& w) { return fromView(w.english) == description; });
    return row == words.end() ? description : fromView(row->in(language));
}

QLocale::Language languageOf(const QLocale& locale)
{
    switch (const QLocale::Language language = locale.language()) {
    case QLocale::Italian:
    case QLocale::French:
    case QLocale::Spanish:
    case QLocale::Portuguese: return language;
    default: return QLocale::English;
    }
}

}  // namespace addizione::lang
