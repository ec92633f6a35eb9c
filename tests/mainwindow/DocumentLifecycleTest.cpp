/*
 * Follows a document through whole program runs: creating, opening, saving, editing, undoing,
 * leaving and starting again, judged by the window title, the recent files list, the recorded
 * message boxes and the files on disk. File dialogs are answered by a function installed before
 * the command is triggered, and other modal dialogs by a zero-delay timer queued beforehand,
 * because the triggering call blocks until the dialog closes. Tests that span runs give successive
 * programs the same temporary data folder, and an inner scope ends one run before the next begins.
 */
#include "DesktopProgram.h"
#include "FileSizeLimit.h"
#include "dialogs/CellPropertiesDialog.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/PreferencesDialog.h"
#include "files/MatrixFile.h"
#include "mainwindow/FileDialog.h"
#include "mainwindow/MainWindow.h"
#include "model/Vocabulary.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

using namespace zelvorn;
using test::DesktopProgram;

namespace {
const QString Sample = QStringLiteral(ZELVORN_TEST_DATA_DIR "/generated-20x10-seed11.mat");
const QString Dash = QString::fromUtf8(" \u2014 ");

struct Program : DesktopProgram {
    explicit Program(const QString& folder = QString(), const QStringList& files = {})
        : DesktopProgram(4242, folder, files) {}

    QString title() const { return window.windowTitle(); }

    // "&Save..." or "&Open..." answered with `path`.
    void save(const QString& path) { answered("saveAction", path); }
    void open(const QString& path) { answered("openAction", path); }
    // The trigger returns once the command is done, so the answer can be cleared right after it
    // and a later dialog does not reuse this path.
    void answered(const char* command, const QString& path) {
        FileDialog::answerWith([path](const FileDialog&) { return path; });
        item(command)->trigger();
        FileDialog::answerWith({});
    }

    // Cell Properties on the first node, its type changed to SM.
    void editANode() {
        const TMatrix& matrix = document().matrix();
        // The system must hold a node, as the search ends only on a positive number; connectors,
        // numbered -1, are passed over.
        int index = 0;
        while (matrix.CellList[index].NodeNumber <= 0)
            ++index;
        // Queued before openCellAt, which runs the dialog modally: the lambda then runs inside the
        // dialog's event loop. Without its click on the exit button the call would not return.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<CellPropertiesDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->typeList()->setCurrentIndex(ntSM);
            dialog->exitButton()->click();
        });
        // Cells are stored row by row: on a grid 20 wide, index 47 is column 7, row 2.
        window.openCellAt(index % matrix.GridWidth(), index / matrix.GridWidth());
    }
};

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Covers settings and cells. The revealed cells are kept outside TMatrix, so a test that needs
// them compares them itself.
bool sameSystem(const TMatrix& a, const TMatrix& b) {
    return a.Settings == b.Settings && a.CellList == b.CellList;
}
} // namespace

class DocumentLifecycleTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        test::quietDialogs();
        // Questions are answered no unless a test says otherwise; at a failed exit that means
        // staying in the program.
        MessageBoxes::setNextAnswer(false);
    }

    void titleNamesTheFileAndMarksChanges() {
        QTemporaryDir dir;
        const QString vault = dir.filePath("vault.mat");
        Program program;
        QCOMPARE(program.title(), QString("Zelvorn"));
        program.item("createMatrixAction")->trigger();
        QCOMPARE(program.title(), QString("Zelvorn"));
        program.save(vault);
        QCOMPARE(program.title(), "vault.mat" + Dash + "Zelvorn");
        program.editANode();
        QCOMPARE(program.title(), "vault.mat*" + Dash + "Zelvorn");
        program.item("undoAction")->trigger();
        QCOMPARE(program.title(), "vault.mat" + Dash + "Zelvorn");
        program.open(Sample);
        QCOMPARE(program.title(), "generated-20x10-seed11.mat" + Dash + "Zelvorn");
        // A file without a sidecar is the normal case: nothing is said of it.
        QCOMPARE(program.window.statusPanel(0)->text(), QString());
        // Opening is itself an undo step. Taking it back restores the earlier file name, but with
        // the change mark, although the edit had been undone before the open.
        program.item("undoAction")->trigger();
        QCOMPARE(program.title(), "vault.mat*" + Dash + "Zelvorn");
    }

    void exitKeepsAnUnsavedSystemForTheNextRun() {
        QTemporaryDir folder;
        QTemporaryDir dir;
        TMatrix left;
        TRevealSet shown;
        {
            Program first(folder.path());
            QVERIFY(first.recentItems().filter("Unsaved").isEmpty());
            first.open(Sample);
            // Ratings that drift: the one setting the matrix file does not keep.
            QTimer::singleShot(0, [] {
                auto* dialog = qobject_cast<PreferencesDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                dialog->lockRatingBox()->click();
                dialog->okButton()->click();
            });
            first.item("preferencesAction")->trigger();
            // The new system takes over the changed preference, and the title checked in the
            // second run shows that it also keeps the name of the file opened before it.
            first.item("createMatrixAction")->trigger();
            left = first.document().matrix();
            QVERIFY(!left.Settings.LockRating);
            // What the players were shown is kept with it.
            int lastNode = CellCount - 1;
            // Searching from the end finds the last numbered node; connectors do not count.
            while (left.CellList[lastNode].NodeNumber <= 0)
                --lastNode;
            first.document().revealPath(lastNode);
            shown = first.document().revealed();
            QVERIFY(!shown.isEmpty());
            first.item("exitAction")->trigger();
            QVERIFY(!first.window.isVisible());
        }
        {
            // Started and left without a change: what was kept stays.
            Program idle(folder.path());
            idle.item("exitAction")->trigger();
        }
        // From here on a recorded box can come only from the second run, which the last check of
        // this test relies on.
        MessageBoxes::clearRecorded();
        Program second(folder.path());
        QAction* unsaved = second.recentItem("unsavedSystem");
        QVERIFY(unsaved);
        QVERIFY2(unsaved->text().startsWith("Unsaved system from "), qPrintable(unsaved->text()));
        QCOMPARE(second.recentItems().first(), unsaved->text());
        unsaved->trigger();
        QVERIFY(sameSystem(second.document().matrix(), left));
        QVERIFY(second.document().revealed() == shown);
        QVERIFY(second.document().isModified());
        QCOMPARE(second.title(), "generated-20x10-seed11.mat*" + Dash + "Zelvorn");
        QCOMPARE(second.item("undoAction")->text(), QString("&Undo Open Unsaved system"));

        // Saved where the user wants it, it is no longer offered.
        const QString saved = dir.filePath("kept.mat");
        second.save(saved);
        QCOMPARE(second.recentItems().first(), "&1 " + native(saved));
        QVERIFY(second.recentItems().filter("Unsaved").isEmpty());
        // The journal may disappear a little after the save returns, so the check is repeated
        // until the folder is empty or the timeout passes.
        QTRY_COMPARE(
            QDir(QDir(folder.path()).filePath("journals")).entryList({"*.journal"}, QDir::Files),
            QStringList());
        QVERIFY(MessageBoxes::recorded().isEmpty());
    }

    // A full disk at exit: the user chooses between staying and losing the system.
    void aSystemThatCannotBeKeptIsNotLostUnasked() {
        Program program;
        program.item("createMatrixAction")->trigger();
        MessageBoxes::clearRecorded();
        // Stays in force for both exits below. Being declared after the program, it is lifted
        // before the program is destroyed.
        test::FileSizeLimit limit(1000);
        QVERIFY(limit.active());
        program.item("exitAction")->trigger();
        QVERIFY(program.window.isVisible());
        QCOMPARE(MessageBoxes::recorded().size(), 1);
        const QString message = MessageBoxes::recorded().first().Text;
        QVERIFY2(
            message.startsWith("Cannot write " +
                               native(QDir(program.dataFolder).filePath("journals/"))) &&
                message.endsWith(": File too large\n\nExit without keeping the unsaved system?"),
            qPrintable(message));

        MessageBoxes::setNextAnswer(true);
        program.item("exitAction")->trigger();
        QVERIFY(!program.window.isVisible());
    }

    void aFailedSaveSaysWhyAndKeepsThePreviousFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("vault.mat");
        Program program;
        program.item("createMatrixAction")->trigger();
        program.save(path);
        // Reading inside a lambda closes the file again before the next save has to replace it.
        const QByteArray before = [&] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        // A second system gives the failing save something new to write, so a file replaced or cut
        // short would differ from the bytes read above.
        program.item("createMatrixAction")->trigger();
        MessageBoxes::clearRecorded();
        {
            test::FileSizeLimit limit(1000);
            program.save(path);
        }
        QCOMPARE(MessageBoxes::recorded().size(), 1);
        QCOMPARE(MessageBoxes::recorded().first().Text,
                 "Cannot write " + native(path) + ": File too large");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        QVERIFY(program.document().isModified());
    }

    void recentFilesNewestFirstAndOnlyThoseThatExist() {
        QTemporaryDir folder;
        QTemporaryDir dir;
        QStringList paths;
        for (int n = 1; n <= 10; ++n)
            paths << dir.filePath(QString("system-%1.mat").arg(n));
        {
            Program program(folder.path());
            QCOMPARE(program.recentItems(), QStringList{"No recent files"});
            program.item("createMatrixAction")->trigger();
            for (const QString& path : paths)
                program.save(path);
            // Opening one again brings it to the front, once.
            program.open(paths[4]);
            QStringList expected{"&1 " + native(paths[4])};
            // The menu shows eight of the ten files. paths[4] already stands first, so the rest
            // run from paths[9] down to paths[2] without paths[4], numbered 2 to 8; paths[1] and
            // paths[0] fall off the end.
            for (int n = 9, shown = 2; shown <= 8; --n) {
                if (n == 4)
                    continue;
                expected << QString("&%1 ").arg(shown++) + native(paths[n]);
            }
            QCOMPARE(program.recentItems(), expected);
        }
        QVERIFY(QFile::remove(paths[9]));
        QVERIFY(QFile::remove(paths[7]));
        // Two of the eight are gone, so six remain and are renumbered. paths[1] and paths[0] do
        // not move up into the free places.
        Program next(folder.path());
        QCOMPARE(next.recentItems(),
                 (QStringList{"&1 " + native(paths[4]), "&2 " + native(paths[8]),
                              "&3 " + native(paths[6]), "&4 " + native(paths[5]),
                              "&5 " + native(paths[3]), "&6 " + native(paths[2])}));
        next.recentItem("recentFile2")->trigger();
        QCOMPARE(next.document().fileName(), paths[8]);
        QVERIFY(!next.document().isModified());
    }

    void fileDialogsOpenInTheFolderLastUsed() {
        QTemporaryDir folder;
        QTemporaryDir a;
        QTemporaryDir b;
        QStringList seen; // the folder each dialog opened in
        // The path is captured by value because the inner function runs later, when a dialog
        // opens; seen is captured by reference and must outlive the installed answer.
        const auto answer = [&seen](const QString& path) {
            FileDialog::answerWith([&seen, path](const FileDialog& dialog) {
                seen << dialog.folder();
                return path;
            });
        };
        {
            Program program(folder.path());
            program.item("createMatrixAction")->trigger();
            answer(a.filePath("x.mat"));
            program.item("saveAction")->trigger();
            answer(b.filePath("x.ltg"));
            program.item("exportLtgAction")->trigger();
            answer(Sample);
            program.item("openAction")->trigger();
            // An empty path cancels the dialog. This answer stays installed into the next run, so
            // the open command there is cancelled too.
            answer(QString());
            program.item("saveAction")->trigger();
        }
        Program next(folder.path());
        next.item("openAction")->trigger();
        FileDialog::answerWith({});
        // The first entry is the folder before any file was chosen and is left out. Then come a
        // from the save, b from the export, and the sample's folder twice: after the open, and in
        // the next run, since the cancelled save did not change it.
        QCOMPARE(seen.mid(1), (QStringList{a.path(), b.path(), QFileInfo(Sample).absolutePath(),
                                           QFileInfo(Sample).absolutePath()}));
    }

    void aFileNamedAtStartIsOpened() {
        Program program(QString(), {Sample});
        QCOMPARE(program.document().settings().GridWidth, 20);
        QCOMPARE(program.title(), "generated-20x10-seed11.mat" + Dash + "Zelvorn");
        QVERIFY(!program.document().isModified());
        QCOMPARE(program.recentItems().first(), "&1 " + native(Sample));
        QVERIFY(MessageBoxes::recorded().isEmpty());
    }

    void aBadFileNamedAtStartLeavesTheEmptyProgram() {
        QTemporaryDir dir;
        QFile broken(dir.filePath("broken.mat"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write(QByteArray(300, '\x7f'));
        // Closed before the program starts, so that the 300 bytes are on disk when it reads them.
        broken.close();
        Program program(QString(), {broken.fileName()});
        QCOMPARE(MessageBoxes::recorded().size(), 1);
        QVERIFY2(MessageBoxes::recorded().first().Text.startsWith("Cannot read " +
                                                                  native(broken.fileName())),
                 qPrintable(MessageBoxes::recorded().first().Text));
        QVERIFY(sameSystem(program.document().matrix(), TMatrix()));
        QCOMPARE(program.title(), QString("Zelvorn"));
        QCOMPARE(program.recentItems(), QStringList{"No recent files"});
    }
};

QTEST_MAIN(DocumentLifecycleTest)
#include "DocumentLifecycleTest.moc"
