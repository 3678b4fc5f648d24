// SPDX-License-Identifier: GPL-3.0-or-later

// A pupil who presses everything: seeded random clicks, keys, pastes and clock
// ticks on the real window, with the rules the program promises checked after
// every step. A failure prints the seed and the last steps, to replay the case:
//
//   ADDIZIONE_RANDOM_SEEDS=17 ADDIZIONE_RANDOM_STEPS=1000000 build/tests/random_pupil_test
//
// ADDIZIONE_RANDOM_SEEDS takes a comma-separated list; the default is a short
// run of a few seeds for the normal test command. A long run needs QtTest's
// time limit raised too: QTEST_FUNCTION_TIMEOUT=86400000 (milliseconds).

#include "ui/table/control_table.h"
#include "control_names.h"
#include "window_test.h"

#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <array>
#include <deque>
#include <memory>
#include <random>

using addizione::testing::nameOf;
using addizione::testing::WindowDriver;
using addizione::testing::WindowTest;

namespace {

constexpr int defaultSteps = 1500;
const QList<unsigned> defaultSeeds{1, 2, 3};

// The number a count's label ends with; 0 while it shows none, before the
// first language choice.
int countIn(const QString& caption)
{
    static const QRegularExpression number(QStringLiteral("(-?\\d+)$"));
    const auto match = number.match(caption);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QList<unsigned> seedsToRun()
{
    const QString list = qEnvironmentVariable("ADDIZIONE_RANDOM_SEEDS");
    if (list.isEmpty())
        return defaultSeeds;
    QList<unsigned> seeds;
    for (const QString& seed : list.split(u',', Qt::SkipEmptyParts))
        seeds << seed.trimmed().toUInt();
    return seeds;
}

int stepsToRun()
{
    bool ok = false;
    const int steps = qEnvironmentVariableIntValue("ADDIZIONE_RANDOM_STEPS", &ok);
    return ok && steps > 0 ? steps : defaultSteps;
}

// One seeded session at the keyboard and mouse.
class RandomPupil {
public:
    RandomPupil(unsigned seed, WindowDriver& driver) : seed_(seed), random_(seed), driver_(driver)
    {
        for (const addizione::ui::ControlRow& row : addizione::ui::controlTable()) {
            if (row.kind != addizione::ui::Kind::Timer && row.name != "esci")
                targets_ << nameOf(row.name);
        }
    }

    // Runs the steps; returns an empty text, or what went wrong with the
    // steps that led there.
    QString run(int steps)
    {
        for (int step = 0; step < steps; ++step) {
            act();
            if (step % 50 == 0)
                QCoreApplication::processEvents();  // repaints, queued events
            if (step > 0 && step % 100000 == 0)
                qInfo("seed %u: %d steps", seed_, step);
            const QString broken = brokenRule();
            if (!broken.isEmpty())
                return QStringLiteral("seed %1, step %2: %3\nlast steps:\n%4")
                    .arg(seed_)
                    .arg(step)
                    .arg(broken, QStringList(history_.begin(), history_.end()).join(u'\n'));
            remember();
        }
        return {};
    }

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    void log(QString what)
    {
        history_.push_back(std::move(what));
        if (history_.size() > 25)
            history_.pop_front();
    }

    void act()
    {
        const int roll = below(100);
        if (roll < 30)
            clickSomewhere();
        else if (roll < 33)
            clickMenu();
        else if (roll < 57)
            typeDigit();
        else if (roll < 60)
            typeTheSum();
        else if (roll < 85)
            typeOtherKey();
        else if (roll < 92)
            typeAnyCode();
        else if (roll < 96)
            paste();
        else if (roll < 98)
            composeText();
        else
            tick();
    }

    // A click where a control shows: whatever lies on top there takes it.
    void clickSomewhere()
    {
        QWidget* control = driver_.find(targets_[below(int(targets_.size()))]);
        if (!control->isVisible())
            return;
        QWidget* client = static_cast<QMainWindow*>(driver_.window())->centralWidget();
        const QPoint inside(below(std::max(1, control->width())), below(std::max(1, control->height())));
        const QPoint point = control->mapTo(client, inside);
        QWidget* hit = client->childAt(point);
        if (!hit || hit->objectName() == QLatin1String("esci"))
            return;
        log(QStringLiteral("click %1 at %2,%3").arg(hit->objectName()).arg(inside.x()).arg(inside.y()));
        QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->mapFrom(client, point));
    }

    void clickMenu()
    {
        static constexpr std::array items{"italiano", "francais", "English", "Spagnolo", "portoghese"};
        const QString item = QString::fromLatin1(items[std::size_t(below(int(items.size())))]);
        log(QStringLiteral("menu %1").arg(item));
        driver_.clickMenu(item);
    }

    QWidget* focus()
    {
        QWidget* target = QApplication::focusWidget();
        return target ? target : driver_.window();
    }

    void key(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = focus();
        const bool pressesButton = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
        if (pressesButton && target->objectName() == QLatin1String("esci"))
            return;  // the pupil never leaves
        log(QStringLiteral("key %1 text %2 mods %3 to %4")
                .arg(int(key), 0, 16)
                .arg(text.isEmpty() ? QString() : QString::number(text.front().unicode(), 16))
                .arg(int(modifiers), 0, 16)
                .arg(target->objectName()));
        WindowDriver::sendKey(target, key, text, modifiers);
    }

    void typeDigit()
    {
        const int digit = below(10);
        key(Qt::Key(Qt::Key_0 + digit), QString(QChar(u'0' + digit)));
    }

    void typeOtherKey()
    {
        static constexpr std::array keys{
            Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,  Qt::Key_Right,  Qt::Key_Home,  Qt::Key_End, Qt::Key_Tab,
            Qt::Key_Backtab,   Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Up,  Qt::Key_Down};
        switch (below(4)) {
        case 0: {
            const char c = "abcxyzABCZ ,.-+"[below(15)];
            key(Qt::Key(QChar(c).toUpper().unicode()), QString(QChar(c)));
            return;
        }
        case 1: {
            const int letter = below(26);
            key(Qt::Key(Qt::Key_A + letter), QString(QChar(u'a' + letter)), Qt::ControlModifier);
            return;
        }
        default: {
            const Qt::Key k = keys[std::size_t(below(int(keys.size())))];
            QString text;
            switch (k) {
            case Qt::Key_Backspace: text = QStringLiteral("\b"); break;
            case Qt::Key_Delete: text = QStringLiteral("\x7f"); break;
            case Qt::Key_Tab: text = QStringLiteral("\t"); break;
            case Qt::Key_Return:
            case Qt::Key_Enter: text = QStringLiteral("\r"); break;
            case Qt::Key_Escape: text = QStringLiteral("\x1b"); break;
            case Qt::Key_Space: text = QStringLiteral(" "); break;
            default: break;
            }
            key(k, text, k == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        }
        }
    }

    // A pupil who knows the sum types it by the column rule, if the result
    // box has the focus.
    void typeTheSum()
    {
        if (QApplication::focusWidget() != driver_.find(QStringLiteral("Text3")))
            return;
        const QString keys = driver_.keysForSum();
        log(QStringLiteral("type the sum: %1").arg(keys));
        for (const QChar digit : keys)
            key(Qt::Key(digit.unicode()), QString(digit));
    }

    // A character code from anywhere in the 16-bit range, lone surrogates included.
    void typeAnyCode()
    {
        const char16_t code = char16_t(below(0x10000));
        key(Qt::Key_unknown, QString(QChar(code)));
    }

    QString randomText()
    {
        if (below(100) == 0)
            return QString(1 << 20, QChar(u'0' + below(10)));  // a whole MiB
        switch (below(10)) {
        case 0: return QStringLiteral("12 apples");
        case 1: return QStringLiteral("1.2.3");
        case 2: return QStringLiteral(" 0");
        case 3: return QStringLiteral("abc");
        default: {
            QString digits;
            for (int i = below(12); i >= 0; --i)
                digits += QChar(u'0' + below(10));
            return digits;
        }
        }
    }

    void paste()
    {
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!box)
            return;
        const QString text = randomText();
        log(QStringLiteral("paste %1 characters into %2").arg(text.size()).arg(box->objectName()));
        pasted_.insert(box->objectName());
        WindowDriver::pasteThroughMenu(box, text);
    }

    void composeText()
    {
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!box)
            return;
        const QString text = randomText().left(8);
        log(QStringLiteral("input method %1 into %2").arg(text, box->objectName()));
        pasted_.insert(box->objectName());
        WindowDriver::commitFromInputMethod(box, text);
    }

