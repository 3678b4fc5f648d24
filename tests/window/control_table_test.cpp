// SPDX-License-Identifier: GPL-3.0-or-later

// The control table is the one list of the controls: every row is bound to the
// window object, a name with no row cannot be bound, and the tab positions
// make one unbroken order.

#include "ui/table/control_table.h"
#include "ui/window.h"
#include "window_driver.h"

#include <QTest>

#include <memory>

#include <algorithm>
#include <stdexcept>

using addizione::testing::WindowDriver;
namespace ui = addizione::ui;

class ControlTableTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowDriver> driver;

private slots:
    void init() { driver = std::make_unique<WindowDriver>(); }
    void cleanup() { driver.reset(); }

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
};

QTEST_MAIN(ControlTableTest)
#include "control_table_test.moc"
