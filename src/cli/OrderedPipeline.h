#pragma once

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace zelvorn::cli {

// Items 0 .. count-1 of a batch, made on `threads` threads of their own
// (none: by the thread that takes them) and handed out in order. Each item
// depends on its index only, so what is handed out is the same whatever the
// number of threads. At most a few items per thread wait to be taken, which
// bounds the memory a long batch holds. `Maker` is what a thread makes its
// items with (a generator, and the records it fills), one per thread.
template <typename Item, typename Maker> class OrderedPipeline {
public:
    using MakeItem = std::function<Item(int index, Maker& maker)>;

    OrderedPipeline(int count, int threads, MakeItem make)
        : m_count(count), m_make(std::move(make)) {
        threads = std::clamp(threads, 0, count);
        m_slots.resize(size_t(threads * WaitingPerThread + 1));
        m_threads.reserve(size_t(threads));
        for (int i = 0; i < threads; ++i)
            m_threads.emplace_back([this] { work(); });
    }

    // Stops the threads; items not taken are dropped.
    ~OrderedPipeline() {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_taken.notify_all();
        for (std::thread& thread : m_threads)
            thread.join();
    }

    OrderedPipeline(const OrderedPipeline&) = delete;
    OrderedPipeline& operator=(const OrderedPipeline&) = delete;

    // The next item in order. While it is not made yet, the calling thread
    // makes the items after it rather than sleep. Rethrows what making it threw.
    Item take() {
        std::unique_lock lock(m_mutex);
        Slot& slot = m_slots[size_t(m_nextToTake) % m_slots.size()];
        // Small items are made faster than a sleeping thread is woken: rather
        // than wait for the makers, make the next ones here.
        while (!slot.Made && !slot.Failure && mayMakeMore()) {
            const int index = m_nextToMake++;
            lock.unlock();
            if (!m_taker)
                m_taker = std::make_unique<Maker>();
            Slot made = make(index, *m_taker);
            lock.lock();
            m_slots[size_t(index) % m_slots.size()] = std::move(made);
        }
        m_made.wait(lock, [&] { return slot.Made || slot.Failure; });
        if (slot.Failure)
            std::rethrow_exception(slot.Failure);
        Item item = std::move(*slot.Made);
        slot.Made.reset();
        ++m_nextToTake;
        lock.unlock();
        m_taken.notify_all();
        return item;
    }

private:
    // Items a thread may have made ahead of the one being taken.
    static constexpr int WaitingPerThread = 2;

    struct Slot {
        std::optional<Item> Made;
        std::exception_ptr Failure;
    };

    // Whether another item may be made now; under m_mutex.
    bool mayMakeMore() const {
        return !m_stopping && m_nextToMake < m_count &&
               m_nextToMake < m_nextToTake + int(m_slots.size());
    }

    Slot make(int index, Maker& maker) {
        Slot made;
        try {
            made.Made = m_make(index, maker);
        } catch (...) {
            made.Failure = std::current_exception();
        }
        return made;
    }

    void work() {
        const auto maker = std::make_unique<Maker>();
        for (;;) {
            int index = 0;
            {
                std::unique_lock lock(m_mutex);
                m_taken.wait(
                    lock, [&] { return m_stopping || m_nextToMake >= m_count || mayMakeMore(); });
                if (m_stopping || m_nextToMake >= m_count)
                    return;
                index = m_nextToMake++;
            }
            Slot made = make(index, *maker);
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

    const int m_count;
    const MakeItem m_make;
    std::mutex m_mutex;
    std::condition_variable m_made;  // a slot was filled
    std::condition_variable m_taken; // a slot was emptied, or the pipeline stops
    std::vector<Slot> m_slots;       // item i waits in slot i % size
    int m_nextToMake = 0;
    int m_nextToTake = 0;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
    std::unique_ptr<Maker> m_taker; // what the taking thread makes items with, once it does
};

} // namespace zelvorn::cli
