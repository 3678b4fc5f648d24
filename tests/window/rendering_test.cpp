// SPDX-License-Identifier: GPL-3.0-or-later

// What the pupil sees, read from the pixels of the real window grabbed in the
// states a problem goes through: every control with a colour of its own is
// filled with it, flat, and every caption is drawn in its control's own colour,
// never in its container's.

#include "ui/table/control_table.h"
#include "control_names.h"
#include "pixels.h"
#include "problem_states.h"
#include "window_test.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <functional>
#include <memory>

using addizione::testing::hex;
using addizione::testing::nameOf;
using addizione::testing::Pixels;
using addizione::testing::visiblePixels;
using addizione::testing::WindowDriver;
using addizione::testing::WindowTest;
using namespace addizione::testing::controls;
namespace ui = addizione::ui;

namespace {

bool hasCaption(ui::Kind kind)
{
    switch (kind) {
    case ui::Kind::Frame:
    case ui::Kind::GraphicalButton:
    case ui::Kind::StandardButton:
    case ui::Kind::Label:
    case ui::Kind::AutoSizeLabel:
    case ui::Kind::OptionButton: return true;
    case ui::Kind::TextBox:
    case ui::Kind::PictureBox:
    case ui::Kind::Timer: return false;
    }
    return false;
}

}  // namespace

class RenderingTest : public WindowTest {
    Q_OBJECT

private slots:
    void controlsShowTheirOwnColours_data()
    {
        using Steps = std::function<void(WindowDriver&)>;
        QTest::addColumn<Steps>("steps");
        QTest::newRow("start") << Steps([](WindowDriver&) {});
        for (const QString& language : addizione::testing::panelButtons()) {
            QTest::addRow("%s, computer's problem", qUtf8Printable(language)) << Steps([language](WindowDriver& d) {
                d.chooseLanguage(language);
                d.click(QStringLiteral("computer"));
                d.click(QStringLiteral("Option2"));
            });
        }
        QTest::newRow("Choice panel") << Steps([](WindowDriver& d) { d.chooseLanguage(); });
        QTest::newRow("pupil's problem") << Steps([](WindowDriver& d) {
            d.chooseLanguage();
            d.click(QStringLiteral("sceltamia"));
            d.type(QStringLiteral("57"));
        });
        QTest::newRow("right answer") << Steps([](WindowDriver& d) {
            d.chooseLanguage();
            d.computerProblem(12, 5);
            d.type(d.keysForSum());
            d.click(check);
        });
        QTest::newRow("wrong answer, then Execute") << Steps([](WindowDriver& d) {
            d.chooseLanguage(QStringLiteral("CmdEnglish"));
            d.computerProblem(9, 8);
            d.type(QStringLiteral("61"));
            d.click(check);
            d.click(execute);
        });
    }

    void controlsShowTheirOwnColours()
    {
        QFETCH(std::function<void(WindowDriver&)>, steps);
        steps(*driver);
        QWidget* window = driver->window();
        const QImage image = window->grab().toImage();
        const QRgb defaultText = QApplication::palette().color(QPalette::ButtonText).rgb() & RGB_MASK;

        int fillsChecked = 0;
        for (const ui::ControlRow& row : ui::controlTable()) {
            if (row.kind == ui::Kind::Timer)
                continue;
            QWidget* control = driver->find(nameOf(row.name));
            if (!control->isVisible())
                continue;
            const QByteArray name = control->objectName().toUtf8();

            // The fill: the commonest colour inside the edge, captions being
            // thin strokes on it.
            if (row.back && row.kind != ui::Kind::StandardButton) {
                const Pixels fill = visiblePixels(image, window, control, 4);
                if (fill.total >= 40) {
                    QVERIFY2(fill.commonest() == *row.back, name + " is filled with " + hex(fill.commonest()).toUtf8() +
                                                                ", not " + hex(*row.back).toUtf8());
                    // Flat: the fill covers most of a box that is more than its caption.
                    if (row.kind != ui::Kind::AutoSizeLabel)
                        QVERIFY2(fill.counts.value(*row.back) * 2 > fill.total, name + " is not filled flat");
                    ++fillsChecked;
                }
            }

            // The caption: drawn in the control's own text colour, which at
            // the core of a stroke shows exactly.
            if (hasCaption(row.kind) && control->isEnabled()) {
                const QString caption = driver->caption(control->objectName());
                if (caption.trimmed().isEmpty())
                    continue;
                const QRgb text = row.fore && row.kind != ui::Kind::StandardButton ? *row.fore : defaultText;
                const Pixels pixels = visiblePixels(image, window, control, 0);
                if (pixels.total < 40)
                    continue;
                QVERIFY2(pixels.counts.contains(text),
                         name + " shows no pixel of its caption's colour " + hex(text).toUtf8());
            }
        }
        QVERIFY(fillsChecked > 0);
    }
};

QTEST_MAIN(RenderingTest)
#include "rendering_test.moc"
