/*
 * Checks that edited systems outlive the program. Several Program objects on one data folder play
 * copies that run side by side or one after another; leaving a scope without closing the window
 * plays an abrupt end, the exit action a clean one. After an abrupt end the next start asks in a
 * dialog, after a clean exit the systems wait under Open Recent without a question. The dialog
 * comes up while a Program is being constructed, so its answer must be queued before that. Further
 * tests cover an older way of keeping the system, a damaged settings file and a recent list
 * changed by two copies.
 */
#include "DesktopProgram.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/RecoverWorkDialog.h"
#include "document/JournalFolder.h"
#include "files/MatrixFile.h"
#include "mainwindow/FileDialog.h"
#include "mainwindow/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUndoStack>

using namespace zelvorn;

namespace {

const QString Sample = QStringLiteral(ZELVORN_TEST_DATA_DIR "/generated-20x10-seed11.mat");

struct Program : test::DesktopProgram {
    // Copies that run side by side are given different seeds, so that the systems they create can
    // be told apart.
    explicit Program(const QString& folder, uint32_t seed = 4242) : DesktopProgram(seed, folder) {}

    // An edited system, as Create Matrix and a reveal leave it.
    TMatrix edit() {
        document().createMatrix();
        document().revealAll();
        return document().matrix();
    }
};

// What the recovery dialog showed at the next start, and the answer given to it.
struct Recovery {
    // Stays false when start brings up no dialog, which is what some tests check for.
    bool Shown = false;
    QStringList Lines; // "system | last change | code"
};

// Answers the dialog that start may show by clicking `button` on line `line`.
Recovery* answerRecovery(const char* button, int line = 0) {
    // On the heap because the timer fires after this function has returned. The caller owns it and
    // declares it before the Program, so that it is still there when the dialog is answered.
    auto* seen = new Recovery;
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<RecoverWorkDialog*>(QApplication::activeModalWidget());
        // No recovery dialog at the first turn of the event loop: nothing is recorded or clicked.
        if (!dialog)
            return;
        seen->Shown = true;
        auto* list = dialog->findChild<QTreeWidget*>("unsavedList");
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list->topLevelItem(i);
            // Keeps the first and third columns only. A system without a code gives a line that
            // ends after the bar, as the sample file does below.
            seen->Lines << item->text(0) + " | " + item->text(2);
        }
        list->setCurrentItem(list->topLevelItem(line));
        dialog->findChild<QAbstractButton*>(button)->click();
        // A discard leaves the dialog open over what is left.
        if (dialog->isVisible())
            dialog->findChild<QAbstractButton*>("laterButton")->click();
    });
    return seen;
}

// Compares settings and cells; file name, history and modified state are left to the callers.
bool sameSystem(const TMatrix& a, const TMatrix& b) {
    return a.Settings == b.Settings && a.CellList == b.CellList;
}

// Counts the systems kept on disk for the tests. A folder that does not exist yet gives an empty
// list.
QStringList journalsIn(const QString& dataFolder) {
    return QDir(QDir(dataFolder).filePath("journals")).entryList({"*.journal"}, QDir::Files);
}

} // namespace

class UnsavedWorkTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        test::quietDialogs();
        // Questions are answered with no unless a test sets another answer, so a yes from one test
        // does not reach the next.
        MessageBoxes::setNextAnswer(false);
    }

    // Follows three journals through several starts: offered, put off, one discarded and one
    // recovered, with the number left checked on the way.
    void copiesThatEndedWithoutClosingAreOfferedAtStart() {
        QTemporaryDir data;
        {
            std::unique_ptr<Recovery> none(answerRecovery("laterButton"));
            Program fresh(data.path());
            QVERIFY(!none->Shown);
        }
        TMatrix named;
        // A copy that still runs: its system is not offered while it does.
        auto running = std::make_unique<Program>(data.path(), 3);
        running->edit();
        {
            // Two copies end at once without closing their windows.
            Program first(data.path(), 1), second(data.path(), 2);
            first.edit();
            QVERIFY(second.document().open(Sample));
            second.document().revealAll();
            named = second.document().matrix();
            // The journals are written with some delay. Leaving the scope before all three exist
            // would leave fewer systems to offer.
            QTRY_COMPARE(journalsIn(data.path()).size(), 3);
        }
        {
            std::unique_ptr<Recovery> later(answerRecovery("laterButton"));
            Program starting(data.path());
            QVERIFY(later->Shown);
            // Three journals lie in the folder, but the one of the copy still running is left out.
            QCOMPARE(later->Lines.size(), 2);
        }
        // Ends the third copy without closing its window, so the next start has three systems to
        // offer.
        running.reset();
        // "&Later": they stay and Open Recent offers them.
        std::unique_ptr<Recovery> later(answerRecovery("laterButton"));
        {
            Program next(data.path());
            QVERIFY(later->Shown);
            QCOMPARE(later->Lines.size(), 3);
            // The sample has no code, so nothing follows the bar; the two created systems are
            // untitled and show a code for a 30 by 30 grid.
            QVERIFY(later->Lines.contains("generated-20x10-seed11.mat | "));
            QCOMPARE(later->Lines.filter(QRegularExpression("^Untitled system \\| 30x30-")).size(),
                     2);
            QCOMPARE(next.recentItems().filter("Unsaved system from ").size(), 3);
        }
        // "&Discard" asks first; "&Recover" opens the system, modified, and it
        // is no longer offered as left behind.
        const int untitledLine = int(later->Lines.indexOf(QRegularExpression("^Untitled.*")));
        MessageBoxes::setNextAnswer(true);
        // The line number comes from the previous start, so this relies on the dialog listing the
        // systems in the same order again.
        std::unique_ptr<Recovery> discarded(answerRecovery("discardButton", untitledLine));
        { Program next(data.path()); }
        QCOMPARE(MessageBoxes::recorded().size(), 1);
        QVERIFY(MessageBoxes::recorded().first().Text.startsWith("Discard the unsaved changes"));
        QCOMPARE(journalsIn(data.path()).size(), 2);
        const int namedLine =
            int(discarded->Lines.indexOf("generated-20x10-seed11.mat | ")) -
            (untitledLine < discarded->Lines.indexOf("generated-20x10-seed11.mat | ") ? 1 : 0);
        std::unique_ptr<Recovery> recovered(answerRecovery("recoverButton", namedLine));
        Program last(data.path());
        QVERIFY(recovered->Shown);
        QVERIFY(sameSystem(last.document().matrix(), named));
        QVERIFY(last.document().isModified());
        QCOMPARE(last.document().fileName(), Sample);
        QCOMPARE(last.document().undoStack()->undoText(), QString("Open Unsaved system"));
        // Two were left and one is now open, so one remains to be offered.
        QCOMPARE(last.recentItems().filter("Unsaved system from ").size(), 1);
    }

    void twoCopiesThatBothExitKeepTwoSystems() {
        QTemporaryDir data;
        TMatrix kept[2];
        {
            Program first(data.path(), 1), second(data.path(), 2);
            kept[0] = first.edit();
            kept[1] = second.edit();
            QVERIFY(!sameSystem(kept[0], kept[1]));
            first.item("exitAction")->trigger();
            second.item("exitAction")->trigger();
            QVERIFY(!first.window.isVisible() && !second.window.isVisible());
        }
        std::unique_ptr<Recovery> none(answerRecovery("laterButton"));
        Program next(data.path());
        QVERIFY(!none->Shown); // kept at a clean exit: no question
        const QStringList items = next.recentItems();
        // value() gives an empty text for a missing entry, so a short list fails the check with
        // its contents printed.
        QVERIFY2(items.value(0).startsWith("Unsaved system from ") &&
                     items.value(1).startsWith("Unsaved system from "),
                 qPrintable(items.join(", ")));
        // The second entry goes first: opening the first one could move the second up and change
        // its name.
        next.recentItem("unsavedSystem2")->trigger();
        next.recentItem("unsavedSystem")->trigger();
        // Either system may be the one on top, as the test does not depend on which of two exits
        // so close together is listed first.
        QVERIFY(sameSystem(next.document().matrix(), kept[0]) ||
                sameSystem(next.document().matrix(), kept[1]));
        QVERIFY(next.document().isModified());
        // Both were taken over by this copy: one is open, the other in the undo history.
        QVERIFY(next.recentItems().filter("Unsaved system from ").isEmpty());
        QVERIFY(MessageBoxes::recorded().isEmpty());
    }

    // What an earlier version kept at exit is offered as it was, once.
    void theSystemAnEarlierVersionKeptIsStillOffered() {
        QTemporaryDir data;
        MatrixFileReader reader;
        const std::unique_ptr<TMatrix> old = reader.read(Sample);
        QVERIFY(old);
        QVERIFY(MatrixFileWriter().write(*old, QDir(data.path()).filePath("unsaved.mat")));
        {
            QSettings memory(QDir(data.path()).filePath("zelvorn.ini"), QSettings::IniFormat);
            memory.setValue("unsaved/time", QDateTime(QDate(2026, 3, 1), QTime(12, 30)));
            memory.setValue("unsaved/fileName", "/games/vault.mat");
            // Kept apart from the matrix file, so the check at the end shows that this value is
            // applied to the opened system.
            memory.setValue("unsaved/lockRating", false);
        }
        Program program(data.path());
        QAction* unsaved = program.recentItem("unsavedSystem");
        QVERIFY(unsaved);
        QCOMPARE(unsaved->text(),
                 "Unsaved system from " +
                     QLocale().toString(QDateTime(QDate(2026, 3, 1), QTime(12, 30)),
                                        QLocale::ShortFormat));
        // The old file is gone as soon as the program has started, before the entry is used, yet
        // the entry must still open the system.
        QVERIFY(!QFile::exists(QDir(data.path()).filePath("unsaved.mat")));
        unsaved->trigger();
        QCOMPARE(program.document().matrix().CellList, old->CellList);
        QVERIFY(!program.document().settings().LockRating);
        QCOMPARE(program.document().fileName(), QString("/games/vault.mat"));
    }

    void aDamagedSettingsFileIsSaidOnceAtStart() {
        QTemporaryDir data;
        const QString ini = QDir(data.path()).filePath("zelvorn.ini");
        QFile damaged(ini);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // The last line has no equals sign, which makes the ini file unreadable as a whole.
        damaged.write("[General]\nrecentFiles=x\ngarbage without equals\n");
        damaged.close();
        {
            Program program(data.path());
            QCOMPARE(MessageBoxes::recorded().size(), 1);
            QCOMPARE(MessageBoxes::recorded().first().Text,
                     "Settings in " + QDir::toNativeSeparators(ini) +
                         " could not be read; defaults are used");
            // The damaged file must not get in the way of a clean exit: no second message, and the
            // edited system is kept.
            program.edit();
            MessageBoxes::clearRecorded();
            program.item("exitAction")->trigger();
            QVERIFY(!program.window.isVisible());
            QVERIFY(MessageBoxes::recorded().isEmpty());
        }
        Program next(data.path());
        // Silence at this start means that the settings can be read again.
        QVERIFY(MessageBoxes::recorded().isEmpty());
        QCOMPARE(next.recentItems().filter("Unsaved system from ").size(), 1);
    }

    void recentFilesTakeInWhatAnotherCopyAdded() {
        QTemporaryDir data, files;
        const QString mine = files.filePath("mine.mat"), theirs = files.filePath("theirs.mat");
        Program program(data.path());
        program.edit();
        FileDialog::answerWith([&](const FileDialog&) { return mine; });
        program.item("saveAction")->trigger();
        // A real file under the other name, so that the entry added below points to something that
        // exists.
        QVERIFY(QFile::copy(mine, theirs));
        // Another copy saved theirs.mat meanwhile and wrote the list as it saw it.
        const QString ini = QDir(data.path()).filePath("zelvorn.ini");
        QFile other(ini);
        // Opening for writing empties the file, so the list is replaced behind the back of the
        // running program, with theirs.mat in front.
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("[General]\nrecentFiles=" + theirs.toUtf8() + ", " + mine.toUtf8() + "\n");
        other.close();
        // Saving again has to read the list from disk before writing it: theirs, mine becomes
        // mine, theirs. A list kept only in memory would lose theirs.mat.
        program.item("saveAction")->trigger();
        // Removes the answer set above, which refers to a local variable of this test and must not
        // be called after it ends.
        FileDialog::answerWith({});
        QCOMPARE(program.recentItems(), (QStringList{"&1 " + QDir::toNativeSeparators(mine),
                                                     "&2 " + QDir::toNativeSeparators(theirs)}));
    }
};

QTEST_MAIN(UnsavedWorkTest)
#include "UnsavedWorkTest.moc"
