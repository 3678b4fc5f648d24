// SPDX-License-Identifier: GPL-3.0-or-later

// The window on a machine without the faces its layout was drawn for:
// with_substitute_fonts.sh leaves fontconfig the Go fonts alone. The window
// starts, a whole problem goes through with real clicks and keys in every
// language, and every control the state shows is there: shown, with a size,
// inside the window, a label's caption drawn. Captions may be wider or
// narrower than designed.

#include "ui/table/control_table.h"
#include "control_names.h"
#include "window_test.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QSet>
#include <QTest>

#include <memory>

using addizione::testing::nameOf;
using addizione::testing::WindowDriver;
using addizione::testing::WindowTest;
using namespace addizione::testing::controls;
namespace ui = addizione::ui;

namespace {

bool isLayoutFace(const QString& family)
{
    return family.contains(QLatin1String("Liberation"), Qt::CaseInsensitive) ||
           family.contains(QLatin1String("DejaVu"), Qt::CaseInsensitive);
}

// The controls the window shows at the start: the language panel, ESCI, and
// behind the panel the buttons along the bottom, the clock and the prompts.
const QStringList shownAtStart{
    "Frame3", "cmdItaliano", "CmdFrançais", "CmdEnglish", "CmdEspañol",   "cmdPortuguese",  "Label1",
    "Label2", "Label3",      "Label6",      "Label7",     "esci",         "pulisci",        "controlla",
    "esegui", "Azzera",      "giorno",      "ora",        "primoaddendo", "secondoaddendo",
};

// The controls shown once the computer's problem is checked right: the
// heading and the instruction, both panels with their options, the three
// boxes, the praise and the counters, the buttons, the clock and the prompts.
const QStringList shownAfterARightAnswer{
    "Label4",    "Label5", "Frame1", "Option1", "Option2",    "Option3",      "Option4",        "Frame2",  "computer",
    "sceltamia", "Text1",  "Text2",  "Text3",   "messGiusto", "domande",      "errori",         "pulisci", "controlla",
    "esegui",    "Azzera", "esci",   "giorno",  "ora",        "primoaddendo", "secondoaddendo",
};

}  // namespace

class SubstituteFontsTest : public WindowTest {
    Q_OBJECT

    // Every control of the table that the window shows now is on screen with
    // a size and wholly inside the window, and a label with a caption shows
    // ink, not only its background. Their names go into 'shown'.
    void expectShownControlsOnScreen(QSet<QString>& shown)
    {
        QWidget* window = driver->window();
        for (const ui::ControlRow& row : ui::controlTable()) {
            if (row.kind == ui::Kind::Timer)
                continue;
            const QString name = nameOf(row.name);
            QWidget* control = driver->find(name);
            if (!control->isVisible())
                continue;
            shown.insert(name);
            const QRect box(control->mapTo(window, QPoint(0, 0)), control->size());
            const QString where = QStringLiteral("%1 at %2,%3 %4x%5 in a window of %6x%7")
                                      .arg(name)
                                      .arg(box.x())
                                      .arg(box.y())
                                      .arg(box.width())
                                      .arg(box.height())
                                      .arg(window->width())
                                      .arg(window->height());
            QVERIFY2(!box.isEmpty() && window->rect().contains(box), qPrintable(where));
            const bool label = row.kind == ui::Kind::Label || row.kind == ui::Kind::AutoSizeLabel;
            if (!label || driver->caption(name).trimmed().isEmpty())
                continue;
            const QImage image = control->grab().toImage();
            const QRgb background = image.pixel(0, 0);
            bool ink = false;
            for (int y = 0; y < image.height() && !ink; ++y) {
                for (int x = 0; x < image.width() && !ink; ++x)
                    ink = image.pixel(x, y) != background;
            }
            QVERIFY2(ink, qPrintable(QStringLiteral("%1 draws nothing of \"%2\"").arg(name, driver->caption(name))));
        }
    }

private slots:
    void initTestCase()
    {
        const QStringList families = QFontDatabase::families();
        qInfo() << "font families:" << families;
        QVERIFY2(!families.isEmpty(), "Qt finds no font at all");
        for (const QString& family : families)
            QVERIFY2(!isLayoutFace(family), qPrintable(family));
    }

    // Each control with a face of its own is drawn in a substitute: the test
    // runs where it claims to.
    void controlsAreDrawnInASubstitute()
    {
        for (const ui::ControlRow& row : ui::controlTable()) {
            if (row.font.face == ui::Face::None)
                continue;
            const QString family = QFontInfo(driver->find(nameOf(row.name))->font()).family();
            QVERIFY2(!family.isEmpty() && !isLayoutFace(family),
                     qPrintable(nameOf(row.name) + QStringLiteral(": ") + family));
        }
    }

    void theStartIsWhole()
    {
        QSet<QString> shown;
        expectShownControlsOnScreen(shown);
        if (QTest::currentTestFailed())
            return;
        for (const QString& name : shownAtStart)
            QVERIFY2(shown.contains(name), qPrintable(name + QStringLiteral(" is not shown")));
    }

    void aWholeProblemInEachLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("range");
        QTest::newRow("Italian") << QStringLiteral("cmdItaliano") << QStringLiteral("Option1");
        QTest::newRow("French") << QStringLiteral("CmdFrançais") << QStringLiteral("Option2");
        QTest::newRow("English") << QStringLiteral("CmdEnglish") << QStringLiteral("Option3");
        QTest::newRow("Spanish") << QStringLiteral("CmdEspañol") << QStringLiteral("Option4");
        QTest::newRow("Portuguese") << QStringLiteral("cmdPortuguese") << QStringLiteral("Option3");
    }

    // The language, the computer's numbers in a range, the sum typed by the
    // column rule, Check: the praise with the operation appears, and the
    // controls of that state are all there.
    void aWholeProblemInEachLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, range);
        driver->click(language);
        driver->click(QStringLiteral("computer"));
        driver->click(range);
        QCOMPARE(driver->focus(), driver->find(text3));
        const QString first = driver->text(text1);
        const QString second = driver->text(text2);
        QVERIFY(!first.isEmpty() && !second.isEmpty());
        driver->type(driver->keysForSum());
        QVERIFY(driver->enabled(check));
        driver->click(check);

        const QString sum = QString::number(first.toInt() + second.toInt());
        QCOMPARE(driver->text(text3), sum);
        QVERIFY(driver->shown(praise));
        QVERIFY2(driver->caption(praise).endsWith(QStringLiteral("%1 + %2 = %3").arg(first, second, sum)),
                 qPrintable(driver->caption(praise)));

        QSet<QString> shown;
        expectShownControlsOnScreen(shown);
        if (QTest::currentTestFailed())
            return;
        for (const QString& name : shownAfterARightAnswer)
            QVERIFY2(shown.contains(name), qPrintable(name + QStringLiteral(" is not shown")));
    }
};

QTEST_MAIN(SubstituteFontsTest)
#include "substitute_fonts_test.moc"
