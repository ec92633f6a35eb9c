/*
 * Draws the map of a matrix file as an image, either the system itself or just what the players
 * were shown. The command line is settled first: the output name gives the format, and the format
 * decides which options are allowed. Only then is the matrix read. For the players' map a run is
 * read too, and the loaded system is replaced by the players' view before the writer sees it, so
 * both kinds of map go through the same writer call.
 */
#include "Commands.h"

#include "CommandLine.h"
#include "files/MatrixFile.h"
#include "files/RevealFile.h"
#include "files/RunFile.h"
#include "model/PlayersView.h"
#include "render/MapExport.h"
#include "render/MapScale.h"

#include <QCommandLineParser>

namespace zelvorn::cli {

namespace {
constexpr TLimits ScaleLimits{SmallestScale, LargestScale};

// A whole number within `limits` in option `name`, or the usage error that
// refuses it.
Outcome<int> wholeNumberOption(const QCommandLineParser& parser, const QString& name,
                               TLimits limits) {
    // toInt() clears ok for text that is no number and for one too large for an int, so such input
    // is refused along with numbers out of range.
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    if (!ok || !limits.allows(value))
        return endWith(CommandResult::failed(
            ExitUsage, QStringLiteral("--%1 must be a whole number from %2 to %3 "
                                      "(got '%4')")
                           .arg(name)
                           .arg(limits.Min)
                           .arg(limits.Max)
                           .arg(parser.value(name))));
    return value;
}

// The export the options ask for, or the usage error that refuses them.
Outcome<MapExportOptions> exportOptionsFrom(const QCommandLineParser& parser, ImageFormat format) {
    const auto refuse = [](const QString& problem) {
        return CommandResult::failed(ExitUsage, problem);
    };
    MapExportOptions options;
    // isSet() is false for a value that comes from an option's default, so the default scale of 3
    // does not clash with --cell-size.
    if (parser.isSet("scale") && parser.isSet("cell-size"))
        return endWith(refuse(QStringLiteral("--scale and --cell-size cannot be used together")));
    if (parser.isSet("cell-size") && format != ImageFormat::Png)
        return endWith(refuse(QStringLiteral("--cell-size is for PNG images; an %1 takes --scale")
                                  .arg(imageFormatName(format))));
    // When neither is given, --scale still yields its default "3", so there is a number to check.
    const Outcome<int> size = parser.isSet("cell-size")
                                  ? wholeNumberOption(parser, "cell-size", PngCellSizeLimits)
                                  : wholeNumberOption(parser, "scale", ScaleLimits);
    if (!size.ok())
        return endWith(size.why());
    // A cell size is in pixels already, a scale still has to be turned into them: by the help text
    // scale 1 is 10 pixels and scale 5 is 50.
    options.CellSize = parser.isSet("cell-size") ? *size : cellSizeOfScale(*size);
    // The words are compared exactly, so Grid with a capital is refused.
    const QString extent = parser.value("extent");
    if (extent == QLatin1String("system"))
        options.Extent = ExportExtent::System;
    else if (extent == QLatin1String("grid"))
        options.Extent = ExportExtent::Grid;
    else
        return endWith(
            refuse(QStringLiteral("--extent must be system or grid (got '%1')").arg(extent)));
    options.Labels = !parser.isSet("no-labels");
    options.Player = parser.isSet("player");
    if (parser.isSet("reveal") && !options.Player)
        return endWith(refuse(QStringLiteral("--reveal goes with --player")));
    return options;
}

// The run the players' map is drawn from: the file --reveal names (a run
// file, or an old reveal file), or the run beside `matrixPath`.
Outcome<TRun> readShownRun(const QCommandLineParser& parser, const QString& program,
                           const QString& matrixPath, const TMatrix& matrix, QTextStream& err) {
    if (!parser.isSet("reveal"))
        return readRunOf(matrixPath, matrix, program, err);
    const QString path = parser.value("reveal");
    TRun run;
    // The ending alone decides which reader is used, in upper or lower case: game.run.json goes to
    // the run reader, game.json to the reveal reader.
    if (path.endsWith(QLatin1String(".run.json"), Qt::CaseInsensitive)) {
        RunFileReader reader;
        if (!reader.read(path, matrix, run))
            return endWith(CommandResult::failed(ExitFileError, reader.errorString()));
        return run;
    }
    // A reveal file fills only the revealed cells; the rest of the run keeps the values of a new
    // TRun.
    RevealFileReader reader;
    if (!reader.read(path, matrix.Settings, run.Revealed))
        return endWith(CommandResult::failed(ExitFileError, reader.errorString()));
    return run;
}
} // namespace

CommandResult runMap(const QStringList& arguments, QTextStream& out, QTextStream& err) {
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
                      "shown, as the IN.run.json beside IN.mat (or the older IN.reveal.json) "
                      "says, numbered, without ICE or code colours."});
    parser.addOption({"reveal",
                      "With --player: the cells shown, from this run file (.run.json) or "
                      "reveal file instead.",
                      "FILE.json"});
    parser.addPositionalArgument("IN.mat", "matrix file");
    parser.addPositionalArgument("OUT.{png,svg,pdf}", "image file; its extension names the format");
    const Outcome<QStringList> files =
        parseCommandLine(parser, arguments, {2, 2, "IN.mat OUT.png, OUT.svg or OUT.pdf"}, out);
    if (!files.ok())
        return files.why();
    const QString& image = (*files)[1];
    const std::optional<ImageFormat> format = imageFormatOf(image);
    if (!format)
        return CommandResult::failed(
            ExitUsage, QStringLiteral("cannot tell the format of '%1': name it .png, .svg or .pdf")
                           .arg(image));
    // The format must be known here, since --cell-size is refused for anything but PNG.
    const Outcome<MapExportOptions> options = exportOptionsFrom(parser, *format);
    if (!options.ok())
        return options.why();
    // Not const, unlike in the other commands, because the players' view is moved into the same
    // matrix below.
    Outcome<std::unique_ptr<TMatrix>> matrix = readMatrixFile((*files)[0]);
    if (!matrix.ok())
        return matrix.why();
    // The players' map carries the marks of what they may see; the game
    // master's map file stays the system alone.
    std::optional<RunOverlay> shownRun;
    if (options->Player) {
        const Outcome<TRun> run =
            readShownRun(parser, arguments.first(), (*files)[0], **matrix, err);
        if (!run.ok())
            return run.why();
        TPlayersView view = playersView(**matrix, *run, {options->PlayerCodes});
        // The overlay is made before view.Shown is moved away, as it is built from the whole view.
        // After the move the matrix holds the players' view in place of the loaded system, and
        // that is what the writer gets.
        shownRun = playersOverlay(view, TDescriptionLanguage::English);
        **matrix = std::move(view.Shown);
    }
    MapImageWriter writer;
    // The overlay pointer is null for the game master's map; otherwise it points into shownRun,
    // which outlives the call.
    if (!writer.write(**matrix, image, *format, *options, shownRun ? &*shownRun : nullptr))
        return CommandResult::failed(ExitFileError, writer.errorString());
    return CommandResult::done();
}

} // namespace zelvorn::cli
