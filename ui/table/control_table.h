// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window's controls as data: one row per control, as it stands when the
// window is created. Positions and sizes are in twips (15 to a pixel at 96 dpi),
// from the top-left corner of the container: the client area under the menu bar
// for a control on the window, the frame's corner for a control in a frame.
//
// Row order is stacking order: within one container, a row listed earlier lies
// in front of one listed later, and every label but the time is listed after
// (so behind) the container's other controls. A frame's children follow the
// frame.
//
// The table is the one list of the controls: the window builds them from it
// and hands each of its parts what the table says of it (a label whether it
// speaks, an option its group, a number box how it is written, the digit pad
// the layout it stands beside and the boxes' font); assistive technology
// learns their descriptions from it; the Tab key follows its tab positions,
// and the window object binds each of its controls to a row by name
// (ui::Window reports a row left unbound).

#include <QtCore/qnamespace.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace addizione::ui {

using Twips = int;
constexpr Twips twipsPerPixel = 15;

// A length of the layout in pixels at 96 dpi, and back.
constexpr int pixels(Twips length) { return length / twipsPerPixel; }
constexpr Twips twips(int length) { return length * twipsPerPixel; }

enum class Kind {
    Frame,
    GraphicalButton,  // command button filled with its own colour
    StandardButton,   // command button in the platform's colour
    Label,            // fixed size, wraps its caption
    AutoSizeLabel,    // keeps left and top, takes its caption's size
    TextBox,
    OptionButton,
    PictureBox,  // shows the marker picture
    Timer,
};

enum class Face { None, MsSansSerif, Verdana };

struct Font {
    Face face = Face::None;
    double points = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

using Rgb = std::uint32_t;  // 0xRRGGBB

// What a label says to the pupil beyond what it shows: nothing; each new
// caption, and its coming into view or going out of it; or that as the verdict
// on the pupil's sum, which a voice says before the rest of the same step.
enum class Speaks : std::uint8_t { No, Caption, Verdict };

// How the pupil writes in a number box: digit after digit from the left, as
// an addend is written; or each digit in front of those typed, as the sum is
// worked from its units column, the caret standing in front of the digit
// typed last.
enum class Writing : std::uint8_t { FromTheLeft, FromTheUnits };

struct ControlRow {
    std::string_view name;
    Kind kind;
    std::string_view container;  // empty: directly on the window
    Twips left, top, width, height;
    std::string_view caption;  // UTF-8
    std::optional<Rgb> back;   // nullopt: the platform's colour for the kind
    std::optional<Rgb> fore;
    Font font;
    bool visible;
    bool enabled;
    // What a screen reader says for the control while it shows no caption of
    // its own (a box, whose text is its value; a marker; a blank caption).
    // English, since before the first choice no language is known. UTF-8;
    // empty: Qt's own naming.
    std::string_view description;
    Speaks speaks;
    int tab;                                 // place in the Tab key's order, from 1; 0: not a tab stop
    Writing writing = Writing::FromTheLeft;  // of a number box
};

struct MenuRow {
    std::string_view name;
    std::string_view caption;  // UTF-8
};

// The controls that choose a language, a button of the language panel and an
// item of the menu bar for each, by the language's code (BCP 47): before a
// language is chosen, each says its language's name where the pupil rests
// on it.
struct LanguageChooserRow {
    std::string_view language;
    std::string_view panelButton;
    std::string_view menuItem;
};

// Where a control whose caption does not fit its box may grow: the largest box
// it may take (in twips, in its container, its own box inside it), over free
// space only, in front of nothing the window shows there. It takes the least
// of that room that shows its caption whole, wider first, on the side the room
// lies; then taller. A control with no room keeps its box.
struct CaptionRoomRow {
    std::string_view name;
    Twips left, top, width, height;
};

std::span<const ControlRow> controlTable();
// The control of that name; null where the table has none.
const ControlRow* controlRow(std::string_view name);
std::span<const MenuRow> menuTable();
std::span<const LanguageChooserRow> languageChooserTable();
// The room of the control of that name; null where it has none.
const CaptionRoomRow* captionRoom(std::string_view name);
// The names of the tab stops in the Tab key's order; hidden, disabled and
// frame-hidden controls are skipped as the pupil presses Tab.
std::vector<std::string_view> tabOrder();

inline constexpr std::string_view windowName = "Form1";
inline constexpr std::string_view windowTitle = " Progetto Talvo 'Brivenza'  ADDIZIONE";

}  // namespace addizione::ui
