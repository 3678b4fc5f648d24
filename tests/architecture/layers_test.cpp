// SPDX-License-Identifier: GPL-3.0-or-later

// The folders are layers, and an include runs only downwards: each folder's
// files include the headers of their own folder and of the folders below it,
// and use only their own part of Qt, as the map in cmake/layers.txt says; the
// build reads the same map. A folder inside another (ui/widgets inside ui/)
// is a layer of its own, and a header named *_p.h is private to its folder.
//
// Every include line counts, in quotes or in angle brackets; a Qt header named
// by its class alone (<QWidget>) is found in Qt's installed headers. The
// compiler keeps most of these rules too (cmake/Layers.cmake); this test keeps
// them all, and shows it on architecture/breaks/, where every file breaks one.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <map>
#include <optional>

namespace {

const QString sourceDir = QStringLiteral(ADDIZIONE_SOURCE_DIR);

struct Layer {
    QStringList below;              // the folders its files may include from, besides its own
    std::optional<QStringList> qt;  // the Qt modules they may use; nullopt: any
};

// The map's rows: "folder | library | below, ... | Qt modules | what it holds".
std::map<QString, Layer> readLayers()
{
    std::map<QString, Layer> layers;
    QFile map(sourceDir + QStringLiteral("/cmake/layers.txt"));
    if (!map.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", qPrintable(map.fileName()));
    while (!map.atEnd()) {
        const QString line = QString::fromUtf8(map.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'|');
        if (fields.size() < 4)
            qFatal("a row of cmake/layers.txt without its columns: %s", qPrintable(line));
        Layer layer;
        for (const QString& folder : fields[2].split(u',', Qt::SkipEmptyParts)) {
            if (!folder.trimmed().isEmpty())
                layer.below << folder.trimmed();
        }
        const QStringList modules = fields[3].split(u' ', Qt::SkipEmptyParts);
        if (modules != QStringList{QStringLiteral("any")}) {
            layer.qt = QStringList();
            for (const QString& module : modules)
                layer.qt->append(QStringLiteral("Qt") + module);
        }
        layers.emplace(fields[0].trimmed(), layer);
    }
    return layers;
}

const std::map<QString, Layer> layers = readLayers();

// The folder of layers that rules a file: the longest that holds it.
QString layerOf(const QString& path)
{
    QString layer;
    for (const auto& [folder, rules] : layers) {
        if (path.startsWith(folder + u'/') && folder.size() > layer.size())
            layer = folder;
    }
    return layer;
}

// The Qt module a header belongs to ("QtWidgets"), or nothing for a header
// that is not Qt's: by its path (<QtWidgets/QWidget>), or else by the module
// folder of Qt's installed headers that holds it (<QWidget>).
std::optional<QString> qtModuleOf(const QString& header)
{
    static const QString root = QLibraryInfo::path(QLibraryInfo::HeadersPath);
    static QHash<QString, std::optional<QString>> known;
    if (header.contains(u'/')) {
        const QString folder = header.section(u'/', 0, 0);
        return folder.startsWith(u"Qt") ? std::optional(folder) : std::nullopt;
    }
    if (const auto found = known.constFind(header); found != known.constEnd())
        return *found;
    std::optional<QString> module;
    for (const QString& folder : QDir(root).entryList({QStringLiteral("Qt*")}, QDir::Dirs)) {
        if (QFileInfo::exists(root + u'/' + folder + u'/' + header)) {
            module = folder;
            break;
        }
    }
    known.insert(header, module);
    return module;
}

// Whether a file may include a header, as written after #include: in quotes
// or in angle brackets, a path from the source root ("ui/controls.h"), a
// header of the file's own folder ("first_frame.h"), a Qt header or any other.
bool allowed(const QString& file, const QString& written)
{
    const QString header = written.mid(1, written.size() - 2);
    const QString from = layerOf(file);
    const Layer& rules = layers.at(from);
    const QString to = layerOf(header);
    if (!to.isEmpty() && to != from) {
        // A private header serves its own folder alone.
        if (header.endsWith(QLatin1String("_p.h")))
            return false;
        // A folder below, or a part of one that is no layer of its own
        // (tests/window in tests); a folder inside a layer below is another
        // layer (ui/widgets, not ui).
        return std::ranges::any_of(rules.below, [&](const QString& folder) {
            return header.startsWith(folder + u'/') && folder.size() >= to.size();
        });
    }
    if (!to.isEmpty())
        return true;  // its own folder's
    const std::optional<QString> module = qtModuleOf(header);
    return !module || !rules.qt || rules.qt->contains(*module);
}

// Every include that breaks the rules in the files of the layers under root,
// as "path:line includes <header>"; and the folders that hold no source file.
struct Scan {
    QStringList wrong;
    QStringList emptyFolders;
};

Scan scan(const QString& root)
{
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*([<\"][^>\"]+[>\"])"));
    Scan result;
    for (const auto& [folder, rules] : layers) {
        int files = 0;
        QDirIterator it(root + u'/' + folder, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = QDir(root).relativeFilePath(it.next());
            if (layerOf(path) != folder || path.startsWith(QLatin1String("tests/architecture/breaks/")))
                continue;  // read under its own folder; the broken tree is read on its own
            QFile source(it.filePath());
            if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
                result.wrong << path + QStringLiteral(" cannot be read");
                continue;
            }
            ++files;
            int line = 0;
            while (!source.atEnd()) {
                ++line;
                const auto match = include.match(QString::fromUtf8(source.readLine()));
                if (match.hasMatch() && !allowed(path, match.captured(1)))
                    result.wrong << QStringLiteral("%1:%2 includes %3").arg(path).arg(line).arg(match.captured(1));
            }
        }
        if (files == 0)
            result.emptyFolders << folder;
    }
    result.wrong.sort();
    return result;
}

}  // namespace

