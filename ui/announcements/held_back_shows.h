// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A workaround for Qt 6.4, for the whole process.
//
// A screen reader says a label that is a notification as it comes into view.
// Qt tells assistive technology that a widget came into view (ObjectShow) at
// once, also when the handler that showed it hides it again or writes over it
// a moment later (the result prompt, on every language choice), so the
// speaking labels' own shows are held back here, and the window's listener
// for assistive technology (ui/assistive_technology.h) makes its own once the
// handler has run to its end and the label still shows something.
//
// Qt 6.4 offers no way to hold back one of its own accessibility events but to
// replace its update handler (QAccessible::installUpdateHandler), which serves
// the whole process and takes a plain function, so the hold keeps its state
// once per process. From Qt 6.8 on, QAccessibleAnnouncementEvent asks a
// screen reader to say a given text: with it the speaking labels need not be
// notifications, Qt's shows can go through, and this file can be deleted, the
// hide and show in notice_qt.cpp becoming one announcement of
// the label's text.

class QObject;

namespace addizione::ui::detail {

// From the first call until the program ends, Qt's ObjectShow events for the
// objects that `picks` picks are dropped; every other event goes on to the
// handler that was in place (a test's listener, or Qt's own way to the
// platform). Later calls change nothing.
void holdBackShows(bool (*picks)(const QObject* object));

// Tells assistive technology that the object came into view, past the hold.
void showPastTheHold(QObject& object);

}  // namespace addizione::ui::detail
