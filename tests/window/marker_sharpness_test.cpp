// SPDX-License-Identifier: GPL-3.0-or-later

// The marker arrow on a high-density screen: the picture box keeps its 32 x 32
// logical pixels and is drawn in whole device pixels, each pixel of the arrow
// a solid block, with no colour blended by smoothing. Runs at 200 % unless
// QT_SCALE_FACTOR says otherwise (ctest also runs it at 150 %).

#include "ui/widgets/marker_picture.h"
#include "window_test.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <cmath>
#include <memory>
#include <set>

using addizione::testing::WindowDriver;
using addizione::testing::WindowTest;

class MarkerSharpnessTest : public WindowTest {
    Q_OBJECT

private slots:
    void markerIsDrawnInWholeDevicePixels()
    {
        driver->chooseLanguage();
        driver->click(QStringLiteral("sceltamia"));  // shows the first marker
        QWidget* picture = driver->find("Picture1(0)");
        const qreal ratio = picture->devicePixelRatioF();
        QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
        QCOMPARE(picture->size(), QSize(32, 32));

        const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int side = int(std::lround(32 * ratio));
        QCOMPARE(shown.size(), QSize(side, side));

        const QImage arrow = addizione::ui::markerImage(32).convertToFormat(QImage::Format_ARGB32);
        const QRgb background = shown.pixel(0, 0);  // the arrow's corners are transparent
        std::set<QRgb> colours{background};
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                if (qAlpha(arrow.pixel(x, y)) == 255)
                    colours.insert(arrow.pixel(x, y) | 0xff000000);
            }
        }
        QCOMPARE(colours.size(), std::size_t(5));  // navy, blue, white, silver and what shows through

        const bool wholeScale = ratio == std::floor(ratio);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const QRgb pixel = shown.pixel(x, y);
                QVERIFY2(colours.contains(pixel), qPrintable(QStringLiteral("blended colour %1 at %2,%3")
                                                                 .arg(pixel, 8, 16, QLatin1Char('0'))
                                                                 .arg(x)
                                                                 .arg(y)));
                if (!wholeScale)
                    continue;
                // At a whole scale each arrow pixel is a square block of its own colour.
                const QRgb source = arrow.pixel(int(x / ratio), int(y / ratio));
                QCOMPARE(pixel, qAlpha(source) == 255 ? source | 0xff000000 : background);
            }
        }
    }
};

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    MarkerSharpnessTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "marker_sharpness_test.moc"
