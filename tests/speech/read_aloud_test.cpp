// SPDX-License-Identifier: GPL-3.0-or-later

// What the window asks the speech service to say when it reads aloud
// (--read-aloud), heard through Debian's real speech-dispatcher: the session
// (run_in_session.sh --speech-dispatcher) starts it with an output module that
// writes each text it is asked to say, with the voice's language, to a file
// instead of making a sound. The window is driven in this process with real
// key presses and clicks; every step waits until the service has been asked
// for what the step should make the pupil hear, and then for a mark that the
// test hands the voice after the step, and checks that the service was asked
// for nothing else before the mark.
//
// On Windows the same test runs under Wine, where the program speaks through
// Windows' speech interface, SAPI: the test prefix registers the recording
// SpVoice of tests/windows/doubles, which writes the same file, and a line
// "unexpected" for any call the program should not make.

#include "tests/support/expected_texts.h"
#include "window_test.h"

#include "lang/spoken_text.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMap>
#include <QMenuBar>
#include <QMutex>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using addizione::testing::WindowDriver;
using addizione::testing::WindowTest;
using namespace Qt::StringLiterals;
namespace testing = addizione::testing;
const testing::ExpectedTexts& inItalian = testing::textsOf(testing::Language::Italian);

namespace {

// One line of the file: the voice's language and the text as the voice got it,
// its blanks simplified: a voice does not say them, and speech-dispatcher
// keeps runs of them in some languages and not in others.
struct Said {
    QString language;
    QString text;
    bool operator==(const Said&) const = default;
};

using Speech = std::vector<Said>;

// A line of the file with the time its text started (seconds since the
// epoch), where the service is one that takes as long as a real voice.
struct Started {
    Said said;
    double at = 0;
    QString voice;  // on Windows, the voice's language tag ("en-GB")
};

double now() { return double(QDateTime::currentMSecsSinceEpoch()) / 1000; }

// The file the service writes, read as it grows.
class SaidFile {
public:
    SaidFile() : file_(qEnvironmentVariable("ADDIZIONE_SPEECH_SAID")) {}

    bool open()
    {
        if (file_.isOpen())
            return true;
#ifdef Q_OS_WIN
        // Files of this run's own, which the double appends to.
        constexpr auto mode = QIODevice::ReadWrite | QIODevice::Truncate;
        QFile(qEnvironmentVariable("ADDIZIONE_SPEECH_ENDED")).open(QIODevice::WriteOnly | QIODevice::Truncate);
#else
        constexpr auto mode = QIODevice::ReadOnly;  // the session's
#endif
        return !file_.fileName().isEmpty() && file_.open(mode);
    }

    // The lines that tell of a call the voice should not have had.
    QStringList unexpected()
    {
        if (file_.isOpen())
            read();
        return unexpected_;
    }

    // Everything said since the last call, once the service has been asked
    // for 'expected' lines or more, and then for the mark that 'mark' has the
    // voice say and returns: the voice says a name once what it was given
    // before has been said, so whatever the step made it say comes before the
    // mark. At most 'ms' milliseconds for each; the mark is not returned.
    Speech next(qsizetype expected, const std::function<Said()>& mark, int ms = 20000)
    {
        waitFor([&] { return qsizetype(lines_.size()) >= expected; }, ms);
        const Said awaited = mark();
        const auto isMark = [&awaited](const Started& line) { return line.said == awaited; };
        waitFor([&] { return std::ranges::any_of(lines_, isMark); }, ms);
        const auto end = std::ranges::find_if(lines_, isMark);
        Speech fresh;
        for (auto line = lines_.begin(); line != end; ++line)
            fresh.push_back(line->said);
        lines_.erase(lines_.begin(), end == lines_.end() ? end : end + 1);
        return fresh;
    }

    // Every line from the last call on, with its time, once the first line
    // that 'until' accepts has come (at most 'ms' milliseconds).
    template <class Until>
    std::vector<Started> startedUntil(Until until, int ms = 20000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!std::ranges::any_of(lines_, until) && timer.elapsed() < ms) {
            QTest::qWait(20);
            read();
        }
        std::vector<Started> fresh;
        fresh.swap(lines_);
        return fresh;
    }

