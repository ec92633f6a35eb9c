#pragma once

#include "model/Matrix.h"

#include <QIODevice>
#include <QString>

#include <memory>

namespace zelvorn {

// The .mat format: a 206-byte header record, then one 206-byte record per grid
// cell in row-major order; numbers are big-endian 16-bit two's complement.
inline constexpr int MatrixRecordSize = 206;

class TMatrixFileReader {
public:
    // A complete new matrix, or null with errorString() set; never a half-read one.
    std::unique_ptr<TMatrix> read(QIODevice& device);
    // As above; errors name the file.
    std::unique_ptr<TMatrix> read(const QString& path);
    const QString& errorString() const { return m_error; }

private:
    QString m_error;
};

class TMatrixFileWriter {
public:
    bool write(const TMatrix& matrix, QIODevice& device);
    // Written atomically: a failure leaves any previous file at `path` intact.
    bool write(const TMatrix& matrix, const QString& path);
    const QString& errorString() const { return m_error; }

private:
    QString m_error;
};

} // namespace zelvorn
