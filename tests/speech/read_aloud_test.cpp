// SPDX-License-Identifier: GPL-3.0-or-later

// What the window asks the speech service to say when it reads aloud
// (--read-aloud), heard through Debian's real speech-dispatcher: the session
// (run_in_session.sh --speech-dispatcher) starts it with an output module that
// writes each text it is asked to say, with the voice's language, to a file
// instead of making a sound. The window is driven in this process with real
// key presses and clicks; every step waits until the service has been asked
// for what the step should make the pupil hear, and then checks that it was
// asked for nothing else.

#include "window_driver.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QMutex>
#include <QTest>

#include <memory>
#include <vector>

using addizione::testing::WindowDriver;
using namespace Qt::StringLiterals;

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

// The file the service writes, read as it grows.
class SaidFile {
public:
    SaidFile() : file_(qEnvironmentVariable("ADDIZIONE_SPEECH_SAID")) {}

    bool open() { return file_.isOpen() || (!file_.fileName().isEmpty() && file_.open(QIODevice::ReadOnly)); }

    // Everything said since the last call, once the service has been asked
    // for 'expected' lines or more, or after 'ms' milliseconds.
    Speech next(qsizetype expected, int ms = 20000)
    {
        QElapsedTimer timer;
        timer.start();
        while (qsizetype(lines_.size()) < expected && timer.elapsed() < ms) {
            QTest::qWait(50);
            read();
        }
        // A little longer, for anything said beyond what was expected.
        QTest::qWait(500);
        read();
        Speech fresh;
        fresh.swap(lines_);
        return fresh;
    }

private:
    void read()
    {
        pending_ += file_.readAll();
        qsizetype end;
        while ((end = pending_.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending_.left(end));
            pending_.remove(0, end + 1);
            const qsizetype tab = line.indexOf(u'\t');
            lines_.push_back({line.left(tab), line.mid(tab + 1).simplified()});
        }
    }

    QFile file_;
    QByteArray pending_;
    Speech lines_;
};