    // Every line from the last call on, once the voice has been silent a while:
    // no text started and none ended for 'quietMs' milliseconds (at most 'ms').
    std::vector<Started> startedUntilSilent(int quietMs = 6000, int ms = 200000)
    {
        QElapsedTimer timer, quiet;
        timer.start();
        quiet.start();
        qsizetype seen = -1;
        while (quiet.elapsed() < quietMs && timer.elapsed() < ms) {
            QTest::qWait(50);
            read();
            const qsizetype lines = qsizetype(lines_.size()) + qsizetype(ends().size());
            if (lines != seen)
                seen = lines, quiet.restart();
        }
        std::vector<Started> fresh;
        fresh.swap(lines_);
        return fresh;
    }

    // When each text that was not cut short ended, in seconds since the epoch.
    static std::vector<double> ends()
    {
        QFile file(qEnvironmentVariable("ADDIZIONE_SPEECH_ENDED"));
        std::vector<double> times;
        if (file.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : file.readAll().split('\n')) {
                if (!line.isEmpty())
                    times.push_back(line.toDouble());
            }
        }
        return times;
    }

private:
    template <class Done>
    void waitFor(Done done, int ms)
    {
        QElapsedTimer timer;
        timer.start();
        read();
        while (!done() && timer.elapsed() < ms) {
            QTest::qWait(20);
            read();
        }
    }

    void read()
    {
        pending_ += file_.readAll();
        qsizetype end;
        while ((end = pending_.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending_.left(end));
            pending_.remove(0, end + 1);
            const QStringList columns = line.split(u'\t');
            if (columns[0] == u"unexpected")
                unexpected_ << line;
            lines_.push_back(
                {{columns[0], columns.value(1).simplified()}, columns.value(2).toDouble(), columns.value(3)});
        }
    }

    QFile file_;
    QByteArray pending_;
    std::vector<Started> lines_;
    QStringList unexpected_;
};

QString describe(const Speech& speech)
{
    QStringList lines;
    for (const Said& said : speech)
        lines << said.language + QStringLiteral(": \"") + said.text + u'"';
    return lines.join(QStringLiteral(", "));
}

QString describe(const std::vector<Started>& lines)
{
    Speech speech;
    for (const Started& line : lines)
        speech.push_back(line.said);
    return describe(speech);
}

}  // namespace

namespace QTest {
template <>
char* toString(const Speech& speech)
{
    return qstrdup(qPrintable(describe(speech)));
}
}  // namespace QTest

// The program's messages on standard error about reading aloud, from any
// thread; each also goes on to QtTest's own handler.
class SilenceMessages {
public:
    SilenceMessages() { previous = qInstallMessageHandler(&record); }
    ~SilenceMessages() { qInstallMessageHandler(previous); }
    SilenceMessages(const SilenceMessages&) = delete;
    SilenceMessages& operator=(const SilenceMessages&) = delete;

    void clear()
    {
        const QMutexLocker lock(&mutex);
        recorded.clear();
    }

    QStringList messages() const
    {
        const QMutexLocker lock(&mutex);
        return recorded;
    }

    // Waits until at least one has come, or for 'ms' milliseconds.
    QStringList waitForOne(int ms = 20000) const
    {
        QElapsedTimer timer;
        timer.start();
        while (messages().isEmpty() && timer.elapsed() < ms)
            QTest::qWait(50);
        return messages();
    }

private:
    // Qt takes the handler as a plain function: what it records is this
    // program's one list.
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (message.contains(u"cannot read aloud")) {
            const QMutexLocker lock(&mutex);
            recorded << message;
        }
        previous(type, context, message);
    }

    static inline QMutex mutex;
    static inline QStringList recorded;
    static inline QtMessageHandler previous = nullptr;
};

// What the voice of one language is asked to say through a problem.
struct Words {
    QString hint, writeFirst, writeSecond, writeResult, nowCheck;
    QString errorsOne, questionsOne, questionsTwo, wrong, sum, praise;
};

