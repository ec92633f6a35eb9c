#pragma once

// What the fuzz targets share: reading their input as a matrix file into a
// matrix they own for the whole run, and stopping loudly on a broken property.

#include "FuzzProperty.h"
#include "files/MatrixFile.h"

#include <QBuffer>
#include <QByteArray>

#include <cstdint>

namespace zelvorn::fuzz {

// Reads `bytes` into `matrix`; false when the reader refuses them.
inline bool readMatrix(const QByteArray& bytes, TMatrix& matrix, MatrixFileReader& reader) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return reader.read(buffer, matrix);
}

// For the targets past the reader: the input is the start of a matrix file and
// the cells it stops short of are empty, so a few hundred bytes describe a
// whole system and the fuzzer spends its time on what the cells hold.
inline bool readSystem(const uint8_t* data, size_t size, TMatrix& matrix) {
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (bytes.size() >= 4) {
        const auto number = [&](int at) {
            return int(uint8_t(bytes[at])) << 8 | int(uint8_t(bytes[at + 1]));
        };
        const qint64 full = matrixFileSize(number(0), number(2));
        if (bytes.size() < full && full <= matrixFileSize(99, 99))
            bytes.append(QByteArray(full - bytes.size(), '\0'));
    }
    MatrixFileReader reader;
    return readMatrix(bytes, matrix, reader);
}

} // namespace zelvorn::fuzz
