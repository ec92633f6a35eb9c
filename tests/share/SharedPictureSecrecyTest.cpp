/*
 * Checks that what players receive tells nothing about cells that were not revealed. Each row
 * generates a grid, reveals part of it and publishes its picture through a real server, which then
 * delivers it by live connection and by HTTP. The SVG is parsed back into size, texts, shapes and
 * fill colours, and these are compared with the system it was made from. The reader knows nothing
 * of how the picture was drawn, so a leak is found wherever in the drawing it arises. The page and
 * its script must be the same bytes before and after.
 */
#include "ShareTestSupport.h"
#include "model/MatrixGenerator.h"
#include "model/RandomSource.h"
#include "model/Vocabulary.h"
#include "share/PlayerPicture.h"
#include "share/PlayerViewServer.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTransform>
#include <QWebSocket>
#include <QXmlStreamReader>

#include <random>

using namespace zelvorn;
using namespace zelvorn::test;

namespace {
constexpr int PictureCell = 30; // the shared picture's cell side

enum class RevealKind { Nothing, OneNode, Tenth, Half, Everything, Block };

// Revealed uses the same index as the matrix's CellList and has an entry for each of CellCount
// cells, beyond the grid in use too.
struct PartlyRevealedSystem {
    TMatrix Matrix;
    std::vector<bool> Revealed;
    bool isRevealed(int index) const { return Revealed[size_t(index)]; }
};

// Generates a square system and marks cells as revealed. The generator and the choice of cells
// each have their own random source, both seeded from the arguments, so that a failing row can be
// run again.
PartlyRevealedSystem makeSystem(int side, int minSteps, uint32_t seed, RevealKind kind) {
    PartlyRevealedSystem system;
    system.Matrix.Settings.GridWidth = side;
    system.Matrix.Settings.GridHeight = side;
    system.Matrix.Settings.MinStepsToCPU = minSteps;
    system.Matrix.Settings.LockCode = false; // every code colour may appear
    MersenneRandom random(seed);
    MatrixGenerator().run(system.Matrix, random);
    system.Revealed.assign(CellCount, false);

    // The kind goes into the seed, so each kind picks its own cells in the same grid: seed 11 with
    // Half gives 11 * 7919 + 3 = 87112.
    std::mt19937 pick(seed * 7919u + uint32_t(kind));
    // The cells of the grid that hold something, shuffled below so that the first `count` of them
    // are a random choice.
    std::vector<int> used;
    for (int index = 0; index < side * side; ++index)
        if (system.Matrix.CellList[index].NodeType != ntEmpty)
            used.push_back(index);
    std::shuffle(used.begin(), used.end(), pick);
    size_t count = 0;
    switch (kind) {
    case RevealKind::Nothing:
        break;
    case RevealKind::OneNode:
        // Takes the first node in shuffled order, passing over whatever else comes before it.
        for (int index : used)
            if (isNode(system.Matrix.CellList[index].NodeType)) {
                system.Revealed[size_t(index)] = true;
                break;
            }
        break;
    case RevealKind::Tenth:
        // The division rounds down, so the one added reveals a cell even when fewer than ten are
        // in use: 57 used cells give 6, 8 give 1.
        count = used.size() / 10 + 1;
        break;
    case RevealKind::Half:
        count = used.size() / 2;
        break;
    case RevealKind::Everything:
        count = used.size();
        break;
    case RevealKind::Block: // every cell of a block, empty ones too
        // For a side of 10 this is rows 2 to 4 and columns 3 to 7, 15 cells. They are marked
        // directly and `count` stays 0, so the loop at the end adds nothing.
        for (int row = side / 4; row < side / 2; ++row)
            for (int col = side / 3; col < side - 2; ++col)
                system.Revealed[size_t(row * side + col)] = true;
        break;
    }
    for (size_t i = 0; i < count; ++i)
        system.Revealed[size_t(used[i])] = true;
    return system;
}

QString kindName(RevealKind kind) {
    switch (kind) {
    case RevealKind::Nothing:
        return QStringLiteral("nothing");
    case RevealKind::OneNode:
        return QStringLiteral("one node");
    case RevealKind::Tenth:
        return QStringLiteral("a tenth");
    case RevealKind::Half:
        return QStringLiteral("half");
    case RevealKind::Everything:
        return QStringLiteral("everything");
    case RevealKind::Block:
        return QStringLiteral("a block");
    }
    return {};
}

// What a picture shows, read back from its SVG text alone.
struct PictureContent {
    // Stays false until the whole text has been read without an error, so a return halfway counts
    // as a failure.
    bool Valid = false;
    int Width = 0, Height = 0;
    QStringList Texts;    // every text element's content
    QList<QRectF> Shapes; // every drawn shape's bounds, in picture pixels
    QSet<QString> Fills;  // every fill colour named
};

// Takes the plain decimal numbers from a text in order, with letters and commas as mere
// separators: "M10.5,20L-3,4" gives 10.5, 20, -3 and 4.
QList<qreal> numbersIn(const QString& text) {
    static const QRegularExpression number(QStringLiteral("-?\\d+(\\.\\d+)?"));
    QList<qreal> numbers;
    for (auto it = number.globalMatch(text); it.hasNext();)
        numbers.append(it.next().captured().toDouble());
    return numbers;
}

// Understands matrix(a,b,c,d,e,f), whose order is that of QTransform's six-value constructor. A
// missing attribute or another form gives the identity.
QTransform transformOf(const QString& attribute) {
    const QList<qreal> m = numbersIn(attribute);
    if (!attribute.startsWith(QStringLiteral("matrix(")) || m.size() != 6)
        return {};
    return QTransform(m[0], m[1], m[2], m[3], m[4], m[5]);
}

PictureContent readPicture(const QByteArray& svg) {
    PictureContent content;
    QXmlStreamReader xml(svg);
    // One entry for each open group above the identity at the bottom; the last is the transform
    // from the current group to the picture.
    QList<QTransform> transforms{QTransform()};
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            // Only groups add a transform, so only their end takes one off. Text elements do not
            // end here, as readElementText() consumes their end itself.
            if (xml.name() == QLatin1String("g"))
                transforms.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        const QString name = xml.name().toString();
        // Asked of every element, groups included, as a fill set on a group passes down to its
        // shapes.
        if (a.hasAttribute(QStringLiteral("fill")))
            content.Fills.insert(a.value(QStringLiteral("fill")).toString().toLower());
        if (name == QLatin1String("svg")) {
            content.Width = a.value(QStringLiteral("width")).toInt();
            content.Height = a.value(QStringLiteral("height")).toInt();
        } else if (name == QLatin1String("g")) {
            // Qt applies the left factor first: the group's own transform, then those around it.
            // The other way round, nested groups would land in the wrong place.
            transforms.append(transformOf(a.value(QStringLiteral("transform")).toString()) *
                              transforms.last());
        } else if (name == QLatin1String("text")) {
            // An element inside the text is an error to this call, and the picture is then not
            // valid.
            content.Texts.append(xml.readElementText());
        } else if (name != QLatin1String("title") && name != QLatin1String("desc") &&
                   name != QLatin1String("defs")) {
            // A shape: its bounds from whichever coordinates it carries.
            QPolygonF points;
            auto value = [&](const char* key) { return a.value(QLatin1String(key)).toDouble(); };
            if (name == QLatin1String("rect") || name == QLatin1String("image")) {
                points << QPointF(value("x"), value("y"))
                       << QPointF(value("x") + value("width"), value("y") + value("height"));
            } else if (name == QLatin1String("ellipse") || name == QLatin1String("circle")) {
                const qreal rx = a.hasAttribute(QStringLiteral("r")) ? value("r") : value("rx");
                const qreal ry = a.hasAttribute(QStringLiteral("r")) ? value("r") : value("ry");
                points << QPointF(value("cx") - rx, value("cy") - ry)
                       << QPointF(value("cx") + rx, value("cy") + ry);
            } else if (name == QLatin1String("line")) {
                points << QPointF(value("x1"), value("y1")) << QPointF(value("x2"), value("y2"));
            } else {
                // Polygons and polylines have `points`, paths have `d`. The numbers are taken in
                // pairs as points; a curve's control points are among them, and since a Bézier
                // curve stays within the hull of these points, the bounds still enclose it.
                const QString coordinates = a.hasAttribute(QStringLiteral("points"))
                                                ? a.value(QStringLiteral("points")).toString()
                                                : a.value(QStringLiteral("d")).toString();
                const QList<qreal> n = numbersIn(coordinates);
                for (qsizetype i = 0; i + 1 < n.size(); i += 2)
                    points << QPointF(n[i], n[i + 1]);
            }
            // Giving up is deliberate: a shape left out silently could be the very one that gives
            // a hidden cell away.
            if (points.isEmpty())
                return content; // a shape this reader cannot place: not valid
            // The points are mapped first and bounded afterwards, so the bounds are in picture
            // pixels, ready to be compared with cells.
            content.Shapes.append(transforms.last().map(points).boundingRect());
        }
    }
    content.Valid = !xml.hasError() && content.Width > 0 && content.Height > 0;
    return content;
}

