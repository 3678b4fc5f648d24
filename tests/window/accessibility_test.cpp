// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds: every control a pupil can reach has a name and
// the role of its kind, before and after a language is chosen. What it hears
// as the program speaks is tests/screen_reader.

#include "ui/window.h"
#include "window_test.h"

#include <QAccessible>
#include <QHash>
#include <QLocale>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

#include <memory>

using addizione::testing::WindowDriver;
using addizione::testing::WindowTest;

namespace {

struct Reachable {
    const char* control;
    QAccessible::Role role;
    const char16_t* atStart;    // before any language: captions are blank
    const char16_t* inItalian;  // after Italiano
};

// Every control the Tab key or the mouse can give the focus to.
// clang-format off
const Reachable reachable[] = {
    {"Text1",         QAccessible::EditableText, u"First addend",                     u"Primo addendo"},
    {"Text2",         QAccessible::EditableText, u"Second addend",                    u"Secondo addendo"},
    {"Text3",         QAccessible::EditableText, u"Result",                           u"Risultato"},
    {"Picture1(0)",   QAccessible::Graphic,      u"Next box: first addend",           u"Ora il primo addendo"},
    {"Picture1(1)",   QAccessible::Graphic,      u"Next box: second addend",          u"Ora il secondo addendo"},
    {"Picture1(2)",   QAccessible::Graphic,      u"Next box: result",                 u"Ora il risultato"},
    {"pulisci",       QAccessible::Button,       u"Clean",                            u"Pulisci"},
    {"controlla",     QAccessible::Button,       u"Check",                            u"Controlla"},
    {"esegui",        QAccessible::Button,       u"Execute",                          u"Esegui"},
    {"Azzera",        QAccessible::Button,       u"Reset",                            u"Azzera"},
    {"esci",          QAccessible::Button,       u"ESCI",                             u"ESCI"},
    {"cmdItaliano",   QAccessible::Button,       u"Italiano",                         u"Italiano"},
    {"CmdFrançais",   QAccessible::Button,       u"Français",                         u"Français"},
    {"CmdEnglish",    QAccessible::Button,       u"English",                          u"English"},
    {"CmdEspañol",    QAccessible::Button,       u"Español",                          u"Español"},
    {"cmdPortuguese", QAccessible::Button,       u"Portuguese",                       u"Portuguese"},
    {"sceltamia",     QAccessible::RadioButton,  u"I choose the numbers",             u"Scelgo io"},
    {"computer",      QAccessible::RadioButton,  u"The computer chooses the numbers", u"Sceglie il pc"},
    {"Option1",       QAccessible::RadioButton,  u"Within 10",                        u"Entro 10"},
    {"Option2",       QAccessible::RadioButton,  u"Within 20",                        u"Entro 20"},
    {"Option3",       QAccessible::RadioButton,  u"Within 100",                       u"Entro 100"},
    {"Option4",       QAccessible::RadioButton,  u"Within 1000",                      u"Entro 1000"},
};
// clang-format on

}  // namespace

class AccessibilityTest : public WindowTest {
    Q_OBJECT

    QString nameOf(const QString& control) const
    {
        return QAccessible::queryAccessibleInterface(driver->find(control))->text(QAccessible::Name);
    }

private slots:
    void everyReachableControlHasANameAndARole_data()
    {
        QTest::addColumn<bool>("italian");
        QTest::newRow("at start") << false;
        QTest::newRow("in Italian") << true;
    }
    void everyReachableControlHasANameAndARole()
    {
        QFETCH(bool, italian);
        if (italian)
            driver->chooseLanguage();

        QStringList focusable;
        for (QWidget* widget : driver->window()->findChildren<QWidget*>()) {
            if (widget->focusPolicy() != Qt::NoFocus)
                focusable << widget->objectName();
        }
        QStringList listed;
        for (const Reachable& control : reachable)
            listed << QString::fromUtf8(control.control);
        focusable.sort();
        listed.sort();
        QCOMPARE(focusable, listed);

        for (const Reachable& control : reachable) {
            const QString name = QString::fromUtf8(control.control);
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(driver->find(name));
            QVERIFY2(accessible && accessible->isValid(), qPrintable(name));
            QCOMPARE(accessible->role(), control.role);
            QCOMPARE(accessible->text(QAccessible::Name),
                     QString::fromUtf16(italian ? control.inItalian : control.atStart));
        }
    }

