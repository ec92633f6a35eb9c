/*
 * Turns a run into JSON text and back, and finds the run kept beside a .mat file. Writing goes
 * through RunWriting, which walks the run in one fixed order, and SaveFile stores the text.
 * Reading takes a bounded number of bytes, checks that they are UTF-8, parses the JSON and hands
 * it to RunParsing, which fills a fresh run that replaces the caller's once all parts have passed.
 * The order of the parts matters there: the runners bound the current runner, and the clock's
 * segments bound its thresholds and the alert. Writer and reader share the table of event names
 * and the tests of which fields a kind carries, so a change to the format has to fit both.
 */
#include "RunFile.h"

#include "OrderedJsonWriter.h"
#include "RevealFile.h"
#include "SaveFile.h"
#include "SidecarFile.h"
#include "model/RunActions.h"
#include "model/Utf8Text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <set>

namespace zelvorn {

namespace {
// Its messages in the language of the program's windows; the tool keeps them English.
struct Words {
    // Gives Words a static tr() whose texts are looked up under the context "zelvorn::RunFile".
    // Translations are filed under that name, so changing it leaves the existing ones unfound.
    Q_DECLARE_TR_FUNCTIONS(zelvorn::RunFile)
};

const QString RunEnding = QStringLiteral(".run.json");

// Past what the writer makes of a run at every bound: 100,000 events each
// with a name and a text of 200 characters of four bytes.
constexpr qint64 SizeLimit = 256 * 1024 * 1024;

// What a .mat file can hold in a number: 16 bits.
constexpr TLimits CellNumberLimits{-32768, 32767};
// Wall-clock times from 1970 to the year 9999.
constexpr int64_t LatestTime = 253402300799;
// What six files of the largest value are worth, either way.
constexpr int64_t WorthLimit = int64_t(FilesPerCell) * 32768 * 100;

// Ties an event kind to its word in the file. kindName() goes from kind to word when writing, and
// RunParsing::event() from word to kind when reading.
struct TKindName {
    TRunEventKind Kind;
    const char* Name;
};
// These words are part of the file format: renaming one makes files that already hold it
// unreadable, since the reader refuses a kind it does not find here.
constexpr TKindName KindNames[] = {
    {TRunEventKind::Visited, "visited"},
    {TRunEventKind::BrokenIn, "brokenIn"},
    {TRunEventKind::IceDefeated, "iceDefeated"},
    {TRunEventKind::Crashed, "crashed"},
    {TRunEventKind::FilesTaken, "filesTaken"},
    {TRunEventKind::Note, "note"},
    {TRunEventKind::RunnerMoved, "runnerMoved"},
    {TRunEventKind::AlertRaised, "alertRaised"},
    {TRunEventKind::AlertLowered, "alertLowered"},
    {TRunEventKind::ThresholdCrossed, "thresholdCrossed"},
    {TRunEventKind::NextRound, "nextRound"},
    {TRunEventKind::LogLine, "logLine"},
};

const char* kindName(TRunEventKind kind) {
    for (const TKindName& entry : KindNames)
        if (entry.Kind == kind)
            return entry.Name;
    // Reached by a kind without an entry in KindNames. The reader refuses an empty kind, and the
    // whole file with it, so a new kind needs its entry before it is written.
    return "";
}

// Kinds that carry "on", which tells whether the mark was set or taken back. The reader demands
// the field for these kinds, so adding one here makes it refuse older files that hold such events
// without it.
bool isToggle(TRunEventKind kind) {
    return kind == TRunEventKind::Visited || kind == TRunEventKind::BrokenIn ||
           kind == TRunEventKind::IceDefeated || kind == TRunEventKind::Crashed;
}
// ThresholdCrossed is in this group and in hasAlert(), so such an event carries both "alert" and
// "text". The reader demands the text for all three kinds.
bool hasText(TRunEventKind kind) {
    return kind == TRunEventKind::Note || kind == TRunEventKind::LogLine ||
           kind == TRunEventKind::ThresholdCrossed;
}
bool hasAlert(TRunEventKind kind) {
    return kind == TRunEventKind::AlertRaised || kind == TRunEventKind::AlertLowered ||
           kind == TRunEventKind::ThresholdCrossed;
}

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// The mask drops anything above the low 24 bits and the padding keeps six digits, so 0xFFD62728
// gives "#d62728" and 0x0A gives "#00000a". The reader insists on seven characters in all.
QString colourText(uint32_t colour) {
    return QStringLiteral("#%1").arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

// Writes the run's parts in the file's order.
class RunWriting {
public:
    // Keeps a reference to the run, which must outlive this object. The grid needs a width above
    // zero, since the height and each cell's row and column are found by dividing by it.
    RunWriting(const TRun& run, const TSettings& settings)
        : m_run(run), m_width(settings.GridWidth) {
        m_cells = settings.GridWidth * settings.GridHeight;
    }

    QByteArray json() {
        m_json.beginObject();
        m_json.key("format");
        m_json.beginObject();
        m_json.field("name", QString::fromLatin1(RunJsonFormatName));
        m_json.field("version", RunJsonFormatVersion);
        m_json.endObject();
        m_json.field("width", m_width);
        // The height is not stored but worked back from the cell count: a grid 30 wide and 20 high
        // has 600 cells, and 600 / 30 gives 20 again.
        m_json.field("height", m_cells / m_width);
        m_json.key("revealed");
        m_json.beginArray();
        for (const int index : m_run.Revealed.revealedCells()) {
            // Leaving the loop instead of skipping one cell relies on revealedCells() giving its
            // indexes in ascending order: after the first one past the grid, no later one can be
            // inside it.
            if (index >= m_cells)
                break;
            cell(index);
        }
        m_json.endArray();
        runners();
        m_json.field("currentRunner", m_run.CurrentRunner);
        clock();
        m_json.field("alert", m_run.Alert);
        m_json.field("round", m_run.Round);
        nodes();
        m_json.key("events");
        m_json.beginArray();
        for (const TRunEvent& event : m_run.Events)
            this->event(event);
        m_json.endArray();
        m_json.endObject();
        return m_json.text();
    }

private:
    // Splits a row-major index into [row, column]: on a grid 30 wide, index 65 becomes [2, 5].
    // RunParsing::cell() does the reverse.
    void cell(int index) {
        m_json.beginArray(true);
        m_json.value(index / m_width);
        m_json.value(index % m_width);
        m_json.endArray();
    }
    // An index outside the grid, such as the -1 of a runner standing nowhere, is written as null.
    // The reader takes null for a runner but not for a node or an event, so nodes() filters its
    // cells first and a node event must name a cell inside the grid.
    void at(int index) {
        m_json.key("at");
        if (index < 0 || index >= m_cells)
            m_json.value(QJsonValue::Null);
        else
            cell(index);
    }
    // Files count from 1 in the text and from 0 in the array: marks at positions 0 and 2 give [1,
    // 3].
    void files(const char* key, const std::array<bool, FilesPerCell>& marked) {
        m_json.key(key);
        m_json.beginArray(true);
        for (int file = 0; file < FilesPerCell; ++file)
            if (marked[size_t(file)])
                m_json.value(file + 1);
        m_json.endArray();
    }

    void runners() {
        m_json.key("runners");
        m_json.beginArray();
        for (const TRunner& runner : m_run.Runners) {
            m_json.beginObject(true);
            m_json.field("name", text(runner.Name));
            m_json.field("letter", text(runner.Letter));
            m_json.field("colour", colourText(runner.Colour));
            at(runner.Cell);
            m_json.endObject();
        }
        m_json.endArray();
    }

    void clock() {
        m_json.key("clock");
        m_json.beginObject();
        m_json.field("segments", m_run.Clock.Segments);
        m_json.key("thresholds");
        m_json.beginArray();
        for (const TAlertThreshold& threshold : m_run.Clock.Thresholds) {
            m_json.beginObject(true);
            m_json.field("name", text(threshold.Name));
            m_json.field("segment", threshold.Segment);
            m_json.endObject();
        }
        m_json.endArray();
        m_json.field("shownToPlayers", m_run.Clock.ShownToPlayers);
        m_json.endObject();
    }

    void nodes() {
        m_json.key("nodes");
        m_json.beginArray();
        for (const auto& [index, state] : m_run.NodeStates) {
            // A cell outside the grid would be written with a null place, for which the reader
            // refuses the file. An empty state says nothing, and the reader would drop it anyway.
            if (index < 0 || index >= m_cells || state.isEmpty())
                continue;
            m_json.beginObject(true);
            at(index);
            // The keys must match those RunParsing::nodes() asks for. They are optional there, so
            // a key misspelt on one side would lose the mark without an error.
            const std::pair<const char*, bool> marks[] = {{"visited", state.Visited},
                                                          {"brokenIn", state.BrokenIn},
                                                          {"iceDefeated", state.IceDefeated},
                                                          {"crashed", state.Crashed}};
            for (const auto& [key, set] : marks)
                if (set)
                    m_json.field(key, true);
            // Compared with an array of all false, so a list without a marked file is left out. In
            // a filesTaken event both lists are written even when empty, because the reader
            // requires them there.
            if (state.FilesCopied != std::array<bool, FilesPerCell>{})
                files("copied", state.FilesCopied);
            if (state.FilesErased != std::array<bool, FilesPerCell>{})
                files("erased", state.FilesErased);
            if (!state.Note.empty())
                m_json.field("note", text(state.Note));
            m_json.endObject();
        }
        m_json.endArray();
    }

    // Which fields follow depends on the kind, by the same tests that RunParsing::event() uses. A
    // thresholdCrossed event, for example, gets "alert" and "text" but no "on".
    void event(const TRunEvent& event) {
        m_json.beginObject(true);
        m_json.field("kind", QString::fromLatin1(kindName(event.Kind)));
        if (isToggle(event.Kind))
            m_json.field("on", event.On);
        m_json.field("round", event.Round);
        m_json.field("time", qint64(event.Time));
        m_json.field("runner", text(event.Runner));
        // The node's numbers come from the event itself, not from the matrix, so the record does
        // not change when the system is edited later.
        if (isNodeEvent(event.Kind)) {
            at(event.Cell);
            m_json.key("node");
            m_json.beginObject(true);
            m_json.field("type", event.Node.NodeType);
            m_json.field("number", event.Node.NodeNumber);
            m_json.field("code", event.Node.SecurityCode);
            m_json.field("rating", event.Node.SecurityRating);
            m_json.field("ice", event.Node.IceType);
            m_json.field("iceRating", event.Node.IceRating);
            m_json.endObject();
        }
        if (event.Kind == TRunEventKind::FilesTaken) {
            files("copied", event.FilesCopied);
            files("erased", event.FilesErased);
            m_json.field("worth", qint64(event.CopiedWorth));
        }
        if (hasAlert(event.Kind))
            m_json.field("alert", event.Alert);
        if (hasText(event.Kind))
            m_json.field("text", text(event.Text));
        m_json.endObject();
    }

    const TRun& m_run;
    int m_width;
    int m_cells;
    OrderedJsonWriter m_json;
};

// Reads the parts of a run file; the first thing wrong ends it with its reason.
class RunParsing {
public:
    // Use one object for one file: the count of left out entries and the set of seen cells grow
    // during parse() and are not reset. The matrix is held by reference and must outlive the
    // object.
    explicit RunParsing(const TMatrix& matrix) : m_matrix(matrix) {
        m_width = matrix.GridWidth();
        m_height = matrix.GridHeight();
    }

    const QString& why() const { return m_why; }
    int leftOut() const { return m_leftOut; }

    // Fills `run` as it goes, so a refusal can leave it half filled; the caller passes a run it
    // can throw away.
    bool parse(const QJsonObject& root, TRun& run) {
        const QJsonObject format = root.value(QLatin1String("format")).toObject();
        if (format.value(QLatin1String("name")).toString() != QLatin1String(RunJsonFormatName))
            return refuse(Words::tr("not a run file"));
        // A missing version, or one that is not a number, reads as 0 and is refused here as well.
        if (format.value(QLatin1String("version")).toDouble() != RunJsonFormatVersion)
            return refuse(Words::tr("a run file version this program does not know"));
        const QJsonValue width = root.value(QLatin1String("width"));
        const QJsonValue height = root.value(QLatin1String("height"));
        if (!width.isDouble() || !height.isDouble())
            return refuse(Words::tr("no grid size"));
        // Compared as doubles, so that a width of 30.5 is refused and not cut down to 30.
        if (width.toDouble() != m_width || height.toDouble() != m_height)
            return refuse(Words::tr("made for a %1 x %2 grid, the system is %3 x %4")
                              .arg(width.toDouble())
                              .arg(height.toDouble())
                              .arg(m_width)
                              .arg(m_height));
        // The && chain stops at the first part that fails, which keeps that part's reason in
        // m_why.
        return revealed(root, run) && runners(root, run) && clock(root, run) && nodes(root, run) &&
               events(root, run);
    }

private:
    // Returns false in every case, so that a check can record its reason and fail in one
    // statement.
    bool refuse(const QString& why) {
        m_why = why;
        return false;
    }

    // A whole number within `limits`, else the reason naming `where` and `key`.
    bool whole(const QJsonObject& object, const QString& where, const char* key, int64_t least,
               int64_t most, int64_t& number) {
        const QJsonValue value = object.value(QLatin1String(key));
        // NaN fails both comparisons below, and the range test is phrased as "not inside" so that
        // NaN counts as outside. The floor test then refuses 2.5 but lets 3.0 through as 3.
        const double held = value.toDouble(std::nan(""));
        if (!value.isDouble() || !(held >= double(least) && held <= double(most)) ||
            held != std::floor(held))
            return refuse(Words::tr("%1: %2 missing or not a whole number from %3 to %4")
                              .arg(where, QLatin1String(key))
                              .arg(least)
                              .arg(most));
        // The cast must come after the range test, because converting a double that does not fit
        // is undefined. The widest bound used, LatestTime at about 2.5e11, lies far below 2^53, so
        // the double holds such whole numbers exactly.
        number = int64_t(held);
        return true;
    }
    // The form for 32-bit fields. It checks in 64 bits first, so the narrowing below can't lose
    // anything, and `number` keeps its old value on a refusal.
    bool whole(const QJsonObject& object, const QString& where, const char* key, TLimits limits,
               int32_t& number) {
        int64_t held = 0;
        if (!whole(object, where, key, limits.Min, limits.Max, held))
            return false;
        number = int32_t(held);
        return true;
    }
    bool flag(const QJsonObject& object, const QString& where, const char* key, bool& set,
              bool optional) {
        const QJsonValue value = object.value(QLatin1String(key));
        // Optional means the key may be absent, which leaves `set` as it was. A key that is
        // present with null is not undefined and is refused below.
        if (optional && value.isUndefined())
            return true;
        if (!value.isBool())
            return refuse(
                Words::tr("%1: %2 missing or not true or false").arg(where, QLatin1String(key)));
        set = value.toBool();
        return true;
    }
    // A text within the bounds of a run's texts; `named` texts may not be blank.
    bool text(const QJsonObject& object, const QString& where, const char* key, std::string& held,
              bool optional, bool named) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (optional && value.isUndefined())
            return true;
        if (!value.isString())
            return refuse(Words::tr("%1: %2 missing or not a text").arg(where, QLatin1String(key)));
        held = value.toString().toStdString();
        const std::optional<TRunRefusal> refusal = runTextRefusal(held);
        // Length has a message of its own; any other refusal is reported as not being one line of
        // text.
        if (refusal == TRunRefusal::TextTooLong)
            return refuse(Words::tr("%1: %2 is longer than %3 characters")
                              .arg(where, QLatin1String(key))
                              .arg(RunMaxTextLength));
        if (refusal)
            return refuse(
                Words::tr("%1: %2 is not one line of text").arg(where, QLatin1String(key)));
        // Blank means empty or made of spaces alone: in both cases no other character is found.
        if (named && held.find_first_not_of(' ') == std::string::npos)
            return refuse(Words::tr("%1: %2 is empty").arg(where, QLatin1String(key)));
        return true;
    }
    // A [row, column] pair inside the grid; null gives -1 where `nowhere` allows it.
    bool cell(const QJsonValue& value, const QString& where, int& index, bool nowhere = false) {
        if (nowhere && value.isNull()) {
            index = -1;
            return true;
        }
        // A value that is not an array gives an empty one here, and a member that is not a number
        // gives -1, so malformed pairs fail the same range test as cells off the grid.
        const QJsonArray pair = value.toArray();
        const double row = pair.size() == 2 ? pair[0].toDouble(-1) : -1;
        const double col = pair.size() == 2 ? pair[1].toDouble(-1) : -1;
        // Row and column are tested separately, before they are joined. On a 30 x 30 grid [2, 5]
        // gives 2 * 30 + 5 = 65, while [2, 30] is refused; joined unchecked it would give 90,
        // which is the cell [3, 0].
        if (!(row >= 0 && row < m_height && col >= 0 && col < m_width) || row != std::floor(row) ||
            col != std::floor(col))
            return refuse(Words::tr("%1: a cell outside the grid").arg(where));
        index = int(row) * m_width + int(col);
        return true;
    }
    bool files(const QJsonObject& object, const QString& where, const char* key,
               std::array<bool, FilesPerCell>& marked, bool optional) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (optional && value.isUndefined())
            return true;
        const auto wrong = [&] {
            return refuse(Words::tr("%1: %2 is not a list of file numbers from 1 to %3")
                              .arg(where, QLatin1String(key))
                              .arg(FilesPerCell));
        };
        if (!value.isArray() || value.toArray().size() > FilesPerCell)
            return wrong();
        for (const QJsonValue& number : value.toArray()) {
            // Anything that is not a number reads as 0, which is below the first file number and
            // so refused.
            const double file = number.toDouble(0);
            if (!(file >= 1 && file <= FilesPerCell) || file != std::floor(file))
                return wrong();
            // A number given twice sets the same mark again, so [1, 1] means the same as [1].
            marked[size_t(file) - 1] = true;
        }
        return true;
    }
    // An array of at most `most` entries under `key`.
    bool list(const QJsonObject& root, const char* key, qsizetype most, QJsonArray& entries) {
        const QJsonValue value = root.value(QLatin1String(key));
        if (!value.isArray())
            return refuse(Words::tr("no list of %1").arg(QLatin1String(key)));
        entries = value.toArray();
        // The cap is tested before the caller walks the entries or reserves room for them.
        if (entries.size() > most)
            return refuse(Words::tr("more %1 (%2) than a run of this grid may hold (%3)")
                              .arg(QLatin1String(key))
                              .arg(entries.size())
                              .arg(most));
        return true;
    }
    // Indexes the cell list without a check, so `index` must have come through cell(), and the -1
    // of a runner standing nowhere must be ruled out first.
    bool isNodeCell(int index) const { return isNode(m_matrix.CellList[index].NodeType); }
    // Names an entry for the messages by its place in the JSON array, counted from 0: the fourth
    // node is "nodes[3]".
    static QString entry(const char* list, qsizetype index) {
        return QStringLiteral("%1[%2]").arg(QLatin1String(list)).arg(index);
    }

