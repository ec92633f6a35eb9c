/*
 * Checks that the program's menus, hints, dialogs, messages and shared web page appear in English
 * or Spanish as the remembered choice or the locale asks, and that both wordings fit on screen.
 * Most tests build a Program on a temporary folder whose settings file already holds the choice,
 * then read texts from its actions and dialogs. The others switch the language directly with
 * translateInterface and compare what single functions return. That switch is state shared by the
 * whole process, so these tests set it before reading a text and turn it off afterwards. Helpers
 * above the test class gather accelerator clashes and cut texts as lists of sentences, so one
 * failure reports them together.
 */
#include "mainwindow/InterfaceLanguage.h"
#include "DesktopProgram.h"
#include "SystemPicture.h"
#include "dialogs/RecoverWorkDialog.h"
#include "mainwindow/CommandItems.h"
#include "mainwindow/GenerationMessages.h"
#include "mainwindow/PlayerWindow.h"
#include "mainwindow/ProblemText.h"
#include "model/GenerationResult.h"
#include "model/SystemCheck.h"
#include "share/protocol/HttpRequestHead.h"
#include "share/SharedPageHandler.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTest>

#include <algorithm>
#include <map>
#include <set>

using namespace zelvorn;

namespace {

// One row of expected texts. Name is the object name given to Program::item, and the other two are
// decoded as UTF-8 in expectCaptions, so accented letters compare correctly.
struct Caption {
    const char* Name;
    const char* English;
    const char* Spanish;
};

// The main captions and hints, as the English interface has always had them
// and as the Spanish one shows them.
const Caption MainCaptions[] = {
    {"fileMenu", "&File", "&Archivo"},
    {"saveAction", "&Save...", "&Guardar..."},
    {"openAction", "&Open...", "&Abrir..."},
    {"recentMenu", "Open &Recent", "Abrir &recientes"},
    {"exportLtgAction", "Save as Datavane (.LTG) format...",
     "Guardar en formato Datavane (.LTG)..."},
    {"exportImageAction", "Export &Image...", "Exportar &imagen..."},
    {"printAction", "&Print...", "Im&primir..."},
    {"exitAction", "&Exit", "&Salir"},
    {"editMenu", "&Edit", "&Edici\u00F3n"},
    {"undoAction", "&Undo", "&Deshacer"},
    {"redoAction", "&Redo", "&Rehacer"},
    {"matrixMenu", "&Matrix", "&Matriz"},
    {"createMatrixAction", "Create Matrix", "Crear matriz"},
    {"createFromCodeAction", "Create from &Code...", "Crear desde &c\u00F3digo..."},
    {"copySystemCodeAction", "Cop&y System Code", "Cop&iar c\u00F3digo del sistema"},
    {"createDescriptionAction", "Create description (spanish yet)", "Crear descripci\u00F3n"},
    {"viewDescriptionAction", "View description", "Ver descripci\u00F3n"},
    {"scaleMenu", "&Scale", "E&scala"},
    {"scale3Action", "&3", "&3"},
    {"viewMenu", "&View", "&Ver"},
    {"legendAction", "&Legend", "&Leyenda"},
    {"zoomInAction", "Zoom &In", "A&cercar"},
    {"fitSystemAction", "&Fit System", "Aj&ustar al sistema"},
    {"playerViewAction", "&Player View", "&Vista de los jugadores"},
    {"sharePlayerViewAction", "&Share Player View...", "Co&mpartir vista de los jugadores..."},
    {"optionsMenu", "&Options", "&Opciones"},
    {"preferencesAction", "&Preferences...", "&Preferencias..."},
    {"viewProcessAction", "View the process!!! (slow)",
     "\u00A1\u00A1\u00A1Ver el proceso!!! (lento)"},
    {"descriptionLanguageMenu", "Description &Language", "Idioma de la &descripci\u00F3n"},
    {"interfaceLanguageMenu", "Lan&guage", "&Idioma"},
    {"interfaceSystemAction", "&System", "&Sistema"},
    {"helpMenu", "Help", "Ayuda"},
    {"miniHelpAction", "MiniHelp", "Ayuda r\u00E1pida"},
    {"aboutAction", "About", "Acerca de"},
};

// Compared with each action's status tip. Every name here, and in Shortcuts below, also has a row
// in MainCaptions: expectCaptions checks that an item exists only while it walks that first table,
// and uses the pointer directly for the other two.
const Caption MainHints[] = {
    {"saveAction", "Save matrix in .mat format", "Guarda la matriz en formato .mat"},
    {"createMatrixAction", "Create a matrix with the actual preferences",
     "Crea una matriz con las preferencias actuales"},
    {"preferencesAction", "!!! WARNING!!! This menu erase actual matrix.",
     "\u00A1\u00A1\u00A1ATENCI\u00D3N!!! Este men\u00FA borra la matriz actual."},
    {"exportLtgAction", "Save as Datavane format (wow!!)",
     "Guarda en formato Datavane (\u00A1\u00A1guau!!)"},
};

// The shortcuts, the same in every language.
const std::pair<const char*, const char*> Shortcuts[] = {
    {"saveAction", "Ctrl+S"},         {"openAction", "Ctrl+O"},
    {"printAction", "Ctrl+P"},        {"exitAction", "Alt+F4"},
    {"createMatrixAction", "Ctrl+M"}, {"exportImageAction", "Ctrl+E"},
    {"undoAction", "Ctrl+Z"},           {"scale3Action", "Ctrl+3"},
    {"preferencesAction", "Ctrl+J"},  {"playerViewAction", "Ctrl+Shift+P"},
};

// The two languages that can actually be shown. The System choice is no third value, because it
// ends up as one of these.
enum class Language { English, Spanish };

// Its own data folder, made before the program that starts on it.
struct OwnFolder {
    // Held in a base class rather than as a member of Program, because bases are constructed in
    // the order listed and before members. The folder therefore exists when DesktopProgram
    // receives its path, and is removed only after DesktopProgram has been destroyed.
    QTemporaryDir Folder;
};

// A program whose Options > Language was set to `remembered` ("" for System).
struct Program : OwnFolder, test::DesktopProgram {
    // Writes the choice to the settings file and hands back the folder's path. It is static
    // because it runs while the arguments for the DesktopProgram base are being worked out, when
    // that base does not exist yet.
    static QString prepared(QTemporaryDir& folder, const char* remembered) {
        // An empty string writes no key at all, which is how the System choice is stored.
        // Otherwise the QSettings object is a temporary that dies at the end of the statement and
        // so flushes the value to disk before the program starts and reads it.
        if (*remembered)
            QSettings(programMemoryFile(folder.path()), QSettings::IniFormat)
                .setValue("interface/language", remembered);
        return folder.path();
    }
    explicit Program(const char* remembered) : DesktopProgram(5, prepared(Folder, remembered)) {}
};

// The accelerator letter of a caption, if it has one.
QChar mnemonicOf(const QString& text) {
    // Stops one short of the end so that text[i + 1] is always valid; an ampersand in the last
    // place marks nothing. "Cop&y System Code" gives 'y', and an empty text gives no letter.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        // Two ampersands in a row show as one plain ampersand and mark no letter. Skipping the
        // second keeps it from being read as a marker: in "A && &B" the pair is passed over and
        // the answer is 'b'.
        if (text[i + 1] != '&')
            return text[i + 1].toLower();
        ++i;
    }
    // A null QChar, which addClashes recognises with isNull and passes over.
    return {};
}