// Checks one picture the players were sent against the system it was made from.
void checkPicture(const QByteArray& svg, const PartlyRevealedSystem& system, bool showCodes) {
    const TMatrix& matrix = system.Matrix;
    // A picture that cannot be read fails at once, as the checks below would find nothing wrong in
    // an empty result.
    const PictureContent content = readPicture(svg);
    QVERIFY2(content.Valid, svg.left(300).constData());

    // The revealed nodes and connectors, and their extent in the grid.
    QSet<QString> revealedLabels, hiddenLabels;
    // Start values that any shown cell replaces; lastRow still below 0 afterwards means that
    // nothing is shown.
    int firstRow = INT_MAX, lastRow = -1, firstCol = INT_MAX, lastCol = -1;
    for (int row = 0; row < matrix.GridHeight(); ++row)
        for (int col = 0; col < matrix.GridWidth(); ++col) {
            const int index = matrix.indexOf(row, col);
            const TMatrixCell& cell = matrix.CellList[index];
            // A revealed cell of any other type does not count as shown, so it must not make the
            // picture larger.
            const bool shown = system.isRevealed(index) &&
                               (isNode(cell.NodeType) || cell.NodeType == ntVertConnector ||
                                cell.NodeType == ntHorzConnector);
            if (isNode(cell.NodeType))
                (shown ? revealedLabels : hiddenLabels)
                    .insert(QStringLiteral("(%1)").arg(cell.NodeNumber));
            if (!shown)
                continue;
            firstRow = std::min(firstRow, row);
            lastRow = std::max(lastRow, row);
            firstCol = std::min(firstCol, col);
            lastCol = std::max(lastCol, col);
        }

    // Its size is that of the revealed part and a margin: nothing of the grid's.
    const int cols = lastRow < 0 ? 1 : lastCol - firstCol + 3;
    const int rows = lastRow < 0 ? 1 : lastRow - firstRow + 3;
    QCOMPARE(content.Width, cols * PictureCell);
    QCOMPARE(content.Height, rows * PictureCell);

    // Exactly the revealed nodes' labels: no hidden number, no ICE, no other text.
    QStringList labels = content.Texts;
    // The two fixed texts that a picture may carry besides the labels.
    labels.removeAll(QStringLiteral("Matrix map"));
    labels.removeAll(QStringLiteral("Zelvorn"));
    QCOMPARE(QSet<QString>(labels.begin(), labels.end()), revealedLabels);
    // The sets above hide repeats; the count shows that each label is drawn once.
    QCOMPARE(labels.size(), revealedLabels.size());
    for (const QString& label : labels)
        QVERIFY2(!hiddenLabels.contains(label), qPrintable(label));

    // Every shape but the background lies on a revealed cell: no hidden type or position.
    const QRectF whole(0, 0, content.Width, content.Height);
    QVERIFY(lastRow < 0 || content.Shapes.size() > 1); // the reader saw the shapes
    for (const QRectF& shape : content.Shapes) {
        // The background covers the picture exactly and so lies on no one cell.
        if (shape == whole)
            continue;
        // Turns the shape's centre back into a grid cell. With firstCol 4, a centre at x = 75 is
        // in picture column 2, less 1 for the margin, so grid column 5. With nothing revealed
        // firstCol is still INT_MAX, and any shape besides the background falls outside the grid
        // and fails.
        const int col = int(shape.center().x()) / PictureCell - 1 + firstCol;
        const int row = int(shape.center().y()) / PictureCell - 1 + firstRow;
        QVERIFY2(matrix.insideGrid(row, col) && system.isRevealed(matrix.indexOf(row, col)),
                 qPrintable(QStringLiteral("a shape at row %1, column %2").arg(row).arg(col)));
    }

    // The codes' colours only when the game master shows them.
    const QString neutral = sharedPictureStyle(false).CodeBrushes[0].color().name();
    if (!showCodes)
        for (const QString& fill : content.Fills)
            QVERIFY2(fill == QLatin1String("none") || fill == QLatin1String("#ffffff") ||
                         fill == QLatin1String("#000000") || fill == neutral,
                     qPrintable(fill));

    // Nor a word of any message or file name, revealed or not.
    for (int index = 0; index < matrix.GridWidth() * matrix.GridHeight(); ++index) {
        const TMatrixCell& cell = matrix.CellList[index];
        for (int file = 0; file < cell.FileCount && file < FilesPerCell; ++file) {
            // The view carries its own length, which is passed on so that nothing depends on a
            // terminating zero.
            const std::string_view text = cell.FileName[size_t(file)].view();
            const QByteArray name(text.data(), qsizetype(text.size()));
            // Shorter names could turn up in SVG text by chance, in a keyword or a number, and
            // would fail the test for no reason.
            if (name.trimmed().size() >= 4)
                QVERIFY2(!svg.contains(name.trimmed()), name.constData());
        }
    }
}
} // namespace

