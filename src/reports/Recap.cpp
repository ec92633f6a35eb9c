/*
 * Writes the recap of a run as Markdown, for the game master or for the players. The writer's
 * constructor first gathers the facts its reader may see, and markdown() then runs the sections in
 * order, each adding lines to one shared text. Sections read those facts where they can and go to
 * the run itself only behind secrets(), which is what keeps the two recaps apart. Text typed by
 * users is escaped on its way in, and names from the matrix are turned from Windows-1252 into
 * UTF-8 first.
 */
#include "Recap.h"

#include "model/PlayersView.h"
#include "model/RunTotals.h"
#include "model/Vocabulary.h"
#include "model/Windows1252.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

namespace zelvorn {

namespace {

// Markdown's own characters in a user's text stand for themselves.
std::string escaped(std::string_view text) {
    // Works byte by byte, which is fine for UTF-8: the characters looked for are ASCII, and the
    // bytes of a multi-byte character never are. "a_b" becomes "a\_b".
    std::string out;
    for (const char c : text) {
        // strchr also finds the terminating zero of its list, so without the first test a NUL in
        // the text would get a backslash.
        if (c != '\0' && std::strchr("\\`*_[]<>#|~&", c))
            out += '\\';
        out += c;
    }
    return out;
}

// Converts before escaping, so the result is UTF-8 like the rest of the recap.
std::string cellText(std::string_view windows1252) {
    return escaped(fromWindows1252(windows1252).toStdString());
}

// Puts a cell in the form events carry, so that runNodeLabel names nodes alike in the lists and in
// the timeline. The values are given by position and have to follow the order of TEventNode.
TEventNode nodeOf(const TMatrixCell& cell) {
    return {cell.NodeType, cell.NodeNumber, cell.SecurityCode, cell.SecurityRating,
            cell.IceType,  cell.IceRating};
}

// What the recap is written from: everything for the game master, the
// players' view of the run for the players.
struct TRecapFacts {
    // Not owned. The constructor sets it before any section runs.
    const TMatrix* Matrix = nullptr; // the system, or what the players see of it
    // Filled for the players only. For the game master it stays empty, and totals(), iceBeaten()
    // and copied() read the run instead.
    std::map<int, TShownMarks> Marks;
    std::vector<TShownRunner> Runners;
    // Without a clock the alert section is left out. The game master's facts always have one.
    std::optional<TShownClock> Clock;
    std::vector<TRunEvent> Events;
};

TRecapFacts gameMastersFacts(const TMatrix& matrix, const TRun& run) {
    TRecapFacts facts;
    facts.Matrix = &matrix;
    for (const TRunner& runner : run.Runners)
        facts.Runners.push_back({runner.Name, runner.Letter, runner.Colour, runner.Cell});
    facts.Clock = TShownClock{run.Alert, run.alertPeak(), run.Round, run.Clock};
    facts.Events = run.Events;
    return facts;
}

class RecapWriter {
public:
    // Keeps references to all three arguments, so they must outlive the writer.
    RecapWriter(const TMatrix& matrix, const TRun& run, const TRecapOptions& options)
        : m_matrix(matrix), m_run(run),
          m_options(options), m_wording{options.Language, options.ForPlayers, options.ShowCodes} {
        if (options.ForPlayers) {
            m_view = playersView(matrix, run, {options.ShowCodes, true});
            // Points into the writer's own m_view, so a copied or moved writer would still look at
            // the view of the old one.
            m_facts.Matrix = &m_view.Shown;
            m_facts.Marks = m_view.Marks;
            m_facts.Runners = m_view.Runners;
            m_facts.Clock = m_view.Clock;
            m_facts.Events = m_view.Events;
        } else {
            m_facts = gameMastersFacts(matrix, run);
        }
        // Escapes once, on the writer's copy of the events, so the run keeps its text as typed.
        // path(), alert() and timeline() insert these two fields as they are; escaping them again
        // there would make backslashes visible.
        for (TRunEvent& event : m_facts.Events) {
            event.Runner = escaped(event.Runner);
            event.Text = escaped(event.Text);
        }
    }

