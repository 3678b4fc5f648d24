// SPDX-License-Identifier: GPL-3.0-or-later

// The window on a GNOME desktop in its dark style: Debian's GTK platform theme
// for Qt with GTK's dark Adwaita, on an X display. That theme hands Qt a
// dark palette; every caption and box's digits that the pupil sees still
// stand out from their fill (caption_contrast.h), in every state of a problem.

#include "caption_contrast.h"
#include "problem_states.h"
#include "window_driver.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QTest>

using addizione::testing::WindowDriver;
namespace testing = addizione::testing;

class GtkDarkThemeTest : public QObject {
    Q_OBJECT

    testing::LowestContrasts lowest;

private slots:
    // Without the theme, or with a light one, the test would prove nothing.
    void initTestCase()
    {
        const QPalette desktop = QApplication::palette();
        qInfo("the desktop hands Qt the style %s, window %s with text %s, box %s with text %s",
              qPrintable(QApplication::style()->name()), qPrintable(desktop.color(QPalette::Window).name()),
              qPrintable(desktop.color(QPalette::WindowText).name()), qPrintable(desktop.color(QPalette::Base).name()),
              qPrintable(desktop.color(QPalette::Text).name()));
        QVERIFY2(desktop.color(QPalette::Window).lightness() < 100 &&
                     desktop.color(QPalette::WindowText).lightness() > 200,
                 "the desktop's palette is not dark: is the GTK platform theme installed and dark Adwaita found?");
    }

    void cleanupTestCase() { qInfo("lowest contrast, GTK's dark Adwaita: %s", qPrintable(lowest.text())); }

    void readableInDarkAdwaita_data() { testing::addEveryStateInEveryLanguage(); }

    void readableInDarkAdwaita()
    {
        QFETCH(testing::ProblemSteps, steps);
        WindowDriver driver;
        steps(driver);
        const std::vector<testing::CaptionContrast> readings =
            testing::captionContrasts(driver, driver.window()->grab().toImage());
        QVERIFY(!readings.empty());
        lowest.note(readings);
        const QStringList faults = testing::contrastFaults(readings);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
    }
};

QTEST_MAIN(GtkDarkThemeTest)
#include "gtk_dark_theme_test.moc"
