#include "ui/control_table.h"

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

using enum Kind;

// clang-format off
constexpr std::array rows = std::to_array<ControlRow>({
//   name             kind             container  left  top   width height caption              back      fore      font               visible enabled
    // The language panel and its children.
    {"Frame3",        Frame,           "",        0,    600,  8895, 7095, "",                  0x0000FF, standard, sans(12),          shown,  enabled},
    {"cmdPortuguese", GraphicalButton, "Frame3",  1193, 4440, 2295, 735,  "Portuguese",        0xC0C000, standard, sansBold(12),      shown,  enabled},
    {"CmdEspañol",    GraphicalButton, "Frame3",  1193, 3600, 2295, 735,  "Español",           0xC000C0, standard, sansBold(12),      shown,  enabled},
    {"CmdEnglish",    GraphicalButton, "Frame3",  1193, 2760, 2295, 735,  "English",           0xFF0000, standard, sansBold(12),      shown,  enabled},
    {"CmdFrançais",   GraphicalButton, "Frame3",  1193, 1920, 2295, 735,  "Français",          0xFFFFFF, standard, sansBold(12),      shown,  enabled},
    {"cmdItaliano",   GraphicalButton, "Frame3",  1193, 960,  2295, 735,  "Italiano",          0x00C000, standard, sansBold(12),      shown,  enabled},
    {"Label7",        Label,           "Frame3",  3720, 4440, 2295, 735,  "        Adição",    0xC0C000, standard, sansBold(12),      shown,  enabled},
    {"Label6",        Label,           "Frame3",  3720, 3600, 2295, 735,  "        Adiciòn",   0xC000C0, standard, sansBold(12),      shown,  enabled},
    {"Label3",        Label,           "Frame3",  3720, 2760, 2295, 735,  "       Additions",  0xFF0000, standard, sansBold(12),      shown,  enabled},
    {"Label2",        Label,           "Frame3",  3720, 1920, 2295, 735,  "       Additions",  0xFFFFFF, standard, sansBold(12),      shown,  enabled},
    {"Label1",        Label,           "Frame3",  3720, 960,  2295, 735,  "       Addizioni",  0x00C000, standard, sans(12),          shown,  enabled},

    // Directly on the window, other than labels.
    {"esci",          GraphicalButton, "",        9600, 6600, 1815, 615,  "ESCI",              0x80FFFF, standard, sansBold(12),      shown,  enabled},
    {"Frame2",        Frame,           "",        8640, 960,  3135, 2175, "",                  0xFFFFC0, 0x000080, sansItalic(18),    shown,  enabled},
    {"Azzera",        StandardButton,  "",        6960, 6600, 1815, 495,  "",                  standard, standard, sans(13.5),        shown,  disabled},
    {"Picture1(2)",   PictureBox,      "",        4800, 3000, 480,  480,  "",                  standard, standard, noFont,            hidden, enabled},
    {"Picture1(1)",   PictureBox,      "",        4800, 2040, 480,  480,  "",                  standard, standard, noFont,            hidden, enabled},
    {"Picture1(0)",   PictureBox,      "",        4800, 1200, 480,  480,  "",                  standard, standard, noFont,            hidden, enabled},
    {"esegui",        StandardButton,  "",        3360, 6600, 3615, 495,  " ",                 standard, standard, sansBold(13.5),    shown,  enabled},
    {"controlla",     StandardButton,  "",        1800, 6600, 1575, 495,  " ",                 standard, standard, sans(13.5),        shown,  enabled},
    {"pulisci",       StandardButton,  "",        240,  6600, 1575, 495,  "",                  standard, standard, sans(13.5),        shown,  enabled},
    {"Text3",         TextBox,         "",        2520, 3000, 1935, 675,  " ",                 standard, 0xFF0000, sansBold(24),      hidden, enabled},
    {"Text2",         TextBox,         "",        2520, 2040, 1935, 675,  " ",                 standard, standard, sansBold(24),      hidden, enabled},
    {"Text1",         TextBox,         "",        2520, 1200, 1935, 615,  " ",                 standard, standard, sansBold(24),      hidden, disabled},
    {"Frame1",        Frame,           "",        0,    720,  2055, 4095, " ",                 0xC0C0FF, standard, sansBold(12),      shown,  enabled},
    {"Timer1",        Timer,           "",        0,    0,    0,    0,    "",                  standard, standard, noFont,            shown,  enabled},

    // The Choice panel's options.
    {"computer",      OptionButton,    "Frame2",  120,  1200, 2895, 645,  " ",                 0x00FFFF, 0xFF0000, verdana(14.25),    shown,  enabled},
    {"sceltamia",     OptionButton,    "Frame2",  120,  480,  2895, 450,  " ",                 0xFFFFFF, standard, sans(13.5),        shown,  enabled},

    // The range panel's options.
    {"Option4",       OptionButton,    "Frame1",  120,  3120, 1815, 615,  " ",                 standard, standard, sansBold(12),      shown,  enabled},
    {"Option3",       OptionButton,    "Frame1",  120,  2280, 1815, 585,  " ",                 0xFF8080, standard, sansBold(12),      shown,  enabled},
    {"Option2",       OptionButton,    "Frame1",  120,  1440, 1815, 480,  " ",                 0xFFFFC0, standard, sansBold(12),      shown,  enabled},
    {"Option1",       OptionButton,    "Frame1",  120,  600,  1815, 360,  " ",                 0xFFC0C0, standard, sansBold(12),      shown,  enabled},

    // Labels directly on the window.
    {"ora",           Label,           "",        8040, 480,  3255, 255,  " ",                 standard, standard, sansBold(9.75),    shown,  enabled},
    {"giorno",        Label,           "",        9480, 120,  2175, 255,  " ",                 standard, standard, sansBold(9.75),    shown,  enabled},
    {"Label5",        AutoSizeLabel,   "",        2280, 0,    75,   360,  "",                  0xFFC0C0, standard, sans(13.5),        hidden, enabled},
    {"messGiusto",    AutoSizeLabel,   "",        2640, 4200, 75,   360,  "",                  0xC0C000, standard, sans(13.5),        hidden, enabled},
    {"domande",       AutoSizeLabel,   "",        5880, 3720, 90,   300,  "",                  0xC0FFC0, standard, sansBold(12),      hidden, enabled},
    {"errori",        AutoSizeLabel,   "",        4440, 3720, 60,   300,  "",                  0xC0FFC0, standard, sans(12),          hidden, enabled},
    {"messaggio",     AutoSizeLabel,   "",        2280, 4800, 435,  435,  "  ",                standard, 0xFF0000, sansBoldItalicUnderlined(18), hidden, enabled},
    {"Label4",        Label,           "",        240,  120,  1815, 495,  "",                  0x00FF00, standard, sans(18),          hidden, enabled},
    {"risultato",     AutoSizeLabel,   "",        5640, 3120, 90,   300,  "",                  standard, standard, sansBold(12),      hidden, enabled},
    {"secondoaddendo",AutoSizeLabel,   "",        5760, 2160, 60,   300,  "",                  standard, standard, sans(12),          shown,  enabled},
    {"primoaddendo",  AutoSizeLabel,   "",        5760, 1200, 60,   300,  "",                  standard, standard, sans(12),          shown,  enabled},
});

constexpr std::array menus = std::to_array<MenuRow>({
    {"italiano",   "Italiano"},
    {"francais",   "Français"},
    {"English",    "English"},
    {"Spagnolo",   "Español"},
    {"portoghese", "Portuguese"},
});

constexpr std::array<std::string_view, 22> tabs = {
    "Text1", "Text2", "Text3", "pulisci", "controlla", "esegui",
    "Picture1(0)", "Picture1(1)", "Picture1(2)", "Azzera",
    "Option1", "Option2", "Option3", "sceltamia", "computer", "esci",
    "cmdItaliano", "CmdFrançais", "CmdEnglish", "CmdEspañol", "cmdPortuguese", "Option4",
};
// clang-format on

}  // namespace

std::span<const ControlRow> controlTable() { return rows; }
std::span<const MenuRow> menuTable() { return menus; }
std::span<const std::string_view> tabOrder() { return tabs; }

}  // namespace addizione::ui