Q_DECLARE_METATYPE(RevealKind)

class SharedPictureSecrecyTest : public QObject {
    Q_OBJECT

private slots:
    // Three grids, two seeds and six kinds make 36 rows. showCodes flips with each row, so
    // Nothing, Tenth and Everything run with the codes shown, and OneNode, Half and Block without.
    void onlyTheRevealedCellsLeave_data() {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("minSteps");
        QTest::addColumn<uint>("seed");
        QTest::addColumn<RevealKind>("kind");
        QTest::addColumn<bool>("showCodes");
        struct Grid {
            int Side, MinSteps;
        };
        bool showCodes = false;
        for (const Grid grid : {Grid{10, 5}, Grid{30, 15}, Grid{99, 40}})
            for (const uint seed : {11u, 4242u})
                for (const RevealKind kind :
                     {RevealKind::Nothing, RevealKind::OneNode, RevealKind::Tenth, RevealKind::Half,
                      RevealKind::Everything, RevealKind::Block}) {
                    showCodes = !showCodes;
                    QTest::addRow("%dx%d seed %u, %s%s", grid.Side, grid.Side, seed,
                                  qPrintable(kindName(kind)), showCodes ? ", codes shown" : "")
                        << grid.Side << grid.MinSteps << seed << kind << showCodes;
                }
    }