    // Appends to m_text without clearing it, so it is meant for one call per writer: a second
    // would return the recap twice over.
    std::string markdown() {
        title();
        system();
        totals();
        path();
        ice();
        files();
        alert();
        notes();
        timeline();
        return m_text;
    }

private:
    // The values are only viewed during the call and the result is a string of its own, so
    // temporaries such as std::to_string(...) may be passed.
    std::string word(TRunWord which, std::initializer_list<std::string_view> values = {}) const {
        return runWord(which, m_options.Language, values);
    }
    void line(const std::string& text = {}) { m_text += text + "\n"; }
    void item(const std::string& text) { line("- " + text); }
    void heading(TRunWord which) {
        line();
        line("## " + word(which));
        line();
    }
    // True for the game master's recap. Code that reads m_run for what players may not see has to
    // stand behind this test.
    bool secrets() const { return !m_options.ForPlayers; }
    const TMatrix& shown() const { return *m_facts.Matrix; }
    // Every node of what the recap may show, in grid order.
    template <typename Visit> void eachNode(Visit visit) const {
        for (int index = 0; index < shown().GridWidth() * shown().GridHeight(); ++index)
            if (isNode(shown().CellList[index].NodeType))
                visit(index, shown().CellList[index]);
    }
    std::string label(int cell) const { return runNodeLabel(nodeOf(shown().CellList[cell])); }
    // For a place without a round heading above it, unlike the timeline: "Round 3 · 21:15", or
    // just "21:15" for an event outside the rounds. The escaped bytes are the middle dot in UTF-8.
    std::string when(const TRunEvent& event) const {
        const std::string time = runClockTime(event.Time, m_options.TimeZone);
        if (event.Round <= 0)
            return time;
        return word(TRunWord::Round, {std::to_string(event.Round)}) + " \xC2\xB7 " + time;
    }

    void title() {
        line("# " + (m_options.SystemName.empty()
                         ? word(TRunWord::RecapTitleUnnamed)
                         : word(TRunWord::RecapTitle, {escaped(m_options.SystemName)})));
        line();
        line(word(secrets() ? TRunWord::GameMastersRecap : TRunWord::PlayersRecap));
    }

    void system() {
        heading(TRunWord::SystemHeading);
        // The size is taken from the full matrix in both recaps, while the nodes below are counted
        // in what the reader is shown.
        item(word(TRunWord::GridLine, {std::to_string(m_matrix.GridWidth()),
                                       std::to_string(m_matrix.GridHeight())}));
        int nodes = 0;
        eachNode([&](int, const TMatrixCell&) { ++nodes; });
        if (secrets()) {
            item(word(TRunWord::SecurityLine,
                      {runCodeWord(m_matrix.Settings.SystemCode, m_options.Language),
                       std::to_string(m_matrix.Settings.SystemRating)}));
            item(word(TRunWord::NodesLine, {std::to_string(nodes)}));
        } else {
            item(word(TRunWord::RevealedNodesLine, {std::to_string(nodes)}));
        }
        std::string runners;
        // The separator goes before every entry but the first: "Fox (F), Kit (K)".
        for (const TShownRunner& runner : m_facts.Runners)
            runners += (runners.empty() ? "" : ", ") +
                       word(TRunWord::RunnerEntry, {escaped(runner.Name), escaped(runner.Letter)});
        item(word(TRunWord::RunnersLine, {runners}));
    }

    void totals() {
        heading(TRunWord::TotalsHeading);
        if (secrets()) {
            // The game master's figures are counted from the run and the matrix, and include the
            // ICE still active, a line the players' list does not have.
            const TRunTotals totals = runTotals(m_run, m_matrix);
            item(word(TRunWord::VisitedTotal, {std::to_string(totals.Visited)}));
            item(word(TRunWord::BrokenInTotal, {std::to_string(totals.BrokenIn)}));
            item(word(TRunWord::CrashedTotal, {std::to_string(totals.Crashed)}));
            item(word(TRunWord::IceDefeatedTotal, {std::to_string(totals.IceDefeated)}));
            item(word(TRunWord::IceActiveTotal, {std::to_string(totals.IceActive)}));
            return;
        }
        int visited = 0, brokenIn = 0, crashed = 0, beaten = 0;
        // Players' figures come from their marks alone. Each flag adds 0 or 1.
        for (const auto& [cell, marks] : m_facts.Marks) {
            visited += marks.Visited;
            brokenIn += marks.BrokenIn;
            crashed += marks.Crashed;
            beaten += marks.IceBeaten;
        }
        item(word(TRunWord::VisitedTotal, {std::to_string(visited)}));
        item(word(TRunWord::BrokenInTotal, {std::to_string(brokenIn)}));
        item(word(TRunWord::CrashedTotal, {std::to_string(crashed)}));
        item(word(TRunWord::IceDefeatedTotal, {std::to_string(beaten)}));
    }

