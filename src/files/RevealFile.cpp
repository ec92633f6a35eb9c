/*
 * Stores which cells of a grid are revealed as a JSON file beside the matrix file, and loads it
 * back. Writing turns cell indexes into row and column pairs; reading turns them back after
 * checking size, syntax, format name, version, grid size and then the pairs. The grid settings
 * come from the caller in both directions, and a file made for another grid size is refused.
 * Reading fills a local set that replaces the caller's only at the very end, so a refusal leaves
 * the caller's set as it was.
 */
#include "RevealFile.h"

#include "OrderedJsonWriter.h"
#include "SaveFile.h"
#include "SidecarFile.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <optional>

namespace zelvorn {

namespace {
// Its messages in the language of the program's windows; a program that
// installs no translation, as the tool, keeps them English.
struct Words {
    // The string is the lookup context for tr(), so it must stay equal to the one in the
    // translation files.
    Q_DECLARE_TR_FUNCTIONS(zelvorn::RevealFile)
};

const QString RevealEnding = QStringLiteral(".reveal.json");

// A whole number held by `value`, without the rounding toDouble() would hide.
std::optional<int> wholeNumber(const QJsonValue& value) {
    if (!value.isDouble())
        return std::nullopt;
    const double held = value.toDouble();
    // The range test comes first because converting a double that does not fit an int is
    // undefined. The last comparison rejects fractions: 2.5 converts to 2 and differs, while 3.0
    // passes as 3.
    if (held < -1e6 || held > 1e6 || held != double(int(held)))
        return std::nullopt;
    return int(held);
}

int64_t gridCells(const TSettings& settings) {
    // A negative side counts as 0, so two negative sides cannot multiply into a positive cell
    // count; the product is formed in 64 bits.
    return int64_t(std::max(settings.GridWidth, 0)) * std::max(settings.GridHeight, 0);
}

} // namespace

qint64 revealFileSizeLimit(const TSettings& settings) {
    // An entry is written as "[98, 98],\n    " (17 bytes); 64 leaves room for
    // any other spacing a hand or another program might give it.
    return 4096 + 64 * gridCells(settings);
}

QString revealFilePath(const QString& matrixPath) {
    return sidecarPath(matrixPath, RevealEnding);
}

QByteArray revealJson(const TRevealSet& revealed, const TSettings& settings) {
    OrderedJsonWriter json;
    json.beginObject();
    json.key("format");
    json.beginObject();
    json.key("name");
    json.value(QString::fromLatin1(RevealJsonFormatName));
    json.key("version");
    json.value(RevealJsonFormatVersion);
    json.endObject();
    json.key("width");
    json.value(settings.GridWidth);
    json.key("height");
    json.value(settings.GridHeight);
    json.key("revealed");
    json.beginArray();
    for (const int index : revealed.revealedCells()) {
        // Indexes run along the rows: with a width of 20, index 45 is row 2, column 5. The width
        // must not be 0 when any cell is revealed.
        const int32_t row = index / settings.GridWidth, col = index % settings.GridWidth;
        // Leaves out cells below the grid, which the reader would refuse. Stopping instead of
        // skipping relies on revealedCells() giving ascending indexes.
        if (row >= settings.GridHeight)
            break;
        // Inline, so a pair takes one line of the file; the size limit is reckoned from that form.
        json.beginArray(true);
        json.value(row);
        json.value(col);
        json.endArray();
    }
    json.endArray();
    json.endObject();
    return json.text();
}

bool RevealFileReader::read(QIODevice& device, const TSettings& settings, TRevealSet& revealed) {
    const auto refuse = [this](const QString& reason) {
        m_error = reason;
        return false;
    };
    const qint64 limit = revealFileSizeLimit(settings);
    const auto tooLarge = [&] {
        return refuse(Words::tr("larger than a reveal file of a %1 x %2 grid can be "
                                "(%3 bytes at most)")
                          .arg(settings.GridWidth)
                          .arg(settings.GridHeight)
                          .arg(limit));
    };
    const std::optional<QByteArray> text = readAtMost(device, limit);
    if (!text)
        return tooLarge();
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(*text, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return refuse(Words::tr("not JSON (%1 at byte %2)")
                          .arg(parseError.errorString())
                          .arg(parseError.offset));
    // A document that is not an object, or lacks "format", yields empty objects here, so it ends
    // in the refusal below without a separate check.
    const QJsonObject root = document.object();
    const QJsonObject format = root.value(QLatin1String("format")).toObject();
    if (format.value(QLatin1String("name")).toString() != QLatin1String(RevealJsonFormatName))
        return refuse(Words::tr("not a reveal file"));
    // A missing or fractional version gives an empty optional, which equals no number and is
    // refused too.
    if (wholeNumber(format.value(QLatin1String("version"))) != RevealJsonFormatVersion)
        return refuse(Words::tr("a reveal file version this program does not know"));
    const std::optional<int> width = wholeNumber(root.value(QLatin1String("width")));
    const std::optional<int> height = wholeNumber(root.value(QLatin1String("height")));
    if (!width || !height)
        return refuse(Words::tr("no grid size"));
    // The sizes must match exactly, since a pair is turned into an index with the width: the same
    // index would mean another cell in a grid of another width.
    if (*width != settings.GridWidth || *height != settings.GridHeight)
        return refuse(Words::tr("made for a %1 x %2 grid, the system is %3 x %4")
                          .arg(*width)
                          .arg(*height)
                          .arg(settings.GridWidth)
                          .arg(settings.GridHeight));
    const QJsonValue list = root.value(QLatin1String("revealed"));
    if (!list.isArray())
        return refuse(Words::tr("no list of revealed cells"));
    const QJsonArray entries = list.toArray();
    // Repeated pairs count here too, so 101 entries are refused for a 100-cell grid even if some
    // are the same. Within the limit, a repeat just sets its cell again.
    if (entries.size() > gridCells(settings))
        return refuse(Words::tr("more revealed cells (%1) than the grid has (%2)")
                          .arg(entries.size())
                          .arg(gridCells(settings)));
    TRevealSet read;
    for (const QJsonValue& entry : entries) {
        const QJsonArray pair = entry.toArray();
        // Outside the grid, as a negative number is, when not a pair of whole numbers.
        const int row = pair.size() == 2 ? wholeNumber(pair[0]).value_or(-1) : -1;
        const int col = pair.size() == 2 ? wholeNumber(pair[1]).value_or(-1) : -1;
        if (row < 0 || row >= *height || col < 0 || col >= *width)
            return refuse(Words::tr("a revealed cell outside the grid"));
        // Inverse of the split in revealJson: row 2, column 5 at width 20 gives 45. The bounds
        // check above keeps a column past the edge from landing in the next row.
        read.setRevealed(row * *width + col, true);
    }
    revealed = std::move(read);
    m_error.clear();
    return true;
}

bool RevealFileReader::read(const QString& path, const TSettings& settings, TRevealSet& revealed) {
    // The lambda's argument is a QIODevice, so this calls the overload above, which leaves its
    // reason in the same m_error that is passed along here.
    return readFileNamed(path, m_error,
                         [&](QIODevice& file) { return read(file, settings, revealed); });
}

bool RevealFileWriter::write(const TRevealSet& revealed, const TSettings& settings,
                             const QString& path) {
    SaveFile file(path);
    const bool saved = file.save(revealJson(revealed, settings));
    // Taken on success as well, so a message from an earlier failed write does not linger.
    m_error = file.errorString();
    return saved;
}

} // namespace zelvorn
