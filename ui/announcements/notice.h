// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How a screen reader is told what a speaking label says now, a file per way
// of telling: Qt's own accessibility events, which Orca and the browser's
// screen readers hear (notice_qt.cpp); on Windows, a UI Automation
// notification, which Narrator and NVDA say (notice_windows.cpp).

class QObject;
class QString;

namespace addizione::ui::detail {

// Tells screen readers that the label now says 'text'. A verdict on the
// pupil's sum is told as important; nothing cuts short what the screen reader
// is saying, as the pupil's own moves do.
void noticeToScreenReaders(QObject& label, const QString& text, bool verdict);

}  // namespace addizione::ui::detail
