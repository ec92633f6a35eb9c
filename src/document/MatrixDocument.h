#pragma once

#include "CodeMadeCells.h"
#include "SystemSnapshot.h"
#include "model/CellEdit.h"
#include "model/GenerationResult.h"
#include "model/Matrix.h"
#include "model/MatrixGenerator.h"
#include "model/NodeField.h"
#include "model/RandomSource.h"
#include "model/RevealPath.h"
#include "model/RevealSet.h"
#include "model/Run.h"
#include "model/RunActions.h"
#include "model/ShapeEdits.h"
#include "model/SystemCode.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

class QUndoCommand;
class QUndoStack;

namespace zelvorn {

class CellSelection;

// What an edit changed, so that a view redraws no more than it must.
enum class DocumentChange {
    System,   // anything, the grid size included
    Cell,     // the one cell at the index the signal carries, or any number of
              // cells when it carries -1
    Settings, // the settings alone; the cells are as they were
    Reveal,   // what the players are shown: the one cell the signal carries, or
              // any number of cells when it carries -1
    Run,      // the run's node states, runners, clock, round or log: about the
              // one cell the signal carries, or anything of it when -1
};

// The open matrix system: its cells and settings, the random source every roll
// draws from, the file it came from or went to, and whether it changed since.
// The windows and dialogs hold the document, never a reference into the
// matrix, and learn of every change through `changed`.
class MatrixDocument : public QObject {
    Q_OBJECT
public:
    explicit MatrixDocument(std::unique_ptr<RandomSource> random, QObject* parent = nullptr);
    // A document whose rolls come from a Mersenne Twister with `seed`.
    explicit MatrixDocument(uint32_t seed, QObject* parent = nullptr);
    ~MatrixDocument() override;

    const TMatrix& matrix() const { return m_making ? *m_making : m_matrix; }
    const TSettings& settings() const { return matrix().Settings; }
    RandomSource& random() { return *m_random; }
    // Checked: an index outside the cell list throws std::out_of_range.
    const TMatrixCell& cellAt(int index) const { return matrix().CellList.at(index); }

    QUndoStack* undoStack() const { return m_undoStack; }
    // The cell the user chose on the map; no part of the system or its history.
    CellSelection* selection() const { return m_selection; }
    const QString& fileName() const { return m_fileName; }
    bool isModified() const;

    // "Create Matrix": a new system from the settings and a fresh seed, with
    // which the random source starts afresh. While it is being made the
    // document shows it as it stands, and the progress point is reached at
    // every step; it becomes the document's, as one undo step, only when it
    // was made: a run that fails changes nothing.
    TGeneration createMatrix(const MatrixGenerator::ProgressPoint& progress = {});
    // The system a code stands for: its settings become the document's, its
    // seed starts the random source.
    TGeneration createFromCode(const TSystemCode& code,
                               const MatrixGenerator::ProgressPoint& progress = {});
    // The seed that made the system shown; nothing for a system read from a
    // file, emptied or built by hand from empty.
    std::optional<uint32_t> seed() const { return m_seed; }
    // The code the system shown was made from; empty without a seed.
    QString systemCode() const;
    // The system was made from systemCode() and edited since, so that the code
    // no longer makes it: its cells differ from the code's. Undoing the edits
    // makes it the code's system again; what the players were shown is no edit.
    bool editedSinceMade() const;
    // Stores what the Cell Properties dialog shows into cell `index`, or
    // refuses it and changes nothing. A cell left no node or connector is
    // hidden from the players, and shown again by undo.
    TResult<void, TEntryRefusal> storeCellEntry(int index, const TCellEntry& entry);
    // Changes the cells as `changes` say: one undo step named `text` that makes
    // and takes back exactly that. Cells left no node or connector are hidden
    // from the players, and shown again by undo.
    void changeCells(const QString& text, std::vector<TCellChange> changes);
    // Sets one field of the node at `index` as one undo step named after the
    // node ("Edit Node 25"); nothing else of the cell changes and nothing is
    // rolled. False, changing nothing, for a cell that is no node or a value
    // nodeFieldAllows refuses; true without a step for the value the field
    // already holds.
    bool editNodeField(int index, TNodeFieldRef field, const TNodeFieldValue& value);
    // Empties every cell; the settings stay.
    void clearCells();
    void setSettings(const TSettings& settings);

