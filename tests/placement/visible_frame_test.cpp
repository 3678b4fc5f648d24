// SPDX-License-Identifier: GPL-3.0-or-later

// Where the window stands so that the frame the pupil sees covers the
// rectangle asked for (ui/placement/visible_frame.h): with Windows 10's
// invisible resize borders at 100 % and 150 %, and where the system says
// nothing of them or says what cannot be right.

#include "ui/placement/visible_frame.h"

#include <QTest>

#include <optional>

Q_DECLARE_METATYPE(std::optional<QRect>)

namespace {

// A rectangle from its edges, inclusive, as a frame's are told.
QRect edges(int left, int top, int right, int bottom) { return QRect(QPoint(left, top), QPoint(right, bottom)); }

}  // namespace

class VisibleFrameTest : public QObject {
    Q_OBJECT

private slots:
    void visibleEdgesMeetTheRectangle_data()
    {
        QTest::addColumn<QRect>("outer");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("windowRect");
        QTest::addColumn<std::optional<QRect>>("visible");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QRect>("geometry");

        // Each frame as Windows tells it once placed by its margins alone.
        // A 1024 x 768 screen at 100 %: Qt's margins hold 8 pixels of border,
        // of which DWM draws 1 left, right and below; the title bar is drawn
        // whole. The window inside its frame goes 7 pixels further left,
        // right and down than by its margins.
        const QRect screen(0, 0, 1024, 768);
        const QMargins frame100(8, 31, 8, 8);
        QTest::newRow("Windows 10 at 100 %") << screen << frame100 << edges(0, 0, 1023, 767)
                                             << std::optional(edges(7, 0, 1016, 760)) << 1.0 << edges(1, 31, 1022, 766);
        // 1920 x 1080 at 150 % is 1280 x 720 in Qt's pixels; 11 device pixels
        // of invisible border are 7 of Qt's.
        const QRect screen150(0, 0, 1280, 720);
        const QMargins frame150(7, 30, 7, 7);
        QTest::newRow("Windows 10 at 150 %")
            << screen150 << frame150 << edges(0, 0, 1919, 1079) << std::optional(edges(11, 0, 1908, 1068)) << 1.5
            << edges(0, 30, 1279, 719);
        // A frame asked for away from the screen's corner moves as a whole.
        QTest::newRow("Windows 10 at 100 %, on a second screen")
            << screen.translated(1920, 0) << frame100 << edges(1920, 0, 2943, 767)
            << std::optional(edges(1927, 0, 2936, 760)) << 1.0 << edges(1921, 31, 2942, 766);

        // No composition: DWM answers nothing (Wine), or the whole frame, as
        // on a system that draws all of it. The frame goes by its margins.
        const QRect byMargins = edges(8, 31, 1015, 759);
        QTest::newRow("no answer") << screen << frame100 << edges(0, 0, 1023, 767) << std::optional<QRect>() << 1.0
                                   << byMargins;
        QTest::newRow("the whole frame drawn") << screen << frame100 << edges(0, 0, 1023, 767)
                                               << std::optional(edges(0, 0, 1023, 767)) << 1.0 << byMargins;
        // An answer reaching outside the window's own rectangle (a stale one,
        // or one in other pixels than the window's) is not to be trusted.
        QTest::newRow("bounds outside the window") << screen << frame100 << edges(0, 0, 1023, 767)
                                                   << std::optional(edges(0, 0, 1919, 1079)) << 1.0 << byMargins;
    }

    void visibleEdgesMeetTheRectangle()
    {
        QFETCH(QRect, outer);
        QFETCH(QMargins, frame);
        QFETCH(QRect, windowRect);
        QFETCH(std::optional<QRect>, visible);
        QFETCH(qreal, scale);
        QFETCH(QRect, geometry);
        QCOMPARE(addizione::ui::detail::geometryForVisibleFrame(outer, frame, windowRect, visible, scale), geometry);
    }
};

QTEST_GUILESS_MAIN(VisibleFrameTest)
#include "visible_frame_test.moc"
