#include "files/RunFile.h"
#include "HandMadeMatrix.h"
#include "RunPlay.h"
#include "files/RevealFile.h"
#include "model/RunActions.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace zelvorn {
namespace {

constexpr TWallTime Now = 1799999999;

// SAN 1 at (0, 0), SPU 2 with ICE at (0, 2), DS 3 with two files at (2, 2).
test::HandMadeMatrix system20x10() {
    test::HandMadeMatrix made(20, 10);
    made.node(0, 0, ntSAN, 1);
    made.horizontal(0, 1);
    TMatrixCell& spu = made.node(0, 2, ntSPU, 2);
    spu.IceType = 9;
    spu.IceRating = 7;
    made.vertical(1, 2);
    TMatrixCell& ds = made.node(2, 2, ntDS, 3);
    ds.FileCount = 2;
    test::HandMadeMatrix::file(ds, 1, "Payroll", 10, 35);
    test::HandMadeMatrix::file(ds, 2, "Mail", 4, 8);
    return made;
}

constexpr int San = 0, Spu = 2, Ds = 42;

// A run with something of everything a run file holds.
TRun playedRun(const TMatrix& matrix) {
    TRun run;
    run.Runners = {{"Kira", "K", 0xD62728, -1}, {"Dex ñ", "Д", 0x00FF7F, -1}};
    run.Clock.ShownToPlayers = true;
    run.Clock.Thresholds[2].Name = "Cierre total";
    test::act(run, moveRunnerHere(run, matrix, San, Now));
    test::act(run, toggleMark(run, matrix, Spu, TNodeMark::BrokenIn, Now + 60));
    test::act(run, toggleMark(run, matrix, Spu, TNodeMark::IceDefeated, Now + 61));
    test::act(run, nextRound(run, Now + 62));
    for (int step = 0; step < 4; ++step)
        test::act(run, raiseAlert(run, Now + 70));
    test::act(run, lowerAlert(run, Now + 71));
    test::act(run, toggleMark(run, matrix, Spu, TNodeMark::BrokenIn, Now + 80));
    test::act(run, takeFiles(run, matrix, Ds, {true}, {false, true}, Now + 90));
    test::act(run, setNote(run, matrix, Ds, "a \"trap\" \\ here", Now + 91));
    test::act(run, toggleMark(run, matrix, Ds, TNodeMark::Crashed, Now + 92));
    test::act(run, addLogLine(run, "Dex pierde la señal", Now + 93));
    run.CurrentRunner = 1;
    test::act(run, moveRunnerHere(run, matrix, Ds, Now + 94));
    revealCells(run, {1, 22}, true).apply(run);
    return run;
}

bool readText(const QByteArray& text, const TMatrix& matrix, TRun& run, QString* error = nullptr,
              int* leftOut = nullptr) {
    QBuffer buffer;
    buffer.setData(text);
    buffer.open(QIODevice::ReadOnly);
    RunFileReader reader;
    const bool read = reader.read(buffer, matrix, run);
    if (error)
        *error = reader.errorString();
    if (leftOut)
        *leftOut = reader.leftOut();
    return read;
}

TEST(RunFile, WritesStatesAndEventsNotSentences) {
    test::HandMadeMatrix made = system20x10();
    TRun run;
    test::act(run, moveRunnerHere(run, made, Spu, Now));
    test::act(run, takeFiles(run, made, Ds, {false, true}, {}, Now + 5));
    test::act(run, raiseAlert(run, Now + 9));
    EXPECT_EQ(runJson(run, made.matrix().Settings).toStdString(), R"({
  "format": {
    "name": "zelvorn-run",
    "version": 1
  },
  "width": 20,
  "height": 10,
  "revealed": [
    [0, 2]
  ],
  "runners": [
    {"name": "Runner", "letter": "R", "colour": "#1f77b4", "at": [0, 2]}
  ],
  "currentRunner": 0,
  "clock": {
    "segments": 10,
    "thresholds": [
      {"name": "Suspicious", "segment": 4},
      {"name": "Alert", "segment": 7},
      {"name": "Lockdown", "segment": 10}
    ],
    "shownToPlayers": false
  },
  "alert": 1,
  "round": 1,
  "nodes": [
    {"at": [0, 2], "visited": true},
    {"at": [2, 2], "copied": [2]}
  ],
  "events": [
    {"kind": "runnerMoved", "round": 1, "time": 1799999999, "runner": "Runner", "at": [0, 2], "node": {"type": 2, "number": 2, "code": 1, "rating": 5, "ice": 9, "iceRating": 7}},
    {"kind": "filesTaken", "round": 1, "time": 1800000004, "runner": "Runner", "at": [2, 2], "node": {"type": 4, "number": 3, "code": 1, "rating": 5, "ice": 0, "iceRating": 0}, "copied": [2], "erased": [], "worth": 800},
    {"kind": "alertRaised", "round": 1, "time": 1800000008, "runner": "Runner", "alert": 1}
  ]
}
)");
}