    // Replaces the system with the one in `path`, keeping the ratings lock,
    // which the file does not hold; the system is unchanged when the file
    // cannot be read, and the failure names the file and why.
    TResult<void, QString> open(const QString& path);
    // Writes the system to `path`, which then names the document.
    TResult<void, QString> save(const QString& path);
    // The system as JSON for other programs, with the system code it was made
    // from when the document has one, and whether it was edited since; like the
    // LTG export it neither names the document nor enters its history.
    TResult<void, QString> exportJson(const QString& path);
    // Brings back a system that was never saved, named `fileName` and made
    // from `seed` as it was, with its run: one undo step, and the document
    // counts as modified until it is saved.
    void openUnsaved(const TMatrix& matrix, const TRun& run, const QString& fileName,
                     std::optional<uint32_t> seed = std::nullopt);

    // Starts afresh from `matrix`: no history, named `fileName`, unmodified,
    // with a new run.
    void reset(const TMatrix& matrix, const QString& fileName = QString());

    // The run of the break-in, kept beside the system and never inside it:
    // what the players were shown, the nodes' states, the runners, the alert
    // clock, the round and the log. Create Matrix, Create from Code, Clear
    // Cells and another grid size start a new run; Open reads the run in
    // NAME.run.json, or the cells the old NAME.reveal.json shows; save writes
    // NAME.run.json beside the .mat. An edit that empties a node drops its
    // state and moves a runner standing there off the map.
    const TRun& run() const { return m_run; }

    // What the players are shown. Each call below that changes anything is one
    // undo step and says so through `changed` with DocumentChange::Reveal.
    const TRevealSet& revealed() const { return m_run.Revealed; }
    bool isRevealed(int index) const { return m_run.Revealed.isRevealed(index); }
    // Shows or hides the node or connector at `index`. False, changing nothing,
    // for any other cell or one already so.
    bool setRevealed(int index, bool revealed);
    // Shows the path from the SAN to the node or connector at `index`, as far
    // as its links lead (see pathFromSan).
    TRevealPath revealPath(int index);
    // Every node and connector of the grid.
    void revealAll();
    void hideAll();

    // What happens at the table. Each action is one undo step named after what
    // it did ("Broken In SPU 12", "Raise Alert"), taken as RunActions.h says
    // at the wall clock's time, naming the current runner. It answers the
    // events it logged (a threshold crossed among them), or why it was refused,
    // changing nothing. It says what changed through `changed`:
    // DocumentChange::Run with the node's cell (-1 for the clock, the round,
    // the log or the runners), and DocumentChange::Reveal for what it revealed.
    using RunResult = TResult<std::vector<TRunEvent>, TRunRefusal>;
    // Visited, Broken In, ICE Defeated, Crashed; again, "no longer".
    RunResult toggleMark(int cell, TNodeMark mark);
    RunResult takeFiles(int cell, const std::array<bool, FilesPerCell>& copied,
                        const std::array<bool, FilesPerCell>& erased);
    // An empty note removes it.
    RunResult setNote(int cell, const QString& note);
    RunResult moveRunnerHere(int cell);
    RunResult raiseAlert();
    RunResult lowerAlert();
    RunResult nextRound();
    RunResult addLogLine(const QString& text);
    // The runners as the Runners dialog leaves them, and who is current.
    RunResult setRunners(const std::vector<TRunner>& runners, int current);
    // The runner the events name from now on.
    RunResult setCurrentRunner(int current);
    // The clock as the Alert Clock dialog leaves it, whether the players see
    // it included.
    RunResult setAlertClock(const TAlertClock& clock);
    // Whether the players see the clock and the round.
    RunResult showClockToPlayers(bool shown);
    // "New Run": the same system, every cell hidden, no states, the alert at
    // 0, round 1, an empty log, the runners (standing nowhere) and the clock
    // kept. Nothing happens when the run is new already.
    void newRun();
    // Where run events take their time from; the system clock unless a test
    // says otherwise.
    void setWallClock(std::function<TWallTime()> clock);
    // What the last open or save has to tell in panel 0: a run file that could
    // not be read (the system then opens with an empty run), states left out
    // for cells that are no longer nodes, an unreadable run file kept aside;
    // empty when there is nothing to tell.
    const QString& runNotice() const { return m_runNotice; }

    // The edits made between these two calls (they nest) are one undo step
    // named `text`: a macro of their steps. Edits that change nothing leave
    // no step. SystemEdit makes the pair for a scope.
    void beginGroup(const QString& text);
    void endGroup();