    bool revealed(const QJsonObject& root, TRun& run) {
        QJsonArray entries;
        // A grid of 30 x 30 allows at most 900 entries. The cells may come in any order, though
        // the writer puts them in row-major order.
        if (!list(root, "revealed", qsizetype(m_width) * m_height, entries))
            return false;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            int index = 0;
            if (!cell(entries[i], entry("revealed", i), index))
                return false;
            run.Revealed.setRevealed(index, true);
        }
        return true;
    }

    bool runners(const QJsonObject& root, TRun& run) {
        QJsonArray entries;
        if (!list(root, "runners", RunnerCountLimits.Max, entries))
            return false;
        if (entries.isEmpty())
            return refuse(Words::tr("no runners"));
        // The runners are appended below, so any the run started with have to go first.
        run.Runners.clear();
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const QString where = entry("runners", i);
            const QJsonObject object = entries[i].toObject();
            TRunner runner;
            if (!text(object, where, "name", runner.Name, false, true) ||
                !text(object, where, "letter", runner.Letter, false, true))
                return false;
            // Counted in characters, not bytes: a letter such as É takes two bytes in UTF-8 and
            // still passes as one.
            if (utf8Characters(runner.Letter) != 1u)
                return refuse(Words::tr("%1: the letter is not one character").arg(where));
            const QString colour = object.value(QLatin1String("colour")).toString();
            bool hex = false;
            // Parsed without its first character and judged on the next line: "#d62728" gives
            // 0xD62728, while "#fff" fails on its length and a missing colour reads as an empty
            // text and fails too.
            runner.Colour = colour.mid(1).toUInt(&hex, 16);
            if (colour.size() != 7 || !colour.startsWith(QLatin1Char('#')) || !hex)
                return refuse(Words::tr("%1: the colour is not #rrggbb").arg(where));
            if (!cell(object.value(QLatin1String("at")), where, runner.Cell, true))
                return false;
            // The system may have been edited since the run was saved. A runner whose cell is no
            // longer a node is kept but stands nowhere, and is counted, so that the edit does not
            // cost the whole run.
            if (runner.Cell != -1 && !isNodeCell(runner.Cell)) {
                runner.Cell = -1;
                ++m_leftOut;
            }
            run.Runners.push_back(runner);
        }
        // Has to follow the loop, since the number of runners read sets the bound: three runners
        // allow 0 to 2. The refusal of an empty list above keeps the upper bound from being -1.
        int32_t current = 0;
        if (!whole(root, QStringLiteral("run"), "currentRunner",
                   TLimits{0, int32_t(run.Runners.size()) - 1}, current))
            return false;
        run.CurrentRunner = current;
        return true;
    }

    bool clock(const QJsonObject& root, TRun& run) {
        const QString where = QStringLiteral("clock");
        const QJsonObject clock = root.value(where).toObject();
        // The segments are read first because they bound what follows: with 10 segments a
        // threshold may lie at 1 to 10 and the alert at 0 to 10.
        if (!whole(clock, where, "segments", AlertSegmentLimits, run.Clock.Segments) ||
            !flag(clock, where, "shownToPlayers", run.Clock.ShownToPlayers, false))
            return false;
        const QJsonArray thresholds = clock.value(QLatin1String("thresholds")).toArray();
        // The count must match exactly, because the loop writes into the run's own thresholds by
        // position. A missing list reads as an empty one.
        if (thresholds.size() != AlertThresholdCount)
            return refuse(Words::tr("clock: not %1 thresholds").arg(AlertThresholdCount));
        for (qsizetype i = 0; i < thresholds.size(); ++i) {
            const QString at = where + QLatin1Char('.') + entry("thresholds", i);
            const QJsonObject object = thresholds[i].toObject();
            TAlertThreshold& threshold = run.Clock.Thresholds[size_t(i)];
            if (!text(object, at, "name", threshold.Name, false, true) ||
                !whole(object, at, "segment", TLimits{1, run.Clock.Segments}, threshold.Segment))
                return false;
        }
        const QString top = QStringLiteral("run");
        return whole(root, top, "alert", TLimits{0, run.Clock.Segments}, run.Alert) &&
               whole(root, top, "round", RoundLimits, run.Round);
    }

    bool nodes(const QJsonObject& root, TRun& run) {
        QJsonArray entries;
        if (!list(root, "nodes", qsizetype(m_width) * m_height, entries))
            return false;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const QString where = entry("nodes", i);
            const QJsonObject object = entries[i].toObject();
            int index = 0;
            if (!cell(object.value(QLatin1String("at")), where, index))
                return false;
            // Without this test, emplace() below would keep the first state of a cell listed twice
            // and drop the second without a word.
            if (!m_seen.insert(index).second)
                return refuse(Words::tr("%1: a cell listed before").arg(where));
            TNodeState state;
            if (!flag(object, where, "visited", state.Visited, true) ||
                !flag(object, where, "brokenIn", state.BrokenIn, true) ||
                !flag(object, where, "iceDefeated", state.IceDefeated, true) ||
                !flag(object, where, "crashed", state.Crashed, true) ||
                !files(object, where, "copied", state.FilesCopied, true) ||
                !files(object, where, "erased", state.FilesErased, true) ||
                !text(object, where, "note", state.Note, true, false))
                return false;
            // Tested before the node check, so that an empty state on a cell that is no longer a
            // node does not count as left out: nothing was lost with it.
            if (state.isEmpty())
                continue;
            if (!isNodeCell(index)) {
                ++m_leftOut;
                continue;
            }
            run.NodeStates.emplace(index, std::move(state));
        }
        return true;
    }

    bool events(const QJsonObject& root, TRun& run) {
        QJsonArray entries;
        if (!list(root, "events", RunMaxEvents, entries))
            return false;
        // Safe to size from the file, as list() has already held the count to RunMaxEvents.
        run.Events.reserve(size_t(entries.size()));
        for (qsizetype i = 0; i < entries.size(); ++i) {
            TRunEvent event;
            if (!this->event(entries[i].toObject(), entry("events", i), event))
                return false;
            run.Events.push_back(std::move(event));
        }
        return true;
    }

    bool event(const QJsonObject& object, const QString& where, TRunEvent& event) {
        const QString kind = object.value(QLatin1String("kind")).toString();
        const TKindName* known = nullptr;
        for (const TKindName& entry : KindNames)
            if (kind == QLatin1String(entry.Name))
                known = &entry;
        if (!known)
            return refuse(
                Words::tr("%1: an event of a kind this program does not know").arg(where));
        event.Kind = known->Kind;
        // The runner's name may be blank here, unlike in the list of runners, but the key itself
        // has to be there.
        if (!whole(object, where, "round", RoundLimits, event.Round) ||
            !whole(object, where, "time", 0, LatestTime, event.Time) ||
            !text(object, where, "runner", event.Runner, false, false))
            return false;
        if (isToggle(event.Kind) && !flag(object, where, "on", event.On, false))
            return false;
        // The cell has to lie inside the grid but is not asked to be a node still, and the node's
        // numbers are not compared with the matrix. Past events therefore survive a later edit
        // that drops the state of the same cell.
        if (isNodeEvent(event.Kind)) {
            const QJsonObject node = object.value(QLatin1String("node")).toObject();
            const QString at = where + QStringLiteral(".node");
            if (!cell(object.value(QLatin1String("at")), where, event.Cell) ||
                !whole(node, at, "type", CellNumberLimits, event.Node.NodeType) ||
                !whole(node, at, "number", CellNumberLimits, event.Node.NodeNumber) ||
                !whole(node, at, "code", CellNumberLimits, event.Node.SecurityCode) ||
                !whole(node, at, "rating", CellNumberLimits, event.Node.SecurityRating) ||
                !whole(node, at, "ice", CellNumberLimits, event.Node.IceType) ||
                !whole(node, at, "iceRating", CellNumberLimits, event.Node.IceRating))
                return false;
        }
        // Both lists are required, though either may be empty. The worth may be negative, as the
        // value of a file can be.
        if (event.Kind == TRunEventKind::FilesTaken &&
            (!files(object, where, "copied", event.FilesCopied, false) ||
             !files(object, where, "erased", event.FilesErased, false) ||
             !whole(object, where, "worth", -WorthLimit, WorthLimit, event.CopiedWorth)))
            return false;
        // Bounded by the largest clock a run may have, not by this run's clock: an event with an
        // alert of 8 still loads when the clock now has fewer segments.
        if (hasAlert(event.Kind) &&
            !whole(object, where, "alert", TLimits{0, AlertSegmentLimits.Max}, event.Alert))
            return false;
        // A note's text may be blank, while a log line and the name of a crossed threshold may
        // not.
        if (hasText(event.Kind) &&
            !text(object, where, "text", event.Text, false, event.Kind != TRunEventKind::Note))
            return false;
        return true;
    }

    const TMatrix& m_matrix;
    int m_width;
    int m_height;
    QString m_why;
    int m_leftOut = 0;
    std::set<int> m_seen; // cells of the node list, left out ones included
};

} // namespace

