#pragma once

#include "model/Matrix.h"

#include <QIODevice>
#include <QString>

#include <memory>

namespace zelvorn {

// The .mat format: a 206-byte header record, then one 206-byte record per grid
// cell in row-major order; numbers are big-endian 16-bit two's complement.
inline constexpr int MatrixRecordSize = 206;

// The file length for a grid: the header and one record per cell.
constexpr qint64 matrixFileSize(int32_t gridWidth, int32_t gridHeight) {
    return qint64(MatrixRecordSize) * (1 + qint64(gridWidth) * gridHeight);
}

class MatrixFileReader {
public:
    // Loads the file into `matrix`: the settings of its header, every grid cell,
    // every other cell emptied. LockRating and the cursor are not in the file
    // and stay as they were. False with errorString() set when the file
    // cannot be read or is refused; `matrix` is then untouched, never half-read.
    bool read(QIODevice& device, TMatrix& matrix);
    // As above; errors name the file.
    bool read(const QString& path, TMatrix& matrix);

    // A complete new matrix (LockRating at its default), or null with errorString() set.
    std::unique_ptr<TMatrix> read(QIODevice& device);
    std::unique_ptr<TMatrix> read(const QString& path);
    const QString& errorString() const { return m_error; }

private:
    QString m_error;
};

class MatrixFileWriter {
public:
    // The whole file in one buffer, the same bytes write() gives; empty, with
    // errorString() set, for a grid outside 10..99.
    QByteArray encode(const TMatrix& matrix);
    // Refuses a grid outside 10..99 in either direction, which has no records to write.
    bool write(const TMatrix& matrix, QIODevice& device);
    // Written atomically: a failure leaves any previous file at `path` intact.
    bool write(const TMatrix& matrix, const QString& path);
    const QString& errorString() const { return m_error; }

private:
    QString m_error;
};

} // namespace zelvorn