// Where two captions shown together share an accelerator: "where: a / b".
void addClashes(const QString& where, const QStringList& captions, QStringList& clashes) {
    // Maps each letter to the first caption that used it. Later captions never replace that one,
    // so three captions sharing a letter give two clashes, both naming the first.
    std::map<QChar, QString> seen;
    for (const QString& caption : captions) {
        const QChar letter = mnemonicOf(caption);
        if (letter.isNull())
            continue;
        // emplace inserts only when the letter is new and otherwise returns the entry already
        // there. "Export &Player Map..." followed by "&Print..." finds 'p' taken, and the line
        // reads "where: Export &Player Map... / &Print...".
        const auto [at, fresh] = seen.emplace(letter, caption);
        if (!fresh)
            clashes << QStringLiteral("%1: %2 / %3").arg(where, at->second, caption);
    }
}

// Treats the menu bar as one group and each menu as another, since an accelerator has to be unique
// only among entries shown at the same time. Submenus are found by the recursive search and get
// groups of their own, while their titles count in the menu that holds them.
QStringList menuClashes(MainWindow& window, PlayerWindow& players) {
    QStringList clashes;
    QStringList bar;
    for (QAction* menu : window.menuBar()->actions())
        bar << menu->text();
    addClashes(QStringLiteral("menu bar"), bar, clashes);
    QList<QMenu*> menus = window.findChildren<QMenu*>();
    menus += players.findChildren<QMenu*>();
    for (QMenu* menu : menus) {
        // Emitted by hand because no menu is really opened here. Whatever is connected to the
        // signal to fill or update a menu runs now, before its items are read.
        emit menu->aboutToShow();
        QStringList captions;
        for (QAction* item : menu->actions())
            if (item->isVisible() && !item->isSeparator())
                captions << item->text();
        // The object name and title open each reported line, and the expected clashes in the
        // accelerator test are written in exactly this form.
        addClashes(menu->objectName() + QStringLiteral(" ") + menu->title(), captions, clashes);
    }
    return clashes;
}

