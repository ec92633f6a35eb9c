#include "Commands.h"

#include "Cli.h"
#include "CommandLine.h"
#include "files/MatrixFile.h"
#include "files/RevealFile.h"
#include "model/RevealedSystem.h"
#include "render/MapExport.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>

namespace zelvorn::cli {

namespace {
// Scale 1 to 5 names cells of 10 to 50 pixels.
constexpr TLimits ScaleLimits{1, 5};

// A whole number within `limits` in option `name`, or a usage message in `problem`.
int wholeNumberOption(const QCommandLineParser& parser, const QString& name, TLimits limits,
                      QString& problem) {
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    if (!ok || !limits.allows(value))
        problem = QStringLiteral("--%1 must be a whole number from %2 to %3 (got '%4')")
                      .arg(name)
                      .arg(limits.Min)
                      .arg(limits.Max)
                      .arg(parser.value(name));
    return value;
}

// The export the options ask for, or a usage message in `problem`.
TMapExportOptions exportOptionsFrom(const QCommandLineParser& parser, TImageFormat format,
                                    QString& problem) {
    TMapExportOptions options;
    if (parser.isSet("scale") && parser.isSet("cell-size")) {
        problem = QStringLiteral("--scale and --cell-size cannot be used together");
        return options;
    }
    if (parser.isSet("cell-size")) {
        if (format != TImageFormat::Png) {
            problem = QStringLiteral("--cell-size is for PNG images; an %1 takes --scale")
                          .arg(imageFormatName(format));
            return options;
        }
        options.CellSize = wholeNumberOption(parser, "cell-size", PngCellSizeLimits, problem);
    } else {
        options.CellSize = 10 * wholeNumberOption(parser, "scale", ScaleLimits, problem);
    }
    const QString extent = parser.value("extent");
    if (extent == QLatin1String("system")) {
        options.Extent = TExportExtent::System;
    } else if (extent == QLatin1String("grid")) {
        options.Extent = TExportExtent::Grid;
    } else if (problem.isEmpty()) {
        problem = QStringLiteral("--extent must be system or grid (got '%1')").arg(extent);
    }
    options.Labels = !parser.isSet("no-labels");
    options.Player = parser.isSet("player");
    if (parser.isSet("reveal") && !options.Player && problem.isEmpty())
        problem = QStringLiteral("--reveal goes with --player");
    return options;
}

// What the players were shown of `matrix`, read from --reveal or the sidecar
// beside `matrixPath`; nothing shown when that sidecar is missing. False, with
// the reason on `err`, when the file given or found cannot be read.
bool readRevealed(const QCommandLineParser& parser, const QString& program,
                  const QString& matrixPath, const TMatrix& matrix, TRevealSet& revealed,
                  QTextStream& err) {
    const bool given = parser.isSet("reveal");
    const QString path = given ? parser.value("reveal") : revealFilePath(matrixPath);
    if (!given && !QFile::exists(path)) {
        err << program << ": no " << QDir::toNativeSeparators(path)
            << ": the players have been shown nothing\n";
        return true;
    }
    TRevealFileReader reader;
    if (reader.read(path, matrix.Settings, revealed))
        return true;
    err << program << ": " << reader.errorString() << "\n";
    return false;
}
} // namespace

int runMap(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Draws the map of a matrix file as the window shows it: a PNG image, or an SVG or a\n"
        "one-page PDF of vector shapes and text. The extension of OUT names the format.");
    parser.addHelpOption();
    parser.addOption({"scale", "Scale 1 to 5: cells of 10 to 50 pixels (default 3).", "N", "3"});
    parser.addOption({"cell-size",
                      QStringLiteral("PNG only: pixels per cell, %1 to %2.")
                          .arg(PngCellSizeLimits.Min)
                          .arg(PngCellSizeLimits.Max),
                      "PX"});
    parser.addOption({"extent",
                      "system: the cells in use and one cell around them (default); grid: the "
                      "whole grid.",
                      "WHAT", "system"});
    parser.addOption({"no-labels", "Leave out the node numbers and ICE marks."});
    parser.addOption({"player",
                      "The players' map, as the player view draws it: only the cells they were "
                      "shown, numbered, without ICE or code colours."});
    parser.addOption({"reveal",
                      "With --player: the cells shown, from this file instead of the "
                      "IN.reveal.json beside IN.mat.",
                      "FILE.reveal.json"});
    parser.addPositionalArgument("IN.mat", "matrix file");
    parser.addPositionalArgument("OUT.{png,svg,pdf}", "image file; its extension names the format");
    if (const auto status = parseCommandLine(
            parser, arguments, {2, 2, "IN.mat OUT.png, OUT.svg or OUT.pdf"}, out, err))
        return *status;
    const QStringList files = parser.positionalArguments();
    const std::optional<TImageFormat> format = imageFormatOf(files[1]);
    if (!format) {
        err << arguments.first() << ": cannot tell the format of '" << files[1]
            << "': name it .png, .svg or .pdf\n";
        return ExitUsage;
    }
    QString problem;
    const TMapExportOptions options = exportOptionsFrom(parser, *format, problem);
    if (!problem.isEmpty()) {
        err << arguments.first() << ": " << problem << "\n";
        return ExitUsage;
    }
    std::unique_ptr<TMatrix> matrix = readMatrixFile(arguments.first(), files[0], err);
    if (!matrix)
        return ExitFileError;
    if (options.Player) {
        TRevealSet revealed;
        if (!readRevealed(parser, arguments.first(), files[0], *matrix, revealed, err))
            return ExitFileError;
        *matrix = revealedSystem(*matrix, revealed);
    }
    TMapImageWriter writer;
    if (!writer.write(*matrix, files[1], *format, options)) {
        err << arguments.first() << ": " << writer.errorString() << "\n";
        return ExitFileError;
    }
    return ExitOk;
}

} // namespace zelvorn::cli
