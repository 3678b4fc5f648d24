// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/announcements/held_back_shows.h"

#include <QAccessible>

namespace addizione::ui::detail {

namespace {

struct Hold {
    bool (*picks)(const QObject*) = nullptr;
    QAccessible::UpdateHandler otherHandler = nullptr;
    bool lettingThrough = false;
};

// Qt calls the update handler as a plain function: its state is the process's.
Hold& hold()
{
    static Hold theHold;
    return theHold;
}

void dropHeldShows(QAccessibleEvent* event);

void passOn(QAccessibleEvent* event)
{
    if (hold().otherHandler) {
        hold().otherHandler(event);
        return;
    }
    // Qt's own way to the platform's bridge, for this one event.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(dropHeldShows);
}

void dropHeldShows(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::ObjectShow && !hold().lettingThrough && hold().picks(event->object()))
        return;
    passOn(event);
}

}  // namespace

void holdBackShows(bool (*picks)(const QObject* object))
{
    if (hold().picks)
        return;
    hold().picks = picks;
    hold().otherHandler = QAccessible::installUpdateHandler(dropHeldShows);
}

void showPastTheHold(QObject& object)
{
    hold().lettingThrough = true;
    QAccessibleEvent show(&object, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&show);
    hold().lettingThrough = false;
}

}  // namespace addizione::ui::detail