    void tick()
    {
        log(QStringLiteral("clock tick"));
        driver_.tick();
    }

    // The first rule the window breaks now, or an empty text.
    QString brokenRule()
    {
        const int questions = countIn(driver_.caption(QStringLiteral("domande")));
        const int errors = countIn(driver_.caption(QStringLiteral("errori")));
        if (questions < 0 || errors < 0 || errors > questions)
            return QStringLiteral("counts %1 questions, %2 errors").arg(questions).arg(errors);
        for (const char* name : {"Text1", "Text2"}) {
            const QString box = QString::fromLatin1(name);
            if (driver_.text(box).isEmpty())
                pasted_.remove(box);
            if (driver_.text(box).size() > 5 && !pasted_.contains(box))
                return QStringLiteral("%1 holds %2 characters from keys alone").arg(box).arg(driver_.text(box).size());
        }
        if (QWidget* focused = QApplication::focusWidget(); focused && !(focused->isVisible() && focused->isEnabled()))
            return QStringLiteral("the focus is on %1, hidden or disabled").arg(focused->objectName());
        if (driver_.enabled(QStringLiteral("esegui")) && !driver_.shown(QStringLiteral("messaggio")))
            return QStringLiteral("Execute enabled while the message is hidden");
        if (panelHidden_ && driver_.shown(QStringLiteral("Frame3")))
            return QStringLiteral("the language panel came back");
        for (int i = 0; i < 3; ++i) {
            if (markerShown_[std::size_t(i)] && !driver_.find(QStringLiteral("Picture1(%1)").arg(i))->isVisible())
                return QStringLiteral("marker %1 hidden again").arg(i);
        }
        if (resetEnabled_ && !driver_.enabled(QStringLiteral("Azzera")))
            return QStringLiteral("Reset disabled again");
        return {};
    }

