/*
 * Drives player view sharing through a whole program window: starting and stopping it from its
 * dialog, the way round a busy port, and the pictures a connected viewer receives. Two tests click
 * through the dialog and read the result back from the window's server; the third starts that
 * server directly and listens with a real web socket. Pictures arrive through the event loop, so
 * they are waited for with QTRY_ checks before their text is read. The programs are built inside
 * the tests, and only the busy port test hands a data folder from one program to the next.
 */
#include "DesktopProgram.h"
#include "dialogs/SharePlayerViewDialog.h"
#include "mainwindow/PlayerWindow.h"
#include "mainwindow/SharingCommands.h"
#include "model/Vocabulary.h"
#include "share/DocumentPictureSource.h"
#include "share/PlayerViewServer.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTcpServer>
#include <QTest>
#include <QUndoStack>
#include <QWebSocket>

using namespace zelvorn;

namespace {
struct Program : test::DesktopProgram {
    explicit Program(const QString& folder = QString()) : DesktopProgram(4711, folder) {}

    // Triggers the action first and asks for the dialog afterwards, so that the pointer belongs to
    // the dialog just opened.
    SharePlayerViewDialog* openShareDialog() {
        item("sharePlayerViewAction")->trigger();
        return window.sharingCommands().shareDialog();
    }
    QLabel* sharingPanel() { return window.sharingCommands().viewersPanel(); }
};

// A port nothing listens on, away from the default so that a running program is no bother.
int freePort() {
    // bounded() leaves out its upper end, so the search starts between 20000 and 39999, which fits
    // a quint16.
    return PlayerViewServer::nextFreePort(
        quint16(20000 + QRandomGenerator::global()->bounded(20000)));
}
} // namespace

class ShareWindowTest : public QObject {
    Q_OBJECT

private slots:
    void startStopAndTheAddress() {
        Program program;
        SharePlayerViewDialog* dialog = program.openShareDialog();
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(!dialog->isModal()); // the map stays at hand
        // Opening the dialog starts nothing.
        QVERIFY(!program.window.sharing().isRunning());
        // The port shown when the data folder holds no earlier choice; the next test shows a
        // remembered port taking its place.
        QCOMPARE(dialog->portBox()->value(), 8470);
        QVERIFY(!program.sharingPanel()->isVisible());
        auto* start = dialog->startButton();
        QCOMPARE(start->text(), QStringLiteral("&Start"));
        QVERIFY(!dialog->copyButton()->isEnabled());

        const int port = freePort();
        dialog->portBox()->setValue(port);
        // One button both starts and stops; its text tells which of the two the next click does.
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(program.window.sharing().isRunning());
        QCOMPARE(start->text(), QStringLiteral("S&top"));
        const QString address = dialog->addressEdit()->text();
        // Wants a numeric host, the port from the box and a token of exactly 32 lower-case hex
        // digits. arg() fills in only %1 and leaves the {32} of the pattern alone.
        QVERIFY2(
            QRegularExpression(QStringLiteral("^http://[0-9.]+:%1/\\?t=[0-9a-f]{32}$").arg(port))
                .match(address)
                .hasMatch(),
            qPrintable(address));
        QVERIFY(!dialog->qrCode()->pixmap().isNull());
        // The panel is waited for, while the server's state and the address are expected as soon
        // as the click returns.
        QTRY_VERIFY(program.sharingPanel()->isVisible());
        QCOMPARE(program.sharingPanel()->text(), QStringLiteral("Sharing: 0 viewers"));
        QTest::mouseClick(dialog->copyButton(), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), address);

        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(!program.window.sharing().isRunning());
        QCOMPARE(start->text(), QStringLiteral("&Start"));
        QVERIFY(dialog->addressEdit()->text().isEmpty());
        QVERIFY(!program.sharingPanel()->isVisible());