Q_DECLARE_METATYPE(Words)

class ReadAloudTest : public WindowTest {
    Q_OBJECT

public:
    ReadAloudTest() : WindowTest({.commandLine = {.readAloud = true}}) {}

private:
    SaidFile said;
    int marks = 0;
    std::unique_ptr<SilenceMessages> silence;  // from the start of each window

    // Italian and the computer's problems chosen, once the voice is silent.
    void startItalianProblems()
    {
        QVERIFY(said.open());
        driver->click("cmdItaliano");
        driver->click("computer");
        said.startedUntilSilent(3000);
    }

    // Starts or ends the session's speech service (tests/session/speech_service.sh).
    static void speechService(const char* action)
    {
        QProcess session;
        session.start(u"bash"_s, {qEnvironmentVariable("ADDIZIONE_SPEECH_SERVICE"), QString::fromUtf8(action)});
        QVERIFY(session.waitForFinished(20000));
        QCOMPARE(session.exitCode(), 0);
    }

    // The range of the problem with this number: a wrong answer leaves the
    // last range chosen, and a second click on it would draw no problem.
    static QString range(int problem) { return problem % 2 ? u"Option4"_s : u"Option3"_s; }

    static bool isPraise(const Started& line) { return line.said.text.startsWith(inItalian.rightText.trimmed()); }

    // What the voice is handed for each speaking label that shows something
    // now, in Italian.
    QStringList shownAsSpoken() const
    {
        QStringList texts;
        for (const char* name : {"Label5", "messGiusto", "domande", "errori", "messaggio", "risultato",
                                 "secondoaddendo", "primoaddendo"}) {
            const QString caption = driver->caption(QString::fromUtf8(name));
            if (driver->find(QString::fromUtf8(name))->isVisible() && !caption.trimmed().isEmpty())
                texts << addizione::lang::spokenText(QLocale::Italian, caption).simplified();
        }
        return texts;
    }

    // Has the voice say a mark of its own, after everything the window has
    // given it to say so far: the window passes on what a step says once the
    // step has been handled, in a queued call. In Italian, which every session
    // has a voice for.
    Said markTheEnd()
    {
        QCoreApplication::processEvents();
        const QByteArray mark = "fine " + QByteArray::number(++marks);
        driver->voice()->nameLanguage({"it", std::string_view(mark.constData(), std::size_t(mark.size()))});
        return {u"it"_s, QString::fromUtf8(mark)};
    }

    // Runs a step of the pupil's and returns what the service was asked to
    // say for it, once it has been asked for 'expected' texts and then for the
    // mark after them.
    template <class Step>
    Speech after(Step step, qsizetype expected)
    {
        step();
        return said.next(expected, [this] { return markTheEnd(); });
    }

    // Whether the session's speech service is there: its socket, from the
    // address the window connects to.
    static bool serviceThere()
    {
        const QString address = qEnvironmentVariable("SPEECHD_ADDRESS");
        return address.startsWith(u"unix_socket:") && QFileInfo::exists(address.section(u':', 1));
    }

private slots:
    // After QtTest's own handler, which it passes each message on to.
    void initTestCase() { silence = std::make_unique<SilenceMessages>(); }
    void cleanupTestCase() { silence.reset(); }

    // In place of the fixture's own: the window closed, the voice had no call
    // it should not have had.
    void cleanup()
    {
        driver.reset();
        QVERIFY2(said.unexpected().isEmpty(), qPrintable(said.unexpected().join(u" | ")));
    }

    void init()
    {
        silence->clear();
        openWindow();
        // A window that opens says nothing, where the service is there to
        // hear it.
        if (said.open() && serviceThere())
            QCOMPARE(said.next(0, [this] { return markTheEnd(); }), Speech{});
    }