    void path() {
        heading(TRunWord::PathHeading);
        std::set<int> reached;
        int step = 0;
        for (const TRunEvent& event : m_facts.Events) {
            // A node counts as reached when a runner moves there or when it is marked visited.
            // Taking the visited mark back later does not remove the step.
            const bool reaches = event.Kind == TRunEventKind::RunnerMoved ||
                                 (event.Kind == TRunEventKind::Visited && event.On);
            // The order of the two tests matters: insert must not run for other events, or a note
            // on a node would use up its place in the path. It fails for a cell already listed, so
            // moves to 5, 8 and back to 5 give two steps, and a node is credited to whoever got
            // there first.
            if (!reaches || !reached.insert(event.Cell).second)
                continue;
            const std::string node = runNodeLabel(event.Node);
            line(std::to_string(++step) + ". " +
                 (event.Round > 0 ? word(TRunWord::PathEntryInRound,
                                         {node, event.Runner, std::to_string(event.Round)})
                                  : word(TRunWord::PathEntry, {node, event.Runner})));
        }
        if (step == 0)
            line(word(TRunWord::None));
    }

    bool iceBeaten(int cell) const {
        // count() guards at(), which throws for a cell without marks.
        if (!secrets())
            return m_facts.Marks.count(cell) && m_facts.Marks.at(cell).IceBeaten;
        // The cell must carry ICE as the matrix stands, so a defeat recorded on a node without any
        // is not listed.
        return m_run.stateOf(cell).IceDefeated && shown().CellList[cell].IceType != 0;
    }

    void ice() {
        heading(TRunWord::IceHeading);
        bool any = false;
        eachNode([&](int cell, const TMatrixCell& node) {
            if (!iceBeaten(cell))
                return;
            any = true;
            // The number is the fallback that remains when IceName does not know the type.
            std::string ice = "ICE " + std::to_string(node.IceType);
            IceName(node.IceType, ice);
            // The players read only on which node the ICE was beaten, not its name or rating.
            item(secrets() ? word(TRunWord::IceBeatenEntry,
                                  {ice, std::to_string(node.IceRating), label(cell)})
                           : word(TRunWord::IceBeatenOnNode, {label(cell)}));
        });
        if (!any)
            line(word(TRunWord::None));
    }

    // The copied files of a DS as the recap may name them.
    std::vector<TShownFile> copied(int cell) const {
        // The players' list comes ready from their view; a node without marks has no files.
        if (!secrets())
            return m_facts.Marks.count(cell) ? m_facts.Marks.at(cell).Copied
                                             : std::vector<TShownFile>{};
        std::vector<TShownFile> files;
        const TMatrixCell& node = shown().CellList[cell];
        const TNodeState& state = m_run.stateOf(cell);
        // A copied flag counts only while the datastore still has that file. Indexes from 0 become
        // file numbers from 1, and a stored value of 45 becomes a worth of 4500, widened first so
        // it cannot overflow.
        for (int file = 0; file < FilesPerCell; ++file)
            if (state.FilesCopied[size_t(file)] && datastoreHasFile(node, file))
                files.push_back({file + 1, std::string(node.FileName[size_t(file)].view()),
                                 int64_t(node.FileValue[size_t(file)]) * 100});
        return files;
    }
    // Reads the run directly, so it is for the game master's recap only; files() checks that
    // before calling.
    std::string erased(int cell) const {
        std::string names;
        const TMatrixCell& node = shown().CellList[cell];
        const TNodeState& state = m_run.stateOf(cell);
        for (int file = 0; file < FilesPerCell; ++file)
            if (state.FilesErased[size_t(file)] && datastoreHasFile(node, file))
                names += (names.empty() ? "" : ", ") + fileName(node, file);
        return names;
    }
    static std::string fileName(const TMatrixCell& node, int file) {
        const std::string_view name = node.FileName[size_t(file)].view();
        // A file without a name goes by its number, counted from 1.
        return name.empty() ? std::to_string(file + 1) : cellText(name);
    }

