/*
 * Plays one scripted evening on a small test vault and compares the Markdown recap made from it
 * with the full expected text, once for the game master and once for the players. The script is
 * shared, so a change to one of its steps or times moves both expected texts. The later tests look
 * for single phrases instead: what players must not read under either setting and language, and
 * what is printed for an empty run.
 */
#include "reports/Recap.h"
#include "model/RunActions.h"
#include "RunPlay.h"

#include <gtest/gtest.h>


namespace zelvorn {
namespace {

constexpr TWallTime NineFourteen = 1799097240; // 2027-01-04 21:14 UTC
constexpr int San = test::RunVault::San, Spu = test::RunVault::Spu, Ds = test::RunVault::Ds,
              Cpu = test::RunVault::Cpu;

// Builds the run by passing each action's result to test::act, in the order the timeline must
// show. The clock goes from 21:14 to 21:20; steps that reuse "now" share a minute with the one
// before, so their order in the recap has to come from the order of the calls.
TRun nightAtTheVault(const TMatrix& m) {
    TRun run;
    run.Runners = {{"Kira", "K", 0xD62728, -1}, {"Dex", "D", 0x2CA02C, -1}};
    TWallTime now = NineFourteen;
    test::act(run, moveRunnerHere(run, m, San, now));
    test::act(run, toggleMark(run, m, Spu, TNodeMark::Visited, now += 60));
    test::act(run, toggleMark(run, m, Spu, TNodeMark::BrokenIn, now += 60));
    // Four raises take the alert from 0 to 4. The last one reaches the "Suspicious" threshold,
    // which adds a timeline line of its own at 21:16.
    for (int step = 0; step < 4; ++step)
        test::act(run, raiseAlert(run, now));
    test::act(run, nextRound(run, now += 60));
    // Actions are credited to the current runner, so this index is switched before each change of
    // hands. The move to DS 3 is Dex's, the defeated ICE Kira's.
    run.CurrentRunner = 1;
    test::act(run, moveRunnerHere(run, m, Ds, now += 60));
    run.CurrentRunner = 0;
    test::act(run, toggleMark(run, m, Spu, TNodeMark::IceDefeated, now));
    run.CurrentRunner = 1;
    // The flags go by file position: the first list copies file 1, the second erases file 2. This
    // gives "copied 1 (3500 NY); erased 2".
    test::act(run, takeFiles(run, m, Ds, {true}, {false, true}, now += 60));
    // The asterisks here and the angle brackets in the next log line are Markdown syntax, so the
    // recap must print them with backslashes.
    test::act(run, setNote(run, m, Ds, "paydata *hot*", now));
    test::act(run, addLogLine(run, "Dex hesitates at the <door>", now));
    // The CPU is crashed without having been visited. It therefore counts as crashed for the game
    // master but is missing from the path, and since it is not revealed, the players' recap has to
    // leave it out.
    test::act(run, toggleMark(run, m, Cpu, TNodeMark::Crashed, now += 60));
    return run;
}

TRecapOptions options(TDescriptionLanguage language, bool forPlayers) {
    TRecapOptions chosen;
    chosen.Language = language;
    chosen.ForPlayers = forPlayers;
    chosen.SystemName = "vault.mat";
    // Fixed to UTC so that the expected clock times do not depend on the machine's time zone.
    chosen.TimeZone = QTimeZone::utc();
    return chosen;
}

TEST(Recap, TheGameMastersRecapHoldsEverything) {
    test::RunVault made;
    EXPECT_EQ(recapMarkdown(made, nightAtTheVault(made),
                            options(TDescriptionLanguage::English, false)),
              R"(# Run recap: vault.mat

The game master's recap.

## The system

- Grid: 10 x 10
- Security: Orange, rating 6
- Nodes: 4
- Runners: Kira (K), Dex (D)

## Totals

- Nodes visited: 3
- Nodes broken into: 1
- Nodes crashed: 1
- ICE defeated: 1
- ICE still active on revealed nodes: 0

## The path taken

1. SAN 1, Kira, round 1
2. SPU 2, Kira, round 1
3. DS 3, Dex, round 2

## ICE beaten

- Gray Killer (rating 7) on SPU 2

## Files taken

- DS 3
  - Payroll (file 1): 3500 NY
  - Erased: Mail\_box

Files taken in all: 1, worth 3500 NY

## The alert

- Peak: 4 of 10
- Suspicious (4): Round 1 · 21:16

## Notes

- DS 3: paydata \*hot\*

## Timeline

### Round 1

- 21:14 · Kira moved to SAN 1
- 21:15 · Kira reached SPU 2
- 21:16 · Kira broke into SPU 2 (Orange 6)
- 21:16 · Kira: alert raised to 1
- 21:16 · Kira: alert raised to 2
- 21:16 · Kira: alert raised to 3
- 21:16 · Kira: alert raised to 4
- 21:16 · The alert reached Suspicious (4)

### Round 2

- 21:17 · Round 2 begins
- 21:18 · Dex moved to DS 3
- 21:18 · Kira defeated Gray Killer (rating 7) on SPU 2
- 21:19 · Dex took files from DS 3: copied 1 (3500 NY); erased 2
- 21:19 · Dex: note on DS 3: paydata \*hot\*
- 21:19 · Dex hesitates at the \<door\>
- 21:20 · Dex crashed CPU 4
)");
}

TEST(Recap, ThePlayersRecapHoldsOnlyWhatTheyMaySee) {
    test::RunVault made;
    const TRun run = nightAtTheVault(made);
    // Same evening, smaller text: the ICE has no name or rating, the erased file is not mentioned,
    // and alert, rounds, notes and free log lines are gone. The crash on the unrevealed CPU leaves
    // "Nodos caídos: 0", with 3 nodes discovered.
    EXPECT_EQ(recapMarkdown(made, run, options(TDescriptionLanguage::Spanish, true)),
              R"(# Resumen de la partida: vault.mat

Resumen de los jugadores.

## El sistema

- Cuadrícula: 10 x 10
- Nodos descubiertos: 3
- Corredores: Kira (K), Dex (D)

## Totales

- Nodos visitados: 3
- Nodos forzados: 1
- Nodos caídos: 0
- PAI vencidos: 1

## El camino seguido

1. SAN 1, Kira
2. SPU 2, Kira
3. DS 3, Dex

## PAI vencidos

- PAI de SPU 2

## Archivos tomados

- DS 3
  - Payroll (archivo 1): 3500 NY

Archivos tomados en total: 1, por 3500 NY

## Cronología

- 21:14 · Kira pasó a SAN 1
- 21:15 · Kira llegó a SPU 2
- 21:16 · Kira entró en SPU 2
- 21:18 · Dex pasó a DS 3
- 21:18 · Kira venció el PAI de SPU 2
- 21:19 · Dex tomó archivos de DS 3: copiados 1 (3500 NY)
)");
}

// With the clock shown the players read the alert and the rounds too; in no
// language and with no setting do they read a secret.
TEST(Recap, ThePlayersNeverReadASecret) {
    test::RunVault made;
    TRun run = nightAtTheVault(made);
    for (const bool shown : {false, true}) {
        // One flag drives both settings, the clock here and the security codes below, so the two
        // passes cover everything hidden and everything shown.
        run.Clock.ShownToPlayers = shown;
        for (const TDescriptionLanguage language :
             {TDescriptionLanguage::English, TDescriptionLanguage::Spanish}) {
            TRecapOptions chosen = options(language, true);
            chosen.ShowCodes = shown;
            const std::string recap = recapMarkdown(made, run, chosen);
            // These must stay hidden even with both settings on. "nivel" is the Spanish word for
            // rating, and " 6)" catches the node's security rating behind a colour in either
            // language, while the colour alone may appear.
            for (const char* secret : {"Gray Killer", "Black Killer", "rating", "nivel", "Mail",
                                       "paydata", "hesitates", "CPU", " 6)", "Orange 6"})
                EXPECT_EQ(recap.find(secret), std::string::npos) << secret << "\n" << recap;
            const bool english = language == TDescriptionLanguage::English;
            // Comparing with "shown" tests both directions: the section has to appear when the
            // setting is on and be absent when it is off.
            EXPECT_EQ(recap.find(english ? "## The alert" : "## La alerta") != std::string::npos,
                      shown);
            EXPECT_EQ(recap.find(english ? "### Round 2" : "### Ronda 2") != std::string::npos,
                      shown);
            EXPECT_EQ(recap.find(english ? "SPU 2 (Orange)" : "SPU 2 (Naranja)") !=
                          std::string::npos,
                      shown);
        }
    }
}

TEST(Recap, OfARunWhereNothingHappened) {
    test::RunVault made;
    TRecapOptions chosen = options(TDescriptionLanguage::English, true);
    // Without a name the title must end after "Run recap", with no colon left hanging.
    chosen.SystemName.clear();
    const std::string recap = recapMarkdown(made, TRun{}, chosen);
    EXPECT_EQ(recap.substr(0, recap.find('\n')), "# Run recap");
    // Sections without content keep their heading and say so. The newlines in the searched text
    // also check that nothing else stands between the two.
    EXPECT_NE(recap.find("## The path taken\n\nNone.\n"), std::string::npos);
    EXPECT_NE(recap.find("## Files taken\n\nNone.\n"), std::string::npos);
    EXPECT_NE(recap.find("- Nodes revealed: 0\n- Runners: Runner (R)\n"), std::string::npos);
    EXPECT_NE(recap.find("## Timeline\n\nNothing has happened yet.\n"), std::string::npos);
}

} // namespace
} // namespace zelvorn
