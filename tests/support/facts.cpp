// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the facts that the tests' scripts (Bash and Python, which cannot
// read the program's tables) need, into a folder, each a file of
// tab-separated lines:
//   layout.tsv    every control: its name, then its left, top, width and
//                 height in pixels at 96 dpi, on the window's client area
//                 (under the menu bar), and the caption it is made with,
//                 from the control table; then every item of the menu bar,
//                 its name and its caption (the place left empty)
//   sum_keys.tsv  the keys a pupil types for each sum of two addends from 0
//                 to 20, the most a problem drawn within 20 has: the first
//                 addend, the second, the keys (sum_keys.h)
//   texts.tsv     each text of each language: the language's code, the
//                 text's name, the text (expected_texts.h)
// Usage: facts FOLDER

#include "tests/support/expected_texts.h"
#include "tests/support/sum_keys.h"
#include "ui/table/control_table.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <functional>

namespace {

using namespace addizione;

bool write(const QDir& folder, const QString& name, const std::function<void(QTextStream&)>& lines)
{
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "facts: cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    QTextStream out(&file);
    lines(out);
    return out.status() == QTextStream::Ok;
}

QString text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

void layout(QTextStream& out)
{
    for (const ui::ControlRow& row : ui::controlTable()) {
        ui::Twips left = row.left;
        ui::Twips top = row.top;
        if (!row.container.empty()) {
            const ui::ControlRow* frame = ui::controlRow(row.container);
            left += frame->left;
            top += frame->top;
        }
        out << text(row.name) << '\t' << ui::pixels(left) << '\t' << ui::pixels(top) << '\t' << ui::pixels(row.width)
            << '\t' << ui::pixels(row.height) << '\t' << text(row.caption) << '\n';
    }
    for (const ui::MenuRow& item : ui::menuTable())
        out << text(item.name) << "\t\t\t\t\t" << text(item.caption) << '\n';
}

void sumKeys(QTextStream& out)
{
    constexpr int most = 20;
    for (int first = 0; first <= most; ++first) {
        for (int second = 0; second <= most; ++second) {
            const QString a = QString::number(first);
            const QString b = QString::number(second);
            out << a << '\t' << b << '\t' << testing::keysForSum(a, b) << '\n';
        }
    }
}

void texts(QTextStream& out)
{
    for (const testing::Language language : testing::languages) {
        const testing::ExpectedTexts& texts = testing::textsOf(language);
        for (const testing::TextKey& key : testing::textKeys) {
            out << testing::controlsOf(language).code << '\t' << QLatin1StringView(key.name.data(), key.name.size())
                << '\t' << texts.*key.text << '\n';
        }
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: facts FOLDER\n");
        return 2;
    }
    const QDir folder(arguments[1]);
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;
    const bool written = write(folder, QStringLiteral("layout.tsv"), layout) &&
                         write(folder, QStringLiteral("sum_keys.tsv"), sumKeys) &&
                         write(folder, QStringLiteral("texts.tsv"), texts);
    return written ? 0 : 1;
}
