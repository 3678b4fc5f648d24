// SPDX-License-Identifier: GPL-3.0-or-later

// What the program's options ask of the window, as read from its command
// line; program.sh starts the program itself with them.

#include "app/command_line.h"

#include <QTest>

using addizione::CommandLine;
using addizione::DigitPad;

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void options_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<DigitPad>("digitPad");
        QTest::addColumn<bool>("readAloud");
        QTest::newRow("none") << QStringList{} << DigitPad::IfTouchScreen << false;
        QTest::newRow("--digit-pad") << QStringList{"--digit-pad"} << DigitPad::Shown << false;
        QTest::newRow("--no-digit-pad") << QStringList{"--no-digit-pad"} << DigitPad::Hidden << false;
        QTest::newRow("with --read-aloud") << QStringList{"--read-aloud", "--digit-pad"} << DigitPad::Shown << true;
        QTest::newRow("the last counts") << QStringList{"--digit-pad", "--no-digit-pad"} << DigitPad::Hidden << false;
        QTest::newRow("the last counts, again")
            << QStringList{"--no-digit-pad", "--digit-pad"} << DigitPad::Shown << false;
    }

    void options()
    {
        QFETCH(QStringList, arguments);
        QFETCH(DigitPad, digitPad);
        QFETCH(bool, readAloud);
        const CommandLine read = addizione::readCommandLine(QStringList{"addizione"} + arguments);
        QCOMPARE(read.digitPad, digitPad);
        QCOMPARE(read.readAloud, readAloud);
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
