// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the X server itself says about the desktop, asked with the X utilities
// (xwininfo, xrandr): the frames the window manager puts around windows and
// the monitors of the screen.

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

namespace addizione::testing::x_server {

// The standard output of a program, once it has ended (within a few seconds).
QString run(const QString& program, const QStringList& arguments);

// The id of the top-level window with that title, empty where there is none.
QString windowNamed(const QString& title);

// The geometry of the window manager's frame around the window 'id', as the X
// server has it: the ancestor of the window that sits directly on the root
// window, its own X border included (twm draws its border so).
QRect frame(const QString& id);
QRect frame(const QWidget* window);

// The frame of the window, once it has stood still for a second: the window
// manager and the program have had their say (an empty one if it never
// stands still within a bound).
QRect settledFrame(const QWidget* window);

struct Monitor {
    QString name;
    QRect geometry;
    bool primary = false;
    QString xrandrGeometry;  // as xrandr --setmonitor takes it, sizes in mm included
    QString outputs;         // as xrandr --setmonitor takes them: "none" or a name
};

// Makes the monitor the primary one, as it is otherwise.
bool makePrimary(const Monitor& monitor);

// The monitors of the screen, as RandR lists them.
QList<Monitor> monitors();

}  // namespace addizione::testing::x_server
