#include "QuickGenerate.h"

#include "ExitCodes.h"
#include "GenerateLimits.h"
#include "GeneratedText.h"
#include "OrderedPipeline.h"
#include "model/Limits.h"
#include "model/MatrixGenerator.h"
#include "model/MersenneBlock.h"
#include "model/RandomSource.h"
#include "model/SystemCode.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace zelvorn::cli {

namespace {

// The options the quick lane reads; a flag takes no value.
struct TQuickOption {
    std::string_view Name;
    bool Flag;
};

constexpr std::array<TQuickOption, 11> QuickOptions{{
    {"seed", false},
    {"width", false},
    {"height", false},
    {"min-steps", false},
    {"code", false},
    {"rating", false},
    {"no-lock-code", true},
    {"no-lock-rating", true},
    {"count", false},
    {"jobs", false},
    {"system-code", false},
}};

const TQuickOption* findOption(std::string_view name) {
    for (const TQuickOption& option : QuickOptions)
        if (option.Name == name)
            return &option;
    return nullptr;
}

// Plain decimal digits only: signs, blanks and other spellings the full parser
// may take or refuse are left to it.
std::optional<uint32_t> plainNumber(std::string_view text) {
    if (text.empty() || text.size() > 10 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    uint64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value > UINT32_MAX)
        return std::nullopt;
    return uint32_t(value);
}

std::optional<int32_t> ranged(std::string_view text, TLimits limits) {
    const std::optional<uint32_t> value = plainNumber(text);
    if (!value || !limits.allows(int64_t(*value)))
        return std::nullopt;
    return int32_t(*value);
}

std::optional<int32_t> securityCode(std::string_view text) {
    constexpr std::array<std::string_view, 4> names{"blue", "green", "orange", "red"};
    for (size_t i = 0; i < names.size(); ++i)
        if (std::equal(text.begin(), text.end(), names[i].begin(), names[i].end(),
                       [](char typed, char name) {
                           return (typed >= 'A' && typed <= 'Z' ? char(typed - 'A' + 'a')
                                                                : typed) == name;
                       }))
            return int32_t(i);
    return std::nullopt;
}

} // namespace

std::optional<TQuickGenerate> readQuickGenerate(std::span<const std::string_view> arguments) {
    std::map<std::string_view, std::string_view> given;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view word = arguments[i];
        if (!word.starts_with("--"))
            return std::nullopt;
        const size_t equals = word.find('=');
        const std::string_view name = word.substr(2, equals - std::min(equals, size_t(2)));
        const TQuickOption* option = findOption(name);
        if (!option || given.contains(name))
            return std::nullopt;
        std::string_view value;
        if (equals != std::string_view::npos) {
            if (option->Flag)
                return std::nullopt;
            value = word.substr(equals + 1);
        } else if (!option->Flag) {
            if (++i == arguments.size())
                return std::nullopt;
            value = arguments[i];
        }
        given[name] = value;
    }

    TQuickGenerate request;
    request.Jobs = defaultJobs();
    TSettings& s = request.Settings;
    const auto read = [&](std::string_view name, TLimits limits, int32_t& into) {
        const auto found = given.find(name);
        if (found == given.end())
            return true;
        const std::optional<int32_t> value = ranged(found->second, limits);
        if (value)
            into = *value;
        return value.has_value();
    };
    if (const auto code = given.find("system-code"); code != given.end()) {
        // The code carries the seed and every setting; a clash is the full
        // command's to explain.
        if (given.size() > 1 + given.count("count") + given.count("jobs"))
            return std::nullopt;
        const TSystemCodeReading reading = readSystemCode(code->second);
        if (!reading.Code)
            return std::nullopt;
        s = reading.Code->Settings;
        request.Seed = reading.Code->Seed;
    }
    if (!read("width", GridSizeLimits, s.GridWidth) ||
        !read("height", GridSizeLimits, s.GridHeight) ||
        !read("rating", SecurityRatingLimits, s.SystemRating) ||
        !read("count", CountLimits, request.Count) || !read("jobs", JobsLimits, request.Jobs))
        return std::nullopt;
    // The default minimum shrinks with a small grid, as the Preferences do.
    const TLimits steps = minStepsLimits(s.GridWidth, s.GridHeight);
    s.MinStepsToCPU = std::min(s.MinStepsToCPU, steps.Max);
    if (!read("min-steps", steps, s.MinStepsToCPU))
        return std::nullopt;
    if (const auto code = given.find("code"); code != given.end()) {
        const std::optional<int32_t> value = securityCode(code->second);
        if (!value)
            return std::nullopt;
        s.SystemCode = *value;
    }
    if (const auto seed = given.find("seed"); seed != given.end()) {
        request.Seed = plainNumber(seed->second);
        if (!request.Seed)
            return std::nullopt;
    }
    s.LockCode = s.LockCode && !given.contains("no-lock-code");
    s.LockRating = s.LockRating && !given.contains("no-lock-rating");
    return request;
}

