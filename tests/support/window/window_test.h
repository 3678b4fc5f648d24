// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The fixture of a test of the window: before each test function the program
// is put together and its window shown, as the pupil meets it (optionally
// with a language already chosen); after it the window is closed. A test
// class derives from it and reaches the window through 'driver'.

#include "window_driver.h"

#include <QObject>
#include <QString>

#include <memory>

namespace addizione::testing {

class WindowTest : public QObject {
    Q_OBJECT

public:
    struct Options {
        CommandLine commandLine{};
        WindowDriver::Activation activation = WindowDriver::Activation::Awaited;
        // The language panel's button clicked before each test function; none
        // where empty.
        QString chosenLanguage{};
        // Whether each test function opens the window itself (openWindow), at
        // the moment it means to watch it open.
        bool openedByTheTest = false;
    };

protected:
    WindowTest() = default;
    explicit WindowTest(Options options) : options_(std::move(options)) {}

    // Opens the window as the options say: 'init' does, unless the test
    // opens it itself, or a test class's own init slot takes further steps.
    void openWindow();

    std::unique_ptr<WindowDriver> driver;

private slots:
    void init()
    {
        if (!options_.openedByTheTest)
            openWindow();
    }
    void cleanup() { driver.reset(); }

private:
    Options options_;
};

}  // namespace addizione::testing