// Puts the buttons, labels and group boxes of one dialog in a single group, as their accelerators
// all work in the same window. isVisibleTo asks whether a control would show if the dialog did, so
// the dialogs can stay closed while parts hidden on purpose are left out.
QStringList dialogClashes(MainWindow& window) {
    QStringList clashes;
    for (QDialog* dialog : window.findChildren<QDialog*>()) {
        QStringList captions;
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            if (button->isVisibleTo(dialog))
                captions << button->text();
        for (QLabel* label : dialog->findChildren<QLabel*>())
            if (label->isVisibleTo(dialog))
                captions << label->text();
        for (QGroupBox* box : dialog->findChildren<QGroupBox*>())
            if (box->isVisibleTo(dialog))
                captions << box->title();
        addClashes(dialog->objectName() + QStringLiteral(" ") + dialog->windowTitle(), captions,
                   clashes);
    }
    return clashes;
}

// The texts a dialog shows cut short: a caption wider or taller than its
// control, or a control running into another or out of the dialog.
QStringList cutTexts(QDialog& dialog) {
    // Laid out as the user sees it.
    dialog.show();
    // Lets the pending show and layout events run, so that the sizes and positions read below are
    // the final ones.
    QCoreApplication::processEvents();
    QList<QWidget*> controls;
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        // Only these kinds are measured. Containers such as group boxes are left out, because they
        // surround their contents and would be reported as running into them.
        const bool control =
            qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
            qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractSpinBox*>(widget) ||
            qobject_cast<QLineEdit*>(widget);
        // The parts of a spin box or a list are not controls of their own.
        QWidget* parent = widget->parentWidget();
        // The line edit inside a spin box, for example, lies within its parent and would count as
        // an overlap if it were listed too.
        const bool part =
            qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent);
        if (control && !part && widget->isVisibleTo(&dialog))
            controls << widget;
    }
    // Controls may sit in different parents, so their own positions are not comparable. Mapping
    // each corner to the dialog puts all rectangles in one coordinate system.
    const auto place = [&dialog](QWidget* widget) {
        return QRect(widget->mapTo(&dialog, QPoint(0, 0)), widget->size());
    };
    // Used only in the messages: the visible text where there is one, otherwise the class and
    // object name, so that a list or a field can still be found.
    const auto name = [](QWidget* widget) {
        if (auto* label = qobject_cast<QLabel*>(widget))
            return label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            return button->text();
        return QString::fromLatin1(widget->metaObject()->className()) + ' ' + widget->objectName();
    };
    QStringList cut;
    const QString where = dialog.objectName() + QStringLiteral(": ");
    for (QWidget* widget : controls) {
        const auto* label = qobject_cast<QLabel*>(widget);
        // A wrapping label adapts to its width, so it is judged by the height its text needs at
        // the present width. Other labels and buttons are judged by width alone: a caption wanting
        // 120 pixels in a control 100 wide is cut.
        const bool wraps = label && label->wordWrap();
        const QSize wanted = widget->sizeHint();
        // An empty label has no text to cut, and this also skips the test for leaving the dialog.
        // It still takes part in the overlap pass below, where its place may cover another
        // control.
        if (label && label->text().isEmpty())
            continue;
        // Lists, spin boxes and line edits are not tested for cut text; they are checked only for
        // their place in the dialog and for overlaps.
        if ((qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget)) &&
            (wraps ? widget->heightForWidth(widget->width()) > widget->height()
                   : wanted.width() > widget->width()))
            cut << where + name(widget) + QStringLiteral(" is cut");
        if (!dialog.rect().contains(place(widget)))
            cut << where + name(widget) + QStringLiteral(" leaves the dialog");
    }
    // Starting j after i compares each pair once and no control with itself. Rectangles that
    // merely touch share no pixel and do not intersect.
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            if (place(controls[i]).intersects(place(controls[j])))
                cut << where + name(controls[i]) + QStringLiteral(" runs into ") +
                           name(controls[j]);
    dialog.hide();
    return cut;
}

} // namespace

class InterfaceLanguageTest : public QObject {
    Q_OBJECT

    // The dialog a start after a crash shows, with one system to offer.
    static void addRecoverDialog(MainWindow& window) {
        // Stands in for both callbacks the dialog takes. The tests only look at its texts and
        // never press its buttons.
        const auto nothing = [](int) { return false; };
        // The window is the parent, so it owns the dialog, and its findChildren search then
        // returns this dialog together with the others.
        new RecoverWorkDialog({{QStringLiteral("/tmp/vault.mat"), QDateTime::currentDateTime(),
                                QStringLiteral("30x30-15-B4-7")}},
                              nothing, nothing, &window);
    }

