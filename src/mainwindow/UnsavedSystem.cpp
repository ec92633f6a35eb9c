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

bool UnsavedSystem::keep(const TMatrix& matrix, const TRevealSet& revealed,
                         const QString& fileName) {
    if (!QDir().mkpath(m_folder)) {
        m_error = QStringLiteral("Cannot create %1").arg(QDir::toNativeSeparators(m_folder));
        return false;
    }
    TMatrixFileWriter writer;
    if (!writer.write(matrix, matrixPath())) {
        m_error = writer.errorString();
        return false;
    }
    TRevealFileWriter sidecar;
    if (!sidecar.write(revealed, matrix.Settings, revealFilePath(matrixPath()))) {
        m_error = sidecar.errorString();
        return false;
    }
    m_settings.setValue(TimeKey, QDateTime::currentDateTime());
    m_settings.setValue(FileNameKey, fileName);
    // The matrix file has no room for the ratings lock.
    m_settings.setValue(LockRatingKey, matrix.Settings.LockRating);
    m_settings.sync();
    if (m_settings.status() != QSettings::NoError) {
        m_error =
            QStringLiteral("Cannot write %1").arg(QDir::toNativeSeparators(m_settings.fileName()));
        return false;
    }
    m_error.clear();
    return true;
}

std::optional<UnsavedSystem::Kept> UnsavedSystem::kept() const {
    if (!m_settings.contains(TimeKey) || !QFile::exists(matrixPath()))
        return std::nullopt;
    return Kept{m_settings.value(TimeKey).toDateTime(), m_settings.value(FileNameKey).toString()};
}

std::unique_ptr<TMatrix> UnsavedSystem::read() {
    TMatrixFileReader reader;
    std::unique_ptr<TMatrix> matrix = reader.read(matrixPath());
    if (!matrix) {
        m_error = reader.errorString();
        return nullptr;
    }
    matrix->Settings.LockRating = m_settings.value(LockRatingKey, true).toBool();
    m_error.clear();
    return matrix;
}

TRevealSet UnsavedSystem::readRevealed(const TMatrix& matrix) const {
    TRevealSet revealed;
    TRevealFileReader().read(revealFilePath(matrixPath()), matrix.Settings, revealed);
    return revealed;
}

void UnsavedSystem::discard() {
    QFile::remove(matrixPath());
    QFile::remove(revealFilePath(matrixPath()));
    m_settings.remove(QStringLiteral("unsaved"));
    m_settings.sync();
}

} // namespace zelvorn