    // Before a language is chosen, each language's button and menu item says
    // the language's name in its own voice: when Tab brings the focus to it,
    // or the mouse rests on it.
    void languagesSayTheirNamesBeforeTheChoice()
    {
        const auto nameOf = [](const testing::LanguageControls& language) {
            return Speech{{language.code, language.name}};
        };
        // From Clean, where the focus starts, Tab passes ESCI, which says nothing.
        const Speech toEsci = after([&] { driver->key(Qt::Key_Tab); }, 0);
        QCOMPARE(driver->focus(), driver->find("esci"));
        QCOMPARE(toEsci, Speech{});
        for (const testing::Language language : testing::languages) {
            const Speech heard = after([&] { driver->key(Qt::Key_Tab); }, 1);
            QCOMPARE(driver->focus(), driver->find(testing::controlsOf(language).panelButton));
            QCOMPARE(heard, nameOf(testing::controlsOf(language)));
        }
        for (const testing::Language language : testing::languages) {
            QWidget* button = driver->find(testing::controlsOf(language).panelButton);
            QCOMPARE(after([&] { QTest::mouseMove(button, button->rect().center()); }, 1),
                     nameOf(testing::controlsOf(language)));
        }
        QMenuBar* bar = static_cast<QMainWindow*>(driver->window())->menuBar();
        for (const testing::Language language : testing::languages) {
            auto* item = driver->find<QAction>(testing::controlsOf(language).menuItem);
            QCOMPARE(after([&] { QTest::mouseMove(bar, bar->actionGeometry(item).center()); }, 1),
                     nameOf(testing::controlsOf(language)));
        }
        QCOMPARE(silence->messages(), QStringList{});
    }