    // The checks inside return from this helper alone. After a failure the calling test goes on to
    // its next statement, with the failure already recorded by Qt Test.
    void expectCaptions(Program& program, Language language) {
        const auto expected = [language](const Caption& row) {
            return QString::fromUtf8(language == Language::English ? row.English : row.Spanish);
        };
        for (const Caption& row : MainCaptions) {
            QAction* item = program.item(row.Name);
            // Must come before the item is used, because a name that matches nothing would give a
            // null pointer in the next line.
            QVERIFY2(item, row.Name);
            QCOMPARE(item->text(), expected(row));
        }
        for (const Caption& row : MainHints)
            QCOMPARE(program.item(row.Name)->statusTip(), expected(row));
        // toString gives the portable form of a shortcut by default, which is not translated, so
        // one table of key names serves both languages.
        for (const auto& [name, keys] : Shortcuts)
            QCOMPARE(program.item(name)->shortcut().toString(), QString::fromLatin1(keys));
    }

private slots:
    // Qt Test calls this before each test function and again before each data row. Several tests
    // count recorded message boxes from zero without clearing the record themselves.
    void init() { test::quietDialogs(); }
    void cleanupTestCase() { translateInterface(false); }

    // As gettext reads the locale: LC_ALL before LC_MESSAGES before LANG, the
    // C locale always the program's own texts, LANGUAGE's list first otherwise.
    void localeChoosesTheLanguage_data() {
        // Each variable is written as NAME=value and split by the test. A row holds only the
        // variables that matter to it, and those it leaves out are unset.
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<bool>("spanish");
        QTest::newRow("nothing set") << QStringList{} << false;
        QTest::newRow("LANG es_ES.UTF-8") << QStringList{"LANG=es_ES.UTF-8"} << true;
        QTest::newRow("LANG es_AR") << QStringList{"LANG=es_AR"} << true;
        QTest::newRow("LANG en_GB") << QStringList{"LANG=en_GB.UTF-8"} << false;
        QTest::newRow("LANG de_DE") << QStringList{"LANG=de_DE.UTF-8"} << false;
        QTest::newRow("LANG C") << QStringList{"LANG=C"} << false;
        QTest::newRow("LC_ALL C over LANG es")
            << QStringList{"LANG=es_ES.UTF-8", "LC_ALL=C"} << false;
        // LC_ALL decides the locale first, and a C locale, with or without an encoding suffix,
        // switches LANGUAGE off. The es in LANGUAGE is therefore never looked at.
        QTest::newRow("LC_ALL C.UTF-8 over LANGUAGE es")
            << QStringList{"LC_ALL=C.UTF-8", "LANGUAGE=es"} << false;
        QTest::newRow("LC_MESSAGES es over LANG en")
            << QStringList{"LANG=en_US.UTF-8", "LC_MESSAGES=es_MX.UTF-8"} << true;
        QTest::newRow("LC_ALL en over LC_MESSAGES es")
            << QStringList{"LC_ALL=en_US.UTF-8", "LC_MESSAGES=es_ES.UTF-8"} << false;
        QTest::newRow("LANGUAGE es over LANG en")
            << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=es_ES:en"} << true;
        // The list is read from the left and the first language the program has wins. en_GB counts
        // as English, so the es after it is not reached.
        QTest::newRow("LANGUAGE en over LANG es")
            << QStringList{"LANG=es_ES.UTF-8", "LANGUAGE=en_GB:es"} << false;
        // The program has no French, so fr is passed over and es, the next entry, decides before
        // en.
        QTest::newRow("LANGUAGE skips what the program lacks")
            << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=fr:es:en"} << true;
        // Neither fr nor de is available, so the list settles nothing and the answer falls back to
        // the locale in LANG.
        QTest::newRow("LANGUAGE without a known language")
            << QStringList{"LANG=es_ES.UTF-8", "LANGUAGE=fr:de"} << true;
        // With no locale variable set the locale is C, and there LANGUAGE has no effect.
        QTest::newRow("LANGUAGE alone") << QStringList{"LANGUAGE=es"} << false;
        QTest::newRow("LANG es with modifier") << QStringList{"LANG=es_ES@euro"} << true;
    }
    void localeChoosesTheLanguage() {
        QFETCH(QStringList, variables);
        QFETCH(bool, spanish);
        // Starts empty instead of copying the process's environment, so the locale the test itself
        // runs in cannot change a row's result.
        QProcessEnvironment environment;
        // The name is the part before the first equals sign and the value is everything after it:
        // "LC_ALL=C.UTF-8" gives LC_ALL and C.UTF-8.
        for (const QString& variable : variables)
            environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
        QCOMPARE(environmentAsksSpanish(environment), spanish);
        // An explicit choice must give the same answer in every row, whatever the variables say.
        // Only System follows them.
        QVERIFY(!interfaceIsSpanish(InterfaceLanguage::English, environment));
        QVERIFY(interfaceIsSpanish(InterfaceLanguage::Spanish, environment));
        QCOMPARE(interfaceIsSpanish(InterfaceLanguage::System, environment), spanish);
    }

