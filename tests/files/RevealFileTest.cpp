/*
 * Checks the JSON sidecar that stores which cells of a grid are revealed, from the exact text
 * written to the reasons for which a file is refused. A set holds plain cell indexes, row * width
 * + column, so writer and reader both need the grid's settings to turn them into [row, column]
 * pairs and back. A read replaces the set as a whole when it succeeds and leaves it alone when it
 * fails. Size limits, the sidecar's path and errors that name the file have tests of their own.
 */
#include "files/RevealFile.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace zelvorn {
namespace {

TSettings grid(int32_t width, int32_t height) {
    TSettings settings;
    settings.GridWidth = width;
    settings.GridHeight = height;
    return settings;
}

// Reads text as a file for the given grid. The error is copied out after a successful read too,
// and the result is left to the caller to check, since refusals are expected here.
bool readText(const QByteArray& text, const TSettings& settings, TRevealSet& revealed,
              QString* error = nullptr) {
    QBuffer buffer;
    buffer.setData(text);
    buffer.open(QIODevice::ReadOnly);
    RevealFileReader reader;
    const bool read = reader.read(buffer, settings, revealed);
    if (error)
        *error = reader.errorString();
    return read;
}

TEST(RevealFile, WritesTheRevealedCellsOfTheGridRowByRow) {
    TRevealSet revealed;
    // Set out of order on purpose: 2 * 20 + 14 = 54 comes before 0, yet the file lists the cells
    // in ascending order.
    revealed.setRevealed(2 * 20 + 14, true);
    revealed.setRevealed(0, true);
    revealed.setRevealed(9 * 20 + 19, true);
    revealed.setRevealed(10 * 20, true); // below a 20 x 10 grid: no cell of it
    // The whole text is compared, so indentation, key order and the final line break are fixed as
    // well.
    EXPECT_EQ(revealJson(revealed, grid(20, 10)).toStdString(), R"({
  "format": {
    "name": "zelvorn-reveal",
    "version": 1
  },
  "width": 20,
  "height": 10,
  "revealed": [
    [0, 0],
    [2, 14],
    [9, 19]
  ]
}
)");
}

TEST(RevealFile, ReadsBackWhatItWrote) {
    TRevealSet revealed;
    // 31 and 32 lie on either side of a 32-bit boundary, and 99 * 99 - 1 = 9800 is the last cell
    // of the largest grid, written as [98, 98].
    for (const int index : {0, 31, 32, 99 * 99 - 1})
        revealed.setRevealed(index, true);
    TRevealSet read;
    read.setRevealed(5, true); // replaced, not added to
    ASSERT_TRUE(readText(revealJson(revealed, grid(99, 99)), grid(99, 99), read));
    EXPECT_EQ(read, revealed);

    // The set still holds the four cells from the read above, so an empty list has to clear it.
    ASSERT_TRUE(readText(revealJson(TRevealSet{}, grid(10, 10)), grid(10, 10), read));
    EXPECT_TRUE(read.isEmpty());
}

// One damaged text and the full message expected for it, compared for equality and not as a part.
struct Refusal {
    const char* Name;
    const char* Text;
    const char* Reason;
};

class RevealFileRefusals : public testing::TestWithParam<Refusal> {};

// Whatever is wrong, the set read into stays as it was and the reason is told.
TEST_P(RevealFileRefusals, LeaveTheSetAsItWas) {
    // Cell 7 is set beforehand so that a set which was cleared or partly filled by the failed read
    // differs from the copy.
    TRevealSet revealed;
    revealed.setRevealed(7, true);
    const TRevealSet before = revealed;
    QString error;
    EXPECT_FALSE(readText(GetParam().Text, grid(20, 10), revealed, &error));
    EXPECT_EQ(revealed, before);
    EXPECT_EQ(error.toStdString(), GetParam().Reason);
}

// The texts also fix the order of the checks: format name, version, grid size, then the list.
// OtherFormat has no grid size and is still called not a reveal file; NoGrid has no list either
// and is refused for its size. In a 20 x 10 grid rows run from 0 to 9, so [10, 0] is the first row
// outside. 1e300 fits no integer type and gets the same refusal as any other cell outside.
INSTANTIATE_TEST_SUITE_P(
    Damaged, RevealFileRefusals,
    testing::Values(Refusal{"Empty", "", "not JSON (illegal value at byte 0)"},
                    Refusal{"CutShort", R"({"format": {"name": "zelvorn-reveal")",
                            "not JSON (unterminated string at byte 36)"},
                    Refusal{"AnArray", "[1, 2]", "not a reveal file"},
                    Refusal{"OtherFormat",
                            R"({"format": {"name": "zelvorn-system", "version": 1}})",
                            "not a reveal file"},
                    Refusal{"NewerVersion",
                            R"({"format": {"name": "zelvorn-reveal", "version": 2}, "width": 20,
                    "height": 10, "revealed": []})",
                            "a reveal file version this program does not know"},
                    Refusal{"NoGrid", R"({"format": {"name": "zelvorn-reveal", "version": 1}})",
                            "no grid size"},
                    Refusal{"OtherGrid",
                            R"({"format": {"name": "zelvorn-reveal", "version": 1}, "width": 30,
                    "height": 30, "revealed": []})",
                            "made for a 30 x 30 grid, the system is 20 x 10"},
                    Refusal{"FractionalWidth",
                            R"({"format": {"name": "zelvorn-reveal", "version": 1}, "width": 20.5,
                    "height": 10, "revealed": []})",
                            "no grid size"},
                    Refusal{"NoList",
                            R"({"format": {"name": "zelvorn-reveal", "version": 1}, "width": 20,
                    "height": 10, "revealed": {}})",
                            "no list of revealed cells"},
                    Refusal{"RowBelowTheGrid",
                            R"({"format": {"name": "zelvorn-reveal", "version": 1}, "width": 20,
                    "height": 10, "revealed": [[0, 0], [10, 0]]})",
                            "a revealed cell outside the grid"},
                    Refusal{"NegativeColumn",
                            R"({"format": {"name": "zelvorn-reveal", "version": 1}, "width": 20,
                    "height": 10, "revealed": [[1, -1]]})",
                            "a revealed cell outside the grid"},
                    Refusal{"NotAPair",
                            R"({"format": {"name": "zelvorn-reveal", "version": 1}, "width": 20,
                    "height": 10, "revealed": [[1, 2, 3]]})",
                            "a revealed cell outside the grid"},
                    Refusal{"HugeNumber",
                            R"({"format": {"name": "zelvorn-reveal", "version": 1}, "width": 20,
                    "height": 10, "revealed": [[1e300, 0]]})",
                            "a revealed cell outside the grid"}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.Name); });