    void onlyTheRevealedCellsLeave() {
        QFETCH(int, side);
        QFETCH(int, minSteps);
        QFETCH(uint, seed);
        QFETCH(RevealKind, kind);
        QFETCH(bool, showCodes);
        const PartlyRevealedSystem system = makeSystem(side, minSteps, seed, kind);
        const auto revealed = [&system](int index) { return system.isRevealed(index); };

        // Everything a player's browser receives: the picture, the page, its
        // script, and what the live connection pushes.
        FixedPictureSource source;
        // Declared after the source it points to, so it is destroyed first.
        PlayerViewServer server(&source);
        QVERIFY(server.start(0, QHostAddress::LocalHost));
        const QString base = QStringLiteral("http://127.0.0.1:%1").arg(server.port());
        const QString token = QString::fromLatin1(server.token());
        QNetworkAccessManager network;
        // Fetched while the source still holds its default picture, as the measure for the
        // comparison at the end.
        const QByteArray pageBefore = request(network, "GET", base + "/?t=" + token).Body;
        const QByteArray scriptBefore =
            request(network, "GET", base + "/player.js?t=" + token).Body;

        QWebSocket viewer;
        QStringList pushed;
        connect(&viewer, &QWebSocket::textMessageReceived,
                [&pushed](const QString& text) { pushed.append(text); });
        viewer.open(
            QUrl(QStringLiteral("ws://127.0.0.1:%1/live?t=%2").arg(server.port()).arg(token)));
        // Waits for the default picture, so that the second message is surely the one set next.
        // Without this the two changes might arrive as one.
        QTRY_COMPARE(pushed.size(), 1);

        source.setPicture(playerPictureSvg(system.Matrix, revealed, showCodes));
        QTRY_COMPARE(pushed.size(), 2);
        checkPicture(pushed[1].toUtf8(), system, showCodes);
        // The same picture by the other way, since each has its own path through the server.
        const HttpAnswer picture = request(network, "GET", base + "/picture.svg?t=" + token);
        QCOMPARE(picture.Status, 200);
        checkPicture(picture.Body, system, showCodes);
        // The page and its script are the same whatever system is shared.
        QCOMPARE(request(network, "GET", base + "/?t=" + token).Body, pageBefore);
        QCOMPARE(request(network, "GET", base + "/player.js?t=" + token).Body, scriptBefore);
    }
};

QTEST_MAIN(SharedPictureSecrecyTest)
#include "SharedPictureSecrecyTest.moc"