    // The program as started in this process's locale, with the System choice:
    // the test runs once in es_ES.UTF-8 and once in C, and is told which.
    void startsInTheLocalesLanguage() {
        // Tells the test which language its process locale should lead to: "es" means Spanish and
        // any other text English. Without it the right answer is unknown, so the test is skipped
        // rather than failed.
        const QByteArray expected = qgetenv("ZELVORN_EXPECTED_INTERFACE");
        if (expected.isEmpty())
            QSKIP("run by ctest in a given locale");
        // The empty string leaves the settings file without a choice, so the locale has to decide.
        Program program("");
        expectCaptions(program, expected == "es" ? Language::Spanish : Language::English);
    }

    void chosenLanguageWinsOverTheLocale_data() {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<bool>("spanish");
        QTest::newRow("English") << "en" << false;
        QTest::newRow("Spanish") << "es" << true;
    }
    void chosenLanguageWinsOverTheLocale() {
        QFETCH(QString, remembered);
        QFETCH(bool, spanish);
        // The byte array is a temporary that lives until the end of this declaration, long enough
        // for Program to store the text in the settings file.
        Program program(remembered.toLatin1().constData());
        expectCaptions(program, spanish ? Language::Spanish : Language::English);
        // The window's own texts and Qt's: the Edit menu's undo step, the
        // status hint, a standard button.
        program.item("createMatrixAction")->trigger();
        // The undo caption joins a translated word with the name of the last command, so both
        // parts have to be in the chosen language. It carries the name only after the trigger
        // above.
        QCOMPARE(program.item("undoAction")->text(), spanish
                                                       ? QStringLiteral("&Deshacer Crear matriz")
                                                       : QStringLiteral("&Undo Create Matrix"));
        // This text belongs to Qt, not to the program, and becomes Spanish only if Qt's own
        // translation is loaded as well.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 spanish ? QStringLiteral("Cancelar") : QStringLiteral("Cancel"));
        // A message the file layer gives the window.
        MessageBoxes::clearRecorded();
        // The folder is new and nothing has written this file, so opening it must fail and give a
        // message.
        program.window.openMatrixFile(QDir(program.Folder.path()).filePath("missing.mat"));
        QCOMPARE(MessageBoxes::recorded().size(), 1);
        // Only the beginning is compared, because what follows depends on the temporary path. The
        // count is checked first, so first() has an entry to return.
        QVERIFY2(
            MessageBoxes::recorded().first().Text.startsWith(
                spanish ? QStringLiteral("No se puede abrir ") : QStringLiteral("Cannot open ")),
            qPrintable(MessageBoxes::recorded().first().Text));
    }

    // Options > Language keeps the choice for the next start, says when it
    // applies, and changes nothing shown now.
    void choiceAppliesAtTheNextStart() {
        // Declared outside the blocks so that it outlives all three programs. Each block ends one
        // program before the next starts, which makes the settings on disk the only link between
        // them.
        QTemporaryDir kept;
        {
            test::DesktopProgram program(5, kept.path());
            QVERIFY(program.item("interfaceSystemAction")->isChecked());
            program.item("interfaceSpanishAction")->trigger();
            QCOMPARE(MessageBoxes::recorded().size(), 1);
            QCOMPARE(MessageBoxes::recorded().first().Text,
                     QStringLiteral("The menus and dialogs change their language the next time "
                                    "the program starts."));
            // The menu still has its old caption in the running program, although the new choice
            // has already been made.
            QCOMPARE(program.item("fileMenu")->text(), QStringLiteral("&File"));
        }
        {
            test::DesktopProgram program(5, kept.path());
            QVERIFY(program.item("interfaceSpanishAction")->isChecked());
            QCOMPARE(program.item("fileMenu")->text(), QStringLiteral("&Archivo"));
            program.item("interfaceEnglishAction")->trigger();
        }
        test::DesktopProgram program(5, kept.path());
        QVERIFY(program.item("interfaceEnglishAction")->isChecked());
        QCOMPARE(program.item("fileMenu")->text(), QStringLiteral("&File"));
        program.item("interfaceSystemAction")->trigger();
        // Going back to System removes the key instead of storing a value for it, which leaves the
        // file as it was before any choice. The file is read while the program still runs, so the
        // choice must not wait for exit.
        QVERIFY(!QSettings(programMemoryFile(kept.path()), QSettings::IniFormat)
                     .contains("interface/language"));
    }

