// SPDX-License-Identifier: GPL-3.0-or-later

// Every caption of a control of fixed size, in every language, fits the
// control's box as the control lays it out: wrapped at word boundaries where
// it wraps (labels, graphical buttons, options), on one line where it does not
// (standard buttons, a frame's title). Auto-size labels take their caption's
// size and so always fit. An option's caption is drawn where that layout puts
// it, read from the pixels.

#include "ui/table/control_table.h"
#include "caption_box.h"
#include "control_names.h"
#include "problem_states.h"
#include "window_test.h"

#include <QSet>
#include <QTest>

#include <memory>

using addizione::testing::captionBoxOf;
using addizione::testing::nameOf;
using addizione::testing::WindowDriver;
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

// Captions that the laid-out size cannot show whole, by language and control:
// a frame's title does not wrap and is cut at the frame's edge; the computer's
// option needs two lines of its large font and loses the bottom of the second;
// the French date ("Aujourdoui c'est le 13 Dec 2026" in the C locale the test
// runs in, as long with the French locale's "13/12/2026") wraps to a second
// line that the label cannot show.
const QSet<QString> knownNotToFit = {
    QStringLiteral("CmdEspañol/Frame1"),    QStringLiteral("CmdEspañol/computer"),
    QStringLiteral("cmdPortuguese/Frame1"), QStringLiteral("cmdPortuguese/computer"),
    QStringLiteral("CmdFrançais/giorno"),
};

}  // namespace

class CaptionFitTest : public WindowTest {
    Q_OBJECT

private slots:
    void everyCaptionFitsItsBox_data()
    {
        QTest::addColumn<QString>("panelButton");
        for (const QString& button : addizione::testing::panelButtons())
            QTest::newRow(qUtf8Printable(button)) << button;
    }

    void everyCaptionFitsItsBox()
    {
        QFETCH(QString, panelButton);
        QStringList misfits;
        // The language panel's own captions first, then the chosen language's.
        for (const bool chosen : {false, true}) {
            if (chosen)
                driver->chooseLanguage(panelButton);
            for (const ui::ControlRow& row : ui::controlTable()) {
                if (row.kind == ui::Kind::AutoSizeLabel || row.kind == ui::Kind::TextBox ||
                    row.kind == ui::Kind::PictureBox || row.kind == ui::Kind::Timer)
                    continue;
                QWidget* control = driver->find(nameOf(row.name));
                const QString caption = driver->caption(control->objectName());
                const auto [box, flags] = captionBoxOf(row, control);
                const QRect laidOut = control->fontMetrics().boundingRect(box, flags, caption);
                const bool fits = laidOut.width() <= box.width() && laidOut.height() <= box.height();
                const QString key = QString::fromUtf8(QTest::currentDataTag()) + u'/' + control->objectName();
                // An option draws its caption as laid out here, wrapped, not
                // on one line running past its box.
                if (row.kind == ui::Kind::OptionButton && !caption.trimmed().isEmpty()) {
                    const QRect ink = inkIn(control, box);
                    QVERIFY2(laidOut.adjusted(-2, -2, 2, 2).contains(ink),
                             qPrintable(QStringLiteral(
                                            "%1: \"%2\" is drawn at (%3, %4) %5 x %6 px, laid out at (%7, %8) %9 x %10")
                                            .arg(key, caption)
                                            .arg(ink.x())
                                            .arg(ink.y())
                                            .arg(ink.width())
                                            .arg(ink.height())
                                            .arg(laidOut.x())
                                            .arg(laidOut.y())
                                            .arg(laidOut.width())
                                            .arg(laidOut.height())));
                }
                if (chosen && knownNotToFit.contains(key))
                    QVERIFY2(!fits, qPrintable(key + QStringLiteral(" now fits: take it off the list")));
                else if (!fits)
                    misfits << QStringLiteral("%1: \"%2\" needs %3 x %4 px, has %5 x %6")
                                   .arg(key, caption)
                                   .arg(laidOut.width())
                                   .arg(laidOut.height())
                                   .arg(box.width())
                                   .arg(box.height());
            }
        }
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(CaptionFitTest)
#include "caption_fit_test.moc"
