// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the real window for the README, at the scale the environment sets
// (QT_SCALE_FACTOR): as it opens, in the middle of a problem (English, the
// computer's numbers within 20, the first digit of the sum typed), in
// Spanish with the range panel shown, and in French with a right sum of the
// pupil's own numbers checked. Not a test: scripts/screenshots runs it.
// With "dark-desktop" it renders the problem alone, for the picture of the
// window on a desktop in a dark theme; with "digit-pad", the window with its
// pad of digit keys in the middle of a problem, the sum's first digit typed on
// the pad; with "every-language", each language in the pupil's mode (the
// first addend typed; a right sum checked) and in the computer's (a wrong sum checked, then Execute), for
// a look at every caption.
// Usage: window_screenshots OUTPUT_FOLDER [NAME_SUFFIX [dark-desktop|digit-pad|every-language]]

#include "problem_states.h"
#include "window_driver.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QTextStream>

#include <memory>

using addizione::testing::WindowDriver;

namespace {

bool save(const WindowDriver& driver, const QDir& folder, const QString& name)
{
    const QString path = folder.filePath(name);
    if (!driver.window()->grab().save(path))
        return false;
    QTextStream(stdout) << path << '\n';
    return true;
}

// The first key of the sum as the pupil types it: the units digit, or the
// leftmost digit when the sum, less one, is longer than both addends.
QString firstKeyOfTheSum(const QString& first, const QString& second)
{
    const int sum = first.toInt() + second.toInt();
    const bool extraDigit = QString::number(sum - 1).size() > std::max(first.size(), second.size());
    const QString digits = QString::number(sum);
    return extraDigit ? digits.left(1) : digits.right(1);
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2) {
        QTextStream(stderr)
            << "usage: window_screenshots OUTPUT_FOLDER [NAME_SUFFIX [dark-desktop|digit-pad|every-language]]\n";
        return 2;
    }
    const QDir folder(arguments.at(1));
    const QString suffix = arguments.value(2);
    const bool darkDesktop = arguments.value(3) == u"dark-desktop";

    if (arguments.value(3) == u"every-language") {
        for (const QString& language : addizione::testing::panelButtons()) {
            WindowDriver pupils;
            pupils.chooseLanguage(language);
            pupils.tick();
            pupils.pupilProblem(QStringLiteral("57"), QStringLiteral("68"));
            pupils.type(pupils.keysForSum());
            pupils.click(QStringLiteral("controlla"));
            WindowDriver computers;
            computers.chooseLanguage(language);
            computers.tick();
            computers.click(QStringLiteral("computer"));
            computers.click(QStringLiteral("Option3"));
            computers.type(QStringLiteral("0"));
            computers.click(QStringLiteral("controlla"));
            computers.click(QStringLiteral("esegui"));
            WindowDriver firstAddend;
            firstAddend.chooseLanguage(language);
            firstAddend.pupilProblem({}, {});
            firstAddend.type(QStringLiteral("57"));
            if (!save(firstAddend, folder, QStringLiteral("%1-first-addend%2.png").arg(language, suffix)) ||
                !save(pupils, folder, QStringLiteral("%1-pupil%2.png").arg(language, suffix)) ||
                !save(computers, folder, QStringLiteral("%1-computer%2.png").arg(language, suffix)))
                return 1;
        }
        return 0;
    }

    if (arguments.value(3) == u"digit-pad") {
        WindowDriver driver({.digitPad = addizione::DigitPad::Shown});
        driver.chooseLanguage(QStringLiteral("CmdEnglish"));
        driver.click(QStringLiteral("computer"));
        driver.click(QStringLiteral("Option3"));
        const QString key =
            firstKeyOfTheSum(driver.text(QStringLiteral("Text1")), driver.text(QStringLiteral("Text2")));
        driver.click(QStringLiteral("digitKey") + key);
        return save(driver, folder, QStringLiteral("digit-pad-window%1.png").arg(suffix)) ? 0 : 1;
    }

    WindowDriver driver;
    if (!darkDesktop && !save(driver, folder, QStringLiteral("start-window%1.png").arg(suffix)))
        return 1;

    driver.chooseLanguage(QStringLiteral("CmdEnglish"));
    driver.click(QStringLiteral("computer"));
    driver.click(QStringLiteral("Option2"));
    driver.type(firstKeyOfTheSum(driver.text(QStringLiteral("Text1")), driver.text(QStringLiteral("Text2"))));
    const QString problem =
        darkDesktop ? QStringLiteral("problem-window-dark-desktop") : QStringLiteral("problem-window");
    if (!save(driver, folder, problem + suffix + QStringLiteral(".png")))
        return 1;
    if (darkDesktop)
        return 0;

    // Spanish, the computer's mode: the range captions are the longest.
    WindowDriver spanish;
    spanish.chooseLanguage(QStringLiteral("CmdEspañol"));
    spanish.click(QStringLiteral("computer"));
    if (!save(spanish, folder, QStringLiteral("spanish-ranges-window%1.png").arg(suffix)))
        return 1;

    // French, the pupil's own numbers, the sum right: the date is the longest.
    WindowDriver french;
    french.chooseLanguage(QStringLiteral("CmdFrançais"));
    french.tick();
    french.pupilProblem(QStringLiteral("57"), QStringLiteral("68"));
    french.type(french.keysForSum());
    french.click(QStringLiteral("controlla"));
    return save(french, folder, QStringLiteral("french-problem-window%1.png").arg(suffix)) ? 0 : 1;
}