    void menuBarOffersTheLanguagesAsNamedMenuItems()
    {
        QMenuBar* bar = static_cast<QMainWindow*>(driver->window())->menuBar();
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(bar);
        QVERIFY(menu);
        QStringList names;
        for (int i = 0; i < menu->childCount(); ++i) {
            QCOMPARE(menu->child(i)->role(), QAccessible::MenuItem);
            names << menu->child(i)->text(QAccessible::Name);
        }
        QCOMPARE(names, (QStringList{"Italiano", "Français", "English", "Español", "Portuguese"}));
    }

    // The controls without a caption are named in the language chosen, from
    // the panel or from the menu bar later on.
    void descriptionsFollowTheLanguageChosen()
    {
        driver->chooseLanguage(QStringLiteral("CmdEspañol"));
        QCOMPARE(nameOf(QStringLiteral("Text1")), QStringLiteral("Primer sumando"));
        const struct {
            const char* menuItem;
            const char16_t* result;
            const char16_t* nextResult;
        } languages[] = {
            {"italiano", u"Risultato", u"Ora il risultato"},    {"francais", u"Résultat", u"À toi : le résultat"},
            {"English", u"Result", u"Next box: result"},        {"Spagnolo", u"Resultado", u"Ahora el resultado"},
            {"portoghese", u"Resultado", u"Agora o resultado"},
        };
        for (const auto& language : languages) {
            driver->clickMenu(QString::fromUtf8(language.menuItem));
            QCOMPARE(nameOf(QStringLiteral("Text3")), QString::fromUtf16(language.result));
            QCOMPARE(nameOf(QStringLiteral("Picture1(2)")), QString::fromUtf16(language.nextResult));
        }
    }

    // Before any choice the window speaks the system's language where it is
    // one of the five, English otherwise (ctest runs this under French too).
    void descriptionsBeforeAChoiceFollowTheSystemLocale()
    {
        const QHash<QLocale::Language, QString> firstAddend = {
            {QLocale::Italian, QStringLiteral("Primo addendo")},
            {QLocale::French, QStringLiteral("Premier nombre")},
            {QLocale::Spanish, QStringLiteral("Primer sumando")},
            {QLocale::Portuguese, QStringLiteral("Primeira parcela")},
        };
        const QString expected = firstAddend.value(QLocale::system().language(), QStringLiteral("First addend"));
        QCOMPARE(nameOf(QStringLiteral("Text1")), expected);
        if (qEnvironmentVariable("LC_ALL").startsWith(u"fr"))
            QCOMPARE(expected, QStringLiteral("Premier nombre"));
    }

    // A blank caption falls back to the description; a real one wins again.
    // Captions go blank only before a language is chosen, so the adapter of a
    // window of its own is driven here.
    void aBlankCaptionNamesTheControlByItsDescription()
    {
        addizione::ui::Window window;
        addizione::ui::CommandButton check = window.commandButton("controlla");
        auto* button = window.widget()->findChild<QWidget*>(QStringLiteral("controlla"));
        const auto name = [button] { return QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name); };
        check.setCaption(QStringLiteral("Controlla"));
        QCOMPARE(name(), QStringLiteral("Controlla"));
        check.setCaption(QStringLiteral(" "));
        QCOMPARE(name(), QStringLiteral("Check"));
        check.setCaption(QStringLiteral("Controlla"));
        QCOMPARE(name(), QStringLiteral("Controlla"));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
