/*
 * Checks the journal that keeps unsaved work on disk, from single writes up to several running
 * copies of the program. A DocumentJournal follows a MatrixDocument and writes through a
 * JournalFile; JournalReader reads the result back, and differenceFrom() compares it with the
 * document. JournalFolder hands each copy its own path, guarded by a lock, and finds the journals
 * of copies that ended. Crashed copies are played by forked child processes. The last tests feed
 * the reader an old format and damaged bytes.
 */
#include "document/DocumentJournal.h"
#include "document/JournalFolder.h"
#include "document/MatrixDocument.h"

#include "files/MatrixFile.h"
#include "files/RevealFile.h"
#include "model/Vocabulary.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using namespace zelvorn;

namespace {

const QString Sample = QStringLiteral(ZELVORN_TEST_DATA_DIR "/generated-20x10-seed11.mat");

// What the journal at `path` says differs from `document`; empty when nothing.
QString differenceFrom(const MatrixDocument& document, const QString& path) {
    // Reads the file anew on each call, so a waiting test sees each later write. A missing or
    // unreadable file gives the reader's error, which counts as a difference too.
    JournalReader reader;
    const std::optional<JournalContent> content = reader.read(path);
    if (!content)
        return reader.errorString();
    if (content->Matrix.Settings != document.settings())
        return QStringLiteral("settings");
    if (content->Matrix.CellList != document.matrix().CellList)
        return QStringLiteral("cells");
    // The revealed cells are part of the run compared next. Checking them first gives a difference
    // there its own name.
    if (!(content->Run.Revealed == document.revealed()))
        return QStringLiteral("revealed cells");
    if (!(content->Run == document.run()))
        return QStringLiteral("run");
    if (content->About.FileName != document.fileName())
        return QStringLiteral("file name ") + content->About.FileName;
    if (content->About.SystemCode != document.systemCode())
        return QStringLiteral("system code ") + content->About.SystemCode;
    if (content->Seed != document.seed())
        return QStringLiteral("seed");
    if (content->Modified != document.isModified())
        return QStringLiteral("modified state");
    return QString();
}

// The loop has no other end than a node, so the document must already hold a system.
int firstNode(const MatrixDocument& document) {
    int index = 0;
    while (!isNode(document.matrix().CellList[index].NodeType))
        ++index;
    return index;
}

// Writes part of the journal, then fails as a full disk would.
class FailingJournalFile : public JournalFile {
public:
    using JournalFile::JournalFile;

protected:
    bool writeBytes(QIODevice& device, const QByteArray& bytes) override {
        // Half the bytes really reach the device, so the tests can tell whether a partial write
        // ever takes the place of a good journal.
        device.write(bytes.left(bytes.size() / 2));
        return false;
    }
};

// Gives empty bytes when the file cannot be opened.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class DocumentJournalTest : public QObject {
    Q_OBJECT

private slots:
    // Each change builds on the document the one before left behind, so the order of the list
    // matters. After each, the journal has one second to catch up with the document, or to go away
    // if nothing is unsaved.
    void everyChangeReachesTheDiskWithinTheSecond() {
        QTemporaryDir folder;
        const QString path = folder.filePath("own.journal");
        MatrixDocument document(11);
        DocumentJournal journal(document, std::make_unique<JournalFile>(path));
        // A folder of its own, so that the saved matrix does not lie beside the journal.
        const QTemporaryDir saved;
        const std::pair<const char*, std::function<void()>> changes[] = {
            {"Create Matrix", [&] { document.createMatrix(); }},
            {"reveal", [&] { document.setRevealed(firstNode(document), true); }},
            {"reveal path", [&] { document.revealPath(CellCount - 1 - firstNode(document)); }},
            {"undo", [&] { document.undoStack()->undo(); }},
            {"redo", [&] { document.undoStack()->redo(); }},
            {"reveal all", [&] { document.revealAll(); }},
            {"hide all", [&] { document.hideAll(); }},
            {"a run event",
             [&] { QVERIFY(document.toggleMark(firstNode(document), TNodeMark::BrokenIn).ok()); }},
            {"next round", [&] { QVERIFY(document.nextRound().ok()); }},
            {"settings",
             [&] {
                 // Flipping the flag makes sure that the new settings differ from the old ones.
                 TSettings settings = document.settings();
                 settings.LockRating = !settings.LockRating;
                 document.setSettings(settings);
             }},
            {"open", [&] { QVERIFY(document.open(Sample)); }},
            {"edit of an opened file", [&] { document.revealAll(); }},
            {"clear cells", [&] { document.clearCells(); }},
            {"undo, twice",
             [&] {
                 document.undoStack()->undo();
                 document.undoStack()->undo();
             }},
            {"redo, twice",
             [&] {
                 document.undoStack()->redo();
                 document.undoStack()->redo();
             }},
        };
        for (const auto& [name, change] : changes) {
            change();
            // An opened file is on disk already: there is nothing to journal.
            if (!document.isModified()) {
                QTRY_VERIFY2_WITH_TIMEOUT(!QFile::exists(path), name, 1000);
                continue;
            }
            // The macro keeps the event loop running while it repeats the check, which gives the
            // journal the chance to write.
            QTRY_VERIFY2_WITH_TIMEOUT(differenceFrom(document, path).isEmpty(),
                                      qPrintable(name + (": " + differenceFrom(document, path))),
                                      1000);
        }
        // Back where the file was: nothing unsaved, nothing journalled.
        while (document.isModified())
            document.undoStack()->undo();
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(path), 1000);
        document.revealAll();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), 1000);
        // Once the document is saved, its journal has nothing left to protect and must go.
        QVERIFY(document.save(saved.filePath("vault.mat")));
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(path), 1000);
    }

    // What the players went through comes back with the system, and undo
    // takes the recovered run back as one step.
    void aRecoveredJournalBringsBackTheRun() {
        QTemporaryDir folder;
        const QString path = folder.filePath("own.journal");
        // This document and the recovered one below are made with different numbers, so equal
        // cells can only have come through the journal.
        MatrixDocument played(6);
        DocumentJournal journal(played, std::make_unique<JournalFile>(path));
        played.createMatrix();
        const int node = firstNode(played);
        // Kira starts in no cell, -1; the next call places her on the node.
        QVERIFY(played.setRunners({{"Kira", "K", 0xd62728, -1}}, 0).ok());
        QVERIFY(played.moveRunnerHere(node).ok());
        QVERIFY(played.toggleMark(node, TNodeMark::BrokenIn).ok());
        QVERIFY(played.raiseAlert().ok());
        QVERIFY(played.addLogLine(QStringLiteral("Kira hears footsteps")).ok());
        // Writes at once, so that the file can be read without waiting.
        QVERIFY(journal.writeNow());

        JournalReader reader;
        const std::optional<JournalContent> content = reader.read(path);
        QVERIFY2(content, qPrintable(reader.errorString()));
        MatrixDocument recovered(7);
        recovered.openUnsaved(content->Matrix, content->Run, content->About.FileName,
                              content->Seed);
        QVERIFY(recovered.run() == played.run());
        QVERIFY(recovered.matrix().CellList == played.matrix().CellList);
        recovered.undoStack()->undo();
        // An empty run after a single undo: the recovery did not leave one step for each event of
        // the game.
        QVERIFY(recovered.run() == TRun());
        recovered.undoStack()->redo();
        QVERIFY(recovered.run() == played.run());
    }

    void manyQuickChangesAreWrittenTogether() {
        QTemporaryDir folder;
        const QString path = folder.filePath("own.journal");
        MatrixDocument document(5);
        DocumentJournal journal(document, std::make_unique<JournalFile>(path));
        document.createMatrix();
        // Even rounds reveal and odd ones hide. The last round is 49, so the journal must end with
        // everything hidden, and an earlier state left in it would show as a difference.
        for (int round = 0; round < 50; ++round)
            round % 2 ? document.hideAll() : document.revealAll();
        // The loop above never returned to the event loop, and none of the 51 changes wrote on its
        // own.
        QVERIFY(!QFile::exists(path)); // nothing yet: they wait to be gathered
        QTRY_VERIFY_WITH_TIMEOUT(differenceFrom(document, path).isEmpty(), 1000);
    }

    void aWriteThatFailsKeepsTheJournalBefore() {
        QTemporaryDir folder;
        const QString path = folder.filePath("own.journal");
        MatrixDocument document(3);
        document.createMatrix();
        // A good journal, written the normal way. The values in order: time, file name, system
        // code and whether it was kept, then modified, seed, matrix and run.
        QVERIFY(JournalFile(path).write({{QDateTime::currentDateTime(), {}, {}, false},
                                         true,
                                         std::nullopt,
                                         document.matrix(),
                                         {}}));
        const QByteArray before = contentsOf(path);
        // From here on each write of this document fails halfway.
        DocumentJournal journal(document, std::make_unique<FailingJournalFile>(path));
        document.revealAll();
        QVERIFY(!journal.writeNow());
        QVERIFY2(journal.errorString().startsWith("Cannot write " + path + ": "),
                 qPrintable(journal.errorString()));
        // The failed write left the earlier journal as it was, byte for byte.
        QCOMPARE(contentsOf(path), before);
        // The half-written file must be gone as well.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"own.journal"});
        // Nor does a clean exit take it, nor is the exit allowed to forget that.
        QVERIFY(!journal.keep());
        QCOMPARE(contentsOf(path), before);
    }

    void twoDocumentsKeepTwoJournals() {
        QTemporaryDir data;
        // Two folder objects on the same directory play two copies of the program running side by
        // side.
        JournalFolder firstCopy(data.path()), secondCopy(data.path());
        // The second claim finds the first path locked and has to give another one.
        const QString firstPath = firstCopy.claimOwn(), secondPath = secondCopy.claimOwn();
        QVERIFY(!firstPath.isEmpty() && !secondPath.isEmpty() && firstPath != secondPath);
        MatrixDocument first(1), second(2);
        DocumentJournal firstJournal(first, std::make_unique<JournalFile>(firstPath));
        DocumentJournal secondJournal(second, std::make_unique<JournalFile>(secondPath));
        first.createMatrix();
        second.createMatrix();
        second.revealAll();
        QTRY_VERIFY_WITH_TIMEOUT(differenceFrom(first, firstPath).isEmpty() &&
                                     differenceFrom(second, secondPath).isEmpty(),
                                 1000);
        // Both copies run: neither sees the other's journal as left behind.
        QVERIFY(firstCopy.left().empty());
        QVERIFY(secondCopy.left().empty());
        // keep() leaves the journal on disk for the next start, while close() removes it. Closing
        // the first must not touch the second.
        QVERIFY(secondJournal.keep());
        QVERIFY(firstJournal.close());
        QVERIFY(!QFile::exists(firstPath));
        QVERIFY(differenceFrom(second, secondPath).isEmpty());
    }

    void journalsLeftByEndedCopiesAreFoundNewestFirst() {
        QTemporaryDir data;
        JournalFolder running(data.path());
        // This copy claims a path but writes no journal, so it adds nothing to the lists checked
        // below.
        QVERIFY(!running.claimOwn().isEmpty());
        // A copy that ended without closing: its lock names a process that is gone.
        const pid_t child = fork();
        // The child must leave through _exit(): a normal return would run the destructors, which
        // release the lock, and would go on with the parent's tests. Its exit code tells the
        // parent whether the journal was written.
        if (child == 0) {
            JournalFolder crashed(data.path());
            const QString path = crashed.claimOwn();
            MatrixDocument document(9);
            document.createMatrix();
            const bool written = JournalFile(path).write(
                {{QDateTime::currentDateTime().addSecs(-60), "/games/crashed.mat", "code", false},
                 true,
                 std::nullopt,
                 document.matrix(),
                 {}});
            _exit(written ? 0 : 1); // the lock stays behind
        }
        int status = -1;
        // Waiting also clears the ended child from the process table. Until then its number would
        // still count as a living process and its lock as held.
        QCOMPARE(waitpid(child, &status, 0), child);
        QCOMPARE(WEXITSTATUS(status), 0);
        // A copy that closed cleanly and kept its system.
        {
            // The folder object goes at the end of this block and gives up its lock, but the
            // journal stays. It is marked as kept.
            JournalFolder kept(data.path());
            MatrixDocument document(8);
            document.createMatrix();
            QVERIFY(JournalFile(kept.claimOwn())
                        .write({{QDateTime::currentDateTime(), QString(), QString(), true},
                                true,
                                document.seed(),
                                document.matrix(),
                                {}}));
        }
        // A copy that is running.
        JournalFolder live(data.path());
        // live stays in scope to the end of the test, so its lock is held and its journal must not
        // be listed.
        QVERIFY(JournalFile(live.claimOwn()).write({}));
        // Something that is no journal.
        QFile damaged(QDir(data.filePath("journals")).filePath("damaged.journal"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // No lock belongs to this file, so only its content can keep it out of the list.
        damaged.write("not a journal\n");
        damaged.close();

        const std::vector<JournalFolder::Left> left = running.left();
        // Of the four journals on disk two remain: the kept one, being newer, and then the crashed
        // one. The running copy's and the damaged one are left out.
        QCOMPARE(left.size(), size_t(2));
        QVERIFY(left[0].About.Kept);
        QVERIFY(left[0].About.FileName.isEmpty());
        QVERIFY(!left[1].About.Kept);
        QCOMPARE(left[1].About.FileName, QString("/games/crashed.mat"));
        QCOMPARE(left[1].About.SystemCode, QString("code"));
        // Taken by one, a left journal is not taken by another.
        const std::unique_ptr<QLockFile> taken = JournalFolder::lockLeft(left[1].Path);
        QVERIFY(taken);
        // The lock in taken is still held, so a second try gives null.
        QVERIFY(!JournalFolder::lockLeft(left[1].Path));
        // Only the kept journal is left to offer, as the crashed one is now locked.
        QCOMPARE(live.left().size(), size_t(1));
    }

    // A copy killed during a write leaves the write's temporary file beside its
    // journal. The next copy to start removes those of copies that ended, and
    // never touches a running copy's.
    void temporaryFilesOfEndedCopiesGoAtStart() {
        QTemporaryDir data;
        const QDir journals(data.filePath("journals"));
        // Named as the save path names the file it writes before putting it in place.
        const auto leaveTemporary = [](const QString& journal) {
            // Returns true only if the file was opened and some bytes were written, so a failed
            // preparation does not pass as a result.
            QFile temporary(journal + ".eBMGLr");
            return temporary.open(QIODevice::WriteOnly) && temporary.write("zelvorn-jour") > 0;
        };
        const pid_t child = fork();
        if (child == 0) {
            JournalFolder killed(data.path());
            const QString path = killed.claimOwn();
            // The condition covers both parts: 0 is returned only when a path was claimed and the
            // temporary file written.
            _exit(!path.isEmpty() && leaveTemporary(path) ? 0 : 1); // the lock stays behind
        }
        int status = -1;
        QCOMPARE(waitpid(child, &status, 0), child);
        QCOMPARE(WEXITSTATUS(status), 0);
        // Makes sure the leftover is there before the next copies start; otherwise its absence
        // later would prove nothing.
        QCOMPARE(journals.entryList({"*.eBMGLr"}, QDir::Files).size(), 1);

        JournalFolder live(data.path());
        const QString livePath = live.claimOwn();
        QVERIFY(JournalFile(livePath).write({}));
        // This file has the same suffix as the leftover. What tells them apart is whether the copy
        // they belong to is still running.
        QVERIFY(leaveTemporary(livePath)); // a write under way
        JournalFolder starting(data.path());
        const QString startingPath = starting.claimOwn();
        QVERIFY(!startingPath.isEmpty());

        // Four files remain. The starting copy has its lock but no journal, as it has written
        // nothing, and neither temporary file nor lock of the killed copy is left.
        QStringList expected{livePath, livePath + ".lock", livePath + ".eBMGLr",
                             startingPath + ".lock"};
        // entryList() gives bare names in order, so the expected paths are cut down to names and
        // sorted.
        for (QString& path : expected)
            path = QFileInfo(path).fileName();
        expected.sort();
        QCOMPARE(journals.entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    }

    // A journal left by a copy from before the run: its revealed cells where
    // the run now is.
    void aJournalOfTheFirstFormatStillReads() {
        MatrixDocument document(4);
        document.createMatrix();
        TRevealSet shown;
        shown.setRevealed(firstNode(document), true);
        const QByteArray matrix = MatrixFileWriter().encode(document.matrix());
        const QByteArray revealed = revealJson(shown, document.settings());
        // The format line and one line of JSON make up the head. The two sizes in it are needed to
        // split what follows, because matrix and revealed cells are joined with nothing between
        // them.
        QByteArray bytes = "zelvorn-journal 1\n{\"time\":\"2026-12-01T20:00:00.000\","
                           "\"modified\":true,\"matrixBytes\":" +
                           QByteArray::number(matrix.size()) +
                           ",\"revealBytes\":" + QByteArray::number(revealed.size()) + "}\n";
        bytes += matrix + revealed;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        JournalReader reader;
        const std::optional<JournalContent> content = reader.read(buffer);
        QVERIFY2(content, qPrintable(reader.errorString()));
        QVERIFY(content->Matrix.CellList == document.matrix().CellList);
        // The old format knows nothing of the run but its revealed cells, so the rest must read as
        // a default run.
        TRun expected;
        expected.Revealed = shown;
        QVERIFY(content->Run == expected);
    }

    void damagedJournalsAreRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        MatrixDocument document(4);
        document.createMatrix();
        const QByteArray whole = encodeJournal(
            {{QDateTime::currentDateTime(), {}, {}, false}, true, 7, document.matrix(), {}});
        // The inner search finds the end of the format line, the outer one the end of the JSON
        // line, and + 1 gives the first byte after the head. With line ends at 17 and 200 this is
        // 201.
        const qsizetype headEnd = whole.indexOf('\n', whole.indexOf('\n') + 1) + 1;
        QTest::newRow("empty") << QByteArray() << "not a journal of this program";
        QTest::newRow("another format")
            << QByteArray("zelvorn-journal 9\n{}\n") << "not a journal of this program";
        // Cuts off the line end and the last four characters of the JSON.
        QTest::newRow("head cut short") << whole.left(headEnd - 5) << "a damaged journal head";
        // The head is whole here, but just 1000 bytes of the system follow, fewer than it
        // announces.
        QTest::newRow("system cut short") << whole.left(headEnd + 1000) << "a journal cut short";
        QByteArray huge = whole;
        // Puts a 9 in front of the announced size, turning 5000 into 95000, for example. The
        // reason expected is a damaged head and not a journal cut short, so the size must be
        // refused before the system is read.
        huge.replace("\"matrixBytes\":", "\"matrixBytes\":9");
        QTest::newRow("claims more than any system") << huge << "a damaged journal head";
    }

    void damagedJournalsAreRefused() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        JournalReader reader;
        // The reader gives nothing back for damaged bytes, not even the parts that could be read,
        // and tells the reason through errorString().
        QVERIFY(!reader.read(buffer));
        QCOMPARE(reader.errorString(), reason);
    }
};

QTEST_MAIN(DocumentJournalTest)
#include "DocumentJournalTest.moc"
