// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Private to ui/: what the window does differently for each kind of control,
// in one place: how the widget of a row is made, how a caption is written on
// it, and which adapter writes the captions of the kind.

#include "ui/control_table.h"
#include "ui/controls.h"

#include <string_view>

class QPixmap;
class QString;
class QWidget;

namespace addizione::ui {

class Window;

namespace detail {

struct KindRules {
    // The widget of one row, bare: its caption comes once it has its font.
    // The picture boxes share one arrow. Null for a timer, which has none.
    QWidget* (*create)(const ControlRow& row, QWidget* parent, const QPixmap& arrow);
    void (*writeCaption)(QWidget& widget, const QString& caption);
    // The adapter of a control of the kind that shows a caption; null for a
    // kind that shows none.
    Captioned (*captioned)(Window& window, std::string_view name);
};

const KindRules& rulesFor(Kind kind);

}  // namespace detail

}  // namespace addizione::ui
