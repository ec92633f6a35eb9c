#include "MatrixDocument.h"

#include "CellSelection.h"
#include "DocumentSteps.h"
#include "files/MatrixFile.h"
#include "files/RevealFile.h"
#include "files/SystemJson.h"

#include <QFile>
#include <QFileInfo>
#include <QUndoStack>

#include <utility>

namespace zelvorn {

MatrixDocument::MatrixDocument(std::unique_ptr<RandomSource> random, QObject* parent)
    : QObject(parent), m_random(std::move(random)), m_undoStack(new QUndoStack(this)),
      m_selection(new CellSelection(*this)) {
    m_undoStack->setUndoLimit(UndoLimit);
    connect(m_undoStack, &QUndoStack::cleanChanged, this,
            [this](bool clean) { emit modificationChanged(!clean); });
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

void MatrixDocument::beginSystemEdit(const QString& text) {
    if (m_editDepth++ > 0)
        return;
    m_editText = text;
    m_editStart = SystemSnapshot::of(m_matrix, m_revealed, m_seed);
    m_editStartName = m_fileName;
}

void MatrixDocument::endSystemEdit() {
    if (--m_editDepth > 0)
        return;
    SystemSnapshot end = SystemSnapshot::of(m_matrix, m_revealed, m_seed);
    if (end == m_editStart && m_fileName == m_editStartName)
        return;
    m_undoStack->push(new SystemStep(*this, m_editText, std::exchange(m_editStart, {}),
                                     std::move(end), m_editStartName, m_fileName));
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
    SystemEdit edit(*this, text);
    const bool sameSettings = settings == m_matrix.Settings;
    m_matrix.Settings = settings;
    m_random->reseed(seed);
    const TGeneration result = m_generator.run(m_matrix, *m_random, progress);
    if (result.ok()) {
        m_seed = seed;
        m_revealed.hideAll();
    } else if (result.why().Why == TGenerationFailure::Reason::GaveUp || !sameSettings)
        m_seed.reset(); // an impossible run leaves the cells as they were
    emit changed(DocumentChange::System, -1);
    return result;
}

QString MatrixDocument::systemCode() const {
    if (!m_seed)
        return QString();
    return QString::fromStdString(formatSystemCode(m_matrix.Settings, *m_seed).value_or(""));
}

TResult<void, TEntryRefusal> MatrixDocument::storeCellEntry(int index, const TCellEntry& entry) {
    const TMatrixCell before = m_matrix.CellList.at(index);
    if (auto stored = zelvorn::storeCellEntry(entry, m_matrix, index, *m_random); !stored.ok())
        return stored;
    const TMatrixCell& after = m_matrix.CellList[index];
    // Inside a whole-system edit the cell belongs to that step.
    if (m_editDepth == 0 && after != before)
        m_undoStack->push(new CellStep(*this, tr("Cell Properties"), index, before, after));
    emit changed(DocumentChange::Cell, index);
    return {};
}

bool MatrixDocument::editNodeField(int index, TNodeFieldRef field, const TNodeFieldValue& value) {
    if (index < 0 || index >= CellCount)
        return false;
    const TMatrixCell& cell = m_matrix.CellList[index];
    if (!isNode(cell.NodeType) || !nodeFieldAllows(field, value))
        return false;
    const TNodeFieldValue before = nodeFieldValue(cell, field);
    if (before == value)
        return true;
    // Inside a whole-system edit the change belongs to that step.
    if (m_editDepth > 0)
        applyNodeField(index, field, value);
    else
        m_undoStack->push(new NodeFieldStep(*this, tr("Edit Node %1").arg(cell.NodeNumber), index,
                                            field, before, value));
    return true;
}

void MatrixDocument::applyNodeField(int index, TNodeFieldRef field, const TNodeFieldValue& value) {
    assignNodeFieldValue(m_matrix.CellList.at(index), field, value);
    emit changed(DocumentChange::Cell, index);
}

void MatrixDocument::clearCells() {
    SystemEdit edit(*this, tr("Clear Cells"));
    m_matrix.CellList.ClearCells();
    m_revealed.hideAll();
    m_seed.reset();
    emit changed(DocumentChange::System, -1);
}

void MatrixDocument::setSettings(const TSettings& settings) {
    SystemEdit edit(*this, tr("Preferences"));
    if (settings != m_matrix.Settings)
        m_seed.reset();
    // Revealed cells are numbered by the grid's width.
    if (settings.GridWidth != m_matrix.Settings.GridWidth ||
        settings.GridHeight != m_matrix.Settings.GridHeight)
        m_revealed.hideAll();
    m_matrix.Settings = settings;
    emit changed(DocumentChange::Settings, -1);
}

bool MatrixDocument::open(const QString& path) {
    MatrixFileReader reader;
    std::unique_ptr<TMatrix> loaded = reader.read(path);
    if (!loaded) {
        m_error = reader.errorString();
        return false;
    }
    m_error.clear();
    {
        SystemEdit edit(*this, tr("Open %1").arg(QFileInfo(path).fileName()));
        // The file does not keep the ratings lock: it stays as the user set it.
        loaded->Settings.LockRating = m_matrix.Settings.LockRating;
        m_matrix = std::move(*loaded);
        m_seed.reset();
        readRevealFile(path);
        setFileName(path);
        emit changed(DocumentChange::System, -1);
    }
    m_undoStack->setClean();
    return true;
}

void MatrixDocument::readRevealFile(const QString& matrixPath) {
    m_revealed.hideAll();
    m_revealNotice.clear();
    const QString sidecar = revealFilePath(matrixPath);
    // A file never shown to players has none: that is no news.
    if (!QFile::exists(sidecar))
        return;
    RevealFileReader reader;
    if (!reader.read(sidecar, m_matrix.Settings, m_revealed))
        m_revealNotice = tr("%1; every cell starts hidden").arg(reader.errorString());
}

bool MatrixDocument::save(const QString& path) {
    MatrixFileWriter writer;
    const bool written = writer.write(m_matrix, path);
    if (!written) {
        m_error = writer.errorString();
        return false;
    }
    setFileName(path);
    // The system is safe without its sidecar, but stays modified until the
    // revealed cells are saved too.
    RevealFileWriter sidecar;
    if (!sidecar.write(m_revealed, m_matrix.Settings, revealFilePath(path))) {
        m_error = sidecar.errorString();
        return false;
    }
    m_error.clear();
    m_undoStack->setClean();
    return true;
}

bool MatrixDocument::exportLtg(const QString& path, const TLtgWarningSink& warn) {
    LtgWriter writer;
    const bool written = writer.write(m_matrix, path, warn);
    m_error = writer.errorString();
    m_ltgBlankedNodes = writer.blankedNodes();
    return written;
}

bool MatrixDocument::exportJson(const QString& path) {
    SystemJsonWriter writer;
    const QString code = systemCode();
    const bool written =
        writer.write(m_matrix, path, code.isEmpty() ? std::nullopt : std::optional(code));
    m_error = writer.errorString();
    return written;
}

void MatrixDocument::openUnsaved(const TMatrix& matrix, const TRevealSet& revealed,
                                 const QString& fileName, std::optional<uint32_t> seed) {
    {
        SystemEdit edit(*this, tr("Open Unsaved system"));
        m_matrix.Settings = matrix.Settings;
        m_matrix.CellList = matrix.CellList;
        m_revealed = revealed;
        m_seed = seed;
        setFileName(fileName);
        emit changed(DocumentChange::System, -1);
    }
    m_undoStack->resetClean();
}

void MatrixDocument::reset(const TMatrix& matrix, const QString& fileName) {
    m_undoStack->clear();
    m_matrix = matrix;
    m_revealed.hideAll();
    m_seed.reset();
    setFileName(fileName);
    emit changed(DocumentChange::System, -1);
}

void MatrixDocument::restoreSystem(const SystemSnapshot& snapshot,
                                   const std::optional<QString>& fileName) {
    snapshot.restoreInto(m_matrix, m_revealed);
    m_seed = snapshot.seed();
    if (fileName)
        setFileName(*fileName);
    emit changed(DocumentChange::System, -1);
}

void MatrixDocument::restoreCell(int index, const TMatrixCell& cell) {
    m_matrix.CellList.at(index) = cell;
    emit changed(DocumentChange::Cell, index);
}

bool MatrixDocument::setRevealed(int index, bool revealed) {
    if (index < 0 || index >= CellCount || m_revealed.isRevealed(index) == revealed ||
        !isRevealable(m_matrix.CellList[index].NodeType))
        return false;
    changeReveal(revealed ? tr("Reveal Cell") : tr("Hide Cell"), {index}, revealed);
    return true;
}

TRevealPath MatrixDocument::revealPath(int index) {
    const int32_t width = m_matrix.GridWidth();
    TRevealPath path =
        index >= 0 ? pathFromSan(m_matrix, index / width, index % width) : TRevealPath{};
    std::vector<int> hidden;
    for (const int cell : path.Cells)
        if (!m_revealed.isRevealed(cell))
            hidden.push_back(cell);
    changeReveal(tr("Reveal Path"), std::move(hidden), true);
    return path;
}

void MatrixDocument::revealAll() {
    std::vector<int> hidden;
    for (int32_t row = 0; row < m_matrix.GridHeight(); ++row)
        for (int32_t col = 0; col < m_matrix.GridWidth(); ++col) {
            const int index = m_matrix.indexOf(row, col);
            if (isRevealable(m_matrix.CellList[index].NodeType) && !m_revealed.isRevealed(index))
                hidden.push_back(index);
        }
    changeReveal(tr("Reveal All"), std::move(hidden), true);
}

void MatrixDocument::hideAll() {
    changeReveal(tr("Hide All"), m_revealed.revealedCells(), false);
}

void MatrixDocument::changeReveal(const QString& text, std::vector<int> cells, bool revealed) {
    if (cells.empty())
        return;
    applyReveal(cells, revealed);
    // Inside a whole-system edit the reveal belongs to that step.
    if (m_editDepth == 0)
        m_undoStack->push(new RevealStep(*this, text, std::move(cells), revealed));
}

void MatrixDocument::applyReveal(const std::vector<int>& cells, bool revealed) {
    for (const int index : cells)
        m_revealed.setRevealed(index, revealed);
    emit changed(DocumentChange::Reveal, cells.size() == 1 ? cells.front() : -1);
}

void MatrixDocument::setFileName(const QString& fileName) {
    if (fileName == m_fileName)
        return;
    m_fileName = fileName;
    emit fileNameChanged(m_fileName);
}

} // namespace zelvorn