    // Every dialog's captions whole, in both languages: the fixed layouts
    // were drawn for the English texts.
    void textsFitTheirDialogs_data() {
        QTest::addColumn<QString>("remembered");
        QTest::newRow("English") << "en";
        QTest::newRow("Spanish") << "es";
    }
    void textsFitTheirDialogs() {
        QFETCH(QString, remembered);
        Program program(remembered.toLatin1().constData());
        // The sharing dialog is built on first use. It has to be triggered, and the recovery
        // dialog added, before the search below, or neither would be measured.
        program.item("sharePlayerViewAction")->trigger();
        addRecoverDialog(program.window);
        QStringList cut;
        for (QDialog* dialog : program.window.findChildren<QDialog*>())
            cut += cutTexts(*dialog);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    }

    // Status panel 0 shows the hints of the menu items whole, or the Spanish
    // one no more cut than the English.
    void hintsFitTheStatusPanel() {
        // Starts a program in one language, measures its hints in the status panel's own font and
        // ends the program again. The result holds copies of the texts and the widths in pixels,
        // so nothing in it points into the closed window.
        const auto hintWidths = [](const char* remembered) {
            Program program(remembered);
            QLabel* panel = program.window.statusPanel(0);
            std::map<QString, std::pair<QString, int>> widths;
            // Hints are matched between the languages by object name, so an action without one
            // cannot be compared and is left out.
            for (QAction* item : program.window.findChildren<QAction*>())
                if (!item->statusTip().isEmpty() && !item->objectName().isEmpty())
                    widths[item->objectName()] = {
                        item->statusTip(),
                        panel->fontMetrics().horizontalAdvance(item->statusTip())};
            return std::make_pair(widths, panel->contentsRect().width());
        };
        const auto [english, room] = hintWidths("en");
        const auto [spanish, spanishRoom] = hintWidths("es");
        // Checked before the loop because english.at throws when a name is missing. Both programs
        // must offer the same set of hints.
        QCOMPARE(spanish.size(), english.size());
        QStringList cut;
        // The limit is the panel's width or the English hint's width, whichever is larger. With a
        // panel of 300 pixels and an English hint of 340, a Spanish hint of 330 passes and one of
        // 350 is reported.
        for (const auto& [name, hint] : spanish)
            if (hint.second > std::max(spanishRoom, english.at(name).second))
                cut << QStringLiteral("%1: %2").arg(name, hint.first);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    }

    // Without a translation the window says what the tool says when a
    // generation fails.
    void failureTextsAreTheTools() {
        translateInterface(false);
        TSettings settings;
        settings.GridWidth = 11;
        settings.GridHeight = 7;
        settings.MinStepsToCPU = 40;
        // Both functions get the same failure and the same settings, so any number they put into
        // the sentence has to agree as well as the words.
        for (const TGenerationFailure& failed :
             {TGenerationFailure{TGenerationFailure::Reason::Impossible, 0},
              TGenerationFailure{TGenerationFailure::Reason::GaveUp, 200000}})
            QCOMPARE(generationFailureText(failed, settings),
                     QString::fromStdString(failureMessage(failed, settings)));
    }

