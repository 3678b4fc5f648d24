// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/table/control_table.h"

#include <algorithm>
#include <array>

namespace addizione::ui {

namespace {

constexpr Font sans(double points) { return {Face::MsSansSerif, points}; }
constexpr Font sansBold(double points) { return {Face::MsSansSerif, points, true}; }
constexpr Font sansItalic(double points) { return {Face::MsSansSerif, points, false, true}; }
constexpr Font sansBoldItalicUnderlined(double points) { return {Face::MsSansSerif, points, true, true, true}; }
constexpr Font verdana(double points) { return {Face::Verdana, points}; }
constexpr Font noFont{};

constexpr std::optional<Rgb> standard = std::nullopt;
constexpr bool shown = true, hidden = false;
constexpr bool enabled = true, disabled = false;
constexpr Speaks speaks = Speaks::Caption, verdict = Speaks::Verdict, silent = Speaks::No;

constexpr Writing fromTheUnits = Writing::FromTheUnits;

using enum Kind;

// clang-format off
constexpr std::array rows = std::to_array<ControlRow>({
//   name             kind             container  left  top   width height caption              back      fore      font               visible enabled  description                          speaks  tab  writing
    // The time, in front of the language panel, whose top edge runs through
    // its line.
    {"ora",           Label,           "",        8040, 480,  3255, 255,  " ",                 standard, standard, sansBold(9.75),    shown,  enabled,  "",                                  silent,  0},

    // The language panel and its children.
    {"Frame3",        Frame,           "",        0,    600,  8895, 7095, "",                  0x0000FF, standard, sans(12),          shown,  enabled,  "Language",                          silent,  0},
    {"cmdPortuguese", GraphicalButton, "Frame3",  1193, 4440, 2295, 735,  "Portuguese",        0xC0C000, standard, sansBold(12),      shown,  enabled,  "",                                  silent, 21},
    {"CmdEspañol",    GraphicalButton, "Frame3",  1193, 3600, 2295, 735,  "Español",           0xC000C0, standard, sansBold(12),      shown,  enabled,  "",                                  silent, 20},
    {"CmdEnglish",    GraphicalButton, "Frame3",  1193, 2760, 2295, 735,  "English",           0xFF0000, standard, sansBold(12),      shown,  enabled,  "",                                  silent, 19},
    {"CmdFrançais",   GraphicalButton, "Frame3",  1193, 1920, 2295, 735,  "Français",          0xFFFFFF, standard, sansBold(12),      shown,  enabled,  "",                                  silent, 18},
    {"cmdItaliano",   GraphicalButton, "Frame3",  1193, 960,  2295, 735,  "Italiano",          0x00C000, standard, sansBold(12),      shown,  enabled,  "",                                  silent, 17},
    {"Label7",        Label,           "Frame3",  3720, 4440, 2295, 735,  "        Adição",    0xC0C000, standard, sansBold(12),      shown,  enabled,  "",                                  silent,  0},
    {"Label6",        Label,           "Frame3",  3720, 3600, 2295, 735,  "        Adiciòn",   0xC000C0, standard, sansBold(12),      shown,  enabled,  "",                                  silent,  0},
    {"Label3",        Label,           "Frame3",  3720, 2760, 2295, 735,  "       Additions",  0xFF0000, standard, sansBold(12),      shown,  enabled,  "",                                  silent,  0},
    {"Label2",        Label,           "Frame3",  3720, 1920, 2295, 735,  "       Additions",  0xFFFFFF, standard, sansBold(12),      shown,  enabled,  "",                                  silent,  0},
    {"Label1",        Label,           "Frame3",  3720, 960,  2295, 735,  "       Addizioni",  0x00C000, standard, sans(12),          shown,  enabled,  "",                                  silent,  0},

    // Directly on the window, other than labels.
    {"esci",          GraphicalButton, "",        9600, 6600, 1815, 615,  "ESCI",              0x80FFFF, standard, sansBold(12),      shown,  enabled,  "",                                  silent, 16},
    {"Frame2",        Frame,           "",        8640, 960,  3135, 2175, "",                  0xFFFFC0, 0x000080, sansItalic(18),    shown,  enabled,  "Choice",                            silent,  0},
    {"Azzera",        StandardButton,  "",        6960, 6600, 1815, 495,  "",                  standard, standard, sans(13.5),        shown,  disabled, "Reset",                             silent, 10},
    {"Picture1(2)",   PictureBox,      "",        4800, 3000, 480,  480,  "",                  standard, standard, noFont,            hidden, enabled,  "Next box: result",                  silent,  9},
    {"Picture1(1)",   PictureBox,      "",        4800, 2040, 480,  480,  "",                  standard, standard, noFont,            hidden, enabled,  "Next box: second addend",           silent,  8},
    {"Picture1(0)",   PictureBox,      "",        4800, 1200, 480,  480,  "",                  standard, standard, noFont,            hidden, enabled,  "Next box: first addend",            silent,  7},
    {"esegui",        StandardButton,  "",        3360, 6600, 3615, 495,  " ",                 standard, standard, sansBold(13.5),    shown,  enabled,  "Execute",                           silent,  6},
    {"controlla",     StandardButton,  "",        1800, 6600, 1575, 495,  " ",                 standard, standard, sans(13.5),        shown,  enabled,  "Check",                             silent,  5},
    {"pulisci",       StandardButton,  "",        240,  6600, 1575, 495,  "",                  standard, standard, sans(13.5),        shown,  enabled,  "Clean",                             silent,  4},
    {"Text3",         TextBox,         "",        2520, 3000, 1935, 675,  " ",                 standard, 0xFF0000, sansBold(24),      hidden, enabled,  "Result",                            silent,  3, fromTheUnits},
    {"Text2",         TextBox,         "",        2520, 2040, 1935, 675,  " ",                 standard, standard, sansBold(24),      hidden, enabled,  "Second addend",                     silent,  2},
    {"Text1",         TextBox,         "",        2520, 1200, 1935, 615,  " ",                 standard, standard, sansBold(24),      hidden, disabled, "First addend",                      silent,  1},
    {"Frame1",        Frame,           "",        0,    720,  2055, 4095, " ",                 0xC0C0FF, standard, sansBold(12),      shown,  enabled,  "Range",                             silent,  0},
    {"Timer1",        Timer,           "",        0,    0,    0,    0,    "",                  standard, standard, noFont,            shown,  enabled,  "",                                  silent,  0},

    // The Choice panel's options.
    {"computer",      OptionButton,    "Frame2",  120,  1200, 2895, 645,  " ",                 0x00FFFF, 0xFF0000, verdana(14.25),    shown,  enabled,  "The computer chooses the numbers",  silent, 15},
    {"sceltamia",     OptionButton,    "Frame2",  120,  480,  2895, 450,  " ",                 0xFFFFFF, standard, sans(13.5),        shown,  enabled,  "I choose the numbers",              silent, 14},

    // The range panel's options.
    {"Option4",       OptionButton,    "Frame1",  120,  3120, 1815, 615,  " ",                 standard, standard, sansBold(12),      shown,  enabled,  "Within 1000",                       silent, 22},
    {"Option3",       OptionButton,    "Frame1",  120,  2280, 1815, 585,  " ",                 0xFF8080, standard, sansBold(12),      shown,  enabled,  "Within 100",                        silent, 13},
    {"Option2",       OptionButton,    "Frame1",  120,  1440, 1815, 480,  " ",                 0xFFFFC0, standard, sansBold(12),      shown,  enabled,  "Within 20",                         silent, 12},
    {"Option1",       OptionButton,    "Frame1",  120,  600,  1815, 360,  " ",                 0xFFC0C0, standard, sansBold(12),      shown,  enabled,  "Within 10",                         silent, 11},

    // Labels directly on the window.
    {"giorno",        Label,           "",        9480, 120,  2175, 255,  " ",                 standard, standard, sansBold(9.75),    shown,  enabled,  "",                                  silent,  0},
    {"Label5",        AutoSizeLabel,   "",        2280, 0,    75,   360,  "",                  0xFFC0C0, standard, sans(13.5),        hidden, enabled,  "",                                  speaks,  0},
    {"messGiusto",    AutoSizeLabel,   "",        2640, 4200, 75,   360,  "",                  0xC0C000, standard, sans(13.5),        hidden, enabled,  "",                                  verdict, 0},
    {"domande",       AutoSizeLabel,   "",        5880, 3720, 90,   300,  "",                  0xC0FFC0, standard, sansBold(12),      hidden, enabled,  "",                                  speaks,  0},
    {"errori",        AutoSizeLabel,   "",        4440, 3720, 60,   300,  "",                  0xC0FFC0, standard, sans(12),          hidden, enabled,  "",                                  speaks,  0},
    {"messaggio",     AutoSizeLabel,   "",        2280, 4800, 435,  435,  "  ",                standard, 0xFF0000, sansBoldItalicUnderlined(18), hidden, enabled,  "",                                  verdict, 0},
    {"Label4",        Label,           "",        240,  120,  1815, 495,  "",                  0x00FF00, standard, sans(18),          hidden, enabled,  "",                                  silent,  0},
    {"risultato",     AutoSizeLabel,   "",        5640, 3120, 90,   300,  "",                  standard, standard, sansBold(12),      hidden, enabled,  "",                                  speaks,  0},
    {"secondoaddendo",AutoSizeLabel,   "",        5760, 2160, 60,   300,  "",                  standard, standard, sans(12),          shown,  enabled,  "",                                  speaks,  0},
    {"primoaddendo",  AutoSizeLabel,   "",        5760, 1200, 60,   300,  "",                  standard, standard, sans(12),          shown,  enabled,  "",                                  speaks,  0},
});

constexpr std::array menus = std::to_array<MenuRow>({
//   name          caption
    {"italiano",   "Italiano"},
    {"francais",   "Français"},
    {"English",    "English"},
    {"Spagnolo",   "Español"},
    {"portoghese", "Portuguese"},
});

constexpr std::array languageChoosers = std::to_array<LanguageChooserRow>({
//   language  panel button     menu item
    {"it",     "cmdItaliano",   "italiano"},
    {"fr",     "CmdFrançais",   "francais"},
    {"en",     "CmdEnglish",    "English"},
    {"es",     "CmdEspañol",    "Spagnolo"},
    {"pt",     "cmdPortuguese", "portoghese"},
});

constexpr std::array captionRooms = std::to_array<CaptionRoomRow>({
//   name             left  top   width height
    // The addends' prompts: up to the Choice panel's edge, then on a second
    // line, clear of the prompt below.
    {"primoaddendo",  5760, 1200, 2880, 900},
    {"secondoaddendo",5760, 2160, 2880, 900},
    // The date: leftwards along the top edge, on its one line, clear of the
    // hint in French, whose date is the one that needs more than the box.
    {"giorno",        8400, 120,  3255, 255},
    // The computer's option: down to the Choice panel's bottom edge.
    {"computer",      120,  1200, 2895, 900},
});

// clang-format on

}  // namespace

std::span<const ControlRow> controlTable() { return rows; }

const ControlRow* controlRow(std::string_view name)
{
    const auto row = std::find_if(rows.begin(), rows.end(), [name](const ControlRow& r) { return r.name == name; });
    return row != rows.end() ? &*row : nullptr;
}

std::span<const MenuRow> menuTable() { return menus; }
std::span<const LanguageChooserRow> languageChooserTable() { return languageChoosers; }

const CaptionRoomRow* captionRoom(std::string_view name)
{
    const auto room = std::find_if(captionRooms.begin(), captionRooms.end(),
                                   [name](const CaptionRoomRow& r) { return r.name == name; });
    return room != captionRooms.end() ? &*room : nullptr;
}
std::vector<std::string_view> tabOrder()
{
    std::vector<const ControlRow*> stops;
    for (const ControlRow& row : rows) {
        if (row.tab > 0)
            stops.push_back(&row);
    }
    std::stable_sort(stops.begin(), stops.end(),
                     [](const ControlRow* a, const ControlRow* b) { return a->tab < b->tab; });
    std::vector<std::string_view> names;
    for (const ControlRow* row : stops)
        names.push_back(row->name);
    return names;
}

}  // namespace addizione::ui
