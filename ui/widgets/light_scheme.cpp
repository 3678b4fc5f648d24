// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/light_scheme.h"

#include <QColor>

namespace addizione::ui::detail {

namespace {

struct RoleColours {
    QPalette::ColorRole role;
    QRgb normal;    // active and inactive
    QRgb disabled;  // locked
};

// Qt's own light palette, as the Fusion style shows it where no desktop hands
// Qt a palette (Qt's offscreen and minimal platforms, a bare X server), but
// for the digits of a locked box: Qt's light grey (#BEBEBE) on the box's grey
// face reads at 1.6:1, this dark grey at 5.5:1.
constexpr RoleColours scheme[] = {
    {QPalette::WindowText, 0x000000, 0xbebebe},    {QPalette::Button, 0xefefef, 0xefefef},
    {QPalette::Light, 0xffffff, 0xffffff},         {QPalette::Midlight, 0xcacaca, 0xcacaca},
    {QPalette::Dark, 0x9f9f9f, 0xbebebe},          {QPalette::Mid, 0xb8b8b8, 0xb8b8b8},
    {QPalette::Text, 0x000000, 0x606060},          {QPalette::BrightText, 0xffffff, 0xffffff},
    {QPalette::ButtonText, 0x000000, 0xbebebe},    {QPalette::Base, 0xffffff, 0xefefef},
    {QPalette::Window, 0xefefef, 0xefefef},        {QPalette::Shadow, 0x767676, 0xb1b1b1},
    {QPalette::Highlight, 0x308cc6, 0x919191},     {QPalette::HighlightedText, 0xffffff, 0xffffff},
    {QPalette::Link, 0x0000ff, 0x0000ff},          {QPalette::LinkVisited, 0xff00ff, 0xff00ff},
    {QPalette::AlternateBase, 0xf7f7f7, 0xf7f7f7}, {QPalette::NoRole, 0x000000, 0x000000},
    {QPalette::ToolTipBase, 0xffffdc, 0xffffdc},   {QPalette::ToolTipText, 0x000000, 0x000000},
};

// Half-transparent text, as Qt derives it.
constexpr QRgb placeholderText = 0x80000000;

}  // namespace

QPalette lightScheme()
{
    QPalette palette;
    for (const RoleColours& colours : scheme) {
        palette.setColor(QPalette::Active, colours.role, QColor::fromRgb(colours.normal));
        palette.setColor(QPalette::Inactive, colours.role, QColor::fromRgb(colours.normal));
        palette.setColor(QPalette::Disabled, colours.role, QColor::fromRgb(colours.disabled));
    }
    palette.setColor(QPalette::PlaceholderText, QColor::fromRgba(placeholderText));
    return palette;
}

}  // namespace addizione::ui::detail