TEST(RunFile, ReadsBackWhatItWrote) {
    test::HandMadeMatrix made = system20x10();
    const TRun run = playedRun(made);
    ASSERT_EQ(run.Events.size(), 16u);
    TRun read;
    read.Alert = 3; // replaced, not added to
    int leftOut = -1;
    QString error;
    ASSERT_TRUE(readText(runJson(run, made.matrix().Settings), made, read, &error, &leftOut))
        << error.toStdString();
    EXPECT_EQ(read, run);
    EXPECT_EQ(leftOut, 0);

    ASSERT_TRUE(readText(runJson(TRun{}, made.matrix().Settings), made, read));
    EXPECT_EQ(read, TRun{});
}

// A state on a cell that an edit made no node is left out, and so is a runner
// standing there; the read says how many, and the events stay.
TEST(RunFile, LeavesOutStatesOfCellsNoLongerNodes) {
    test::HandMadeMatrix made = system20x10();
    const TRun run = playedRun(made);
    made.matrix().cell(2, 2) = TMatrixCell{};
    TRun read;
    int leftOut = 0;
    ASSERT_TRUE(readText(runJson(run, made.matrix().Settings), made, read, nullptr, &leftOut));
    EXPECT_EQ(leftOut, 2);
    EXPECT_EQ(read.stateOf(Ds), TNodeState{});
    EXPECT_EQ(read.Runners[1].Cell, -1);
    EXPECT_EQ(read.Runners[0].Cell, San);
    EXPECT_EQ(read.Events, run.Events);
}

// Each damage as a change to a sound file, or a text of its own.
struct Refusal {
    const char* Name;
    std::function<void(QJsonObject&)> Damage;
    const char* Reason;
    QByteArray Text = {};
};

void PrintTo(const Refusal& row, std::ostream* out) {
    *out << row.Name;
}

// Changes entry `index` of `list` with `change`.
std::function<void(QJsonObject&)> entry(const char* list, int index,
                                        std::function<void(QJsonObject&)> change) {
    return [=](QJsonObject& root) {
        QJsonArray entries = root[QLatin1String(list)].toArray();
        QJsonObject object = entries[index].toObject();
        change(object);
        entries[index] = object;
        root[QLatin1String(list)] = entries;
    };
}

std::function<void(QJsonObject&)> set(const char* key, QJsonValue value) {
    return [=](QJsonObject& object) { object[QLatin1String(key)] = value; };
}

const std::function<void(QJsonObject&)> Sound = [](QJsonObject&) {};

class RunFileRefusals : public testing::TestWithParam<Refusal> {};

// Whatever is wrong, the run read into stays as it was and one reason says why.
TEST_P(RunFileRefusals, LeaveTheRunAsItWas) {
    test::HandMadeMatrix made = system20x10();
    QByteArray text = GetParam().Text;
    if (text.isEmpty()) {
        QJsonObject root =
            QJsonDocument::fromJson(runJson(playedRun(made), made.matrix().Settings)).object();
        GetParam().Damage(root);
        text = QJsonDocument(root).toJson();
    }
    TRun run;
    run.Round = 7;
    const TRun before = run;
    QString error;
    EXPECT_FALSE(readText(text, made, run, &error));
    EXPECT_EQ(run, before);
    EXPECT_EQ(error.toStdString(), GetParam().Reason);
}