    // The System Check dock words every kind of problem as the tool does
    // without a translation, and in Spanish with one.
    void problemTextsAreTheTools() {
        translateInterface(false);
        // A system drawn as rows of text, with the minimal steps it is checked against. Nodes and
        // connectors alternate along a row, and the rows between hold the vertical connectors.
        struct Case {
            std::vector<std::string> Picture;
            int32_t MinSteps;
        };
        // The order matters to the checks at the end. The first picture must give exactly one
        // problem, so that all[1] is the too short path of the second, and the lattice must stay
        // last, because all.back() is its closing line about the remaining loops.
        const Case cases[] = {
            {{"S1 - C2 - C3"}, 1},
            {{"S1 - P2 - C3"}, 3},
            {{"S1 - C2"}, 4},
            {{"S1 - C2 . P3", ".  . .  . -", "M4 | .  . D5"}, 1},
            {{"S1 - C2 - D2", ".  . .  . |", ".  . P0 - P40000"}, 1},
            {{". . .", ". . ."}, 1},
            {{"S1 - C2 . ."}, 1},
            {{"S1 - P2", "|  . |", "P3 - C4"}, 1},
            {test::lattice(6, 6), 1},
        };
        std::set<TProblemKind> kinds;
        std::vector<TSystemProblem> all;
        for (const Case& c : cases) {
            TMatrix matrix = test::systemFromPicture(c.Picture);
            matrix.Settings.MinStepsToCPU = c.MinSteps;
            // The last place in this picture is empty, and the node type is set by hand after the
            // matrix is built and before it is checked.
            if (c.Picture.front() == "S1 - C2 . .")
                matrix.cell(0, 4).NodeType = ntPending;
            for (const TSystemProblem& problem : checkSystem(matrix)) {
                // Compared while no translation is active, when problemText must repeat the tool's
                // own text word for word.
                QCOMPARE(problemText(problem), QString::fromStdString(problem.Text));
                kinds.insert(problem.Kind);
                all.push_back(problem);
            }
        }
        // Shows that the pictures together bring out eleven different kinds. A new kind needs a
        // picture that causes it and a higher number here.
        QCOMPARE(kinds.size(), size_t(11));
        // The problems found above are worded again without another check, which works because
        // problemText chooses the language when it is called.
        translateInterface(true);
        for (const TSystemProblem& problem : all)
            QVERIFY2(problemText(problem) != QString::fromStdString(problem.Text),
                     problem.Text.c_str());
        QCOMPARE(
            problemText(all[1]),
            QStringLiteral("CPU 3: 2 enlaces desde el SAN 1, menos que los 3 pasos m\u00EDnimos"));
        // Takes the first loop found. It comes from the square of nodes 1 to 4, which stands
        // before the lattice in the list and so supplies the entry read below.
        const auto loop = std::find_if(all.begin(), all.end(), [](const TSystemProblem& problem) {
            return problem.Kind == TProblemKind::Loop;
        });
        QCOMPARE(problemText(*loop), QStringLiteral("Bucle por los nodos 1, 2, 3 y 4"));
        QCOMPARE(problemText(all.back()), QStringLiteral("5 conectores m\u00E1s cierran bucles"));
        translateInterface(false);
    }

