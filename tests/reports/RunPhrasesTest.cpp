/*
 * Checks the wording of run events one by one, in both languages and in the form for players. A
 * table holds one row per event form, built from a common sample event and changed where needed,
 * and a single parameterized test sends each row through runLogLine and runEventText. A last test
 * covers what the table keeps fixed: codes shown to players, a missing round, an unknown security
 * code and another time zone.
 */
#include "reports/RunPhrases.h"

#include <gtest/gtest.h>

#include <string>

namespace zelvorn {
namespace {

constexpr TWallTime NineFourteen = 1799097240; // 2027-01-04 21:14 UTC

// The sample event behind every row. Its node reads as "SPU 12", "Orange 6" and, for the ICE,
// "Gray Killer (rating 7)", so changing these values changes the expected phrases. Passing false
// for "on" gives the event that takes a mark back, such as "no longer visited".
TRunEvent event(TRunEventKind kind, bool on = true) {
    TRunEvent made;
    made.Kind = kind;
    made.On = on;
    made.Round = 3;
    made.Time = NineFourteen;
    made.Runner = "Kira";
    made.Cell = 42;
    made.Node = {ntSPU, 12, scOrange, 6, 9, 7};
    return made;
}

// Works on its own copy and returns it, so an event can be adjusted in the middle of a table row.
// The change is a plain function pointer, which only lambdas without captures convert to.
TRunEvent with(TRunEvent made, void (*change)(TRunEvent&)) {
    change(made);
    return made;
}

// One table row. The English and Spanish texts leave out the "Round 3 · 21:14 · " in front, which
// the test adds; ForPlayers is compared without it, because it is checked against the bare event
// text.
struct PhraseCase {
    const char* Name;
    TRunEvent Event;
    const char* English;
    const char* Spanish;
    const char* ForPlayers; // English, codes not shown
};

// GoogleTest finds this by its name and argument type and prints the row's name in messages, where
// it would otherwise dump the bytes of the struct.
void PrintTo(const PhraseCase& row, std::ostream* out) {
    *out << row.Name;
}

class RunPhrases : public testing::TestWithParam<PhraseCase> {};

// The first two checks set only the language and leave the other options at their defaults, which
// give the full wording with codes and ratings. The third sets the players' form on and the codes
// off. The bytes \xC2\xB7 are the UTF-8 middle dot between the parts.
TEST_P(RunPhrases, WordEachEventInBothLanguagesAndForThePlayers) {
    const PhraseCase& c = GetParam();
    const QTimeZone utc = QTimeZone::utc();
    EXPECT_EQ(runLogLine(c.Event, {TDescriptionLanguage::English}, utc),
              std::string("Round 3 \xC2\xB7 21:14 \xC2\xB7 ") + c.English);
    EXPECT_EQ(runLogLine(c.Event, {TDescriptionLanguage::Spanish}, utc),
              std::string("Ronda 3 \xC2\xB7 21:14 \xC2\xB7 ") + c.Spanish);
    EXPECT_EQ(runEventText(c.Event, {TDescriptionLanguage::English, true, false}), c.ForPlayers);
}

// Row names become part of the test names, so they must be unique and hold only letters, digits or
// underscores. In the Note row, "{1} trap" looks like a placeholder and must still come out
// unchanged; the same event with an empty text is told as a removed note.
INSTANTIATE_TEST_SUITE_P(
    Table, RunPhrases,
    testing::Values(
        PhraseCase{"Visited", event(TRunEventKind::Visited), "Kira reached SPU 12",
                   "Kira llegó a SPU 12", "Kira reached SPU 12"},
        PhraseCase{"NoLongerVisited", event(TRunEventKind::Visited, false),
                   "Kira: SPU 12 no longer visited", "Kira: SPU 12 ya no está visitado",
                   "Kira: SPU 12 no longer visited"},
        PhraseCase{"BrokenIn", event(TRunEventKind::BrokenIn),
                   "Kira broke into SPU 12 (Orange 6)", "Kira entró en SPU 12 (Naranja 6)",
                   "Kira broke into SPU 12"},
        PhraseCase{"NoLongerBrokenIn", event(TRunEventKind::BrokenIn, false),
                   "Kira: SPU 12 no longer broken into", "Kira: SPU 12 ya no está forzado",
                   "Kira: SPU 12 no longer broken into"},
        PhraseCase{"IceDefeated", event(TRunEventKind::IceDefeated),
                   "Kira defeated Gray Killer (rating 7) on SPU 12",
                   "Kira venció a Gray Killer (nivel 7) en SPU 12", "Kira beat the ICE on SPU 12"},
        PhraseCase{"IceNoLongerDefeated", event(TRunEventKind::IceDefeated, false),
                   "Kira: the ICE on SPU 12 no longer defeated",
                   "Kira: el PAI de SPU 12 ya no está vencido",
                   "Kira: the ICE on SPU 12 no longer defeated"},
        PhraseCase{"Crashed", event(TRunEventKind::Crashed), "Kira crashed SPU 12",
                   "Kira hizo caer SPU 12", "Kira crashed SPU 12"},
        PhraseCase{"NoLongerCrashed", event(TRunEventKind::Crashed, false),
                   "Kira: SPU 12 no longer crashed", "Kira: SPU 12 ya no está caído",
                   "Kira: SPU 12 no longer crashed"},
        PhraseCase{"FilesTaken",
                   with(event(TRunEventKind::FilesTaken),
                        [](TRunEvent& e) {
                            e.Node.NodeType = ntDS;
                            // File flags are told as numbers counted from 1: true, false, true
                            // becomes "1, 3", and the erased list gives "2". The players' phrase
                            // ends after the copied files and says nothing of the erased one.
                            e.FilesCopied = {true, false, true};
                            e.FilesErased = {false, true};
                            e.CopiedWorth = 4300;
                        }),
                   "Kira took files from DS 12: copied 1, 3 (4300 NY); erased 2",
                   "Kira tomó archivos de DS 12: copiados 1, 3 (4300 NY); borrados 2",
                   "Kira took files from DS 12: copied 1, 3 (4300 NY)"},
        PhraseCase{"FilesOnlyErased",
                   with(event(TRunEventKind::FilesTaken),
                        [](TRunEvent& e) {
                            e.Node.NodeType = ntDS;
                            // Nothing is copied here, so the phrase must say "none" with a worth
                            // of 0 instead of leaving a gap. The players get that half alone,
                            // although erasing was all that happened.
                            e.FilesErased = {true};
                        }),
                   "Kira took files from DS 12: copied none (0 NY); erased 1",
                   "Kira tomó archivos de DS 12: copiados ninguno (0 NY); borrados 1",
                   "Kira took files from DS 12: copied none (0 NY)"},
        PhraseCase{"Note",
                   with(event(TRunEventKind::Note), [](TRunEvent& e) { e.Text = "{1} trap"; }),
                   "Kira: note on SPU 12: {1} trap", "Kira: nota en SPU 12: {1} trap",
                   "Kira: note on SPU 12: {1} trap"},
        PhraseCase{"NoteRemoved", event(TRunEventKind::Note), "Kira: note on SPU 12 removed",
                   "Kira: nota de SPU 12 quitada", "Kira: note on SPU 12 removed"},
        PhraseCase{"RunnerMoved", event(TRunEventKind::RunnerMoved), "Kira moved to SPU 12",
                   "Kira pasó a SPU 12", "Kira moved to SPU 12"},
        PhraseCase{"AlertRaised",
                   with(event(TRunEventKind::AlertRaised), [](TRunEvent& e) { e.Alert = 5; }),
                   "Kira: alert raised to 5", "Kira: alerta subida a 5",
                   "Kira: alert raised to 5"},
        PhraseCase{"AlertLowered",
                   with(event(TRunEventKind::AlertLowered), [](TRunEvent& e) { e.Alert = 4; }),
                   "Kira: alert lowered to 4", "Kira: alerta bajada a 4",
                   "Kira: alert lowered to 4"},
        PhraseCase{"ThresholdCrossed",
                   with(event(TRunEventKind::ThresholdCrossed),
                        [](TRunEvent& e) {
                            e.Alert = 7;
                            // The threshold's name is free text and is not translated: the Spanish
                            // phrase also says "Alert". No runner is named, even though the event
                            // carries one.
                            e.Text = "Alert";
                        }),
                   "The alert reached Alert (7)", "La alerta llegó a Alert (7)",
                   "The alert reached Alert (7)"},
        PhraseCase{"NextRound", event(TRunEventKind::NextRound), "Round 3 begins",
                   "Empieza la ronda 3", "Round 3 begins"},
        PhraseCase{"LogLine",
                   with(event(TRunEventKind::LogLine), [](TRunEvent& e) { e.Text = "Dex hesitates"; }),
                   "Dex hesitates", "Dex hesitates", "Dex hesitates"}),
    [](const testing::TestParamInfo<PhraseCase>& info) { return std::string(info.param.Name); });

TEST(RunPhrases, PlayersSeeTheCodeOnlyWhenShownAndNoRoundWithoutOne) {
    TRunEvent broke = event(TRunEventKind::BrokenIn);
    // With codes shown, players get the colour but not the rating of 6 that the game master reads
    // beside it.
    EXPECT_EQ(runEventText(broke, {TDescriptionLanguage::Spanish, true, true}),
              "Kira entró en SPU 12 (Naranja)");
    // Round 0 stands for no round, so the line has to begin with the time.
    broke.Round = 0;
    broke.Node.SecurityCode = 9; // only a damaged file holds it
    // A code without a colour is printed as its number, so the brackets hold "9 6": first the
    // code, then the rating.
    EXPECT_EQ(runLogLine(broke, {TDescriptionLanguage::English}, QTimeZone::utc()),
              "21:14 \xC2\xB7 Kira broke into SPU 12 (9 6)");
    // The zone is an offset of 3600 seconds, so the same moment reads one hour later, 22:14
    // instead of 21:14.
    EXPECT_EQ(runLogLine(broke, {TDescriptionLanguage::English}, QTimeZone(3600)),
              "22:14 \xC2\xB7 Kira broke into SPU 12 (9 6)");
}

} // namespace
} // namespace zelvorn
