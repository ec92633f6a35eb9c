#include "SystemPipeline.h"

#include "GenerateBatch.h"
#include "files/MatrixFile.h"
#include "model/MatrixGenerator.h"
#include "model/RandomSource.h"

#include <algorithm>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif
#include <memory>

namespace zelvorn::cli {

namespace {

// Systems a thread may have made ahead of the one being saved.
constexpr int WaitingPerThread = 2;

TPreparedSystem prepareSystem(const TGenerateOptions& options, uint32_t seed,
                              TMatrixGenerator& generator, TMatrix& matrix) {
    TPreparedSystem system;
    system.Seed = seed;
    matrix.Settings = options.Settings;
    TMersenneRandom random(seed);
    system.Result = generator.run(matrix, random);
    if (system.Result.Status != TGenerationStatus::Done)
        return system;
    const TSystemFiles files = filesOfSystem(options, seed);
    if (!files.Mat.isEmpty()) {
        TMatrixFileWriter writer;
        system.Mat = writer.encode(matrix);
        system.MatRefusal = writer.errorString();
    }
    if (!files.Ltg.isEmpty()) {
        system.Ltg = ltgText(matrix, [&](TLtgWarning warning, int32_t nodeNumber) {
            system.LtgWarnings.emplace_back(warning, nodeNumber);
        });
    }
    return system;
}

} // namespace

// A generator and the records it fills, for one thread the whole batch long.
struct TSystemPipeline::TMaker {
    TMatrixGenerator Generator;
    TMatrix Matrix;
};

TSystemPipeline::TSystemPipeline(const TGenerateOptions& options, uint32_t firstSeed, int jobs)
    : m_options(options), m_firstSeed(firstSeed) {
    const int threads = std::max(1, std::min(jobs, options.Count));
    m_slots.resize(size_t(threads * WaitingPerThread + 1));
    m_threads.reserve(size_t(threads));
    for (int i = 0; i < threads; ++i)
        m_threads.emplace_back([this] { work(); });
}

TSystemPipeline::~TSystemPipeline() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_taken.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

bool TSystemPipeline::mayMakeMore() const {
    return !m_stopping && m_nextToMake < m_options.Count &&
           m_nextToMake < m_nextToTake + int(m_slots.size());
}

TSystemPipeline::TSlot TSystemPipeline::make(int index, TMaker& maker) {
    TSlot made;
    try {
        made.System =
            prepareSystem(m_options, m_firstSeed + uint32_t(index), maker.Generator, maker.Matrix);
    } catch (...) {
        made.Failure = std::current_exception();
    }
    return made;
}

TPreparedSystem TSystemPipeline::take() {
    std::unique_lock lock(m_mutex);
    TSlot& slot = m_slots[size_t(m_nextToTake) % m_slots.size()];
    // Small systems are made faster than a sleeping thread is woken: rather than
    // wait for the makers, make the next ones here.
    while (!slot.System && !slot.Failure && mayMakeMore()) {
        const int index = m_nextToMake++;
        lock.unlock();
        if (!m_taker)
            m_taker = std::make_unique<TMaker>();
        TSlot made = make(index, *m_taker);
        lock.lock();
        m_slots[size_t(index) % m_slots.size()] = std::move(made);
    }
    m_made.wait(lock, [&] { return slot.System || slot.Failure; });
    if (slot.Failure)
        std::rethrow_exception(slot.Failure);
    TPreparedSystem system = std::move(*slot.System);
    slot.System.reset();
    ++m_nextToTake;
    lock.unlock();
    m_taken.notify_all();
    return system;
}

void TSystemPipeline::work() {
#ifdef __linux__
    // Saving is what the batch waits on: the thread that saves gets a core
    // first whenever the disk hands it back, the makers take what is left.
    setpriority(PRIO_PROCESS, pid_t(syscall(SYS_gettid)), 5);
#endif
    // 10,000 records: on the heap, made once per thread for the whole batch.
    const auto maker = std::make_unique<TMaker>();
    for (;;) {
        int index = 0;
        {
            std::unique_lock lock(m_mutex);
            m_taken.wait(lock, [&] {
                return m_stopping || m_nextToMake >= m_options.Count || mayMakeMore();
            });
            if (m_stopping || m_nextToMake >= m_options.Count)
                return;
            index = m_nextToMake++;
        }
        TSlot made = make(index, *maker);
        const bool failed = bool(made.Failure);
        {
            std::lock_guard lock(m_mutex);
            m_slots[size_t(index) % m_slots.size()] = std::move(made);
        }
        m_made.notify_all();
        if (failed)
            return;
    }
}

} // namespace zelvorn::cli
