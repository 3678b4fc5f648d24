// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How every start-up probe ends, so that their figures compare: at the first
// frame of the watched window, painted and flushed to the platform (on X,
// drawn by the server), the process leaves with _Exit, before any teardown.
// A probe creates a FirstFrameApplication where a program creates its
// QApplication, and names its top-level window before showing it.
//
// Every probe also takes:
//   --grab FILE   first saves that frame as the screen shows it, as a PPM image
//   --stay        prints "first frame" on standard output and keeps running,
//                 for measures of a window that stays open

#include <QApplication>
#include <QString>
#include <QStringList>

class QWidget;

namespace addizione::bench {

class FirstFrameApplication final : public QApplication {
public:
    FirstFrameApplication(int& argc, char** argv);

    void watch(const QWidget& window) { window_ = &window; }

    // The command line without the probe's own options, as the program has it.
    QStringList programArguments() const;

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void firstFrame();

    const QWidget* window_ = nullptr;
    int depth_ = 0;         // events being delivered, nested
    bool painted_ = false;  // the watched window has had its first paint event
    bool done_ = false;
    QString grabPath_;
    bool stay_ = false;
};

}  // namespace addizione::bench
