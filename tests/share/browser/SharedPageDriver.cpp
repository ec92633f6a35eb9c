// The desktop program, offscreen, sharing a generated system's player view on
// the loopback address, for the browser test to look at. It reveals the path
// to one node at start and prints a JSON line of what the players may see:
//   {"url": ..., "shown": [node numbers], "hidden": [node numbers], "running": ...,
//    "viewers": ..., "revealedAtMs": ...}
// Each "reveal" line on standard input reveals one more hidden node and prints
// the same, "reveal-all" and "hide-all" do the whole system; "drop" cuts every
// connection as a network would, "stop" stops sharing, "start" starts it again
// on the same port with a new token, "report" only prints; "quit" ends it.
// `--system-code CODE` shares that system instead of one from the defaults, and
// `--reveal-all` shows all of it from the start.
#include "dialogs/MessageBoxes.h"
#include "document/MatrixDocument.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ProgramStart.h"
#include "model/SystemCode.h"
#include "model/Vocabulary.h"
#include "share/PlayerViewServer.h"

#include <QApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <cstdio>
#include <iostream>
#include <string>

using namespace zelvorn;

namespace {
void report(const MainWindow& window) {
    const MatrixDocument& document = window.document();
    const TMatrix& matrix = document.matrix();
    QJsonArray shown, hidden;
    for (int index = 0; index < matrix.GridWidth() * matrix.GridHeight(); ++index) {
        const TMatrixCell& cell = matrix.CellList[index];
        if (isNode(cell.NodeType))
            (document.isRevealed(index) ? shown : hidden).append(cell.NodeNumber);
    }
    const PlayerViewServer& sharing = window.sharing();
    QJsonObject line{{"url", sharing.pageAddress(QStringLiteral("127.0.0.1"))},
                     {"shown", shown},
                     {"hidden", hidden},
                     {"running", sharing.isRunning()},
                     {"viewers", sharing.viewerCount()},
                     {"revealedAtMs", double(QDateTime::currentMSecsSinceEpoch())}};
    std::cout << QJsonDocument(line).toJson(QJsonDocument::Compact).toStdString() << std::endl;
}

int firstHiddenNode(const MatrixDocument& document, bool lastOne) {
    const TMatrix& matrix = document.matrix();
    int found = -1;
    for (int index = 0; index < matrix.GridWidth() * matrix.GridHeight(); ++index)
        if (isNode(matrix.CellList[index].NodeType) && !document.isRevealed(index)) {
            found = index;
            if (!lastOne)
                break;
        }
    return found;
}
} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    setUpApplication();
    MessageBoxes::recordInsteadOfShowing(true);
    QTemporaryDir dataFolder;
    const RunningProgram program = startProgram(20261214, dataFolder.path(), {});
    MainWindow* const window = program.Window.get();
    MatrixDocument& document = window->document();
    const QStringList arguments = QApplication::arguments();
    const qsizetype codeAt = arguments.indexOf(QStringLiteral("--system-code"));
    if (codeAt >= 0 && codeAt + 1 < arguments.size()) {
        const auto code = readSystemCode(arguments[codeAt + 1].toStdString());
        if (!code.ok()) {
            std::cerr << code.why() << std::endl;
            return 2;
        }
        document.createFromCode(*code);
    } else {
        document.createMatrix();
    }
    if (arguments.contains(QStringLiteral("--reveal-all")))
        document.revealAll();
    else // the path from the SAN to the last node in the grid's order
        document.revealPath(firstHiddenNode(document, true));
    if (!window->sharing().start(0, QHostAddress::LocalHost)) {
        std::cerr << window->sharing().errorString().toStdString() << std::endl;
        return 1;
    }
    const quint16 port = window->sharing().port();
    report(*window);

    QSocketNotifier input(fileno(stdin), QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        std::string command;
        if (!std::getline(std::cin, command) || command == "quit") {
            input.setEnabled(false);
            QApplication::quit();
            return;
        }
        if (command == "reveal")
            document.setRevealed(firstHiddenNode(document, false), true);
        else if (command == "reveal-all")
            document.revealAll();
        else if (command == "hide-all")
            document.hideAll();
        else if (command == "drop") // as when the network drops the viewers
            for (QTcpSocket* socket : window->sharing().findChildren<QTcpSocket*>())
                socket->abort();
        else if (command == "stop")
            window->sharing().stop();
        else if (command == "start") // anew on the same port, with a new token
            window->sharing().start(port, QHostAddress::LocalHost);
        else if (command != "report")
            return;
        report(*window);
    });
    return QApplication::exec();
}
