// literal_generate FIRST_SEED COUNT WIDTH HEIGHT MIN_STEPS
//
// The plain transcription as a program of its own, printing what
// `zelvorn-cli generate --seed FIRST_SEED --count COUNT ...` prints for each
// system, so that the two can be timed and compared as whole processes.
#include "LiteralGenerator.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char* argv[]) {
    using namespace zelvorn;
    if (argc != 6) {
        std::fprintf(stderr, "usage: literal_generate FIRST_SEED COUNT WIDTH HEIGHT MIN_STEPS\n");
        return 2;
    }
    const auto firstSeed = static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10));
    const long count = std::strtol(argv[2], nullptr, 10);
    auto matrix = std::make_unique<TMatrix>();
    matrix->Settings.GridWidth = std::atoi(argv[3]);
    matrix->Settings.GridHeight = std::atoi(argv[4]);
    matrix->Settings.MinStepsToCPU = std::atoi(argv[5]);
    reference::LiteralGenerator generator;
    for (long i = 0; i < count; ++i) {
        MersenneRandom random(firstSeed + uint32_t(i));
        const TGenerationResult result = generator.run(*matrix, random);
        std::printf("%s\n", completionMessage(result).c_str());
    }
    return 0;
}
