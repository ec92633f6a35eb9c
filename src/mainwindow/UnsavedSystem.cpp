/*
 * Handles one system that is kept in two places: a matrix file with a reveal sidecar in the data
 * folder, and its time, file name and ratings lock in the settings. Callers ask kept() first, then
 * read(), then readRevealed() with the matrix just read, and call discard() last, since it removes
 * everything the others use.
 */
#include "UnsavedSystem.h"

#include "files/MatrixFile.h"
#include "files/RevealFile.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace zelvorn {

namespace {
const QString TimeKey = QStringLiteral("unsaved/time");
const QString FileNameKey = QStringLiteral("unsaved/fileName");
const QString LockRatingKey = QStringLiteral("unsaved/lockRating");
} // namespace

UnsavedSystem::UnsavedSystem(const QString& folder, QSettings& settings)
    : m_folder(folder), m_settings(settings) {}

QString UnsavedSystem::matrixPath() const {
    return QDir(m_folder).filePath(QStringLiteral("unsaved.mat"));
}

// Both halves must be there: a time without the file, or the file without a time, counts as
// nothing kept.
std::optional<UnsavedSystem::Kept> UnsavedSystem::kept() const {
    if (!m_settings.contains(TimeKey) || !QFile::exists(matrixPath()))
        return std::nullopt;
    return Kept{m_settings.value(TimeKey).toDateTime(), m_settings.value(FileNameKey).toString()};
}

std::unique_ptr<TMatrix> UnsavedSystem::read() {
    MatrixFileReader reader;
    std::unique_ptr<TMatrix> matrix = reader.read(matrixPath());
    if (!matrix) {
        m_error = reader.errorString();
        return nullptr;
    }
    // The lock comes from the settings, not from the file just read; without the key the ratings
    // are locked.
    matrix->Settings.LockRating = m_settings.value(LockRatingKey, true).toBool();
    m_error.clear();
    return matrix;
}

TRevealSet UnsavedSystem::readRevealed(const TMatrix& matrix) const {
    TRevealSet revealed;
    RevealFileReader().read(revealFilePath(matrixPath()), matrix.Settings, revealed);
    return revealed;
}

void UnsavedSystem::discard() {
    QFile::remove(matrixPath());
    QFile::remove(revealFilePath(matrixPath()));
    // Removing the group name takes every key under "unsaved/" with it.
    m_settings.remove(QStringLiteral("unsaved"));
    m_settings.sync();
}

} // namespace zelvorn