// A sidecar can list each cell of its grid once; a file larger than that can
// need is refused before it is read whole, in a buffer and on disk alike.
TEST(RevealFile, RefusesWhatNoSidecarOfTheGridCanHold) {
    const TSettings small = grid(20, 10);
    const QByteArray valid = revealJson(TRevealSet{}, small);
    QByteArray padded = valid;
    // JSON allows spaces after the closing brace, so the padding changes nothing but the size. At
    // exactly the limit the text is accepted, and one more space gets it refused.
    padded.append(QByteArray(revealFileSizeLimit(small) - valid.size(), ' '));
    TRevealSet revealed;
    EXPECT_TRUE(readText(padded, small, revealed));
    padded.append(' ');
    QString error;
    EXPECT_FALSE(readText(padded, small, revealed, &error));
    // Both limits in this test equal 4096 bytes plus 64 for each cell: 4096 + 200 * 64 = 16896
    // here, and 4096 + 9801 * 64 = 631360 for 99 x 99.
    EXPECT_EQ(error.toStdString(),
              "larger than a reveal file of a 20 x 10 grid can be (16896 bytes at most)");

    QByteArray tooMany = R"({"format": {"name": "zelvorn-reveal", "version": 1}, "width": 20,
                    "height": 10, "revealed": [)";
    // Runs from 0 to 200 and so adds 201 entries. Each names cell (0, 0), which is inside the
    // grid, and the text stays far below 16896 bytes, so the number of entries is the one thing
    // left to refuse.
    for (int entry = 0; entry <= 200; ++entry)
        tooMany.append(entry == 0 ? "[0, 0]" : ", [0, 0]");
    tooMany.append("]}");
    EXPECT_FALSE(readText(tooMany, small, revealed, &error));
    EXPECT_EQ(error.toStdString(), "more revealed cells (201) than the grid has (200)");

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile huge(folder.filePath("huge.reveal.json"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write(valid);
    // The file still begins with a valid sidecar for 20 x 10 but is read for 99 x 99. The size
    // error, not the one for another grid, shows that the length is checked first.
    ASSERT_TRUE(huge.resize(100 * 1024 * 1024)); // sparse: nothing is written
    huge.close();
    RevealFileReader reader;
    EXPECT_FALSE(reader.read(huge.fileName(), grid(99, 99), revealed));
    EXPECT_EQ(reader.errorString(), "Cannot read " + huge.fileName() +
                                        ": larger than a reveal file of a 99 x 99 grid can be "
                                        "(631360 bytes at most)");
    // Still empty: the one accepted read had an empty list, and the refused ones added nothing.
    EXPECT_TRUE(revealed.isEmpty());
}

TEST(RevealFile, SidecarSitsBesideTheMatrixFile) {
    // Only an ending of .mat is taken off, in upper or lower case. Without it the sidecar's ending
    // is appended, so vault.mat.bak keeps its whole name.
    const std::pair<const char*, const char*> cases[] = {
        {"/games/vault.mat", "/games/vault.reveal.json"},
        {"/games/VAULT.MAT", "/games/VAULT.reveal.json"},
        {"/games/vault", "/games/vault.reveal.json"},
        {"/games/vault.mat.bak", "/games/vault.mat.bak.reveal.json"},
    };
    for (const auto& [matrix, sidecar] : cases)
        EXPECT_EQ(revealFilePath(QString::fromLatin1(matrix)).toStdString(), sidecar);
}

TEST(RevealFile, ErrorsNameTheFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString missing = folder.filePath("none.reveal.json");
    TRevealSet revealed;
    // One reader serves both failures, so the second message must replace the first.
    RevealFileReader reader;
    EXPECT_FALSE(reader.read(missing, grid(20, 10), revealed));
    EXPECT_EQ(reader.errorString(), "Cannot read " + missing + ": No such file or directory");

    const QString damaged = folder.filePath("damaged.reveal.json");
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[]");
    // Closed before the read so that the two bytes have reached the disk.
    file.close();
    EXPECT_FALSE(reader.read(damaged, grid(20, 10), revealed));
    // The reason is the one an in-memory read gives, with "Cannot read" and the path in front.
    EXPECT_EQ(reader.errorString(), "Cannot read " + damaged + ": not a reveal file");

    RevealFileWriter writer;
    const QString unwritable = folder.filePath("no-folder/x.reveal.json");
    EXPECT_FALSE(writer.write(revealed, grid(20, 10), unwritable));
    // Just the start is compared, which leaves the wording of the system's reason open.
    EXPECT_TRUE(writer.errorString().startsWith("Cannot write " + unwritable + ": "));
}

} // namespace
} // namespace zelvorn
