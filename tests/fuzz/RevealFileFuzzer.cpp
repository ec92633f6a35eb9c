// Reads any bytes as the sidecar of revealed cells. Its first two bytes choose
// the grid the system has (10 to 99 each way), the rest is the file. A refusal
// says why and leaves the set as it was; what is accepted lies inside the grid
// and is written back as a file that reads as the same set.

#include "FuzzProperty.h"
#include "files/RevealFile.h"

#include <QBuffer>

using namespace zelvorn;
using fuzz::fail;

namespace {

bool readSidecar(const QByteArray& bytes, const TSettings& settings, TRevealSet& revealed,
                 RevealFileReader& reader) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return reader.read(buffer, settings, revealed);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    TSettings settings;
    settings.GridWidth = 10 + data[0] % 90;
    settings.GridHeight = 10 + data[1] % 90;
    const QByteArray text =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));

    // A set that no sidecar for this grid can hold: the last cell of the list.
    TRevealSet revealed;
    revealed.setRevealed(CellCount - 1, true);
    const TRevealSet before = revealed;
    RevealFileReader reader;
    if (!readSidecar(text, settings, revealed, reader)) {
        if (reader.errorString().isEmpty())
            fail("refused without a reason");
        if (!(revealed == before))
            fail("a refused file changed the set");
        return 0;
    }
    const int cells = settings.GridWidth * settings.GridHeight;
    for (const int index : revealed.revealedCells())
        if (index >= cells)
            fail("a revealed cell outside the grid");

    const QByteArray written = revealJson(revealed, settings);
    TRevealSet readBack;
    if (!readSidecar(written, settings, readBack, reader))
        fail("the written file was refused");
    if (!(readBack == revealed))
        fail("the written file reads back as another set");
    return 0;
}
