// Feeds arbitrary bytes to the matrix file reader. A refusal must give a reason;
// whatever it accepts must write back to a file of the announced length that
// reads back to the same matrix.

#include "FuzzMatrix.h"

using namespace zelvorn;
using fuzz::fail;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Made once: a matrix is 10,000 records, and the reader fills one in place.
    static TMatrix read;
    static TMatrix readBack;
    static QByteArray written;

    MatrixFileReader reader;
    const QByteArray input =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!fuzz::readMatrix(input, read, reader)) {
        if (reader.errorString().isEmpty())
            fail("refused without a reason");
        return 0;
    }

    written.clear();
    QBuffer buffer(&written);
    buffer.open(QIODevice::WriteOnly);
    MatrixFileWriter writer;
    if (!writer.write(read, buffer))
        fail("a matrix the reader accepted could not be written");
    if (written.size() != matrixFileSize(read.GridWidth(), read.GridHeight()))
        fail("written length differs from the header's grid");
    if (!fuzz::readMatrix(written, readBack, reader))
        fail("the written file was refused");
    if (!(readBack.Settings == read.Settings) || !(readBack.Cursor == read.Cursor))
        fail("the written file reads back with other settings");
    // The grid only: both reads empty the rest the same way (the reader's tests
    // show that), and comparing all 10,000 records would cost more than the rest.
    for (int index = 0; index < read.GridWidth() * read.GridHeight(); ++index) {
        if (!(readBack.CellList[index] == read.CellList[index]))
            fail("the written file reads back with other cells");
    }
    return 0;
}
