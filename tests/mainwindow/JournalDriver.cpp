// Drives the desktop program as a user would for the journal's crash tests:
//   journal_driver edit DATA SEED LOG [EDITS]
// starts the program over the data folder DATA and edits its system at random
// moments (Create Matrix, Cell Properties, reveals, undo, redo), appending
// "<milliseconds since the epoch> <digest of the system>" to LOG after each
// change; with EDITS it prints "edited" after that many and waits.
//   journal_driver check DATA LOG KILLED_AT [WINDOW_MS]
// starts the program again, recovers what the recovery dialog offers and
// checks that the system equals one that was current in the WINDOW_MS (1000)
// before KILLED_AT; with 0 only the last one logged passes.
#include "GridCells.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/RecoverWorkDialog.h"
#include "document/MatrixDocument.h"
#include "files/MatrixFile.h"
#include "files/RevealFile.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ProgramStart.h"
#include "model/CellEdit.h"
#include "model/Vocabulary.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QTextStream>
#include <QTimer>
#include <QUndoStack>

#include <cstdio>
#include <random>

using namespace zelvorn;
using test::cellsWhere;

namespace {

QByteArray digestOf(const MatrixDocument& document) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(MatrixFileWriter().encode(document.matrix()));
    hash.addData(revealJson(document.revealed(), document.settings()));
    hash.addData(document.fileName().toUtf8());
    hash.addData(document.systemCode().toUtf8());
    hash.addData(QByteArray::number(int(document.isModified())));
    hash.addData(QByteArray::number(int(document.settings().LockRating)));
    return hash.result().toHex();
}

bool revealable(int32_t type) {
    return isRevealable(type);
}
bool node(int32_t type) {
    return isNode(type);
}

class Editor {
public:
    Editor(MatrixDocument& document, uint32_t seed, const QString& log, int edits)
        : m_document(document), m_random(seed), m_log(log), m_edits(edits) {
        m_log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
        note();
        // The first system: a grid of any allowed size, 99 x 99 now and then.
        TSettings settings = document.settings();
        settings.GridWidth = settings.GridHeight = pick(4) == 0 ? 99 : 10 + pick(90);
        settings.MinStepsToCPU = 5;
        document.setSettings(settings);
        note();
        document.createMatrix();
        note();
    }

    void editOnce() {
        const int roll = pick(100);
        const std::vector<int> cells = cellsWhere(m_document.matrix(), revealable);
        if (roll < 4 || cells.empty())
            m_document.createMatrix();
        else if (roll < 34) {
            const int cell = cells[pick(int(cells.size()))];
            m_document.setRevealed(cell, !m_document.isRevealed(cell));
        } else if (roll < 42)
            m_document.revealPath(cells[pick(int(cells.size()))]);
        else if (roll < 66)
            editANode();
        else if (roll < 82)
            m_document.undoStack()->undo();
        else if (roll < 96)
            m_document.undoStack()->redo();
        else
            pick(2) ? m_document.revealAll() : m_document.hideAll();
        note();
        if (--m_edits == 0) {
            std::printf("edited\n");
            std::fflush(stdout);
        }
    }

    bool editing() const { return m_edits != 0; }
    int pause() { return 5 + pick(120); }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    void editANode() {
        const std::vector<int> nodes = cellsWhere(m_document.matrix(), node);
        if (nodes.empty())
            return;
        const int index = nodes[pick(int(nodes.size()))];
        TCellEntry entry = cellEntryFromCell(m_document.cellAt(index));
        entry.Message = "edit " + std::to_string(pick(100000));
        m_document.storeCellEntry(index, entry);
    }

    void note() {
        m_log.write(QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + ' ' +
                    digestOf(m_document) + '\n');
    }

    MatrixDocument& m_document;
    std::mt19937 m_random;
    QFile m_log;
    int m_edits;
};

int edit(const QStringList& args) {
    const RunningProgram program = startProgram(1, args[0], {});
    Editor editor(*program.Document, args[1].toUInt(), args[2],
                  args.size() > 3 ? args[3].toInt() : -1);
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        editor.editOnce();
        if (editor.editing())
            timer.start(editor.pause());
    });
    timer.start(editor.pause());
    return QApplication::exec();
}

int check(const QStringList& args) {
    const qint64 killedAt = args[2].toLongLong();
    const qint64 window = args.size() > 3 ? args[3].toLongLong() : 1000;
    QList<std::pair<qint64, QByteArray>> states;
    QFile log(args[1]);
    if (!log.open(QIODevice::ReadOnly))
        return 2;
    while (!log.atEnd()) {
        const QList<QByteArray> fields = log.readLine().trimmed().split(' ');
        if (fields.size() == 2)
            states.append({fields[0].toLongLong(), fields[1]});
    }
    // Whatever the recovery dialog offers is recovered.
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<RecoverWorkDialog*>(QApplication::activeModalWidget()))
            dialog->findChild<QAbstractButton*>(QStringLiteral("recoverButton"))->click();
    });
    const RunningProgram program = startProgram(1, args[0], {});
    QApplication::processEvents();
    const QByteArray recovered = digestOf(*program.Document);
    // The newest state that was still current at the start of the window.
    for (qsizetype i = states.size() - 1; i >= 0; --i) {
        const bool current = i + 1 == states.size() || states[i + 1].first > killedAt - window;
        if (window == 0 && i + 1 != states.size())
            break;
        if (!current)
            break;
        if (states[i].second == recovered) {
            const qint64 behind = i + 1 == states.size() ? 0 : killedAt - states[i + 1].first;
            std::printf("recovered the state of %lld ms before the end (%lld changes behind)\n",
                        std::max<qint64>(behind, 0), states.size() - 1 - i);
            return 0;
        }
    }
    std::printf("recovered a system that was not current in the %lld ms before the end\n", window);
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    setUpApplication();
    MessageBoxes::recordInsteadOfShowing(true);
    const QStringList args = app.arguments().mid(2);
    const QString mode = app.arguments().value(1);
    if (mode == QLatin1String("edit") && args.size() >= 3)
        return edit(args);
    if (mode == QLatin1String("check") && args.size() >= 3)
        return check(args);
    std::fprintf(stderr, "usage: journal_driver edit DATA SEED LOG [EDITS] | "
                         "check DATA LOG KILLED_AT [WINDOW_MS]\n");
    return 2;
}
