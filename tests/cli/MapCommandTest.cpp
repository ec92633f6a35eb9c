/*
 * Drives the map and handout commands inside the test process and checks status, messages and the
 * files they leave. The map tests save a small system in a temporary folder, run the tool and read
 * the picture back by pixels, size or bytes; the handout tests read text out of the PDF made from
 * a sample system. Tests of the players' map also write reveal or run files beside m.mat, which
 * are found by the shared stem m. Expected pixels and cell indexes follow from the 12 x 10 grid
 * and change with it.
 */
#include "Cli.h"
#include "PrintedPdf.h"
#include "files/MatrixFile.h"
#include "files/RevealFile.h"
#include "files/RunFile.h"
#include "model/Windows1252.h"
#include "printing/MapPage.h"
#include "reports/Description.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace zelvorn::cli {
namespace {

// The arguments are taken by value so that the program name can be put in front without touching
// the caller's list. Standard output is dropped. When given, err is replaced and not appended to,
// so a string reused between calls holds the latest messages alone.
int runTool(QStringList arguments, QString* err = nullptr) {
    arguments.prepend("zelvorn-cli");
    QString out;
    QString errors;
    QTextStream outStream(&out);
    QTextStream errStream(&errors);
    const int status = runCli(arguments, outStream, errStream);
    errStream.flush();
    if (err)
        *err = errors;
    return status;
}

TEST(MapCommand, DrawsTheGridAsTheWindowDoesAtTheChosenScale) {
    QTemporaryDir dir;
    TMatrix matrix;
    matrix.Settings.GridWidth = 12;
    matrix.Settings.GridHeight = 10;
    matrix.cell(1, 2).NodeType = ntDS;
    matrix.cell(1, 2).NodeNumber = 1;
    matrix.cell(1, 2).SecurityCode = scOrange;
    MatrixFileWriter writer;
    ASSERT_TRUE(writer.write(matrix, dir.filePath("m.mat")));

    // Scale 2 gives 20 pixels a cell, so 12 columns by 10 rows make 240 x 200. The node at row 1,
    // column 2 starts at x 40, y 20: pixels are given column first, cells row first.
    ASSERT_EQ(runTool({"map", dir.filePath("m.mat"), dir.filePath("m.png"), "--scale", "2",
                       "--extent", "grid"}),
              ExitOk);
    const QImage image(dir.filePath("m.png"));
    ASSERT_EQ(image.size(), QSize(240, 200));
    EXPECT_EQ(image.pixelColor(40, 20), QColor(Qt::black)) << "the DS square's outline";
    EXPECT_EQ(image.pixelColor(42, 22), QColor(255, 128, 0)) << "filled in the Orange colour";
    EXPECT_EQ(image.pixelColor(100, 100), QColor(Qt::white));
}

// Saves an SPU at row 4 and a CPU at row 6 of column 6, joined by a connector, and returns the
// path. The write is checked with EXPECT_TRUE because the ASSERT macros need a function that
// returns void.
QString savedSystem(const QTemporaryDir& dir) {
    TMatrix matrix;
    matrix.Settings.GridWidth = 12;
    matrix.Settings.GridHeight = 10;
    matrix.cell(4, 6).NodeType = ntSPU;
    matrix.cell(4, 6).NodeNumber = 1;
    matrix.cell(5, 6).NodeType = ntVertConnector;
    matrix.cell(6, 6).NodeType = ntCPU;
    matrix.cell(6, 6).NodeNumber = 2;
    MatrixFileWriter writer;
    EXPECT_TRUE(writer.write(matrix, dir.filePath("m.mat")));
    return dir.filePath("m.mat");
}

struct MapRefusal {
    QStringList Options;
    const char* Out;
    const char* Mentions;
};

// The input is a valid system, so the options or the output name must cause each refusal. Limits
// are tried from just outside: 0 and 6 for the scale, 4 and 201 for the cell size. A cell size of
// 12 is within range, so with .svg and .pdf it is the format that rules it out.
TEST(MapCommand, RefusesWhatItCannotDrawWithStatusTwo) {
    QTemporaryDir dir;
    const QString in = savedSystem(dir);
    const MapRefusal refusals[] = {
        {{"--scale", "6"}, "b.png", "--scale must be a whole number from 1 to 5"},
        {{"--scale", "0"}, "b.svg", "--scale must be a whole number from 1 to 5"},
        {{"--cell-size", "4"}, "b.png", "--cell-size must be a whole number from 5 to 200"},
        {{"--cell-size", "201"}, "b.png", "--cell-size must be a whole number from 5 to 200"},
        {{"--cell-size", "12"}, "b.svg", "--cell-size is for PNG images"},
        {{"--cell-size", "12"}, "b.pdf", "--cell-size is for PNG images"},
        {{"--scale", "2", "--cell-size", "12"}, "b.png", "cannot be used together"},
        {{"--extent", "page"}, "b.png", "--extent must be system or grid"},
        {{}, "b.gif", "name it .png, .svg or .pdf"},
        {{}, "b", "name it .png, .svg or .pdf"},
        {{"--reveal", "m.reveal.json"}, "b.png", "--reveal goes with --player"},
    };
    for (const MapRefusal& refusal : refusals) {
        QString err;
        const QString out = dir.filePath(refusal.Out);
        EXPECT_EQ(runTool(QStringList{"map", in, out} + refusal.Options, &err), ExitUsage)
            << refusal.Mentions;
        EXPECT_TRUE(err.contains(refusal.Mentions)) << err.toStdString();
        EXPECT_FALSE(QFile::exists(out)) << refusal.Out;
    }
}

TEST(MapCommand, FilesThatCannotBeReadOrWrittenAreNamedWithStatusOne) {
    QTemporaryDir dir;
    QString err;
    EXPECT_EQ(runTool({"map", dir.filePath("none.mat"), dir.filePath("b.png")}, &err),
              ExitFileError);
    EXPECT_TRUE(err.contains("none.mat")) << err.toStdString();
    // Here the system can be read, so the missing output folder is what makes the command fail.
    const QString out = dir.filePath("no-such-folder/b.svg");
    EXPECT_EQ(runTool({"map", savedSystem(dir), out}, &err), ExitFileError);
    EXPECT_TRUE(err.contains(out)) << err.toStdString();
}

// Two nodes in column 6, rows 4 to 6: the system's extent is columns 5 to 7 and
// rows 3 to 7.
TEST(MapCommand, SizeFollowsCellSizeAndExtent) {
    // The extent is 3 columns by 5 rows, so sizes are 3 and 5 times the cell's pixels: 30 by
    // default gives 90 x 150, scale 5 gives 50 and so 150 x 250, cell size 7 gives 21 x 35. The
    // grid extent takes all 12 x 10 cells, at 10 pixels 120 x 100.
    QTemporaryDir dir;
    const QString in = savedSystem(dir);
    struct Case {
        QStringList Options;
        QSize Size;
    } cases[] = {
        {{}, {90, 150}},
        {{"--scale", "5"}, {150, 250}},
        {{"--cell-size", "7"}, {21, 35}},
        {{"--cell-size", "200", "--no-labels"}, {600, 1000}},
        {{"--extent", "grid", "--scale", "1"}, {120, 100}},
    };
    for (const Case& c : cases) {
        // The cases write over one m.png, so the status is asserted before the size: after a
        // failed run the earlier picture would still be there.
        const QString out = dir.filePath("m.png");
        ASSERT_EQ(runTool(QStringList{"map", in, out} + c.Options), ExitOk)
            << c.Options.join(' ').toStdString();
        EXPECT_EQ(QImage(out).size(), c.Size) << c.Options.join(' ').toStdString();
    }
}

TEST(MapCommand, TheExtensionNamesTheFormat) {
    QTemporaryDir dir;
    const QString in = savedSystem(dir);
    // Upper and mixed case endings must pick the format too. The content is recognised by its
    // first bytes, and eight are enough for the longest of these marks.
    const std::pair<const char*, QByteArray> files[] = {
        {"m.png", "\x89PNG"}, {"M.SVG", "<?xml"}, {"m.Pdf", "%PDF-"}};
    for (const auto& [name, magic] : files) {
        ASSERT_EQ(runTool({"map", in, dir.filePath(name)}), ExitOk) << name;
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.read(8).startsWith(magic)) << name;
    }
    QFile file(dir.filePath("M.SVG"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("<svg width=\"90\" height=\"150\""));
}

// The SPU of the saved system was shown to the players, the CPU not; the
// sidecar beside the .mat says so unless --reveal names another.
TEST(MapCommand, PlayerMapShowsOnlyWhatThePlayersWereShown) {
    QTemporaryDir dir;
    const QString in = savedSystem(dir);
    TSettings grid;
    grid.GridWidth = 12;
    grid.GridHeight = 10;
    TRevealSet spu;
    // Cells are numbered row times grid width plus column: the SPU at row 4, column 6 is 54 and
    // the CPU at row 6 is 78. The grid given to the writer must match the saved system, or the
    // tool refuses the file.
    spu.setRevealed(4 * 12 + 6, true);
    RevealFileWriter writer;
    ASSERT_TRUE(writer.write(spu, grid, dir.filePath("m.reveal.json")));
    TRevealSet both = spu;
    both.setRevealed(6 * 12 + 6, true);
    ASSERT_TRUE(writer.write(both, grid, dir.filePath("both.reveal.json")));

    const QString out = dir.filePath("p.png");
    QString err;
    const QColor grey(192, 192, 192);
    // Samples a cell near its middle, which works for --extent grid at scale 1, where a cell is 10
    // pixels: row 4, column 6 is read at x 66, y 45. The image is loaded on each call because
    // later runs write over it.
    const auto pixel = [&out](int row, int col) {
        return QImage(out).pixelColor(col * 10 + 6, row * 10 + 5);
    };
    ASSERT_EQ(runTool({"map", in, out, "--player", "--extent", "grid", "--scale", "1"}, &err),
              ExitOk)
        << err.toStdString();
    EXPECT_EQ(pixel(4, 6), grey) << "the SPU, without its code colour";
    EXPECT_EQ(pixel(6, 6), QColor(Qt::white)) << "the CPU was not shown";
    ASSERT_EQ(runTool({"map", in, out, "--player", "--extent", "grid", "--scale", "1", "--reveal",
                       dir.filePath("both.reveal.json")}),
              ExitOk);
    EXPECT_EQ(pixel(6, 6), grey);
    // The system's extent is what the players know of it: the SPU and a cell around.
    ASSERT_EQ(runTool({"map", in, out, "--player", "--scale", "1"}), ExitOk);
    // One node with a cell around it is 3 x 3 cells of 10 pixels. If the hidden CPU counted, the
    // height would be 50 and would tell the players that something lies below.
    EXPECT_EQ(QImage(out).size(), QSize(30, 30));

    // No sidecar: nothing shown, and the tool says why.
    QFile::remove(dir.filePath("m.reveal.json"));
    ASSERT_EQ(runTool({"map", in, out, "--player", "--extent", "grid"}, &err), ExitOk);
    EXPECT_TRUE(err.contains("the players have been shown nothing")) << err.toStdString();
    // One that cannot be read is named.
    QFile damaged(dir.filePath("m.reveal.json"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // A lone brace is broken JSON at the default sidecar name. A missing sidecar only brings a
    // notice, but a damaged one must stop the command.
    damaged.write("{");
    damaged.close();
    EXPECT_EQ(runTool({"map", in, out, "--player"}, &err), ExitFileError);
    EXPECT_TRUE(err.contains(dir.filePath("m.reveal.json") + ": not JSON")) << err.toStdString();
    // Cell 54 exists in a 30 x 10 grid too, but as row 1, column 24. Taking the file anyway would
    // reveal the wrong place, so the differing width must be enough to refuse it.
    TSettings other = grid;
    other.GridWidth = 30;
    ASSERT_TRUE(writer.write(spu, other, dir.filePath("other.reveal.json")));
    EXPECT_EQ(
        runTool({"map", in, out, "--player", "--reveal", dir.filePath("other.reveal.json")}, &err),
        ExitFileError);
    EXPECT_TRUE(err.contains("made for a 30 x 10 grid")) << err.toStdString();
}

// The run file beside the .mat wins over the old reveal file; --reveal may
// name either kind.
TEST(MapCommand, PlayerMapReadsTheRunFileBeforeTheOldRevealFile) {
    QTemporaryDir dir;
    const QString in = savedSystem(dir);
    TSettings grid;
    grid.GridWidth = 12;
    grid.GridHeight = 10;
    TRevealSet spu;
    spu.setRevealed(4 * 12 + 6, true);
    ASSERT_TRUE(RevealFileWriter().write(spu, grid, dir.filePath("m.reveal.json")));
    // This run reveals the CPU and not the SPU, the reverse of the reveal file, so the grey cell
    // tells which file was read.
    TRun cpu;
    cpu.Revealed.setRevealed(6 * 12 + 6, true);
    ASSERT_TRUE(RunFileWriter().write(cpu, grid, dir.filePath("m.run.json")));
    ASSERT_TRUE(RunFileWriter().write(cpu, grid, dir.filePath("other.run.json")));
    // With this name gone, the first drawing finds the reveal file alone. QFile::copy does not
    // overwrite, so the name must also be free for the copy further down.
    QFile::remove(dir.filePath("m.run.json"));

    const QString out = dir.filePath("p.png");
    const QColor grey(192, 192, 192);
    const auto pixel = [&out](int row, int col) {
        return QImage(out).pixelColor(col * 10 + 6, row * 10 + 5);
    };
    const QStringList drawn = {"map", in, out, "--player", "--extent", "grid", "--scale", "1"};
    ASSERT_EQ(runTool(drawn), ExitOk);
    EXPECT_EQ(pixel(4, 6), grey) << "the old reveal file alone";
    ASSERT_EQ(runTool(drawn + QStringList{"--reveal", dir.filePath("other.run.json")}), ExitOk);
    EXPECT_EQ(pixel(4, 6), QColor(Qt::white));
    EXPECT_EQ(pixel(6, 6), grey);
    ASSERT_TRUE(QFile::copy(dir.filePath("other.run.json"), dir.filePath("m.run.json")));
    ASSERT_EQ(runTool(drawn), ExitOk);
    EXPECT_EQ(pixel(4, 6), QColor(Qt::white)) << "the run file, not the reveal file";
    EXPECT_EQ(pixel(6, 6), grey);
}

// The run's marks are for the players' map: there a mark on the revealed
// SPU and the runner standing on it show, while a mark on the hidden CPU and
// the game master's note do not; the game master's map file stays the system
// alone whatever the run holds.
TEST(MapCommand, OnlyThePlayersMapCarriesTheRunAndOnlyWhatTheyMaySee) {
    QTemporaryDir dir;
    const QString in = savedSystem(dir);
    TSettings grid;
    grid.GridWidth = 12;
    grid.GridHeight = 10;
    const int spu = 4 * 12 + 6;
    const int cpu = 6 * 12 + 6;
    TRun run;
    run.Revealed.setRevealed(spu, true);
    const auto contents = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Writes the run as the sidecar, draws the map and returns the PNG's bytes, so that whole
    // pictures can be compared. Both files are replaced on each call. EXPECT is used because the
    // lambda returns a value.
    const auto draw = [&](const TRun& shown, bool player) {
        EXPECT_TRUE(RunFileWriter().write(shown, grid, dir.filePath("m.run.json")));
        const QString out = dir.filePath("out.png");
        QStringList arguments = {"map", in, out, "--extent", "grid", "--scale", "3"};
        if (player)
            arguments << "--player";
        EXPECT_EQ(runTool(arguments), ExitOk);
        return contents(out);
    };
    const QByteArray masterBefore = draw(run, false);
    const QByteArray playersBefore = draw(run, true);

    TRun secret = run;
    secret.NodeStates[cpu].Crashed = true;
    secret.NodeStates[spu].Note = "the sysop watches";
    secret.Runners[0].Cell = cpu;
    EXPECT_EQ(draw(secret, true), playersBefore) << "nothing hidden reaches the players";

    // Copied from secret, so the hidden marks stay beside the new visible ones. The difference
    // from playersBefore shows that the run is drawn at all, without which the equality above
    // would prove little.
    TRun played = secret;
    played.NodeStates[spu].BrokenIn = true;
    played.Runners[0].Cell = spu;
    EXPECT_NE(draw(played, true), playersBefore);
    EXPECT_EQ(draw(played, false), masterBefore) << "the game master's map file";
}

// All of the Print dialog's choices: the map page with numbers and ICE marks,
// then the description's lines, all of them, in order.
TEST(HandoutCommand, WritesTheMapPageThenTheWholeDescription) {
    QTemporaryDir dir;
    const QString in = QStringLiteral(ZELVORN_TEST_DATA_DIR "/generated-30x30-seed3.mat");
    const QString out = dir.filePath("handout.pdf");
    QString err;
    ASSERT_EQ(runTool({"handout", in, out}, &err), ExitOk) << err.toStdString();

    MatrixFileReader reader;
    const std::unique_ptr<TMatrix> matrix = reader.read(in);
    ASSERT_TRUE(matrix);
    const int pages = test::pdf::pages(out);
    ASSERT_GE(pages, 2);
    const QString map = test::pdf::text(out, 1).simplified();
    EXPECT_TRUE(map.startsWith(MapPage::headerText(matrix->Settings).simplified()))
        << map.toStdString();
    EXPECT_TRUE(map.contains(QStringLiteral("(1)")));
    QStringList printed;
    // Page 1 is the map, so the description starts at page 2. Blank lines and outer spaces are
    // dropped from both lists: page breaks do not matter, while a missing, repeated or reordered
    // line still fails.
    for (int page = 2; page <= pages; ++page) {
        for (const QString& line : test::pdf::text(out, page).split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty())
                printed << line.trimmed();
        }
    }
    QStringList described;
    // The lines come as Windows-1252 bytes and must be decoded before they can equal the text
    // taken from the PDF.
    for (const std::string& line : descriptionLines(*matrix)) {
        if (!fromWindows1252(line).trimmed().isEmpty())
            described << fromWindows1252(line).trimmed();
    }
    EXPECT_EQ(printed, described);
}

TEST(HandoutCommand, InEnglishHoldsTheEnglishDescriptionUnderAnEnglishTitle) {
    QTemporaryDir dir;
    const QString in = QStringLiteral(ZELVORN_TEST_DATA_DIR "/generated-10x10-seed7.mat");
    const QString out = dir.filePath("handout.pdf");
    QString err;
    ASSERT_EQ(runTool({"handout", "--language", "en", in, out}, &err), ExitOk) << err.toStdString();
    EXPECT_EQ(test::pdf::title(out), QStringLiteral("Matrix System"));
    const QString description = test::pdf::text(out, 2);
    EXPECT_TRUE(description.contains("MATRIX SYSTEM DESCRIPTION")) << description.toStdString();
    // The Spanish word has a C where the English has a T, so the English heading cannot trip this
    // check.
    EXPECT_FALSE(description.contains("DESCRIPCION"));
}

TEST(HandoutCommand, RefusesAnotherFormatAndNamesUnreadableFiles) {
    QTemporaryDir dir;
    QString err;
    const QString in = QStringLiteral(ZELVORN_TEST_DATA_DIR "/generated-10x10-seed7.mat");
    EXPECT_EQ(runTool({"handout", in, dir.filePath("h.png")}, &err), ExitUsage);
    EXPECT_TRUE(err.contains("name it .pdf")) << err.toStdString();
    EXPECT_EQ(runTool({"handout", in}, &err), ExitUsage);
    EXPECT_EQ(runTool({"handout", "--language", "de", in, dir.filePath("h.pdf")}, &err), ExitUsage);
    EXPECT_TRUE(err.contains("--language must be es or en (got 'de')")) << err.toStdString();
    EXPECT_EQ(runTool({"handout", dir.filePath("none.mat"), dir.filePath("h.pdf")}, &err),
              ExitFileError);
    EXPECT_TRUE(err.contains(dir.filePath("none.mat"))) << err.toStdString();
    // Both the refused language and the missing input named h.pdf as the output, and neither may
    // leave it behind.
    EXPECT_FALSE(QFile::exists(dir.filePath("h.pdf")));
}

} // namespace
} // namespace zelvorn::cli