    // How many steps undo can go back, the oldest being dropped beyond it.
    static constexpr int UndoLimit = 100;

signals:
    // `cellIndex` is the changed cell's index for DocumentChange::Cell, else -1.
    void changed(zelvorn::DocumentChange what, int cellIndex);
    void fileNameChanged(const QString& fileName);
    void modificationChanged(bool modified);

private:
    friend class DocumentStep;
    // What the steps do; see DocumentStep.
    void restoreSystem(const SystemSnapshot& snapshot, std::unique_ptr<TMatrix> made,
                       const std::optional<QString>& fileName);
    void restoreSettings(const TSettings& settings, std::optional<uint32_t> seed);
    void applyCellChanges(const std::vector<TCellChange>& changes, bool forward, bool asMade);
    void applyNodeField(int index, TNodeFieldRef field, const TNodeFieldValue& value, bool asMade);
    void applyRunChange(const TRunChange& change, bool forward);

    // Makes `step`, joining the groups begun; what it changed is announced.
    void push(QUndoCommand* step);
    // A step for the whole system going from what it is to `after`, the run
    // changed by `run`.
    void pushSystem(const QString& text, SystemSnapshot after, std::vector<TRunChange> run,
                    const QString& nameAfter, std::unique_ptr<TMatrix> made = nullptr);
    SystemSnapshot snapshot() const;
    // Announcements wait until the step or the undo or redo that made them is
    // over, so that a macro's steps say what they changed once.
    void announce(DocumentChange what, int cellIndex);
    void announcePending();
    // What the run loses with the cells as `changes` leave them: reveals of
    // cells no longer nodes or connectors, states and runners of cells no
    // longer nodes.
    TRunChange runFollowing(const std::vector<TCellChange>& changes) const;
    // The run changes that turn the run into `next`.
    std::vector<TRunChange> runChangesTo(const TRun& next) const;
    // Turns `cells` to `revealed` as one step named `text`.
    void changeReveal(const QString& text, std::vector<int> cells, bool revealed);
    // The wall clock's time, in seconds since 1970.
    TWallTime now() const;
    // Makes `action` one step named `text` when it was taken.
    RunResult pushRunAction(const QString& text, TRunAction action);
    // The run beside the file at `path` being opened as `matrix`; says in
    // m_runNotice what the user should know of it.
    TRun readRunBeside(const QString& path, const TMatrix& matrix);
    // Keeps a run file that open could not read before a save writes over it.
    TResult<void, QString> keepUnreadableRun(const QString& runPath);
    void setFileName(const QString& fileName);
    TGeneration generate(const QString& text, const TSettings& settings, uint32_t seed,
                         const MatrixGenerator::ProgressPoint& progress);

    TMatrix m_matrix;
    // The system being made, shown instead while it is.
    const TMatrix* m_making = nullptr;
    TRun m_run;
    QString m_runNotice;
    // The run file the last open refused, which no save may write over.
    QString m_unreadableRun;
    std::function<TWallTime()> m_wallClock;
    std::unique_ptr<RandomSource> m_random;
    // Seeds of new systems come from a stream of their own, so that the rolls
    // made between two systems (Cell Properties re-rolls ICE) never decide the
    // next one.
    std::mt19937 m_seeds;
    std::optional<uint32_t> m_seed;
    // The cells are those m_seed and the settings make: undo keeps no copy.
    bool m_asMade = false;
    // What m_seed makes, for editedSinceMade once the cells may differ.
    mutable CodeMadeCells m_codeMade;
    MatrixGenerator m_generator;
    QUndoStack* m_undoStack;
    CellSelection* m_selection;
    QString m_fileName;
    struct Group {
        QString Text;
        bool Begun = false; // its macro is open: a step was made in it
    };
    std::vector<Group> m_groups;
    struct Announcement {
        DocumentChange What;
        int CellIndex;
    };
    std::vector<Announcement> m_pending;
};

// One undo step for everything done to the document while it lives.
class SystemEdit {
public:
    SystemEdit(MatrixDocument& document, const QString& text) : m_document(document) {
        m_document.beginGroup(text);
    }
    ~SystemEdit() { m_document.endGroup(); }
    SystemEdit(const SystemEdit&) = delete;
    SystemEdit& operator=(const SystemEdit&) = delete;

private:
    MatrixDocument& m_document;
};

} // namespace zelvorn
