#include "Cli.h"
#include "files/MatrixFile.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

namespace zelvorn::cli {
namespace {

int RunTool(QStringList arguments, QString* err = nullptr) {
    arguments.prepend("zelvorn-cli");
    QString out;
    QString errors;
    QTextStream outStream(&out);
    QTextStream errStream(&errors);
    const int status = RunCli(arguments, outStream, errStream);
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
    matrix.Cell(1, 2).NodeType = ntDS;
    matrix.Cell(1, 2).NodeNumber = 1;
    matrix.Cell(1, 2).SecurityCode = scOrange;
    TMatrixFileWriter writer;
    ASSERT_TRUE(writer.write(matrix, dir.filePath("m.mat")));

    ASSERT_EQ(RunTool({"map", dir.filePath("m.mat"), dir.filePath("m.png"), "--scale", "2"}),
              ExitOk);
    const QImage image(dir.filePath("m.png"));
    ASSERT_EQ(image.size(), QSize(240, 200));
    EXPECT_EQ(image.pixelColor(40, 20), QColor(Qt::black)) << "the DS square's outline";
    EXPECT_EQ(image.pixelColor(42, 22), QColor(255, 128, 0)) << "filled in the Orange colour";
    EXPECT_EQ(image.pixelColor(100, 100), QColor(Qt::white));
}

TEST(MapCommand, RefusesAScaleOutsideOneToFiveAndMissingFiles) {
    QTemporaryDir dir;
    QString err;
    EXPECT_EQ(RunTool({"map", "a.mat", "b.png", "--scale", "6"}, &err), ExitUsage);
    EXPECT_TRUE(err.contains("--scale must be a whole number from 1 to 5"));
    EXPECT_EQ(RunTool({"map", dir.filePath("none.mat"), dir.filePath("b.png")}, &err),
              ExitFileError);
    EXPECT_TRUE(err.contains("none.mat"));
}

} // namespace
} // namespace zelvorn::cli