int runQuickGenerate(const TQuickGenerate& request, std::FILE* out, std::FILE* err) {
    const uint32_t firstSeed = request.Seed ? *request.Seed : seedFromClock();
    if (!request.Seed)
        std::fprintf(out, "Seed: %u\n", firstSeed);
    const TSettings settings = request.Settings;

    // The lines of the systems first .. end-1, up to the first that fails.
    struct TPrinted {
        std::string Out;
        std::string Err; // the failure that ends the run
    };
    // Nothing is saved, so no records are filled: the counts are the same.
    const auto make = [&](int first, int end, TMatrixGenerator& generator) {
        TPrinted printed;
        std::vector<TMersenneRandom> sources =
            TMersenneRandom::consecutive(firstSeed + uint32_t(first), end - first);
        for (int i = first; i < end; ++i) {
            const uint32_t seed = firstSeed + uint32_t(i);
            TMersenneRandom& random = sources[size_t(i - first)];
            const TGenerationResult result = generator.run(settings, random);
            if (result.Status != TGenerationStatus::Done) {
                printed.Err = notGeneratedText(result, settings);
                break;
            }
            printed.Out += generatedText(result, settings, seed);
        }
        return printed;
    };
    const auto print = [&](const TPrinted& printed) {
        std::fputs(printed.Out.c_str(), out);
        if (printed.Err.empty())
            return true;
        std::fputs(printed.Err.c_str(), err);
        return false;
    };

    // A few hundred small systems are made before a second thread would have
    // warmed up, and starting one costs more CPU than it saves: the other --jobs
    // join only once the run has gone on for a while.
    constexpr auto Alone = std::chrono::milliseconds(10);
    const auto start = std::chrono::steady_clock::now();
    int next = 0;
    {
        TMatrixGenerator generator;
        while (next < request.Count) {
            if (request.Jobs > 1 && std::chrono::steady_clock::now() - start > Alone)
                break;
            const int end = std::min(request.Count, next + mersenne::SeedLanes);
            if (!print(make(next, end, generator)))
                return ExitCannotGenerate;
            next = end;
        }
    }
    if (next == request.Count)
        return ExitOk;

    // The threads take the seeds in runs, several runs each so that they finish
    // together; the thread that prints makes runs too.
    const int left = request.Count - next;
    const int perRun = std::clamp(left / (request.Jobs * 8), 1, 64);
    const int runs = (left + perRun - 1) / perRun;
    TOrderedPipeline<TPrinted, TMatrixGenerator> pipeline(
        runs, request.Jobs - 1, [&](int run, TMatrixGenerator& generator) {
            const int first = next + run * perRun;
            return make(first, std::min(request.Count, first + perRun), generator);
        });
    for (int run = 0; run < runs; ++run)
        if (!print(pipeline.take()))
            return ExitCannotGenerate;
    return ExitOk;
}

} // namespace zelvorn::cli
