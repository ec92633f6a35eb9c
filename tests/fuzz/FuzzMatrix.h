#pragma once

// What the fuzz targets share: reading their input as a matrix file into a
// matrix they own for the whole run, and stopping loudly on a broken property.

#include "files/MatrixFile.h"

#include <QBuffer>
#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace zelvorn::fuzz {

[[noreturn]] inline void Fail(const char* property) {
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}

// Reads `bytes` into `matrix`; false when the reader refuses them.
inline bool ReadMatrix(const QByteArray& bytes, TMatrix& matrix, TMatrixFileReader& reader) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return reader.read(buffer, matrix);
}

} // namespace zelvorn::fuzz
