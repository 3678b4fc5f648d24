// SPDX-License-Identifier: GPL-3.0-or-later

// Every caption and every box's digits that the pupil sees stand out from
// their fill, read from the pixels of the grabbed window in every state of a
// problem and every language: at least 3:1 for a caption, 4.5:1 for digits
// (caption_contrast.h). A desktop with a dark palette and a style of its own
// changes nothing inside the window: the same states give the same pixels,
// one for one.

#include "caption_contrast.h"
#include "control_names.h"
#include "problem_states.h"
#include "window_driver.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPalette>
#include <QStyle>
#include <QTest>

#include <memory>

using addizione::testing::CaptionContrast;
using addizione::testing::WindowDriver;
namespace testing = addizione::testing;

namespace {

// The palette Qt takes from GTK's dark Adwaita theme: light text on dark
// fills in every role a style paints with.
QPalette darkDesktopPalette()
{
    struct Role {
        QPalette::ColorRole role;
        QRgb normal, disabled;
    };
    constexpr Role roles[] = {
        {QPalette::WindowText, 0xf0f0f0, 0x828282},
        {QPalette::Button, 0x323232, 0x323232},
        {QPalette::Light, 0x4b4b4b, 0x4b4b4b},
        {QPalette::Midlight, 0x2a2a2a, 0x2a2a2a},
        {QPalette::Dark, 0x212121, 0xbebebe},
        {QPalette::Mid, 0x262626, 0x262626},
        {QPalette::Text, 0xf0f0f0, 0x828282},
        {QPalette::BrightText, 0x4b4b4b, 0x4b4b4b},
        {QPalette::ButtonText, 0xf0f0f0, 0x828282},
        {QPalette::Base, 0x242424, 0x323232},
        {QPalette::Window, 0x323232, 0x323232},
        {QPalette::Shadow, 0x191919, 0x252525},
        {QPalette::Highlight, 0x308cc6, 0x919191},
        {QPalette::HighlightedText, 0xf0f0f0, 0xf0f0f0},
        {QPalette::Link, 0x308cc6, 0x308cc6},
        {QPalette::AlternateBase, 0x2b2b2b, 0x2b2b2b},
        {QPalette::PlaceholderText, 0xf0f0f0, 0xf0f0f0},
    };
    QPalette palette;
    for (const Role& role : roles) {
        for (const auto group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, role.role, QColor::fromRgb(role.normal));
        palette.setColor(QPalette::Disabled, role.role, QColor::fromRgb(role.disabled));
    }
    return palette;
}

QImage grabWindow(const WindowDriver& driver) { return driver.window()->grab().toImage(); }

void keepForLooking(const QImage& image, const QString& name)
{
    const QString folder = qEnvironmentVariable("ADDIZIONE_ARTIFACTS");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        image.save(QDir(folder).filePath(name));
}

// Where two grabs of the same size differ: how many pixels, and the box around them.
QString difference(const QImage& light, const QImage& dark)
{
    int count = 0;
    QRect box;
    for (int y = 0; y < light.height(); ++y) {
        for (int x = 0; x < light.width(); ++x) {
            if (light.pixel(x, y) != dark.pixel(x, y)) {
                ++count;
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    if (count == 0)
        return {};
    return QStringLiteral("%1 pixels differ, within (%2, %3) %4 x %5")
        .arg(count)
        .arg(box.x())
        .arg(box.y())
        .arg(box.width())
        .arg(box.height());
}

}  // namespace

class ContrastTest : public QObject {
    Q_OBJECT

    testing::LowestContrasts lowestLight, lowestDark;

    static void checkReadable(const WindowDriver& driver, const QImage& grab, testing::LowestContrasts& lowest,
                              const char* palette)
    {
        const std::vector<CaptionContrast> readings = testing::captionContrasts(driver, grab);
        QVERIFY(!readings.empty());
        lowest.note(readings);
        const QStringList faults = testing::contrastFaults(readings);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 palette: %2").arg(palette, faults.join(u"; "))));
    }

private slots:
    void cleanupTestCase()
    {
        qInfo("lowest contrast, light palette: %s", qPrintable(lowestLight.text()));
        qInfo("lowest contrast, dark palette: %s", qPrintable(lowestDark.text()));
    }

    void readableAndTheSameOnAnyDesktop_data() { testing::addEveryStateInEveryLanguage(); }

    void readableAndTheSameOnAnyDesktop()
    {
        QFETCH(testing::ProblemSteps, steps);
        const QString tag = QString::fromUtf8(QTest::currentDataTag());

        QImage light;
        QString clock;
        {
            WindowDriver driver;
            steps(driver);
            light = grabWindow(driver);
            clock = driver.caption(testing::controls::timeLabel);
            checkReadable(driver, light, lowestLight, "light");
        }
        if (QTest::currentTestFailed())
            return;

        // A desktop that hands Qt a dark palette and a style of its own, as
        // KDE's Breeze Dark or qt6ct do.
        const QPalette desktop = QApplication::palette();
        const QString style = QApplication::style()->name();
        QApplication::setStyle(QStringLiteral("Windows"));
        QApplication::setPalette(darkDesktopPalette());
        const auto restore = qScopeGuard([&desktop, &style] {
            QApplication::setStyle(style);
            QApplication::setPalette(desktop);
        });
        WindowDriver driver;
        steps(driver);
        // The same second on the clock in both.
        driver.find<QLabel>(testing::controls::timeLabel)->setText(clock);
        const QImage dark = grabWindow(driver);
        checkReadable(driver, dark, lowestDark, "dark");
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(dark.size(), light.size());
        const QString differs = difference(light, dark);
        if (!differs.isEmpty()) {
            keepForLooking(light, tag + QStringLiteral(" light.png"));
            keepForLooking(dark, tag + QStringLiteral(" dark.png"));
        }
        QVERIFY2(differs.isEmpty(), qPrintable(QStringLiteral("on a dark desktop with another style ") + differs));
    }

    // A desktop switched to its dark theme while the window is open hands Qt
    // the new palette then.
    void aDesktopTurningDarkChangesNothing()
    {
        WindowDriver driver;
        driver.chooseLanguage();
        driver.click(QStringLiteral("computer"));
        driver.click(QStringLiteral("Option2"));
        const QImage light = grabWindow(driver);

        const QPalette desktop = QApplication::palette();
        QApplication::setPalette(darkDesktopPalette());
        const auto restore = qScopeGuard([&desktop] { QApplication::setPalette(desktop); });
        QCoreApplication::processEvents();
        const QImage dark = grabWindow(driver);
        QCOMPARE(dark.size(), light.size());
        const QString differs = difference(light, dark);
        QVERIFY2(differs.isEmpty(), qPrintable(QStringLiteral("after the desktop turned dark ") + differs));
    }
};

QTEST_MAIN(ContrastTest)
#include "contrast_test.moc"
