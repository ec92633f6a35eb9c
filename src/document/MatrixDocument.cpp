#include "MatrixDocument.h"

#include "CellSelection.h"
#include "DocumentSteps.h"
#include "files/MatrixFile.h"
#include "files/RunFile.h"
#include "files/SystemJson.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUndoStack>

#include <algorithm>
#include <utility>

namespace zelvorn {

MatrixDocument::MatrixDocument(std::unique_ptr<RandomSource> random, QObject* parent)
    : QObject(parent), m_random(std::move(random)), m_undoStack(new QUndoStack(this)),
      m_selection(new CellSelection(*this)) {
    m_undoStack->setUndoLimit(UndoLimit);
    connect(m_undoStack, &QUndoStack::cleanChanged, this,
            [this](bool clean) { emit modificationChanged(!clean); });
    // Undo and redo announce what they changed once they are done.
    connect(m_undoStack, &QUndoStack::indexChanged, this, &MatrixDocument::announcePending);
}

MatrixDocument::MatrixDocument(uint32_t seed, QObject* parent)
    : MatrixDocument(std::make_unique<MersenneRandom>(seed), parent) {
    std::seed_seq seeds{seed};
    m_seeds.seed(seeds);
}

MatrixDocument::~MatrixDocument() {
    // The steps call back into the document: they go while it is whole.
    delete m_undoStack;
}

bool MatrixDocument::isModified() const {
    return !m_undoStack->isClean();
}

void MatrixDocument::beginGroup(const QString& text) {
    m_groups.push_back({text, false});
}

void MatrixDocument::endGroup() {
    if (m_groups.back().Begun)
        m_undoStack->endMacro();
    m_groups.pop_back();
}

void MatrixDocument::push(QUndoCommand* step) {
    for (Group& group : m_groups)
        if (!std::exchange(group.Begun, true))
            m_undoStack->beginMacro(group.Text);
    m_undoStack->push(step);
    // Inside a macro the history does not move until its end.
    announcePending();
}

void MatrixDocument::announce(DocumentChange what, int cellIndex) {
    // A change of the whole system says all there is to say.
    if (!m_pending.empty() && m_pending.front().What == DocumentChange::System)
        return;
    if (what == DocumentChange::System) {
        m_pending.assign(1, {what, -1});
        return;
    }
    const auto same = std::find_if(m_pending.begin(), m_pending.end(),
                                   [what](const Announcement& a) { return a.What == what; });
    if (same == m_pending.end())
        m_pending.push_back({what, cellIndex});
    else if (same->CellIndex != cellIndex)
        same->CellIndex = -1;
}

void MatrixDocument::announcePending() {
    for (const Announcement& announcement : std::exchange(m_pending, {}))
        emit changed(announcement.What, announcement.CellIndex);
}

SystemSnapshot MatrixDocument::snapshot() const {
    return SystemSnapshot::of(m_matrix, m_seed, m_asMade);
}

void MatrixDocument::pushSystem(const QString& text, SystemSnapshot after,
                                std::vector<TRunChange> run, const QString& nameAfter,
                                std::unique_ptr<TMatrix> made) {
    push(new SystemStep(*this, text, snapshot(), std::move(after), std::move(run), m_fileName,
                        nameAfter, std::move(made)));
}

TGeneration MatrixDocument::createMatrix(const MatrixGenerator::ProgressPoint& progress) {
    return generate(tr("Create Matrix"), m_matrix.Settings, uint32_t(m_seeds()), progress);
}

TGeneration MatrixDocument::createFromCode(const TSystemCode& code,
                                           const MatrixGenerator::ProgressPoint& progress) {
    return generate(tr("Create from Code"), code.Settings, code.Seed, progress);
}

TGeneration MatrixDocument::generate(const QString& text, const TSettings& settings, uint32_t seed,
                                     const MatrixGenerator::ProgressPoint& progress) {
    auto made = std::make_unique<TMatrix>();
    made->Settings = settings;
    m_random->reseed(seed);
    m_making = made.get();
    TGeneration result = [&] {
        // Shown no more, whatever the run does.
        const auto shown = qScopeGuard([this] { m_making = nullptr; });
        return m_generator.run(*made, *m_random, progress);
    }();
    if (!result.ok()) {
        // The steps of the run may have been drawn: the system is drawn again.
        announce(DocumentChange::System, -1);
        announcePending();
        return result;
    }
    pushSystem(text, SystemSnapshot::madeFrom(settings, seed), {zelvorn::newRun(m_run)},
               m_fileName, std::move(made));
    return result;
}

// Empty without a seed, and also when formatSystemCode() has no code for these settings.
QString MatrixDocument::systemCode() const {
    if (!m_seed)
        return QString();
    return QString::fromStdString(formatSystemCode(m_matrix.Settings, *m_seed).value_or(""));
}

bool MatrixDocument::editedSinceMade() const {
    // Steps that keep the cells as made say so; after any other, the cells
    // tell (an edit undone by hand, a system brought back from the journal).
    return m_seed && !m_asMade && !systemCode().isEmpty() && m_codeMade.differs(m_matrix, *m_seed);
}

void MatrixDocument::clearCells() {
    TMatrix cleared;
    cleared.Settings = m_matrix.Settings;
    SystemSnapshot after = SystemSnapshot::of(cleared, std::nullopt, false);
    TRunChange run = zelvorn::newRun(m_run);
    if (after == snapshot() && run.isEmpty())
        return;
    pushSystem(tr("Clear Cells"), std::move(after), {std::move(run)}, m_fileName);
}

void MatrixDocument::setSettings(const TSettings& settings) {
    if (settings == m_matrix.Settings) {
        // Stored again, which is nothing to undo; what follows the settings
        // (the selection) starts afresh all the same.
        announce(DocumentChange::Settings, -1);
        announcePending();
        return;
    }
    // The run names cells by their index, which the grid's width decides.
    TRunChange run;
    if (settings.GridWidth != m_matrix.Settings.GridWidth ||
        settings.GridHeight != m_matrix.Settings.GridHeight)
        run = zelvorn::newRun(m_run);
    push(new SettingsStep(*this, tr("Preferences"), m_matrix.Settings, settings, m_seed,
                          {std::move(run)}));
}

TResult<void, QString> MatrixDocument::open(const QString& path) {
    MatrixFileReader reader;
    std::unique_ptr<TMatrix> loaded = reader.read(path);
    if (!loaded)
        return failure(reader.errorString());
    // The file does not keep the ratings lock: it stays as the user set it.
    loaded->Settings.LockRating = m_matrix.Settings.LockRating;
    const TRun run = readRunBeside(path, *loaded);
    pushSystem(tr("Open %1").arg(QFileInfo(path).fileName()),
               SystemSnapshot::of(*loaded, std::nullopt, false), runChangesTo(run), path);
    m_undoStack->setClean();
    return {};
}

TResult<void, QString> MatrixDocument::save(const QString& path) {
    MatrixFileWriter writer;
    const bool written = writer.write(m_matrix, path);
    if (!written)
        return failure(writer.errorString());
    setFileName(path);
    // The system is safe without its run, but stays modified until the run is
    // saved too.
    m_runNotice.clear();
    const QString runPath = runFilePath(path);
    if (auto kept = keepUnreadableRun(runPath); !kept)
        return kept;
    RunFileWriter runWriter;
    if (!runWriter.write(m_run, m_matrix.Settings, runPath))
        return failure(runWriter.errorString());
    m_undoStack->setClean();
    return {};
}

TResult<void, QString> MatrixDocument::exportJson(const QString& path) {
    SystemJsonWriter writer;
    const QString code = systemCode();
    TSystemOrigin origin;
    if (!code.isEmpty())
        origin = {code, editedSinceMade()};
    if (!writer.write(m_matrix, path, origin))
        return failure(writer.errorString());
    return {};
}

void MatrixDocument::openUnsaved(const TMatrix& matrix, const TRun& run,
                                 const QString& fileName, std::optional<uint32_t> seed) {
    // Whether it was edited since its seed made it is not known: its cells are kept.
    pushSystem(tr("Open Unsaved system"), SystemSnapshot::of(matrix, seed, false),
               runChangesTo(run), fileName);
    m_undoStack->resetClean();
}

void MatrixDocument::reset(const TMatrix& matrix, const QString& fileName) {
    m_undoStack->clear();
    m_matrix = matrix;
    m_run = TRun();
    m_seed.reset();
    m_asMade = false;
    setFileName(fileName);
    announce(DocumentChange::System, -1);
    announcePending();
}

void MatrixDocument::restoreSystem(const SystemSnapshot& snapshot, std::unique_ptr<TMatrix> made,
                                   const std::optional<QString>& fileName) {
    if (made) {
        m_matrix = std::move(*made);
    } else if (snapshot.isMadeFromSeed()) {
        // The same settings and seed make the same system again.
        m_matrix.Settings = snapshot.settings();
        m_random->reseed(*snapshot.seed());
        m_generator.run(m_matrix, *m_random);
    } else {
        m_matrix.Settings = snapshot.settings();
        snapshot.restoreCells(m_matrix.CellList);
    }
    m_seed = snapshot.seed();
    m_asMade = snapshot.isMadeFromSeed();
    if (fileName)
        setFileName(*fileName);
    announce(DocumentChange::System, -1);
}

void MatrixDocument::restoreSettings(const TSettings& settings, std::optional<uint32_t> seed) {
    m_matrix.Settings = settings;
    m_seed = seed;
    announce(DocumentChange::Settings, -1);
}

void MatrixDocument::setFileName(const QString& fileName) {
    // Saving under the same name sends no signal.
    if (fileName == m_fileName)
        return;
    m_fileName = fileName;
    emit fileNameChanged(m_fileName);
}

} // namespace zelvorn