    void remember()
    {
        panelHidden_ = panelHidden_ || !driver_.shown(QStringLiteral("Frame3"));
        for (int i = 0; i < 3; ++i)
            markerShown_[std::size_t(i)] =
                markerShown_[std::size_t(i)] || driver_.shown(QStringLiteral("Picture1(%1)").arg(i));
        resetEnabled_ = resetEnabled_ || driver_.enabled(QStringLiteral("Azzera"));
    }

    unsigned seed_;
    std::mt19937 random_;
    WindowDriver& driver_;
    QStringList targets_;
    std::deque<QString> history_;
    QSet<QString> pasted_;  // boxes holding text that entered without a key
    bool panelHidden_ = false;
    std::array<bool, 3> markerShown_{};
    bool resetEnabled_ = false;
};

}  // namespace

class RandomPupilTest : public WindowTest {
    Q_OBJECT

private slots:
    void keepsEveryRuleWhateverThePupilPresses_data()
    {
        QTest::addColumn<unsigned>("seed");
        for (unsigned seed : seedsToRun())
            QTest::newRow(qUtf8Printable(QStringLiteral("seed %1").arg(seed))) << seed;
    }

    void keepsEveryRuleWhateverThePupilPresses()
    {
        QFETCH(unsigned, seed);
        RandomPupil pupil(seed, *driver);
        const QString failure = pupil.run(stepsToRun());
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

QTEST_MAIN(RandomPupilTest)
#include "random_pupil_test.moc"