    // A problem worked twice with the pupil's own numbers, 9 and 8: a wrong
    // sum and Execute, then Clean and the right sum. The voice is asked for
    // the hint, each prompt as it appears, the counters, the wrong-answer
    // message, the sum and the praise with the operation in words, in the
    // order the pupil sees them but the verdict before the counters, in the
    // language chosen, and for nothing else:
    // not the result prompt that a language choice shows and hides again, nor
    // a prompt that the next digit leaves as it was.
    void aWholeProblem_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("language");
        QTest::addColumn<Words>("words");
        // The language's texts, and the captions composed of them as the
        // pupil reads them (the praise as the voice says it).
        const testing::ExpectedTexts& it = testing::textsOf(testing::Language::Italian);
        QTest::newRow("Italian") << u"cmdItaliano"_s << u"it"_s
                                 << Words{it.chooseHintText,
                                          it.writeFirstText,
                                          it.writeSecondText,
                                          it.writeResultText,
                                          it.nowCheckText,
                                          u"Errori   1"_s,
                                          u"Domande 1"_s,
                                          u"Domande 2"_s,
                                          it.wrongText,
                                          u"La somma è 17"_s,
                                          u"L'operazione era giusta: 9 più 8 uguale 17"_s};
        const testing::ExpectedTexts& fr = testing::textsOf(testing::Language::French);
        QTest::newRow("French") << u"CmdFrançais"_s << u"fr"_s
                                << Words{fr.chooseHintText,
                                         fr.writeFirstText,
                                         fr.writeSecondText,
                                         fr.writeResultText,
                                         fr.nowCheckText,
                                         u"Fautes    1"_s,
                                         u"Demandes 1"_s,
                                         u"Demandes 2"_s,
                                         fr.wrongText,
                                         u"La somme est : 17"_s,
                                         u"L'operation était juste: 9 plusse 8 égale 17"_s};
    }

    void aWholeProblem()
    {
        QFETCH(QString, button);
        QFETCH(QString, language);
        QFETCH(Words, words);
        const auto in = [&](std::initializer_list<QString> texts) {
            Speech speech;
            for (const QString& text : texts)
                speech.push_back({language, text.simplified()});
            return speech;
        };

        QCOMPARE(after([&] { driver->click(button); }, 1), in({words.hint}));
        QCOMPARE(after([&] { driver->click("sceltamia"); }, 2), in({words.hint, words.writeFirst}));
        QCOMPARE(after([&] { driver->type("9"); }, 1), in({words.writeSecond}));
        QCOMPARE(after([&] { driver->click("Text2"), driver->type("8"); }, 1), in({words.writeResult}));
        QCOMPARE(after([&] { driver->click("Text3"), driver->type("1"); }, 1), in({words.nowCheck}));
        QCOMPARE(after([&] { driver->type("6"); }, 0), Speech{});
        QCOMPARE(driver->text("Text3"), u"16"_s);
        QCOMPARE(after([&] { driver->click("controlla"); }, 3), in({words.wrong, words.errorsOne, words.questionsOne}));
        QCOMPARE(after([&] { driver->click("esegui"); }, 1), in({words.sum}));

        QCOMPARE(after([&] { driver->click("pulisci"); }, 1), in({words.writeFirst}));
        QCOMPARE(after([&] { driver->type("9"); }, 1), in({words.writeSecond}));
        QCOMPARE(after([&] { driver->click("Text2"), driver->type("8"); }, 1), in({words.writeResult}));
        QCOMPARE(after([&] { driver->click("Text3"), driver->type(driver->keysForSum()); }, 1), in({words.nowCheck}));
        QCOMPARE(after([&] { driver->click("controlla"); }, 4),
                 in({words.praise, words.errorsOne, words.questionsTwo, words.hint}));
        QCOMPARE(silence->messages(), QStringList{});
    }

    // Run where the service has voices for every language but Portuguese
    // (read_aloud_test_without_a_voice). Portuguese is not read aloud, and
    // standard error says so once; the other languages are.
    void aLanguageWithoutAVoiceIsNotReadAloud()
    {
        QVERIFY(said.open());
        QWidget* portuguese = driver->find("cmdPortuguese");
        QCOMPARE(after([&] { QTest::mouseMove(portuguese, portuguese->rect().center()); }, 0), Speech{});
        QCOMPARE(after([&] { driver->click("cmdPortuguese"); }, 0), Speech{});
        QCOMPARE(driver->caption("Label5"), testing::textsOf(testing::Language::Portuguese).chooseHintText);
        QCOMPARE(after([&] { driver->click("sceltamia"); }, 0), Speech{});
        QCOMPARE(after([&] { driver->clickMenu("italiano"); }, 1), (Speech{{u"it"_s, inItalian.chooseHintText}}));
        QCOMPARE(after([&] { driver->clickMenu("portoghese"); }, 0), Speech{});
        const QStringList messages = silence->messages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(u"no voice for Portuguese"), qPrintable(messages[0]));
    }

    // The next tests run where the service takes as long over each text as
    // espeak-ng's voice (read_aloud_test_at_a_voice_pace), so that a pupil can
    // act faster than the voice speaks.

    // A pupil faster than the voice: digits, Checks and range clicks within a
    // second. No text that the screen no longer shows is started after the
    // last action, and none that it shows is started twice: the voice is
    // silent once it has said what the last screen says.
    void aBurstLeavesNothingStale()
    {
        startItalianProblems();
        auto handed = std::make_shared<int>(0);
        driver->form().onSaidToThePupil([handed](std::span<const addizione::said::SaidToThePupil> batch) {
            *handed += int(std::ranges::count_if(batch, [](const auto& label) { return !label.text.isEmpty(); }));
        });
        QElapsedTimer burst;
        burst.start();
        qsizetype digits = 0;
        constexpr int problems = 6;
        // Each action handled on its own, as a pupil's clicks and key presses
        // are, a little apart: about 25 in 0.8 s.
        const auto pupilsPace = [] { QTest::qWait(30); };
        for (int problem = 0; problem < problems; ++problem) {
            driver->click(range(problem));
            pupilsPace();
            const QString keys = problem % 2 ? u"0"_s : driver->keysForSum();
            for (const QChar key : keys) {
                driver->type(key);
                pupilsPace();
            }
            digits += keys.size();
            driver->click("controlla");
            pupilsPace();
        }
        const double last = now();
        const qint64 burstMs = burst.elapsed();
        const std::vector<Started> heard = said.startedUntilSilent();
        const QStringList shown = shownAsSpoken();
        QStringList after, stale;
        double silent = last;
        for (const Started& line : heard) {
            silent = std::max(silent, line.at);
            if (line.at < last)
                continue;
            after << line.said.text;
            if (!shown.contains(line.said.text))
                stale << line.said.text;
        }
        for (const double end : SaidFile::ends())
            silent = std::max(silent, end);
        qInfo("burst of %lld digits, %d Checks and %d range clicks in %lld ms: %d texts handed to the voice, "
              "%zu started, %lld after the last action (%lld stale); speech for %.1f s after the last action",
              qlonglong(digits), problems, problems, qlonglong(burstMs), *handed, heard.size(), qlonglong(after.size()),
              qlonglong(stale.size()), silent - last);
        QVERIFY2(stale.isEmpty(), qPrintable(stale.join(u" | ")));
        for (const QString& text : shown)
            QVERIFY2(after.count(text) <= 1, qPrintable(text));
    }

    // A language chosen in the middle of the praise: nothing in Italian is
    // started after the choice, and English within a second.
    void aLanguageChoiceCutsTheOldLanguageShort()
    {
        startItalianProblems();
        driver->click("Option1");
        driver->type(driver->keysForSum());
        driver->click("controlla");
        const std::vector<Started> toPraise = said.startedUntil(isPraise);
        const auto praise = std::ranges::find_if(toPraise, isPraise);
        QVERIFY(praise != toPraise.end());
        // A second into the praise, which takes about four.
        QTest::qWait(std::max(0, int((praise->at + 1 - now()) * 1000)));
        const double choice = now();
        driver->clickMenu("English");
        const std::vector<Started> heard = said.startedUntilSilent();
        QStringList italian;
        double english = 0;
        for (const Started& line : heard) {
            if (line.at >= choice && line.said.language == u"it")
                italian << line.said.text;
            if (line.said.language == u"en" && english == 0)
                english = line.at;
        }
        qInfo("English chosen %.1f s into the Italian praise: %lld Italian texts started after the choice, "
              "the first English one %.2f s after it",
              choice - praise->at, qlonglong(italian.size()), english - choice);
        QVERIFY2(italian.isEmpty(), qPrintable(italian.join(u" | ")));
        QVERIFY(english > 0);
        QCOMPARE_LT(english - choice, 1.0);
    }

    // Ten problems, right and wrong answers in turn, each checked as soon as
    // the voice says to: the verdict starts a median of less than a second
    // after the click.
    void theVerdictComesFirst()
    {
        startItalianProblems();
        const auto isText = [](const QString& text) {
            return [text = text.simplified()](const Started& line) { return line.said.text == text; };
        };
        const auto isVerdict = [](const Started& line) {
            return isPraise(line) || line.said.text == inItalian.wrongText;
        };
        std::vector<double> delays;
        for (int problem = 0; problem < 10; ++problem) {
            driver->click(range(problem));
            said.startedUntil(isText(inItalian.writeResultText));
            driver->type(problem % 2 ? u"0"_s : driver->keysForSum());
            said.startedUntil(isText(inItalian.nowCheckText));
            const double check = now();
            driver->click("controlla");
            const std::vector<Started> heard = said.startedUntil(isVerdict);
            const auto verdict = std::ranges::find_if(heard, isVerdict);
            QVERIFY2(verdict != heard.end(), qPrintable(QString::number(problem) + u": "_s + describe(heard)));
            delays.push_back(verdict->at - check);
        }
        std::ranges::sort(delays);
        const double median = (delays[4] + delays[5]) / 2;
        qInfo("Check to the start of the verdict over ten problems: median %.2f s, from %.2f to %.2f s", median,
              delays.front(), delays.back());
        QCOMPARE_LT(median, 1.0);
    }

    // Run where the service is not there as the window opens
    // (read_aloud_test_with_a_service_that_comes_and_goes): standard error
    // says once why the window is silent; it speaks once the service is
    // there, says once more why it is silent when the service dies, and
    // speaks again once the service is back.
    void aServiceThatComesAndGoes()
    {
        QVERIFY(said.open());
        driver->click("cmdItaliano");
        QStringList messages = silence->waitForOne();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(u"not reachable"), qPrintable(messages[0]));
        QVERIFY(!messages[0].contains(u"install"));

        speechService("start");
        // The hint may come before the click, where the window's next look
        // for the service comes before it.
        const Speech afterStart = after([&] { driver->click("sceltamia"); }, 2);
        QVERIFY2(afterStart.size() >= 2, qPrintable(describe(afterStart)));
        QCOMPARE(Speech(afterStart.end() - 2, afterStart.end()),
                 (Speech{{u"it"_s, inItalian.chooseHintText}, {u"it"_s, inItalian.writeFirstText}}));
        speechService("stop");
        driver->type("9");
        QTRY_COMPARE_WITH_TIMEOUT(silence->messages().size(), 2, 20000);
        QVERIFY2(silence->messages()[1].contains(u"reachable"), qPrintable(silence->messages()[1]));

        speechService("start");
        QCOMPARE(after([&] { driver->click("Text2"), driver->type("8"); }, 1),
                 (Speech{{u"it"_s, inItalian.writeResultText.simplified()}}));
        QCOMPARE(silence->messages().size(), 2);
    }

    // The pupil's own problem, 9 and 8, worked to the praise as a pupil works
    // it, as where the window does not read aloud.
    void workAProblem()
    {
        driver->click("cmdItaliano");
        driver->click("sceltamia");
        driver->type("9");
        driver->click("Text2");
        driver->type("8");
        driver->click("Text3");
        driver->type(driver->keysForSum());
        driver->click("controlla");
        QCOMPARE(driver->caption("messGiusto"), u"L'operazione era giusta: 9 + 8 = 17"_s);
        QCOMPARE(driver->caption("domande"), u"Domande 1"_s);
    }

    // Run with no speech service (read_aloud_test_without_a_service): the
    // window works as it does without reading aloud, and standard error says
    // once why it is silent.
    void withoutASpeechServiceTheWindowWorksAsBefore()
    {
        workAProblem();
        const QStringList messages = silence->waitForOne();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(u"speech service is not reachable"), qPrintable(messages[0]));
        // More to say brings no second message.
        driver->clickMenu("francais");
        QTest::qWait(1000);
        QCOMPARE(silence->messages().size(), 1);
    }