    void files() {
        heading(TRunWord::FilesHeading);
        int count = 0;
        int64_t worth = 0;
        bool any = false;
        eachNode([&](int cell, const TMatrixCell&) {
            const std::vector<TShownFile> files = copied(cell);
            const std::string gone = secrets() ? erased(cell) : std::string();
            // A node from which files were only erased is still listed, but adds nothing to the
            // count or the worth.
            if (files.empty() && gone.empty())
                return;
            any = true;
            item(label(cell));
            for (const TShownFile& file : files) {
                // The name is still in Windows-1252 at this point, so it is converted and escaped
                // here, and a missing one shows as "?".
                line("  - " + word(TRunWord::FileEntry,
                                   {file.Name.empty() ? "?" : cellText(file.Name),
                                    std::to_string(file.File), std::to_string(file.Worth)}));
                ++count;
                worth += file.Worth;
            }
            if (!gone.empty())
                line("  - " + word(TRunWord::ErasedEntry, {gone}));
        });
        if (!any) {
            line(word(TRunWord::None));
            return;
        }
        line();
        line(word(TRunWord::FilesTotal, {std::to_string(count), std::to_string(worth)}));
    }

    void alert() {
        // Returns before the heading, so no empty section is left behind.
        if (!m_facts.Clock)
            return;
        heading(TRunWord::AlertHeading);
        item(word(TRunWord::AlertPeak, {std::to_string(m_facts.Clock->Peak),
                                        std::to_string(m_facts.Clock->Clock.Segments)}));
        bool any = false;
        for (const TRunEvent& event : m_facts.Events) {
            if (event.Kind != TRunEventKind::ThresholdCrossed)
                continue;
            any = true;
            // The text was escaped in the constructor and goes in as it is.
            item(word(TRunWord::ThresholdEntry,
                      {event.Text, std::to_string(event.Alert), when(event)}));
        }
        if (!any)
            item(word(TRunWord::NoThresholds));
    }

    void notes() {
        if (!secrets())
            return;
        bool any = false;
        eachNode([&](int cell, const TMatrixCell&) {
            const std::string& note = m_run.stateOf(cell).Note;
            if (note.empty())
                return;
            // The heading waits for the first note, so a run without notes has no such section.
            if (!any)
                heading(TRunWord::NotesHeading);
            any = true;
            item(word(TRunWord::NoteEntry, {label(cell), escaped(note)}));
        });
    }

    void timeline() {
        heading(TRunWord::TimelineHeading);
        if (m_facts.Events.empty()) {
            line(word(TRunWord::NothingYet));
            return;
        }
        // -1 means no round heading has been written yet, which also spares the first one the
        // extra blank line.
        int32_t round = -1;
        for (const TRunEvent& event : m_facts.Events) {
            // Events outside the rounds stay under whatever heading is open. Rounds 0, 1, 1, 2
            // give one line directly under the timeline, then a heading with two lines, then a
            // heading with one.
            if (event.Round > 0 && event.Round != round) {
                if (round != -1)
                    line();
                line("### " + word(TRunWord::RoundHeading, {std::to_string(event.Round)}));
                line();
                round = event.Round;
            }
            // Only the time is given, as the heading above already names the round.
            item(runClockTime(event.Time, m_options.TimeZone) + " \xC2\xB7 " +
                 runEventText(event, m_wording));
        }
    }

    const TMatrix& m_matrix;
    const TRun& m_run;
    const TRecapOptions& m_options;
    const TRunWording m_wording;
    // Held for the writer's whole life because m_facts.Matrix points into it in the players'
    // recap.
    TPlayersView m_view;
    TRecapFacts m_facts;
    std::string m_text;
};

} // namespace

std::string recapMarkdown(const TMatrix& matrix, const TRun& run, const TRecapOptions& options) {
    return RecapWriter(matrix, run, options).markdown();
}

} // namespace zelvorn
