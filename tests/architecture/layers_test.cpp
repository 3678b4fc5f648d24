// SPDX-License-Identifier: GPL-3.0-or-later

// The folders are layers, and an include runs only downwards:
//
//   app/ -> form/ -> ui/, lang/, exercise/
//                    ui/ -> speech/
//
// app/ holds main.cpp, form/ the window object, ui/ the adapter over Qt
// Widgets, lang/ and exercise/ the window-free logic, speech/ the speaker that
// ui/ reads aloud with (the window object reaches it only through ui/). The
// logic folders include nothing of each other. Tests and benchmarks stand
// above everything but app/; the logic tests include the logic folders alone.

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <map>

namespace {

const QString sourceDir = QStringLiteral(ADDIZIONE_SOURCE_DIR);

// The folders a folder's files may include from, besides its own.
const std::map<QString, QStringList> mayInclude = {
    {QStringLiteral("exercise"), {}},
    {QStringLiteral("lang"), {}},
    {QStringLiteral("speech"), {}},
    {QStringLiteral("ui"), {QStringLiteral("speech")}},
    {QStringLiteral("form"), {QStringLiteral("ui"), QStringLiteral("lang"), QStringLiteral("exercise")}},
    {QStringLiteral("app"), {QStringLiteral("form")}},
    {QStringLiteral("tests/logic"), {QStringLiteral("lang"), QStringLiteral("exercise")}},
    {QStringLiteral("tests"),
     {QStringLiteral("form"), QStringLiteral("ui"), QStringLiteral("speech"), QStringLiteral("lang"),
      QStringLiteral("exercise")}},
    {QStringLiteral("bench"),
     {QStringLiteral("tests/driver"), QStringLiteral("form"), QStringLiteral("ui"), QStringLiteral("speech"),
      QStringLiteral("lang"), QStringLiteral("exercise")}},
};

// The folder of mayInclude that rules a file: the longest that holds it.
QString layerOf(const QString& path)
{
    QString layer;
    for (const auto& [folder, below] : mayInclude) {
        if (path.startsWith(folder + u'/') && folder.size() > layer.size())
            layer = folder;
    }
    return layer;
}

// Whether a file may include a header given by its path from the source root;
// a header named without a folder is the file's own folder's.
bool allowed(const QString& file, const QString& header)
{
    if (!header.contains(u'/'))
        return true;
    const QString from = layerOf(file);
    const QString to = layerOf(header);
    if (to.isEmpty() || to == from)
        return true;  // a header of no layer, or of the file's own
    const QStringList& below = mayInclude.at(from);
    return std::ranges::any_of(below, [&](const QString& folder) { return header.startsWith(folder + u'/'); });
}

}  // namespace

class LayersTest : public QObject {
    Q_OBJECT

private slots:
    void theRuleTellsDownFromUp_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("header");
        QTest::addColumn<bool>("ok");
        // clang-format off
        QTest::newRow("main includes the window object") << "app/main.cpp" << "form/form1.h" << true;
        QTest::newRow("the window object includes the adapter") << "form/form1.h" << "ui/controls.h" << true;
        QTest::newRow("a handler includes the logic") << "form/checking.cpp" << "exercise/count.h" << true;
        QTest::newRow("the logic includes its own folder") << "lang/locale_texts.cpp" << "lang/locale_texts.h" << true;
        QTest::newRow("the logic includes the window object") << "exercise/x.cpp" << "form/form1.h" << false;
        QTest::newRow("the logic includes the adapter") << "exercise/key_codes.h" << "ui/controls.h" << false;
        QTest::newRow("one logic folder includes another") << "lang/x.cpp" << "exercise/count.h" << false;
        QTest::newRow("the adapter includes the window object") << "ui/window.cpp" << "form/form1.h" << false;
        QTest::newRow("the window object includes main's folder") << "form/form1.cpp" << "app/x.h" << false;
        QTest::newRow("a window test includes the window object") << "tests/window/x.cpp" << "form/form1.h" << true;
        QTest::newRow("a logic test includes the adapter") << "tests/logic/x_test.cpp" << "ui/controls.h" << false;
        QTest::newRow("a benchmark includes the driver") << "bench/x.cpp" << "tests/driver/window_driver.h" << true;
        QTest::newRow("the adapter includes the speaker") << "ui/voice.h" << "speech/speaker.h" << true;
        QTest::newRow("a handler includes the speaker") << "form/form1.cpp" << "speech/speaker.h" << false;
        QTest::newRow("the speaker includes the adapter") << "speech/x.cpp" << "ui/controls.h" << false;
        QTest::newRow("the speaker includes the logic") << "speech/x.cpp" << "lang/spoken_text.h" << false;
        // clang-format on
    }

    void theRuleTellsDownFromUp()
    {
        QFETCH(QString, file);
        QFETCH(QString, header);
        QFETCH(bool, ok);
        QCOMPARE(allowed(file, header), ok);
    }

    void everyIncludeRunsDownwards()
    {
        static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""));
        QStringList wrong;
        for (const auto& [folder, below] : mayInclude) {
            int files = 0;
            QDirIterator it(sourceDir + u'/' + folder, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = QDir(sourceDir).relativeFilePath(it.next());
                if (layerOf(path) != folder)
                    continue;  // read under its own folder
                QFile source(it.filePath());
                QVERIFY2(source.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(path));
                ++files;
                int line = 0;
                while (!source.atEnd()) {
                    ++line;
                    const auto match = include.match(QString::fromUtf8(source.readLine()));
                    if (match.hasMatch() && !allowed(path, match.captured(1)))
                        wrong << QStringLiteral("%1:%2 includes %3").arg(path).arg(line).arg(match.captured(1));
                }
            }
            QVERIFY2(files > 0, qPrintable(QStringLiteral("no source file under %1/%2").arg(sourceDir, folder)));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(LayersTest)
#include "layers_test.moc"
