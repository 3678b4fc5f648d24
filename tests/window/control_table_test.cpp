// SPDX-License-Identifier: GPL-3.0-or-later

// The control table is the one list of the controls: every row is bound to the
// window object, a name with no row cannot be bound, and the tab positions
// make one unbroken order.

#include "tests/support/expected_texts.h"
#include "ui/table/control_table.h"
#include "ui/window.h"
#include "window_test.h"

#include <QTest>

#include <memory>

#include <algorithm>
#include <stdexcept>

using addizione::testing::WindowDriver;
using addizione::testing::WindowTest;
namespace ui = addizione::ui;
namespace testing = addizione::testing;

class ControlTableTest : public WindowTest {
    Q_OBJECT

private slots:
    void everyRowIsBoundToTheWindowObject()
    {
        QStringList unbound;
        for (std::string_view name : driver->form().window().unboundControls())
            unbound << QString::fromUtf8(name.data(), qsizetype(name.size()));
        QVERIFY2(unbound.isEmpty(), qPrintable(unbound.join(u", ")));
    }

    void aNameWithNoRowOfThatKindCannotBeBound()
    {
        ui::Window window;
        QVERIFY_THROWS_EXCEPTION(std::logic_error, window.label("Label8"));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, window.textBox("controlla"));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, window.menuItem("inglese"));
        QCOMPARE(window.unboundControls().size(), ui::controlTable().size() + ui::menuTable().size());
    }

    void tabPositionsRunFromOneWithoutGapOrRepeat()
    {
        std::vector<int> positions;
        for (const ui::ControlRow& row : ui::controlTable()) {
            if (row.tab > 0)
                positions.push_back(row.tab);
        }
        std::ranges::sort(positions);
        for (std::size_t i = 0; i < positions.size(); ++i)
            QCOMPARE(positions[i], int(i) + 1);
    }

    // The controls that say a language's name where the pupil rests on them
    // are the ones that choose it, in the panel's order.
    void eachLanguageIsChosenByItsButtonAndItsMenuItem()
    {
        const auto choosers = ui::languageChooserTable();
        QCOMPARE(choosers.size(), testing::languages.size());
        for (std::size_t place = 0; place < choosers.size(); ++place) {
            const testing::LanguageControls& expected = testing::controlsOf(testing::languages[place]);
            const auto text = [](std::string_view utf8) {
                return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
            };
            QCOMPARE(text(choosers[place].language), expected.code);
            QCOMPARE(text(choosers[place].panelButton), expected.panelButton);
            QCOMPARE(text(choosers[place].menuItem), expected.menuItem);
        }
    }
};

QTEST_MAIN(ControlTableTest)
#include "control_table_test.moc"