QString describe(const Speech& speech)
{
    QStringList lines;
    for (const Said& said : speech)
        lines << said.language + QStringLiteral(": \"") + said.text + u'"';
    return lines.join(QStringLiteral(", "));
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

class ReadAloudTest : public QObject {
    Q_OBJECT

    SaidFile said;
    std::unique_ptr<SilenceMessages> silence;  // from the start of each window
    std::unique_ptr<WindowDriver> driver;

    // Runs a step of the pupil's and returns what the service was asked to
    // say for it, once it has been asked for 'expected' texts.
    template <class Step>
    Speech after(Step step, qsizetype expected)
    {
        step();
        return said.next(expected);
    }

private slots:
    // After QtTest's own handler, which it passes each message on to.
    void initTestCase() { silence = std::make_unique<SilenceMessages>(); }
    void cleanupTestCase() { silence.reset(); }

    void init()
    {
        silence->clear();
        driver = std::make_unique<WindowDriver>(addizione::CommandLine{.readAloud = true});
        // A window that opens says nothing.
        if (said.open())
            QCOMPARE(said.next(0, 0), Speech{});
    }
    void cleanup() { driver.reset(); }

    // Before a language is chosen, each language's button and menu item says
    // the language's name in its own voice: when Tab brings the focus to it,
    // or the mouse rests on it.
    void languagesSayTheirNamesBeforeTheChoice()
    {
        const struct {
            const char* button;
            const char* item;
            Said name;
        } languages[] = {
            {"cmdItaliano", "italiano", {u"it"_s, u"Italiano"_s}},
            {"CmdFrançais", "francais", {u"fr"_s, u"Français"_s}},
            {"CmdEnglish", "English", {u"en"_s, u"English"_s}},
            {"CmdEspañol", "Spagnolo", {u"es"_s, u"Español"_s}},
            {"cmdPortuguese", "portoghese", {u"pt"_s, u"Português"_s}},
        };
        // From Clean, where the focus starts, Tab passes ESCI, which says nothing.
        const Speech toEsci = after([&] { driver->key(Qt::Key_Tab); }, 0);
        QCOMPARE(driver->focus(), driver->find("esci"));
        QCOMPARE(toEsci, Speech{});
        for (const auto& language : languages) {
            const Speech heard = after([&] { driver->key(Qt::Key_Tab); }, 1);
            QCOMPARE(driver->focus(), driver->find(QString::fromUtf8(language.button)));
            QCOMPARE(heard, Speech{language.name});
        }
        for (const auto& language : languages) {
            QWidget* button = driver->find(QString::fromUtf8(language.button));
            QCOMPARE(after([&] { QTest::mouseMove(button, button->rect().center()); }, 1), Speech{language.name});
        }
        QMenuBar* bar = static_cast<QMainWindow*>(driver->window())->menuBar();
        for (const auto& language : languages) {
            auto* item = driver->find<QAction>(QString::fromUtf8(language.item));
            QCOMPARE(after([&] { QTest::mouseMove(bar, bar->actionGeometry(item).center()); }, 1),
                     Speech{language.name});
        }
        QCOMPARE(silence->messages(), QStringList{});
    }

    // A problem worked twice with the pupil's own numbers, 9 and 8: a wrong
    // sum and Execute, then Clean and the right sum. The voice is asked for
    // the hint, each prompt as it appears, the counters, the wrong-answer
    // message, the sum and the praise with the operation in words, in the
    // order the pupil sees them, in the language chosen, and for nothing else:
    // not the result prompt that a language choice shows and hides again, nor
    // a prompt that the next digit leaves as it was.
    void aWholeProblem_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("language");
        QTest::addColumn<Words>("words");
        QTest::newRow("Italian") << u"cmdItaliano"_s << u"it"_s
                                 << Words{u"I numeri li scegli tu oppure il computer"_s,
                                          u"Scrivi il primo addendo"_s,
                                          u"Scrivi il secondo addendo"_s,
                                          u"Scrivi il risultato "_s,
                                          u" ora controlla"_s,
                                          u"Errori   1"_s,
                                          u"Domande 1"_s,
                                          u"Domande 2"_s,
                                          u"Non va bene, riprova oppure clicca su Esegui"_s,
                                          u"La somma è 17"_s,
                                          u"L'operazione era giusta: 9 più 8 uguale 17"_s};
        QTest::newRow("French") << u"CmdFrançais"_s << u"fr"_s
                                << Words{u"Chosis toi les nombres  ou bien  l'ordinateur "_s,
                                         u"Ecris le primier  nombre"_s,
                                         u"Ecris le deuxième  nombre"_s,
                                         u"Ecris  le   risultat "_s,
                                         u" Tu peux  controller"_s,
                                         u"Fautes    1"_s,
                                         u"Demandes 1"_s,
                                         u"Demandes 2"_s,
                                         u"Ça ne va pas, retente ou bien  Exécute"_s,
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
        QCOMPARE(after([&] { driver->click("controlla"); }, 3), in({words.errorsOne, words.questionsOne, words.wrong}));
        QCOMPARE(after([&] { driver->click("esegui"); }, 1), in({words.sum}));

        QCOMPARE(after([&] { driver->click("pulisci"); }, 1), in({words.writeFirst}));
        QCOMPARE(after([&] { driver->type("9"); }, 1), in({words.writeSecond}));
        QCOMPARE(after([&] { driver->click("Text2"), driver->type("8"); }, 1), in({words.writeResult}));
        QCOMPARE(after([&] { driver->click("Text3"), driver->type(driver->keysForSum()); }, 1), in({words.nowCheck}));
        QCOMPARE(after([&] { driver->click("controlla"); }, 4),
                 in({words.errorsOne, words.questionsTwo, words.praise, words.hint}));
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
        QCOMPARE(driver->caption("Label5"), u"Os números são escolhidos por ti ou pelo  computador"_s);
        QCOMPARE(after([&] { driver->click("sceltamia"); }, 0), Speech{});
        QCOMPARE(after([&] { driver->clickMenu("italiano"); }, 1),
                 (Speech{{u"it"_s, u"I numeri li scegli tu oppure il computer"_s}}));
        QCOMPARE(after([&] { driver->clickMenu("portoghese"); }, 0), Speech{});
        const QStringList messages = silence->messages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(u"no voice for Portuguese"), qPrintable(messages[0]));
    }

    // Run with no speech service (read_aloud_test_without_a_service): the
    // window works as it does without reading aloud, and standard error says
    // once why it is silent.
    void withoutASpeechServiceTheWindowWorksAsBefore()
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
        const QStringList messages = silence->waitForOne();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(u"no speech service"), qPrintable(messages[0]));
        // More to say brings no second message.
        driver->clickMenu("francais");
        QTest::qWait(1000);
        QCOMPARE(silence->messages().size(), 1);
    }
};

QTEST_MAIN(ReadAloudTest)
#include "read_aloud_test.moc"
