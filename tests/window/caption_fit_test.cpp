// SPDX-License-Identifier: GPL-3.0-or-later

// Every caption the window shows can be read whole, in every language and in
// every state of a problem: laid out as its control lays it out (wrapped at
// word boundaries where it wraps, on one line where it does not), it fits the
// control's box, and no control in front of it covers any of it. An option's
// caption and a frame's title are drawn as that layout puts them, read from
// the pixels.

#include "ui/table/control_table.h"
#include "caption_box.h"
#include "control_names.h"
#include "problem_states.h"
#include "window_test.h"

#include <QRegion>
#include <QTest>

using addizione::testing::captionBoxOf;
using addizione::testing::nameOf;
using addizione::testing::ProblemSteps;
using addizione::testing::WindowTest;
namespace ui = addizione::ui;

namespace {

// Where a control's caption puts ink: the bounding box, in the control's own
// coordinates, of the pixels inside 'box' that differ from its background.
QRect inkIn(QWidget* control, const QRect& box)
{
    const QImage image = control->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QRgb background = control->palette().color(control->backgroundRole()).rgb();
    QRect ink;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QPoint pixel((x + 0.5) * ratio, (y + 0.5) * ratio);
            if (image.valid(pixel) && image.pixel(pixel) != background)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

QString sizeText(const QRect& rect) { return QStringLiteral("%1 x %2 px").arg(rect.width()).arg(rect.height()); }

// The shown controls in front of 'control', in the window's coordinates: its
// own children, the siblings stacked above it, and those stacked above each
// of its containers.
struct InFront {
    QWidget* control;
    QRect place;
};
std::vector<InFront> controlsInFrontOf(QWidget* control, QWidget* window)
{
    std::vector<InFront> inFront;
    const auto add = [&](QObject* object) {
        auto* widget = qobject_cast<QWidget*>(object);
        if (widget && widget->isVisibleTo(window))
            inFront.push_back({widget, QRect(widget->mapTo(window, QPoint(0, 0)), widget->size())});
    };
    for (QObject* child : control->children())
        add(child);
    for (QWidget* below = control; below->parentWidget() && below != window; below = below->parentWidget()) {
        const QObjectList& siblings = below->parentWidget()->children();
        for (auto sibling = siblings.begin() + siblings.indexOf(below) + 1; sibling != siblings.end(); ++sibling)
            add(*sibling);
    }
    return inFront;
}

}  // namespace

class CaptionFitTest : public WindowTest {
    Q_OBJECT

private slots:
    void everyCaptionCanBeReadWhole_data() { addizione::testing::addEveryStateInEveryLanguage(); }

    void everyCaptionCanBeReadWhole()
    {
        QFETCH(ProblemSteps, steps);
        steps(*driver);
        driver->tick();
        QWidget* window = driver->window();
        QStringList faults;
        for (const ui::ControlRow& row : ui::controlTable()) {
            if (row.kind == ui::Kind::TextBox || row.kind == ui::Kind::PictureBox || row.kind == ui::Kind::Timer)
                continue;
            QWidget* control = driver->find(nameOf(row.name));
            const QString caption = driver->caption(control->objectName());
            if (!control->isVisibleTo(window) || caption.trimmed().isEmpty())
                continue;
            const auto [box, flags] = captionBoxOf(row, control);
            const QRect needed = control->fontMetrics().boundingRect(box, flags, caption);
            const QString said = QStringLiteral("%1 \"%2\"").arg(control->objectName(), caption);
            if (needed.width() > box.width() || needed.height() > box.height())
                faults << QStringLiteral("%1 needs %2, has %3").arg(said, sizeText(needed), sizeText(box));

            const QRect onWindow(control->mapTo(window, needed.topLeft()), needed.size());
            QRegion covered;
            QStringList covering;
            for (const auto& [other, place] : controlsInFrontOf(control, window)) {
                if (place.intersects(onWindow)) {
                    covered += place;
                    covering << other->objectName();
                }
            }
            // Wholly behind a panel in front of it, a caption is not on
            // screen at all (the work area behind the language panel).
            if (!covering.isEmpty() && (QRegion(onWindow) - covered).isEmpty())
                continue;
            if (!covering.isEmpty())
                faults << QStringLiteral("%1 is partly covered by %2").arg(said, covering.join(u", "));

            // An option and a frame draw their captions as laid out here,
            // wrapped, not on one line running past the box or cut at its
            // edge: the ink lies inside the laid-out lines, and spans them.
            if (row.kind == ui::Kind::OptionButton || row.kind == ui::Kind::Frame) {
                // A frame's title, without the options below it.
                const QRect ink = inkIn(control, row.kind == ui::Kind::Frame ? needed.adjusted(-2, -2, 2, 0) : box);
                if (!needed.adjusted(-2, -2, 2, 2).contains(ink) ||
                    ink.height() <= needed.height() - control->fontMetrics().height())
                    faults << QStringLiteral("%1 is drawn at (%2, %3) %4, laid out at (%5, %6) %7")
                                  .arg(said)
                                  .arg(ink.x())
                                  .arg(ink.y())
                                  .arg(sizeText(ink))
                                  .arg(needed.x())
                                  .arg(needed.y())
                                  .arg(sizeText(needed));
            }
        }
        QVERIFY2(faults.isEmpty(), qUtf8Printable(faults.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(CaptionFitTest)
#include "caption_fit_test.moc"
