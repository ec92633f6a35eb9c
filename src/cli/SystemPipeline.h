#pragma once

#include "GenerateOptions.h"
#include "files/LtgExport.h"
#include "model/GenerationResult.h"

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace zelvorn::cli {

// One system of a batch, made and encoded, waiting to be saved: everything a
// save needs, so that saving takes no more than writing the bytes.
struct TPreparedSystem {
    uint32_t Seed = 0;
    TGenerationResult Result;
    QByteArray Mat;     // the .mat file, when the batch saves one
    QString MatRefusal; // why there is no .mat to save, when the encoder refused
    std::optional<TLtgText> Ltg;
    std::vector<std::pair<TLtgWarning, int32_t>> LtgWarnings; // met while exporting, in order
};

// The systems of a batch, made on `jobs` threads of their own and handed out in
// seed order. Each system depends on its seed and the settings only, so the
// bytes are the same whatever the number of threads. At most a few systems per
// thread wait to be taken, which bounds the memory a long batch holds.
class TSystemPipeline {
public:
    TSystemPipeline(const TGenerateOptions& options, uint32_t firstSeed, int jobs);
    // Stops the threads; systems not taken are dropped.
    ~TSystemPipeline();
    TSystemPipeline(const TSystemPipeline&) = delete;
    TSystemPipeline& operator=(const TSystemPipeline&) = delete;

    // The next system in seed order. While it is not made yet, the calling
    // thread makes the systems after it rather than sleep. Rethrows what making
    // it threw.
    TPreparedSystem take();

private:
    struct TSlot {
        std::optional<TPreparedSystem> System;
        std::exception_ptr Failure;
    };
    struct TMaker;

    void work();
    // Whether another system may be made now; under m_mutex.
    bool mayMakeMore() const;
    TSlot make(int index, TMaker& maker);

    const TGenerateOptions m_options;
    const uint32_t m_firstSeed;
    std::mutex m_mutex;
    std::condition_variable m_made;  // a slot was filled
    std::condition_variable m_taken; // a slot was emptied, or the pipeline stops
    std::vector<TSlot> m_slots;      // system i waits in slot i % size
    int m_nextToMake = 0;
    int m_nextToTake = 0;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
    std::unique_ptr<TMaker> m_taker; // what the thread that takes makes systems with, once it does
};

} // namespace zelvorn::cli
