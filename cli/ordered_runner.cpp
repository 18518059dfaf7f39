#include "cli/ordered_runner.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

void RunInOrder(std::size_t count, int threads, const WorkerFactory& makeWorker,
                const std::function<void(std::size_t job, const PositionRecord&)>& deliver,
                const std::function<void(std::size_t finished)>& finished) {
    std::vector<std::optional<PositionRecord>> records(count);
    std::atomic<std::size_t> nextJob = 0;
    std::mutex mutex;
    std::condition_variable progressed;
    std::size_t done = 0;

    const auto work = [&] {
        const JobWorker worker = makeWorker();
        for (std::size_t job = nextJob++; job < count; job = nextJob++) {
            PositionRecord record = worker(job);
            {
                const std::lock_guard lock(mutex);
                records[job] = std::move(record);
                ++done;
            }
            progressed.notify_one();
        }
    };

    const std::size_t threadCount = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), 1,
                                                            std::max<std::size_t>(count, 1));
    std::vector<std::jthread> pool;
    pool.reserve(threadCount);
    for (std::size_t n = 0; n < threadCount; ++n) pool.emplace_back(work);

    std::size_t delivered = 0;
    std::size_t reported = 0;
    while (delivered < count) {
        std::vector<PositionRecord> ready;
        std::size_t doneNow = 0;
        {
            std::unique_lock lock(mutex);
            progressed.wait(lock, [&] { return done > reported || records[delivered].has_value(); });
            doneNow = done;
            for (std::size_t job = delivered; job < count && records[job]; ++job) {
                ready.push_back(std::move(*records[job]));
                records[job].reset();
            }
        }
        // Writing happens outside the lock so that the threads go on solving.
        for (const PositionRecord& record : ready) deliver(delivered++, record);
        if (doneNow > reported) {
            reported = doneNow;
            finished(reported);
        }
    }
}
