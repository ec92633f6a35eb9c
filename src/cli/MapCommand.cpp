#include "Commands.h"

#include "Cli.h"
#include "files/MatrixFile.h"
#include "files/SaveFile.h"
#include "render/MapImage.h"

#include <QCommandLineParser>
#include <QImage>

namespace zelvorn::cli {

int RunMap(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Draws the map of a matrix file as a PNG image, as the window shows it.");
    parser.addHelpOption();
    parser.addOption({"scale", "Scale 1 to 5: cells of 10 to 50 pixels (default 3).", "N", "3"});
    parser.addPositionalArgument("IN.mat", "matrix file");
    parser.addPositionalArgument("OUT.png", "image file");
    if (!parser.parse(arguments)) {
        err << arguments.first() << ": " << parser.errorText() << "\n";
        return ExitUsage;
    }
    if (parser.isSet("help")) {
        out << parser.helpText();
        return ExitOk;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() != 2) {
        err << arguments.first() << ": expects IN.mat OUT.png\n";
        return ExitUsage;
    }
    bool ok = false;
    const int scale = parser.value("scale").toInt(&ok);
    if (!ok || scale < 1 || scale > 5) {
        err << arguments.first() << ": --scale must be a whole number from 1 to 5 (got '"
            << parser.value("scale") << "')\n";
        return ExitUsage;
    }
    TMatrixFileReader reader;
    const std::unique_ptr<TMatrix> matrix = reader.read(files[0]);
    if (!matrix) {
        err << arguments.first() << ": " << reader.errorString() << "\n";
        return ExitFileError;
    }
    const QImage image = RenderMapImage(*matrix, 10 * scale);
    TSaveFile file(files[1]);
    if (!file.save([&](QIODevice& device) { return image.save(&device, "PNG"); })) {
        err << arguments.first() << ": " << file.errorString() << "\n";
        return ExitFileError;
    }
    return ExitOk;
}

} // namespace zelvorn::cli