        // A new run, a new address; closing the program ends it.
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(program.window.sharing().isRunning());
        // The box still holds the same port, so it is the token that has to make the difference.
        QVERIFY(dialog->addressEdit()->text() != address);
        program.window.close();
        QVERIFY(!program.window.sharing().isRunning());
    }

    void aBusyPortOffersTheNextFreeOneAndIsRemembered() {
        QTcpServer other;
        // Holds its port on all interfaces until the test ends, so the program's own attempt to
        // listen there has to fail.
        QVERIFY(other.listen(QHostAddress::Any, quint16(freePort())));
        QString folder;
        int offered = 0;
        {
            Program program;
            folder = program.dataFolder;
            // The second program reads the port back from this folder, so it must outlive the
            // first one; the last line of the test removes it.
            program.ownDataFolder.setAutoRemove(false);
            SharePlayerViewDialog* dialog = program.openShareDialog();
            dialog->portBox()->setValue(other.serverPort());
            QTest::mouseClick(dialog->startButton(), Qt::LeftButton);
            QVERIFY(!program.window.sharing().isRunning());
            QVERIFY2(dialog->messageText().contains(
                         QStringLiteral("Port %1 is in use").arg(other.serverPort())),
                     qPrintable(dialog->messageText()));
            auto* offer = dialog->offerButton();
            QVERIFY(offer->isVisible());
            // Takes the digits that end the button's text: a text ending in 23457 gives 23457.
            // Without a match toInt() gives 0, and the comparison below fails.
            offered = QRegularExpression(QStringLiteral("(\\d+)$"))
                          .match(offer->text())
                          .captured(1)
                          .toInt();
            QVERIFY(offered > other.serverPort());
            // A single click on the offer both takes over the port and starts sharing, and the
            // message about the busy port goes away.
            QTest::mouseClick(offer, Qt::LeftButton);
            QVERIFY(program.window.sharing().isRunning());
            QCOMPARE(int(program.window.sharing().port()), offered);
            QVERIFY(dialog->messageText().isEmpty());
        }
        // Nothing listens once the program is gone, closed or not.
        QTcpServer freed;
        QVERIFY(freed.listen(QHostAddress::Any, quint16(offered)));
        freed.close();
        Program again(folder);
        QCOMPARE(again.openShareDialog()->portBox()->value(), offered);
        QDir(folder).removeRecursively();
    }

    // Counts the pictures sent to one viewer: one on connecting, then one for each batch of
    // changes, however many cells or undo steps the batch holds.
    void viewersFollowTheRevealedCells() {
        Program program;
        program.document().createMatrix();
        PlayerViewServer& sharing = program.window.sharing();
        // Port 0 asks for any free port, so the address below takes both port and token from the
        // running server.
        QVERIFY(sharing.start(0, QHostAddress::LocalHost));

        QWebSocket viewer;
        QStringList pictures;
        // Each text message is kept as one picture, so the size of the list is the number of
        // pictures received so far.
        connect(&viewer, &QWebSocket::textMessageReceived,
                [&pictures](const QString& text) { pictures.append(text); });
        viewer.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/live?t=%2")
                             .arg(sharing.port())
                             .arg(QString::fromLatin1(sharing.token()))));
        QTRY_COMPARE(pictures.size(), 1);
        QTRY_COMPARE(program.sharingPanel()->text(), QStringLiteral("Sharing: 1 viewer"));
        // Finds node numbers as the picture writes them, such as (12) between two tags. Their
        // count tells how many nodes the viewer can see, which is none before anything is
        // revealed.
        const QRegularExpression label(QStringLiteral(">\\(\\d+\\)<"));
        QCOMPARE(pictures[0].count(label), 0);

        // The SAN, then the whole system in one step and one picture, then undone.
        const TMatrix& matrix = program.document().matrix();
        int san = -1;
        // Stops at the first SAN, as san is then no longer negative. The reveal below uses the
        // index unchecked, so it relies on the created system having a SAN.
        for (int index = 0; index < matrix.GridWidth() * matrix.GridHeight() && san < 0; ++index)
            if (matrix.CellList[index].NodeType == ntSAN)
                san = index;
        QVERIFY(program.document().setRevealed(san, true));
        QTRY_COMPARE(pictures.size(), 2);
        const QString sanLabel = QStringLiteral("(%1)").arg(matrix.CellList[san].NodeNumber);
        QVERIFY(pictures[1].contains(sanLabel));
        QCOMPARE(pictures[1].count(label), 1);

        program.document().revealAll();
        QTRY_COMPARE(pictures.size(), 3);
        // Gives further pictures 50 ms to arrive. Without the wait, a picture for every revealed
        // cell could go unnoticed, as the check above passes at the third one.
        QTest::qWait(50);
        QCOMPARE(pictures.size(), 3);
        QVERIFY(pictures[2].count(label) > 1);

        // Two steps back at once make one picture: nothing shown again.
        program.document().undoStack()->undo();
        program.document().undoStack()->undo();
        QTRY_COMPARE(pictures.size(), 4);
        QCOMPARE(pictures[3], pictures[0]);

        // Security codes are shown when the player window shows them.
        program.document().revealAll();
        QTRY_COMPARE(pictures.size(), 5);
        // The fill that tells the two cases apart: missing while the codes are hidden, present
        // once they are shown. Everything is revealed beforehand, so hidden cells cannot be the
        // reason it is missing.
        const QString blue = QStringLiteral("fill=\"#0000ff\"");
        QVERIFY(!pictures[4].contains(blue));
        QAction* showCodes = nullptr;
        // The action is a child of the player window, which is a top-level window of its own, so
        // it is looked for there. It stays null if no such window exists, and the check below
        // stops the test before it is used.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* players = qobject_cast<PlayerWindow*>(window))
                showCodes = players->findChild<QAction*>("showCodesAction");
        QVERIFY(showCodes);
        showCodes->setChecked(true);
        // The document has not changed here; switching the codes on is enough to send a picture.
        QTRY_COMPARE(pictures.size(), 6);
        QVERIFY(pictures[5].contains(blue));
    }
};

QTEST_MAIN(ShareWindowTest)
#include "ShareWindowTest.moc"
