/*
 * Drives the desktop program through its menu actions to check which language the system
 * description is built in, and that the choice outlives a run. A test starts a program on a small
 * fixed system, triggers menu items and compares the viewer's lines with those descriptionLines
 * gives for the same system. Persistence is checked by starting further programs on one temporary
 * data folder, which is declared first so that it outlives them.
 */
#include "DesktopProgram.h"
#include "dialogs/DescriptionViewer.h"
#include "model/Windows1252.h"
#include "reports/Description.h"

#include <QDir>
#include <QMenu>
#include <QSettings>
#include <QTest>

using namespace zelvorn;

namespace {

// Column 4 holds a numbered node in row 0, a connector in row 1 and the CPU in row 2. The
// connector carries -1; positive numbers belong to nodes.
TMatrix twoNodes() {
    TMatrix matrix;
    matrix.cell(0, 4).NodeType = ntSAN;
    matrix.cell(0, 4).NodeNumber = 1;
    matrix.cell(0, 4).IceType = 3;
    matrix.cell(0, 4).IceRating = 6;
    matrix.cell(1, 4).NodeType = ntVertConnector;
    matrix.cell(1, 4).NodeNumber = -1;
    matrix.cell(2, 4).NodeType = ntCPU;
    matrix.cell(2, 4).NodeNumber = 2;
    return matrix;
}

// The lines come as Windows-1252 bytes and have to become QString before they can be compared with
// the viewer's lines.
QStringList described(const TMatrix& matrix, TDescriptionLanguage language) {
    QStringList lines;
    for (const std::string& line : descriptionLines(matrix, language))
        lines << fromWindows1252(line);
    return lines;
}

struct Program : test::DesktopProgram {
    explicit Program(const QString& folder = QString()) : DesktopProgram(777, folder) {
        document().reset(twoNodes());
    }
    DescriptionViewer& viewer() { return dialog<DescriptionViewer>(); }
};

} // namespace

class DescriptionLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void init() { test::quietDialogs(); }

    void menuUnderOptionsStartsInSpanish() {
        Program program;
        QMenu* menu = program.window.findChild<QMenu*>("descriptionLanguageMenu");
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("Description &Language"));
        QVERIFY(program.window.findChild<QMenu*>("optionsMenu")
                    ->actions()
                    .contains(menu->menuAction()));
        QStringList captions;
        for (QAction* item : menu->actions())
            captions << item->text();
        QCOMPARE(captions, (QStringList{QStringLiteral("Espa\u00F1ol"), "English"}));
        QVERIFY(program.item("descriptionSpanishAction")->isChecked());
        QVERIFY(!program.item("descriptionEnglishAction")->isChecked());

        program.item("createDescriptionAction")->trigger();
        QCOMPARE(program.viewer().lines(), described(twoNodes(), TDescriptionLanguage::Spanish));
        QCOMPARE(program.viewer().language(), TDescriptionLanguage::Spanish);
    }

    // The choice applies to the next description built, and the next run starts
    // with it.
    void englishIsUsedAndRemembered() {
        QTemporaryDir kept;
        {
            Program program(kept.path());
            program.item("descriptionEnglishAction")->trigger();
            QVERIFY(!program.item("descriptionSpanishAction")->isChecked());
            program.item("createDescriptionAction")->trigger();
            QCOMPARE(program.viewer().lines(),
                     described(twoNodes(), TDescriptionLanguage::English));
            QCOMPARE(program.viewer().language(), TDescriptionLanguage::English);
        }
        Program again(kept.path());
        QVERIFY(again.item("descriptionEnglishAction")->isChecked());
        again.item("descriptionSpanishAction")->trigger();
        // The previous program is still running here, so the choice has to be stored when the item
        // is triggered, not at exit.
        Program third(kept.path());
        QVERIFY(third.item("descriptionSpanishAction")->isChecked());
    }

    // Only a language the program wrote itself is taken from the settings file.
    void unknownRememberedLanguageGivesSpanish() {
        QTemporaryDir kept;
        // The temporary QSettings is destroyed at the end of this statement, which writes the
        // value to disk before the program starts and reads it.
        QSettings(QDir(kept.path()).filePath("zelvorn.ini"), QSettings::IniFormat)
            .setValue("description/language", "fr");
        Program program(kept.path());
        QVERIFY(program.item("descriptionSpanishAction")->isChecked());
    }
};

QTEST_MAIN(DescriptionLanguageTest)
#include "DescriptionLanguageTest.moc"