INSTANTIATE_TEST_SUITE_P(
    Damaged, RunFileRefusals,
    testing::Values(
        Refusal{"Empty", Sound, "not JSON (illegal value at byte 1)", " "},
        Refusal{"BadUtf8", Sound, "not UTF-8 text", "{\"format\": \"\xC3(\"}"},
        Refusal{"CutShort", Sound, "not JSON (unterminated object at byte 26)",
                R"({"format": {"name": "x"}, )"},
        Refusal{"ARevealFile", Sound, "not a run file",
                R"({"format": {"name": "zelvorn-reveal", "version": 1}})"},
        Refusal{"NewerVersion",
                [](QJsonObject& root) {
                    root["format"] = QJsonObject{{"name", "zelvorn-run"}, {"version", 2}};
                },
                "a run file version this program does not know"},
        Refusal{"OtherGrid", set("width", 30), "made for a 30 x 10 grid, the system is 20 x 10"},
        Refusal{"NoGrid", [](QJsonObject& root) { root.remove("height"); }, "no grid size"},
        Refusal{"RevealedBelowTheGrid", set("revealed", QJsonArray{QJsonArray{10, 0}}),
                "revealed[0]: a cell outside the grid"},
        Refusal{"MoreRevealedThanCells",
                [](QJsonObject& root) {
                    QJsonArray many;
                    for (int i = 0; i <= 200; ++i)
                        many.append(QJsonArray{0, 0});
                    root["revealed"] = many;
                },
                "more revealed (201) than a run of this grid may hold (200)"},
        Refusal{"NoRunners", set("runners", QJsonArray{}), "no runners"},
        Refusal{"RunnerNameOfTwoLines", entry("runners", 0, set("name", "Ki\nra")),
                "runners[0]: name is not one line of text"},
        Refusal{"RunnerNameTooLong", entry("runners", 1, set("name", QString(201, 'x'))),
                "runners[1]: name is longer than 200 characters"},
        Refusal{"RunnerWithoutAName", entry("runners", 1, set("name", "  ")),
                "runners[1]: name is empty"},
        Refusal{"TwoLetters", entry("runners", 0, set("letter", "KI")),
                "runners[0]: the letter is not one character"},
        Refusal{"NoColour", entry("runners", 0, set("colour", "red")),
                "runners[0]: the colour is not #rrggbb"},
        Refusal{"RunnerOffTheGrid", entry("runners", 0, set("at", QJsonArray{0, 20})),
                "runners[0]: a cell outside the grid"},
        Refusal{"CurrentRunnerGone", set("currentRunner", 2),
                "run: currentRunner missing or not a whole number from 0 to 1"},
        Refusal{"ThreeSegments",
                [](QJsonObject& root) {
                    QJsonObject clock = root["clock"].toObject();
                    clock["segments"] = 3;
                    root["clock"] = clock;
                },
                "clock: segments missing or not a whole number from 4 to 20"},
        Refusal{"ThresholdPastTheClock",
                [](QJsonObject& root) {
                    QJsonObject clock = root["clock"].toObject();
                    clock["segments"] = 8;
                    root["clock"] = clock;
                },
                "clock.thresholds[2]: segment missing or not a whole number from 1 to 8"},
        Refusal{"TwoThresholds",
                [](QJsonObject& root) {
                    QJsonObject clock = root["clock"].toObject();
                    QJsonArray thresholds = clock["thresholds"].toArray();
                    thresholds.removeLast();
                    clock["thresholds"] = thresholds;
                    root["clock"] = clock;
                },
                "clock: not 3 thresholds"},
        Refusal{"AlertPastTheClock", set("alert", 11),
                "run: alert missing or not a whole number from 0 to 10"},
        Refusal{"RoundZero", set("round", 0),
                "run: round missing or not a whole number from 1 to 1000000"},
        Refusal{"NodeListedTwice",
                [](QJsonObject& root) {
                    QJsonArray nodes = root["nodes"].toArray();
                    nodes.append(nodes[0]);
                    root["nodes"] = nodes;
                },
                "nodes[3]: a cell listed before"},
        Refusal{"FileSeven", entry("nodes", 2, set("copied", QJsonArray{1, 7})),
                "nodes[2]: copied is not a list of file numbers from 1 to 6"},
        Refusal{"MarkNotABoolean", entry("nodes", 0, set("visited", 1)),
                "nodes[0]: visited missing or not true or false"},
        Refusal{"NoteWithATab", entry("nodes", 2, set("note", "a\tb")),
                "nodes[2]: note is not one line of text"},
        Refusal{"UnknownEvent", entry("events", 3, set("kind", "exploded")),
                "events[3]: an event of a kind this program does not know"},
        Refusal{"EventWithoutTime", entry("events", 0, [](QJsonObject& e) { e.remove("time"); }),
                "events[0]: time missing or not a whole number from 0 to 253402300799"},
        Refusal{"FractionalRound", entry("events", 1, set("round", 1.5)),
                "events[1]: round missing or not a whole number from 1 to 1000000"},
        Refusal{"EventOffTheGrid", entry("events", 1, set("at", QJsonArray{-1, 0})),
                "events[1]: a cell outside the grid"},
        Refusal{"EventNodeNumberPast16Bits",
                entry("events", 1, set("node", QJsonObject{{"type", 2}, {"number", 70000}})),
                "events[1].node: number missing or not a whole number from -32768 to 32767"},
        Refusal{"ToggleWithoutOn", entry("events", 1, [](QJsonObject& e) { e.remove("on"); }),
                "events[1]: on missing or not true or false"},
        Refusal{"LogLineTooLong", entry("events", 14, set("text", QString(201, QChar(0x00F1)))),
                "events[14]: text is longer than 200 characters"},
        Refusal{"HugeWorth", entry("events", 11, set("worth", 1e300)),
                "events[11]: worth missing or not a whole number from -19660800 to 19660800"},
        Refusal{"TooManyEvents",
                [](QJsonObject& root) {
                    QJsonArray events;
                    for (int i = 0; i <= RunMaxEvents; ++i)
                        events.append(QJsonObject{});
                    root["events"] = events;
                },
                "more events (100001) than a run of this grid may hold (100000)"}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.Name); });