#ifdef Q_OS_WIN
    // Each language's name in the voice chosen for it as on Linux, among the
    // test voices (it-IT, fr-FR, en-GB, en-US, es-ES, pt-BR): English in the
    // United States' voice on a PC of that country, else in the United
    // Kingdom's, whose English the texts are written in.
    void eachLanguageInTheVoiceOfItsCountry()
    {
        QVERIFY(said.open());
        const QString english = QLocale::system().territory() == QLocale::UnitedStates ? u"en-US"_s : u"en-GB"_s;
        const QMap<QString, QString> voices{{u"it"_s, u"it-IT"_s},
                                            {u"fr"_s, u"fr-FR"_s},
                                            {u"en"_s, english},
                                            {u"es"_s, u"es-ES"_s},
                                            { u"pt"_s,
                                              u"pt-BR"_s }};
        for (const testing::Language language : testing::languages) {
            const testing::LanguageControls& controls = testing::controlsOf(language);
            QWidget* button = driver->find(controls.panelButton);
            QTest::mouseMove(button, button->rect().center());
            const auto isName = [&](const Started& line) { return line.said.text == controls.name; };
            const std::vector<Started> heard = said.startedUntil(isName);
            const auto name = std::ranges::find_if(heard, isName);
            QVERIFY2(name != heard.end(), qPrintable(describe(heard)));
            QCOMPARE(name->voice, voices.value(controls.code));
        }
    }
#endif

    // Run where the voice takes the first text and never returns (on
    // Windows, the recording SpVoice frozen): the window works as before and
    // closes at once.
    void aVoiceThatHangsHoldsNothingUp()
    {
        workAProblem();
        QElapsedTimer closing;
        closing.start();
        driver.reset();
        qInfo("the window closed in %lld ms, its voice hanging", qlonglong(closing.elapsed()));
        QCOMPARE_LT(closing.elapsed(), 1000);
    }
};

QTEST_MAIN(ReadAloudTest)
#include "read_aloud_test.moc"
