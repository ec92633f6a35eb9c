// Feeds arbitrary bytes to the matrix file reader. Whatever it accepts must
// write back to a file of the announced length that reads back to the same
// matrix and writes to the same bytes again.

#include "files/MatrixFile.h"

#include <QBuffer>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace zelvorn;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "matrix file round trip: %s\n", what);
    std::abort();
}

std::unique_ptr<TMatrix> Read(const QByteArray& bytes, TMatrixFileReader& reader) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return reader.read(buffer);
}

QByteArray Write(const TMatrix& matrix) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    TMatrixFileWriter writer;
    if (!writer.write(matrix, buffer))
        Fail("a matrix the reader accepted could not be written");
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    TMatrixFileReader reader;
    const auto matrix = Read(input, reader);
    if (!matrix) {
        if (reader.errorString().isEmpty())
            Fail("refused without a reason");
        return 0;
    }

    const QByteArray written = Write(*matrix);
    if (written.size() != MatrixFileSize(matrix->GridWidth(), matrix->GridHeight()))
        Fail("written length differs from the header's grid");
    const auto again = Read(written, reader);
    if (!again)
        Fail("the written file was refused");
    if (!(again->CellList == matrix->CellList) || !(again->Settings == matrix->Settings) ||
        !(again->Cursor == matrix->Cursor))
        Fail("the written file reads back differently");
    if (Write(*again) != written)
        Fail("writing again gives other bytes");
    return 0;
}