    // Screen readers name every field of Preferences and Cell Properties after
    // its caption, in the interface's language.
    void dialogFieldsAreNamed_data() {
        // The expected names are the visible captions, including the colon where the caption has
        // one.
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("stepsName");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("English") << "en"
                                 << "Minimal steps to CPU:"
                                 << "File 2 name";
        QTest::newRow("Spanish") << "es"
                                 << "Pasos m\u00EDnimos a la CPU:"
                                 << "Nombre del archivo 2";
    }
    void dialogFieldsAreNamed() {
        QFETCH(QString, remembered);
        QFETCH(QString, stepsName);
        QFETCH(QString, fileName);
        Program program(remembered.toLatin1().constData());
        // Asks Qt's accessibility layer for the name, the same way a screen reader gets it, rather
        // than reading the label beside the field.
        const auto nameOf = [](QWidget* field) {
            return QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name);
        };
        for (const char* name : {"preferencesDialog", "cellPropertiesDialog"}) {
            auto* dialog = program.window.findChild<QDialog*>(name);
            // A list is read by its current item on this platform, and tied
            // to its caption by the label's buddy.
            for (QWidget* field : dialog->findChildren<QWidget*>()) {
                const bool editable =
                    qobject_cast<QLineEdit*>(field) || qobject_cast<QAbstractSpinBox*>(field);
                // The line edit within a spin box is skipped, since the spin box around it is the
                // field that carries the name.
                if (editable && !qobject_cast<QAbstractSpinBox*>(field->parentWidget()))
                    QVERIFY2(!nameOf(field).isEmpty(), qPrintable(field->objectName()));
            }
        }
        QCOMPARE(nameOf(program.window.findChild<QWidget*>("minStepsBox")), stepsName);
        // The search starts from the Cell Properties dialog, so a field of the same name elsewhere
        // in the window could not be picked up.
        QCOMPARE(nameOf(program.window.findChild<QDialog*>("cellPropertiesDialog")
                            ->findChild<QWidget*>("fileName2Box")),
                 fileName);
    }

    // A command that throws, a bug, is told in a sentence of the interface's
    // language, never in the exception's own text, and the program goes on.
    void aFaultInACommandIsToldInTheInterfacesLanguage_data() {
        QTest::addColumn<bool>("spanish");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("English") << false
                                 << "The command stopped because of a fault in the program. The "
                                    "system is as the command left it.";
        QTest::newRow("Spanish") << true
                                 << QString::fromUtf8("La orden se detuvo por un fallo del "
                                                      "programa. El sistema queda como la orden "
                                                      "lo dej\u00F3.");
    }
    void aFaultInACommandIsToldInTheInterfacesLanguage() {
        QFETCH(bool, spanish);
        QFETCH(QString, sentence);
        translateInterface(spanish);
        // A bare widget is enough, because commandItem needs only a parent and a window. No whole
        // program is started for this test.
        QWidget window;
        TMatrix matrix;
        int runs = 0;
        QAction* item =
            commandItem(&window, &window, "faultyAction", "Faulty", QString(), QKeySequence(), [&] {
                // Counted before the fault, so a run that throws is counted too. The next line
                // asks for the cell one past the last, and at() throws before anything is written.
                ++runs;
                matrix.CellList.at(CellCount).NodeType = ntSAN;
            });
        item->trigger();
        // The second trigger shows that the item still works after a fault: both runs must reach
        // the command, and each must give its own message.
        item->trigger();
        translateInterface(false);
        QCOMPARE(runs, 2);
        const auto& shown = MessageBoxes::recorded();
        QCOMPARE(shown.size(), 2);
        for (const MessageBoxes::Shown& box : shown) {
            QCOMPARE(box.Kind, MessageBoxes::Icon::Error);
            QCOMPARE(box.Caption, QString("Zelvorn"));
            QCOMPARE(box.Text, sentence);
        }
    }

    // The players' page says its few words in the interface's language,
    // whatever language their browsers have.
    void sharedPageSpeaksTheInterfacesLanguage_data() {
        QTest::addColumn<bool>("spanish");
        QTest::addColumn<QStringList>("words");
        // These are pieces of the page's source. Those with angle brackets also pin where a text
        // begins or ends, so a longer sentence containing the same words would not match.
        QTest::newRow("English") << false
                                 << QStringList{"lang=\"en\"", "<title>Zelvorn \u2014 Player View<",
                                                ">Connecting\u2026<", "Reconnecting\u2026",
                                                "ask the game master for the new one."};
        QTest::newRow("Spanish")
            << true
            << QStringList{"lang=\"es\"", "<title>Zelvorn \u2014 Vista de los jugadores<",
                           ">Conectando\u2026<", "Reconectando\u2026",
                           "pida la nueva al director de juego."};
    }
    void sharedPageSpeaksTheInterfacesLanguage() {
        QFETCH(bool, spanish);
        QFETCH(QStringList, words);
        translateInterface(spanish);
        // The first argument matches the t value in the request below, so the handler answers with
        // the page. It is called directly, without a network connection.
        const SharedPageHandler handler("token", nullptr, [] { return true; });
        const QString page = QString::fromUtf8(handler.answer({"GET", "/?t=token", "HTTP/1.1", {}}).Bytes);
        // The page's bytes are complete by now, so switching the language off no longer affects
        // them, and a failed check below leaves no translation behind.
        translateInterface(false);
        for (const QString& word : words)
            QVERIFY2(page.contains(word), qPrintable(word));
        // Double braces mark places in the page to be filled in; one left over means that a text
        // was not put in.
        QVERIFY(!page.contains("{{"));
    }

    // Every menu and dialog, the player window's menu and the sharing dialog
    // too, with each accelerator once. The English File menu has long had one
    // letter twice, and its captions stay as they are.
    void acceleratorsAreUniqueInEachMenuAndDialog_data() {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QStringList>("known");
        // Written just as addClashes builds it: the menu's object name and title, then the two
        // captions in menu order.
        QTest::newRow("English") << "en"
                                 << QStringList{
                                        "fileMenu &File: Export &Player Map... / &Print..."};
        QTest::newRow("Spanish") << "es" << QStringList{};
    }
    void acceleratorsAreUniqueInEachMenuAndDialog() {
        QFETCH(QString, remembered);
        QFETCH(QStringList, known);
        Program program(remembered.toLatin1().constData());
        // The dialogs built when first used.
        program.item("sharePlayerViewAction")->trigger();
        addRecoverDialog(program.window);
        QStringList clashes = menuClashes(program.window, *program.window.playerWindow());
        clashes += dialogClashes(program.window);
        // The whole list must match, so the test fails on a new clash and equally when the known
        // one disappears or is worded differently. Menu clashes come before those of dialogs.
        QVERIFY2(clashes == known, qPrintable(clashes.join('\n')));
        // Closes whatever the sharing command opened before the program itself is destroyed at the
        // end of the test.
        for (QDialog* dialog : program.window.findChildren<QDialog*>())
            dialog->close();
    }
};

// Supplies main with a QApplication, which the widgets need. The include after it brings in the
// meta-object code for the class, required because a class with Q_OBJECT is defined in a source
// file here.
QTEST_MAIN(InterfaceLanguageTest)
#include "InterfaceLanguageTest.moc"