TEST(RunFile, RefusesWhatNoRunFileCanBeBeforeReadingIt) {
    test::HandMadeMatrix made = system20x10();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile huge(folder.filePath("huge.run.json"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write(runJson(TRun{}, made.matrix().Settings));
    ASSERT_TRUE(huge.resize(runFileSizeLimit() + 1)); // sparse: nothing is written
    huge.close();
    TRun run;
    RunFileReader reader;
    EXPECT_FALSE(reader.read(huge.fileName(), made, run));
    EXPECT_EQ(reader.errorString(), "Cannot read " + huge.fileName() +
                                        ": larger than a run file can be (268435456 bytes at "
                                        "most)");
}

TEST(RunFile, RunFileSitsBesideTheMatrixFile) {
    const std::pair<const char*, const char*> cases[] = {
        {"/games/vault.mat", "/games/vault.run.json"},
        {"/games/VAULT.MAT", "/games/VAULT.run.json"},
        {"/games/vault", "/games/vault.run.json"},
    };
    for (const auto& [matrix, run] : cases)
        EXPECT_EQ(runFilePath(QString::fromLatin1(matrix)).toStdString(), run);
}

// The run file wins over the old reveal file; the old one alone gives its
// cells revealed and an empty run, and stays as it was; neither gives an
// empty run. A damaged file found is refused naming it.
TEST(RunFile, TheRunBesideASystemComesFromTheRunFileOrTheOldRevealFile) {
    test::HandMadeMatrix made = system20x10();
    const TSettings& settings = made.matrix().Settings;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString matrixPath = folder.filePath("vault.mat");

    TResult<TRunBeside, QString> beside = readRunBeside(matrixPath, made);
    ASSERT_TRUE(beside.ok());
    EXPECT_EQ(beside->Run, TRun{});
    EXPECT_TRUE(beside->Source.isEmpty());

    TRevealSet revealed;
    revealed.setRevealed(San, true);
    revealed.setRevealed(Spu, true);
    RevealFileWriter revealWriter;
    ASSERT_TRUE(revealWriter.write(revealed, settings, revealFilePath(matrixPath)));
    const QByteArray oldBytes = [&] {
        QFile file(revealFilePath(matrixPath));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    beside = readRunBeside(matrixPath, made);
    ASSERT_TRUE(beside.ok());
    TRun expected;
    expected.Revealed = revealed;
    EXPECT_EQ(beside->Run, expected);
    EXPECT_EQ(beside->Source, revealFilePath(matrixPath));

    const TRun run = playedRun(made);
    RunFileWriter writer;
    ASSERT_TRUE(writer.write(run, settings, runFilePath(matrixPath)));
    beside = readRunBeside(matrixPath, made);
    ASSERT_TRUE(beside.ok());
    EXPECT_EQ(beside->Run, run);
    EXPECT_EQ(beside->Source, runFilePath(matrixPath));
    QFile old(revealFilePath(matrixPath));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), oldBytes);

    QFile damaged(runFilePath(matrixPath));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("[]");
    damaged.close();
    beside = readRunBeside(matrixPath, made);
    ASSERT_FALSE(beside.ok());
    EXPECT_EQ(beside.why(), "Cannot read " + runFilePath(matrixPath) + ": not a run file");

    RunFileWriter failing;
    EXPECT_FALSE(failing.write(run, settings, folder.filePath("no-folder/x.run.json")));
    EXPECT_TRUE(failing.errorString().startsWith("Cannot write " +
                                                 folder.filePath("no-folder/x.run.json") + ": "));
}

// A file that could not be read is kept beside the one the next save writes,
// never overwritten, however many times that happens.
TEST(RunFile, AnUnreadableFileIsSetAsideNotOverwritten) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("vault.run.json");
    for (const char* kept : {"first", "second"}) {
        QFile damaged(path);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write(kept);
        damaged.close();
        const TResult<QString, QString> aside = setAsideUnreadableRunFile(path);
        ASSERT_TRUE(aside.ok()) << aside.why().toStdString();
        EXPECT_FALSE(QFile::exists(path));
        QFile moved(*aside);
        ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
        EXPECT_EQ(moved.readAll(), kept);
    }
    EXPECT_TRUE(QFile::exists(path + ".unreadable"));
    EXPECT_TRUE(QFile::exists(path + ".unreadable.2"));
    const TResult<QString, QString> missing = setAsideUnreadableRunFile(path);
    ASSERT_FALSE(missing.ok());
    EXPECT_TRUE(missing.why().startsWith("Cannot rename " + path + " to " + path +
                                         ".unreadable.3: "))
        << missing.why().toStdString();
}

} // namespace
} // namespace zelvorn
