#include "MatrixDocument.h"

#include "DocumentSteps.h"
#include "files/MatrixFile.h"
#include "files/SystemJson.h"

#include <QFileInfo>
#include <QUndoStack>

#include <utility>

namespace zelvorn {

MatrixDocument::MatrixDocument(std::unique_ptr<TRandomSource> random, QObject* parent)
    : QObject(parent), m_random(std::move(random)), m_undoStack(new QUndoStack(this)) {
    m_undoStack->setUndoLimit(UndoLimit);
    connect(m_undoStack, &QUndoStack::cleanChanged, this,
            [this](bool clean) { emit modificationChanged(!clean); });
}

MatrixDocument::MatrixDocument(uint32_t seed, QObject* parent)
    : MatrixDocument(std::make_unique<TMersenneRandom>(seed), parent) {
    std::seed_seq seeds{seed};
    m_seeds.seed(seeds);
}

MatrixDocument::~MatrixDocument() {
    // The steps call back into the document: they go while it is whole.
    delete m_undoStack;
}

const TMatrixCell& MatrixDocument::currentCell() const {
    return m_matrix.CellList.at(m_matrix.Cursor.CurIndex);
}

bool MatrixDocument::isModified() const {
    return !m_undoStack->isClean();
}

void MatrixDocument::setCursorCell(int32_t column, int32_t row) {
    m_matrix.Cursor.CurCol = column;
    m_matrix.Cursor.CurRow = row;
}

void MatrixDocument::updateCurIndex() {
    m_matrix.UpdateCurIndex();
}

void MatrixDocument::beginSystemEdit(const QString& text) {
    if (m_editDepth++ > 0)
        return;
    m_editText = text;
    m_editStart = SystemSnapshot::of(m_matrix, m_seed);
    m_editStartName = m_fileName;
}

void MatrixDocument::endSystemEdit() {
    if (--m_editDepth > 0)
        return;
    SystemSnapshot end = SystemSnapshot::of(m_matrix, m_seed);
    if (end == m_editStart && m_fileName == m_editStartName)
        return;
    m_undoStack->push(new SystemStep(*this, m_editText, std::exchange(m_editStart, {}),
                                     std::move(end), m_editStartName, m_fileName));
}

TGenerationResult MatrixDocument::createMatrix(const TMatrixGenerator::ProgressPoint& progress) {
    return generate(tr("Create Matrix"), m_matrix.Settings, uint32_t(m_seeds()), progress);
}

TGenerationResult MatrixDocument::createFromCode(const TSystemCode& code,
                                                 const TMatrixGenerator::ProgressPoint& progress) {
    return generate(tr("Create from Code"), code.Settings, code.Seed, progress);
}

TGenerationResult MatrixDocument::generate(const QString& text, const TSettings& settings,
                                           uint32_t seed,
                                           const TMatrixGenerator::ProgressPoint& progress) {
    SystemEdit edit(*this, text);
    const bool sameSettings = settings == m_matrix.Settings;
    m_matrix.Settings = settings;
    m_random->reseed(seed);
    const TGenerationResult result = m_generator.run(m_matrix, *m_random, progress);
    if (result.Status == TGenerationStatus::Done)
        m_seed = seed;
    else if (result.Status == TGenerationStatus::GaveUp || !sameSettings)
        m_seed.reset(); // an impossible run leaves the cells as they were
    emit changed(DocumentChange::System, -1);
    return result;
}

QString MatrixDocument::systemCode() const {
    if (!m_seed)
        return QString();
    return QString::fromStdString(formatSystemCode(m_matrix.Settings, *m_seed).value_or(""));
}

std::optional<TEntryRefusal> MatrixDocument::storeCellEntry(const TCellEntry& entry) {
    const int index = m_matrix.Cursor.CurIndex;
    const TMatrixCell before = m_matrix.CellList.at(index);
    if (auto refusal = zelvorn::storeCellEntry(entry, m_matrix, index, *m_random))
        return refusal;
    const TMatrixCell& after = m_matrix.CellList[index];
    // Inside a whole-system edit the cell belongs to that step.
    if (m_editDepth == 0 && after != before)
        m_undoStack->push(new CellStep(*this, tr("Cell Properties"), index, before, after));
    emit changed(DocumentChange::Cell, index);
    return std::nullopt;
}

void MatrixDocument::clearCells() {
    SystemEdit edit(*this, tr("Clear Cells"));
    m_matrix.CellList.ClearCells();
    m_seed.reset();
    emit changed(DocumentChange::System, -1);
}

void MatrixDocument::setSettings(const TSettings& settings) {
    SystemEdit edit(*this, tr("Preferences"));
    if (settings != m_matrix.Settings)
        m_seed.reset();
    m_matrix.Settings = settings;
    emit changed(DocumentChange::Settings, -1);
}

bool MatrixDocument::open(const QString& path) {
    TMatrixFileReader reader;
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
        setFileName(path);
        emit changed(DocumentChange::System, -1);
    }
    m_undoStack->setClean();
    return true;
}

bool MatrixDocument::save(const QString& path) {
    TMatrixFileWriter writer;
    const bool written = writer.write(m_matrix, path);
    leaveCursorAfterScan(m_matrix);
    if (!written) {
        m_error = writer.errorString();
        return false;
    }
    m_error.clear();
    setFileName(path);
    m_undoStack->setClean();
    return true;
}

bool MatrixDocument::exportLtg(const QString& path, const TLtgWarningSink& warn) {
    TLtgWriter writer;
    const bool written = writer.write(m_matrix, path, warn);
    m_error = writer.errorString();
    m_ltgBlankedNodes = writer.blankedNodes();
    return written;
}

bool MatrixDocument::exportJson(const QString& path) {
    TSystemJsonWriter writer;
    const bool written = writer.write(m_matrix, path);
    m_error = writer.errorString();
    return written;
}

void MatrixDocument::openUnsaved(const TMatrix& matrix, const QString& fileName) {
    {
        SystemEdit edit(*this, tr("Open Unsaved system"));
        m_matrix.Settings = matrix.Settings;
        m_matrix.CellList = matrix.CellList;
        setFileName(fileName);
        emit changed(DocumentChange::System, -1);
    }
    m_undoStack->resetClean();
}

void MatrixDocument::reset(const TMatrix& matrix, const QString& fileName) {
    m_undoStack->clear();
    m_matrix = matrix;
    m_seed.reset();
    setFileName(fileName);
    emit changed(DocumentChange::System, -1);
}

void MatrixDocument::restoreSystem(const SystemSnapshot& snapshot,
                                   const std::optional<QString>& fileName) {
    snapshot.restoreInto(m_matrix);
    m_seed = snapshot.seed();
    if (fileName)
        setFileName(*fileName);
    emit changed(DocumentChange::System, -1);
}

void MatrixDocument::restoreCell(int index, const TMatrixCell& cell) {
    m_matrix.CellList.at(index) = cell;
    emit changed(DocumentChange::Cell, index);
}

void MatrixDocument::setFileName(const QString& fileName) {
    if (fileName == m_fileName)
        return;
    m_fileName = fileName;
    emit fileNameChanged(m_fileName);
}

} // namespace zelvorn