QString runFilePath(const QString& matrixPath) {
    return sidecarPath(matrixPath, RunEnding);
}

qint64 runFileSizeLimit() {
    return SizeLimit;
}

QByteArray runJson(const TRun& run, const TSettings& settings) {
    return RunWriting(run, settings).json();
}

bool RunFileReader::read(QIODevice& device, const TMatrix& matrix, TRun& run) {
    // Reset before anything can fail, so that a refused read does not report the count of an
    // earlier one.
    m_leftOut = 0;
    const auto refuse = [this](const QString& reason) {
        m_error = reason;
        return false;
    };
    const auto tooLarge = [&] {
        return refuse(Words::tr("larger than a run file can be (%1 bytes at most)").arg(SizeLimit));
    };
    const std::optional<QByteArray> bytes = readAtMost(device, SizeLimit);
    if (!bytes)
        return tooLarge();
    if (!utf8Characters(std::string_view(bytes->constData(), size_t(bytes->size()))))
        return refuse(Words::tr("not UTF-8 text"));
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return refuse(Words::tr("not JSON (%1 at byte %2)")
                          .arg(parseError.errorString())
                          .arg(parseError.offset));
    RunParsing parsing(matrix);
    // Parsed into a run of its own, which is moved to the caller's after the last check; this is
    // what keeps `run` untouched on failure.
    TRun read;
    read.Runners.clear();
    // JSON whose top level is not an object gives an empty object here, which parse() refuses as
    // not a run file.
    if (!parsing.parse(document.object(), read))
        return refuse(parsing.why());
    run = std::move(read);
    m_leftOut = parsing.leftOut();
    m_error.clear();
    return true;
}

