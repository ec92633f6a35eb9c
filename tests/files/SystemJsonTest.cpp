#include "HandMadeMatrix.h"

#include "files/LtgExport.h"
#include "files/MatrixFile.h"
#include "files/SystemJson.h"
#include "model/MatrixGenerator.h"
#include "model/RandomSource.h"
#include "model/Windows1252.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

namespace zelvorn {
namespace {

using test::HandMadeMatrix;
using Pairs = std::set<std::pair<int, int>>;

// SAN 1 above SPU 2, DS 3 to the right of the SPU; the DS's second file has no
// value and is left out.
HandMadeMatrix threeNodeSystem() {
    HandMadeMatrix m;
    TMatrixCell& san = m.node(2, 14, ntSAN, 1);
    san.IceType = 1;
    san.IceRating = 7;
    // The connector fills row 3 between the nodes in rows 2 and 4, which makes the link [1, 2];
    // the horizontal one below makes [2, 3].
    m.vertical(3, 14);
    m.node(4, 14, ntSPU, 2).SecurityCode = scRed;
    m.horizontal(4, 15);
    TMatrixCell& ds = m.node(4, 16, ntDS, 3);
    // The last two numbers are size and value. The value is exported times 100, so 15 becomes a
    // valueNY of 1500 and 25 becomes 2500.
    HandMadeMatrix::file(ds, 1, "Filename1", 30, 15);
    HandMadeMatrix::file(ds, 2, "Filename2", 40, 0);
    HandMadeMatrix::file(ds, 3, "Ledger \"B\"", 50, 25);
    ds.Message.assign("Payroll archive");
    return m;
}

TEST(SystemJson, WritesTheThreeNodeSystemWithItsKeysInOrder) {
    EXPECT_EQ(systemJson(threeNodeSystem(), {QStringLiteral("30x30-15-B4-3349721418")}).toStdString(),
              R"({
  "format": {
    "name": "zelvorn-system",
    "version": 1
  },
  "system": {
    "width": 30,
    "height": 30,
    "minStepsToCpu": 15,
    "securityCode": "Blue",
    "rating": 4,
    "lockCode": true,
    "lockRating": true,
    "systemCode": "30x30-15-B4-3349721418",
    "madeFromCode": "30x30-15-B4-3349721418",
    "edited": false
  },
  "nodes": [
    {
      "number": 1,
      "type": "SAN",
      "row": 2,
      "column": 14,
      "securityCode": "Green",
      "rating": 5,
      "ice": {
        "name": "White Access",
        "rating": 7
      },
      "message": "",
      "files": []
    },
    {
      "number": 2,
      "type": "SPU",
      "row": 4,
      "column": 14,
      "securityCode": "Red",
      "rating": 5,
      "ice": null,
      "message": "",
      "files": []
    },
    {
      "number": 3,
      "type": "DS",
      "row": 4,
      "column": 16,
      "securityCode": "Green",
      "rating": 5,
      "ice": null,
      "message": "Payroll archive",
      "files": [
        {
          "name": "Filename1",
          "sizeMp": 30,
          "valueNY": 1500
        },
        {
          "name": "Ledger \"B\"",
          "sizeMp": 50,
          "valueNY": 2500
        }
      ]
    }
  ],
  "links": [
    [1, 2],
    [2, 3]
  ]
}
)");
}

// An edited system's code no longer makes it: it is told as where the system
// came from, not as the code that makes it.
TEST(SystemJson, TellsTheCodeAnEditedSystemWasMadeFrom) {
    struct Case {
        TSystemOrigin origin;
        QJsonValue systemCode, madeFromCode, edited;
    };
    const QString code = QStringLiteral("40x40-18-R9c-1007");
    const std::vector<Case> cases{
        {TSystemOrigin{std::nullopt, false}, QJsonValue(), QJsonValue(), QJsonValue()},
        {TSystemOrigin{code, false}, code, code, false},
        {TSystemOrigin{code, true}, QJsonValue(), code, true},
    };
    for (const Case& c : cases) {
        const QJsonObject system =
            QJsonDocument::fromJson(systemJson(threeNodeSystem(), c.origin)).object()["system"].toObject();
        EXPECT_EQ(system["systemCode"], c.systemCode);
        EXPECT_EQ(system["madeFromCode"], c.madeFromCode);
        EXPECT_EQ(system["edited"], c.edited);
    }
}

TEST(SystemJson, AnEmptyGridHasNoNodesAndNoLinks) {
    // Width and height differ, so swapping them would be noticed.
    const QJsonObject json = QJsonDocument::fromJson(systemJson(HandMadeMatrix(10, 12))).object();
    EXPECT_EQ(json["system"]["width"], 10);
    EXPECT_EQ(json["system"]["height"], 12);
    // A missing key would read as Undefined, which does not equal Null, so the key has to be
    // present.
    EXPECT_EQ(json["system"]["systemCode"], QJsonValue::Null) << "no code given";
    EXPECT_EQ(json["nodes"].toArray(), QJsonArray());
    EXPECT_EQ(json["links"].toArray(), QJsonArray());
}

std::unique_ptr<TMatrix> sample(const char* name) {
    MatrixFileReader reader;
    std::unique_ptr<TMatrix> matrix =
        reader.read(QStringLiteral(ZELVORN_TEST_DATA_DIR "/") + QLatin1String(name));
    EXPECT_TRUE(matrix) << reader.errorString().toStdString();
    return matrix;
}

// Every pair a node's Links key names in the .ltg text, the smaller number first.
Pairs ltgLinks(const TMatrix& matrix) {
    const QString ltg = QString::fromLatin1(ltgText(matrix).Bytes);
    static const QRegularExpression section(QStringLiteral("\\[Node(\\d+)\\]([^\\[]*)"));
    static const QRegularExpression links(QStringLiteral("\r\nLinks=([^\r]*)\r\n"));
    Pairs pairs;
    for (const QRegularExpressionMatch& node : section.globalMatch(ltg)) {
        const int number = node.captured(1).toInt();
        const QString linked = links.match(node.captured(2)).captured(1);
        for (const QString& other : linked.split(QLatin1Char('/'), Qt::SkipEmptyParts))
            pairs.insert(std::minmax(number, other.toInt()));
    }
    return pairs;
}

Pairs jsonLinks(const QJsonObject& json) {
    Pairs pairs;
    for (const QJsonValue& pair : json["links"].toArray()) {
        const int from = pair[0].toInt();
        const int to = pair[1].toInt();
        EXPECT_LE(from, to) << "the smaller number first";
        pairs.insert({from, to});
    }
    return pairs;
}

TEST(SystemJson, LinksAreTheAdjacencyOfTheLtgExport) {
    std::vector<std::pair<std::string, std::unique_ptr<TMatrix>>> systems;
    for (const char* name : {"generated-10x10-seed7.mat", "generated-20x10-seed11.mat",
                             "generated-30x30-seed3.mat", "damaged-texts-and-codes.mat"})
        systems.emplace_back(name, sample(name));
    auto big = std::make_unique<TMatrix>();
    big->Settings.GridWidth = 99;
    big->Settings.GridHeight = 99;
    big->Settings.MinStepsToCPU = 40;
    MersenneRandom random(99u);
    MatrixGenerator().run(*big, random);
    systems.emplace_back("generated 99 x 99", std::move(big));

    for (const auto& [name, matrix] : systems) {
        ASSERT_TRUE(matrix);
        QJsonParseError error;
        const QJsonDocument json = QJsonDocument::fromJson(systemJson(*matrix), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << name;
        const Pairs links = jsonLinks(json.object());
        EXPECT_FALSE(links.empty()) << name;
        EXPECT_EQ(links, ltgLinks(*matrix)) << name;
        // A tree: one link fewer than nodes, in a sound system.
        if (name != "damaged-texts-and-codes.mat") {
            EXPECT_EQ(links.size() + 1, size_t(json["nodes"].toArray().size())) << name;
        }
    }
}

// The sample holds a message and a file name of quotes, backslashes, a NUL,
// control characters and bytes Windows-1252 leaves undefined, and codes, an ICE
// and a node type that have no name.
TEST(SystemJson, DamagedTextsAndCodesComeOutAsValidJson) {
    const std::unique_ptr<TMatrix> matrix = sample("damaged-texts-and-codes.mat");
    ASSERT_TRUE(matrix);
    QJsonParseError error;
    const QJsonObject json = QJsonDocument::fromJson(systemJson(*matrix), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();

    EXPECT_EQ(json["system"]["securityCode"], QJsonValue::Null);
    EXPECT_EQ(json["system"]["systemCode"], QJsonValue::Null);
    const QJsonArray nodes = json["nodes"].toArray();
    const QJsonObject san = nodes[0].toObject();
    // The expected text is converted from the cell itself. The next check makes sure that the NUL
    // is still in it, so the text was not cut there.
    EXPECT_EQ(san["message"].toString(), fromWindows1252(matrix->cell(2, 4).Message.view()));
    EXPECT_TRUE(san["message"].toString().contains(QChar(0)));
    EXPECT_EQ(san["securityCode"], QJsonValue::Null);
    EXPECT_EQ(san["ice"]["name"], QStringLiteral("Unknown ICE 77"));

    // These two are looked up by their number, not by their position in the array.
    QJsonObject ds;
    QJsonObject noNode;
    int twos = 0;
    for (const QJsonValue& node : nodes) {
        // The comparison counts as 0 or 1, so twos ends as the number of nodes numbered 2.
        twos += node["number"] == 2;
        if (node["number"] == 3)
            ds = node.toObject();
        if (node["number"] == 10)
            noNode = node.toObject();
    }
    EXPECT_EQ(twos, 2) << "both cells numbered 2";
    EXPECT_EQ(noNode["type"], QJsonValue::Null);
    EXPECT_EQ(noNode["securityCode"], QJsonValue::Null);
    const QJsonArray files = ds["files"].toArray();
    ASSERT_EQ(files.size(), 3) << "the file with a value below 0 is left out";
    EXPECT_EQ(files[0]["name"].toString(), fromWindows1252(matrix->cell(4, 6).FileName[0].view()));
    // 32767 times 100: the largest signed 16-bit value, whose product no longer fits into 16 bits.
    EXPECT_EQ(files[1]["valueNY"], 3276700);
}

TEST(SystemJson, ExportNamesTheFileItCannotWrite) {
    QTemporaryDir folder;
    const QString path = folder.filePath("missing/system.json");
    SystemJsonWriter writer;
    EXPECT_FALSE(writer.write(threeNodeSystem(), path));
    EXPECT_EQ(writer.errorString(),
              QStringLiteral("Cannot write %1: No such file or directory").arg(path));

    const QString written = folder.filePath("system.json");
    ASSERT_TRUE(writer.write(threeNodeSystem(), written)) << writer.errorString().toStdString();
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), systemJson(threeNodeSystem()));
}

} // namespace
} // namespace zelvorn