class LayersTest : public QObject {
    Q_OBJECT

private slots:
    void theRuleTellsDownFromUp_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("include");
        QTest::addColumn<bool>("ok");
        // clang-format off
        QTest::newRow("main includes the window object") << "app/main.cpp" << "\"form/form1.h\"" << true;
        QTest::newRow("main starts Qt Widgets") << "app/main.cpp" << "<QApplication>" << true;
        QTest::newRow("the window object includes the adapter") << "form/form1.h" << "\"ui/controls.h\"" << true;
        QTest::newRow("the window object uses Qt Core") << "form/form1.h" << "<QString>" << true;
        QTest::newRow("a handler includes the logic") << "form/checking.cpp" << "\"exercise/count.h\"" << true;
        QTest::newRow("the logic includes its own folder") << "lang/locale_texts.cpp" << "\"lang/locale_texts.h\"" << true;
        QTest::newRow("the logic includes the standard library") << "lang/x.cpp" << "<algorithm>" << true;
        QTest::newRow("the adapter uses Qt Widgets") << "ui/window.cpp" << "<QMainWindow>" << true;
        QTest::newRow("the logic includes the window object") << "exercise/x.cpp" << "\"form/form1.h\"" << false;
        QTest::newRow("the logic includes the window object in angle brackets") << "exercise/x.cpp" << "<form/form1.h>" << false;
        QTest::newRow("the logic includes the adapter") << "exercise/key_codes.h" << "\"ui/controls.h\"" << false;
        QTest::newRow("one logic folder includes another") << "lang/x.cpp" << "\"exercise/count.h\"" << false;
        QTest::newRow("the adapter includes the window object") << "ui/window.cpp" << "\"form/form1.h\"" << false;
        QTest::newRow("the window object includes main's folder") << "form/form1.cpp" << "\"app/x.h\"" << false;
        QTest::newRow("the window object names a widget") << "form/x.cpp" << "<QPushButton>" << false;
        QTest::newRow("the window object names a widget in quotes") << "form/x.cpp" << "\"QPushButton\"" << false;
        QTest::newRow("the window object names a widget by its module") << "form/x.cpp" << "<QtWidgets/QWidget>" << false;
        QTest::newRow("the window object takes all of Qt Widgets") << "form/x.cpp" << "<QtWidgets>" << false;
        QTest::newRow("the window object names a widget's own header") << "form/x.cpp" << "<qwidget.h>" << false;
        QTest::newRow("the logic draws a colour") << "lang/x.cpp" << "<QColor>" << false;
        QTest::newRow("the logic uses Qt Test") << "exercise/x.cpp" << "<QtTest/QSignalSpy>" << false;
        QTest::newRow("a window test includes the window object") << "tests/window/x.cpp" << "\"form/form1.h\"" << true;
        QTest::newRow("a window test uses Qt Widgets") << "tests/window/x.cpp" << "<QLineEdit>" << true;
        QTest::newRow("a logic test uses Qt Test") << "tests/logic/x_test.cpp" << "<QTest>" << true;
        QTest::newRow("a logic test includes the adapter") << "tests/logic/x_test.cpp" << "\"ui/controls.h\"" << false;
        QTest::newRow("a logic test names a widget") << "tests/logic/x_test.cpp" << "<QWidget>" << false;
        QTest::newRow("a logic test reads the tests' texts") << "tests/logic/x_test.cpp" << "\"tests/support/expected_texts.h\"" << true;
        QTest::newRow("a logic test includes the driver") << "tests/logic/x_test.cpp" << "\"tests/support/window/window_driver.h\"" << false;
        QTest::newRow("the tests' texts include the driver") << "tests/support/x.cpp" << "\"tests/support/window/window_test.h\"" << false;
        QTest::newRow("the tests' texts name a widget") << "tests/support/x.cpp" << "<QWidget>" << false;
        QTest::newRow("a benchmark includes the driver") << "bench/x.cpp" << "\"tests/support/window/window_driver.h\"" << true;
        QTest::newRow("the program sets up the application") << "app/program.cpp" << "\"ui/application_setup.h\"" << true;
        QTest::newRow("the program loads the voice") << "app/program.h" << "\"read_aloud/voice.h\"" << true;
        QTest::newRow("the driver puts the program together") << "tests/support/window/x.h" << "\"app/program.h\"" << true;
        QTest::newRow("a benchmark puts the program together") << "bench/x.cpp" << "\"app/program.h\"" << true;
        QTest::newRow("a logic test includes the program") << "tests/logic/x_test.cpp" << "\"app/program.h\"" << false;
        QTest::newRow("the voice hears the window") << "read_aloud/voice.h" << "\"said/said_to_the_pupil.h\"" << true;
        QTest::newRow("the voice includes the adapter") << "read_aloud/x.cpp" << "\"ui/controls.h\"" << false;
        QTest::newRow("the adapter raises what the window says") << "ui/window.h" << "\"said/said_to_the_pupil.h\"" << true;
        QTest::newRow("what the window says includes the adapter") << "said/x.h" << "\"ui/controls.h\"" << false;
        QTest::newRow("what the window says names a widget") << "said/x.h" << "<QWidget>" << false;
        QTest::newRow("the voice speaks through the speaker") << "read_aloud/voice.cpp" << "\"speech/speaker.h\"" << true;
        QTest::newRow("the voice reads the spoken texts") << "read_aloud/voice.cpp" << "\"lang/spoken_text.h\"" << true;
        QTest::newRow("the voice includes the window object") << "read_aloud/x.cpp" << "\"form/form1.h\"" << false;
        QTest::newRow("the voice names a widget") << "read_aloud/x.cpp" << "<QWidget>" << false;
        QTest::newRow("the adapter includes the speaker") << "ui/x.h" << "\"speech/speaker.h\"" << false;
        QTest::newRow("the adapter includes the voice") << "ui/x.cpp" << "\"read_aloud/voice.h\"" << false;
        QTest::newRow("the window object includes the voice") << "form/x.cpp" << "\"read_aloud/voice.h\"" << false;
        QTest::newRow("the speaker uses Qt's speech module") << "speech/x.cpp" << "<QTextToSpeech>" << true;
        QTest::newRow("a handler includes the speaker") << "form/form1.cpp" << "\"speech/speaker.h\"" << false;
        QTest::newRow("the window object uses Qt's speech module") << "form/x.cpp" << "<QTextToSpeech>" << false;
        QTest::newRow("the speaker includes the adapter") << "speech/x.cpp" << "\"ui/controls.h\"" << false;
        QTest::newRow("the speaker includes the logic") << "speech/x.cpp" << "\"lang/spoken_text.h\"" << false;
        QTest::newRow("the speaker names a widget") << "speech/x.cpp" << "<QWidget>" << false;
        QTest::newRow("the window object reads the table") << "form/x.cpp" << "\"ui/table/control_table.h\"" << true;
        QTest::newRow("the window builds the pad") << "ui/window.cpp" << "\"ui/digit_pad/pad_life.h\"" << true;
        QTest::newRow("the window includes its private header") << "ui/window.cpp" << "\"ui/built_window_p.h\"" << true;
        QTest::newRow("a room stands on the table") << "ui/widgets/qt_widgets.h" << "\"ui/table/control_table.h\"" << true;
        QTest::newRow("the pad stands on the widgets") << "ui/digit_pad/x.cpp" << "\"ui/widgets/qt_widgets.h\"" << true;
        QTest::newRow("a room includes the window") << "ui/widgets/x.cpp" << "\"ui/window.h\"" << false;
        QTest::newRow("a room includes the adapters") << "ui/announcements/x.cpp" << "\"ui/controls.h\"" << false;
        QTest::newRow("a room includes the window's private header") << "ui/digit_pad/x.cpp" << "\"ui/control_kinds_p.h\"" << false;
        QTest::newRow("the widgets include the pad") << "ui/widgets/x.cpp" << "\"ui/digit_pad/digit_pad.h\"" << false;
        QTest::newRow("one room beside another") << "ui/placement/x.cpp" << "\"ui/widgets/qt_widgets.h\"" << false;
        QTest::newRow("the table includes a room") << "ui/table/x.h" << "\"ui/widgets/qt_widgets.h\"" << false;
        QTest::newRow("the table includes the window") << "ui/table/x.h" << "\"ui/window.h\"" << false;
        QTest::newRow("the table names a widget") << "ui/table/x.h" << "<QWidget>" << false;
        QTest::newRow("the window object includes a room") << "form/x.cpp" << "\"ui/widgets/qt_widgets.h\"" << false;
        QTest::newRow("the window object includes a private header") << "form/x.cpp" << "\"ui/built_window_p.h\"" << false;
        QTest::newRow("a window test looks behind the window") << "tests/window/x.cpp" << "\"ui/widgets/marker_picture.h\"" << true;
        // clang-format on
    }

    void theRuleTellsDownFromUp()
    {
        QFETCH(QString, file);
        QFETCH(QString, include);
        QFETCH(bool, ok);
        QCOMPARE(allowed(file, include), ok);
    }

    // Every file of the deliberately broken tree is caught, for the include
    // that breaks the rules and that one alone: the same reading as on the
    // real tree, which finds nothing.
    void aTreeThatBreaksTheRulesIsCaught()
    {
        const Scan broken = scan(sourceDir + QStringLiteral("/tests/architecture/breaks"));
        const QStringList expected{
            QStringLiteral("exercise/test_module.cpp:3 includes <QtTest/QSignalSpy>"),
            QStringLiteral("exercise/window_object.cpp:3 includes <form/form1.h>"),
            QStringLiteral("form/private_header.cpp:3 includes \"ui/built_window_p.h\""),
            QStringLiteral("form/room.cpp:3 includes \"ui/widgets/qt_widgets.h\""),
            QStringLiteral("form/speaker.cpp:3 includes \"speech/speaker.h\""),
            QStringLiteral("form/widgets_by_class.cpp:3 includes <QPushButton>"),
            QStringLiteral("form/widgets_by_module.cpp:3 includes <QtWidgets/QWidget>"),
            QStringLiteral("lang/adapter.cpp:3 includes \"ui/controls.h\""),
            QStringLiteral("lang/gui_by_module.cpp:3 includes <QtGui/QColor>"),
            QStringLiteral("read_aloud/adapter.cpp:3 includes \"ui/controls.h\""),
            QStringLiteral("read_aloud/window_object.cpp:3 includes \"form/form1.h\""),
            QStringLiteral("speech/adapter.cpp:3 includes \"ui/controls.h\""),
            QStringLiteral("speech/gui_by_module.cpp:3 includes <QtGui/QColor>"),
            QStringLiteral("ui/speaker.cpp:3 includes \"speech/speaker.h\""),
            QStringLiteral("ui/table/widgets.cpp:3 includes \"ui/widgets/qt_widgets.h\""),
            QStringLiteral("ui/widgets/window.cpp:3 includes \"ui/window.h\""),
            QStringLiteral("ui/window_object.cpp:3 includes \"form/form1.h\""),
        };
        QCOMPARE(broken.wrong, expected);
    }

    void everyIncludeRunsDownwards()
    {
        const Scan tree = scan(sourceDir);
        QVERIFY2(
            tree.emptyFolders.isEmpty(),
            qPrintable(QStringLiteral("no source file under %1 in ").arg(tree.emptyFolders.join(u' ')) + sourceDir));
        QVERIFY2(tree.wrong.isEmpty(), qPrintable(tree.wrong.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(LayersTest)
#include "layers_test.moc"