bool RunFileReader::read(const QString& path, const TMatrix& matrix, TRun& run) {
    // The lambda calls the overload for devices, so a named file goes through the same checks.
    // That call leaves its reason in m_error, the same string that is handed to readFileNamed().
    return readFileNamed(path, m_error, [&](QIODevice& file) { return read(file, matrix, run); });
}

bool RunFileWriter::write(const TRun& run, const TSettings& settings, const QString& path) {
    SaveFile file(path);
    // The whole text is built in memory before the file is asked to save it.
    const bool saved = file.save(runJson(run, settings));
    m_error = file.errorString();
    return saved;
}

TResult<QString, QString> setAsideUnreadableRunFile(const QString& runPath) {
    QString aside = runPath + QStringLiteral(".unreadable");
    // Looks for a free name, so that files set aside earlier are kept: with .unreadable and
    // .unreadable.2 present, the next is .unreadable.3.
    for (int taken = 2; QFile::exists(aside); ++taken)
        aside = runPath + QStringLiteral(".unreadable.%1").arg(taken);
    QFile file(runPath);
    // QFile::rename() does not overwrite, so if the name is taken after the loop has looked, this
    // fails and both files stay as they are.
    if (!file.rename(aside))
        return failure(Words::tr("Cannot rename %1 to %2: %3")
                           .arg(QDir::toNativeSeparators(runPath), QDir::toNativeSeparators(aside),
                                file.errorString()));
    return aside;
}

TResult<TRunBeside, QString> readRunBeside(const QString& matrixPath, const TMatrix& matrix) {
    TRunBeside beside;
    const QString runPath = runFilePath(matrixPath);
    // The run file goes first. When it is there but cannot be read, the reason is returned instead
    // of falling back on the reveal file, whose older cells would otherwise pass for the current
    // run.
    if (QFile::exists(runPath)) {
        RunFileReader reader;
        if (!reader.read(runPath, matrix, beside.Run))
            return failure(reader.errorString());
        beside.Source = runPath;
        beside.LeftOut = reader.leftOut();
        return beside;
    }
    const QString revealPath = revealFilePath(matrixPath);
    if (QFile::exists(revealPath)) {
        RevealFileReader reader;
        // Fills in the revealed cells alone; the rest of the run keeps its starting values and
        // LeftOut stays 0.
        if (!reader.read(revealPath, matrix.Settings, beside.Run.Revealed))
            return failure(reader.errorString());
        beside.Source = revealPath;
    }
    // With neither file present this is still a success, and the empty Source tells the caller
    // that nothing was read.
    return beside;
}

} // namespace zelvorn
