/*
 * Checks the marks a run leaves on the map, from the run's state down to pixels and SVG. The scale
 * tests build marks by hand, draw them over a rendered grid and compare whole images, in colour
 * and in grey. The next tests derive marks from one sample run, once for the game master and once
 * from the players' view, and check what each may contain. The last ones write map, marks and
 * alert clock into a picture and draw the clock strip alone.
 */
#include "MapFixtures.h"
#include "ImageDifference.h"

#include "model/PlayersView.h"
#include "render/MapExport.h"
#include "render/RunMarkRenderer.h"
#include "render/RunMarks.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <random>

namespace zelvorn {
namespace {

using test::differOnlyInside;

using namespace testing_support;

// With the node in the middle of a 7 x 7 grid, three empty cells lie on every side, so a mark that
// strays beyond its reach shows up on bare background.
constexpr int Grid = 7;
constexpr int Row = 3;
constexpr int Col = 3;

TMatrix oneNode(int32_t type = ntSPU, int32_t code = scBlue) {
    TMatrix matrix = emptyMatrix(Grid, Grid);
    matrix.cell(Row, Col) = node(type, code, 12, 3);
    return matrix;
}

// Paints background, grid and marks in that order, since each layer goes over the one before. A
// null exposed rectangle means the whole grid; any other gives an image of just that part.
QImage drawWithMarks(const TMatrix& matrix, const RunMarks& marks, int s,
                     const QRect& exposed = QRect()) {
    const QRect whole(0, 0, matrix.GridWidth() * s, matrix.GridHeight() * s);
    const QRect area = exposed.isNull() ? whole : exposed;
    QImage image = untouchedImage(area.width(), area.height());
    QPainter painter(&image);
    // Shifts the area's corner to the image's origin. The clip is set after the shift because it
    // is given in grid coordinates, like all drawing that follows.
    painter.translate(-area.topLeft());
    painter.setClipRect(area);
    MapRenderer renderer(MapStyle::screen(s));
    renderer.ClearMap(painter, area);
    renderer.DrawMatrix(painter, matrix, area);
    RunMarkRenderer(s, true).drawMarks(painter, marks, matrix.GridWidth(), matrix.GridHeight(),
                                       area);
    return image;
}

// Keeps brightness only, so marks that differ in hue alone can come out equal.
QImage grey(const QImage& image) {
    return image.convertToFormat(QImage::Format_Grayscale8);
}


struct State {
    const char* Name;
    CellMarks Marks;
};

// Each entry sets a single mark and leaves the others at their defaults, so a difference between
// two pictures comes from those two marks alone.
std::vector<State> states() {
    std::vector<State> all(7);
    all[0] = {"visited", {}};
    all[0].Marks.Visited = true;
    all[1] = {"broken in", {}};
    all[1].Marks.BrokenIn = true;
    all[2] = {"ICE beaten", {}};
    all[2].Marks.IceBeaten = true;
    all[3] = {"crashed", {}};
    all[3].Marks.Crashed = true;
    all[4] = {"files taken", {}};
    all[4].Marks.FilesTaken = true;
    all[5] = {"note", {}};
    all[5].Marks.Note = true;
    all[6] = {"runner", {}};
    all[6].Marks.Runners.push_back({QStringLiteral("K"), QColor(0x1F77B4)});
    return all;
}

// Cells is filled directly here, so MostRunners has to be set to match: 1 for the runner state, 0
// for the others.
RunMarks marksOn(int cell, const CellMarks& cellMarks) {
    RunMarks marks;
    marks.Cells[cell] = cellMarks;
    marks.MostRunners = int(cellMarks.Runners.size());
    return marks;
}

class RunMarksAtScale : public ::testing::TestWithParam<int> {};

TEST_P(RunMarksAtScale, EachStateChangesItsNodeAloneAndReadsWithoutColour) {
    const int s = GetParam();
    // On every code's colour, so that no mark hides in one of them.
    for (int32_t code : {scBlue, scGreen, scOrange, scRed}) {
        const TMatrix matrix = oneNode(ntSPU, code);
        const int cell = matrix.indexOf(Row, Col);
        const QImage plain = drawWithMarks(matrix, {}, s);
        // Collected anew for each code, so states are compared on the same background. Seven
        // states make 21 pairs per code.
        std::vector<QImage> greys;
        for (const State& state : states()) {
            const QImage marked = drawWithMarks(matrix, marksOn(cell, state.Marks), s);
            // The reach depends on how many runners stand on the cell, so it is asked for with the
            // state's own count.
            const QRect reach =
                RunMarkRenderer(s, true).cellReach(Col, Row, int(state.Marks.Runners.size()));
            EXPECT_TRUE(differOnlyInside(plain, marked, reach))
                << state.Name << " at " << s << " on code " << code;
            // In grey alone it still shows, and unlike every other state.
            const QImage markedGrey = grey(marked);
            EXPECT_NE(markedGrey, grey(plain)) << state.Name << " at " << s;
            for (const QImage& other : greys)
                EXPECT_NE(markedGrey, other) << state.Name << " at " << s;
            greys.push_back(markedGrey);
        }
    }
}

TEST_P(RunMarksAtScale, AnotherLetterOrColourIsAnotherMarker) {
    const int s = GetParam();
    const TMatrix matrix = oneNode();
    const int cell = matrix.indexOf(Row, Col);
    const auto runner = [&](const char* letter, QRgb colour) {
        CellMarks marks;
        marks.Runners.push_back({QString::fromLatin1(letter), QColor(colour)});
        return drawWithMarks(matrix, marksOn(cell, marks), s);
    };
    const QImage kira = runner("K", 0x1F77B4);
    // Both markers have the same colour, so a difference in grey must come from the letter.
    EXPECT_NE(grey(runner("M", 0x1F77B4)), grey(kira)) << "the letter shows without colour";
    // Compared in full colour: nothing demands that two runner colours differ in grey.
    EXPECT_NE(runner("K", 0xD62728), kira);
}

// Repainting a part must give the pixels of a full paint, even where the part cuts through a mark
// or holds only the edge of one whose node lies outside.
TEST_P(RunMarksAtScale, PaintedInPartsAsWhole) {
    const int s = GetParam();
    // Marks of every kind on neighbouring nodes, eight runners on one of them.
    TMatrix matrix = emptyMatrix(9, 9);
    RunMarks marks;
    // Fixed seeds make a failure repeatable; adding the scale gives each scale its own mix of
    // marks.
    std::mt19937 random(77u + uint32_t(s));
    // Odd rows and columns from 1 to 7 give 16 nodes with an empty cell between neighbours. The
    // number tells the place: row 3, column 5 is node 35.
    for (int row = 1; row < 9; row += 2)
        for (int col = 1; col < 9; col += 2) {
            matrix.cell(row, col) = node(ntDS, scOrange, row * 10 + col);
            CellMarks& cell = marks.Cells[matrix.indexOf(row, col)];
            cell.Visited = random() % 2;
            cell.BrokenIn = random() % 2;
            cell.IceBeaten = random() % 2;
            cell.Crashed = random() % 2;
            cell.FilesTaken = random() % 2;
            cell.Note = random() % 2;
        }
    // Letters A to H with hues 0 to 280, 40 apart, all on the node at (5, 5).
    for (int runner = 0; runner < 8; ++runner)
        marks.addRunner(matrix.indexOf(5, 5),
                        {QString(QChar('A' + runner)), QColor::fromHsv(runner * 40, 200, 220)});
    marks.addRunner(matrix.indexOf(1, 7), {QStringLiteral("Z"), QColor(Qt::yellow)});
    const QImage whole = drawWithMarks(matrix, marks, s);
    std::mt19937 areas(5u);
    for (int i = 0; i < 40; ++i) {
        const int x = int(areas() % uint32_t(whole.width() - 1));
        const int y = int(areas() % uint32_t(whole.height() - 1));
        // The start lies inside the image and the size is at least 1, so cutting at the border
        // never leaves an empty rectangle. An empty one could be null, which drawWithMarks() takes
        // as the whole grid.
        const QRect exposed =
            QRect(x, y, 1 + int(areas() % 200u), 1 + int(areas() % 150u)) & whole.rect();
        EXPECT_EQ(drawWithMarks(matrix, marks, s, exposed), whole.copy(exposed))
            << "area " << exposed.x() << "," << exposed.y() << " " << exposed.width() << "x"
            << exposed.height() << " at " << s;
    }
}

INSTANTIATE_TEST_SUITE_P(FiveScales, RunMarksAtScale, ::testing::ValuesIn(Scales));

// A DS at (1, 1) with ICE and a copied file, an SPU at (1, 3) with a note, a
// hidden SPU at (3, 1) that a runner stands on, all in a 6 x 6 grid.
struct MarkedRun {
    TMatrix matrix = emptyMatrix(6, 6);
    TRun run;
    // Cell indexes that key the run's node states and place its runners. They come from indexOf(),
    // so they hold only for this grid's layout.
    int ds, spu, hidden;
    MarkedRun() {
        matrix.cell(1, 1) = node(ntDS, scRed, 1, 4);
        matrix.cell(1, 1).FileCount = 1;
        matrix.cell(1, 1).FileValue[0] = 5;
        matrix.cell(1, 3) = node(ntSPU, scRed, 2);
        matrix.cell(3, 1) = node(ntSPU, scRed, 3);
        ds = matrix.indexOf(1, 1);
        spu = matrix.indexOf(1, 3);
        hidden = matrix.indexOf(3, 1);
        // Two of the three nodes are revealed; the third gets a crash and a runner that must stay
        // out of the players' marks.
        run.Revealed.setRevealed(ds, true);
        run.Revealed.setRevealed(spu, true);
        run.NodeStates[ds].Visited = true;
        run.NodeStates[ds].IceDefeated = true;
        run.NodeStates[ds].FilesCopied[0] = true;
        run.NodeStates[spu].Note = "the sysop is awake";
        run.NodeStates[hidden].Crashed = true;
        run.Runners = {{"Kira", "K", 0x1F77B4, ds}, {"Moss", "M", 0xD62728, hidden}};
    }
};

TEST(RunMarksFrom, TheGameMastersMapMarksEverythingThePlayersOnlyWhatTheyMaySee) {
    const MarkedRun marked;
    const RunMarks master = gameMasterMarks(marked.matrix, marked.run);
    const RunMarks players = playersMarks(playersView(marked.matrix, marked.run, {}));

    ASSERT_TRUE(master.Cells.count(marked.ds));
    EXPECT_TRUE(master.Cells.at(marked.ds).Visited);
    EXPECT_TRUE(master.Cells.at(marked.ds).IceBeaten);
    EXPECT_TRUE(master.Cells.at(marked.ds).FilesTaken);
    EXPECT_TRUE(master.Cells.at(marked.spu).Note);
    EXPECT_TRUE(master.Cells.at(marked.hidden).Crashed);
    EXPECT_EQ(master.Cells.at(marked.hidden).Runners.size(), 1u);

    // On a revealed node without a note both maps agree in full, its runner included.
    CellMarks expectedDs = master.Cells.at(marked.ds);
    EXPECT_EQ(players.Cells.at(marked.ds), expectedDs);
    // No note, and nothing of the hidden node, its runner included.
    EXPECT_FALSE(players.Cells.count(marked.spu));
    EXPECT_FALSE(players.Cells.count(marked.hidden));
    // The runner on the revealed node is the one that counts here.
    EXPECT_EQ(players.MostRunners, 1);
}

// The run keeps its states while the cells under them are emptied, so the marks must be checked
// against the grid and not taken from the states alone.
TEST(RunMarksFrom, AStateOnACellNoLongerANodeIsNotDrawn) {
    MarkedRun marked;
    marked.matrix.cell(1, 3) = TMatrixCell{};
    marked.matrix.cell(1, 1) = TMatrixCell{};
    const RunMarks master = gameMasterMarks(marked.matrix, marked.run);
    EXPECT_FALSE(master.Cells.count(marked.ds));
    EXPECT_FALSE(master.Cells.count(marked.spu));
}

// The rectangle fits the 6 x 6 grid at 30 pixels a cell, 180 each way. A null run writes the map
// alone, which gives the baseline for the comparisons.
QByteArray svgOf(const TMatrix& matrix, const RunOverlay* run) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    MapImageWriter writer;
    const MapStyle style = MapStyle::player(30, false);
    EXPECT_TRUE(writer.writeSvg(matrix, style, QRect(0, 0, 180, 180), buffer, run));
    return buffer.buffer();
}

TEST(RunOverlayPicture, MarksAndTheClockGoIntoThePicture) {
    const MarkedRun marked;
    const TMatrix shown = playersView(marked.matrix, marked.run, {}).Shown;
    const QByteArray plain = svgOf(shown, nullptr);
    RunOverlay overlay;
    // Byte for byte the same as with no overlay, so passing an empty one is harmless to the
    // output.
    EXPECT_EQ(svgOf(shown, &overlay), plain) << "an empty run draws nothing";

    overlay.Marks = playersMarks(playersView(marked.matrix, marked.run, {}));
    const QByteArray withMarks = svgOf(shown, &overlay);
    EXPECT_NE(withMarks, plain);
    EXPECT_TRUE(withMarks.contains("<svg width=\"180\" height=\"180\""));

    TShownClock clock;
    clock.Alert = 5;
    clock.Round = 3;
    overlay.Clock = alertClockPicture(clock, QStringLiteral("Round 3"));
    EXPECT_EQ(overlay.Clock->Level, QStringLiteral("Suspicious"));
    const QSize strip = alertClockSize(*overlay.Clock, alertClockFont());
    // The clock adds its height to the map's, while the width is the larger of the two: a strip of
    // 200 x 40 would make the picture 200 x 220.
    const QByteArray withClock = svgOf(shown, &overlay);
    EXPECT_TRUE(withClock.contains(QStringLiteral("<svg width=\"%1\" height=\"%2\"")
                                       .arg(std::max(180, strip.width()))
                                       .arg(180 + strip.height())
                                       .toLatin1()));
    EXPECT_TRUE(withClock.contains("Round 3"));
    EXPECT_TRUE(withClock.contains("Suspicious"));
}

// The cases sit on both sides of the first threshold: 3 names no level, 4 names the first. At 12
// of 12 segments the last level is reached.
TEST(AlertClockStrip, TheAlertFillsItsSegmentsAndNamesTheLastThresholdReached) {
    TShownClock clock;
    clock.Clock.Segments = 12;
    const struct {
        int Alert;
        const char* Level;
    } cases[] = {{0, ""}, {3, ""}, {4, "Suspicious"}, {9, "Alert"}, {12, "Lockdown"}};
    // Starts as a null image, which differs from any drawn strip, so the first case passes this
    // comparison; from then on each strip must differ in grey from the one before.
    QImage previous;
    for (const auto& c : cases) {
        clock.Alert = c.Alert;
        const AlertClockPicture picture = alertClockPicture(clock, QStringLiteral("Round 1"));
        EXPECT_EQ(picture.Level, QString::fromLatin1(c.Level)) << c.Alert;
        const QSize size = alertClockSize(picture, alertClockFont());
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        drawAlertClock(painter, QPoint(0, 0), picture, alertClockFont());
        painter.end();
        EXPECT_NE(grey(image), grey(previous)) << c.Alert;
        previous = image;
    }
}

} // namespace
} // namespace zelvorn
