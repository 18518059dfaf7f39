/*
 * Runs jobs on real threads through RunInOrder and records what its callbacks see. A factory makes
 * one worker for each thread; the workers' records must reach the calling thread in job order, and
 * the done counts must never fall. The second test covers an empty run and a run with fewer jobs
 * than threads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "cli/ordered_runner.h"

namespace {

// Early jobs take longest, so that they finish after later ones.
TEST(OrderedRunner, DeliversInJobOrderWhateverFinishesFirst) {
    constexpr std::size_t kJobs = 60;
    std::atomic<int> workers = 0;
    std::mutex mutex;
    std::set<std::thread::id> threads;
    const WorkerFactory makeWorker = [&]() -> JobWorker {
        ++workers;
        return [&](std::size_t job) {
            // Job 0 sleeps 50 * 60 = 3000 microseconds and job 59 only 50, so later jobs overtake
            // earlier ones. The unsigned difference stays positive as long as job is below kJobs.
            std::this_thread::sleep_for(std::chrono::microseconds(50 * (kJobs - job)));
            {
                const std::lock_guard lock(mutex);
                threads.insert(std::this_thread::get_id());
            }
            PositionRecord record;
            record.name = std::to_string(job);
            return record;
        };
    };
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<std::size_t> delivered;
    std::vector<std::size_t> finished;
    RunInOrder(
        kJobs, 6, makeWorker,
        [&](std::size_t job, const PositionRecord& record) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            EXPECT_EQ(record.name, std::to_string(job));
            delivered.push_back(job);
        },
        [&](std::size_t done) { finished.push_back(done); });

    ASSERT_EQ(delivered.size(), kJobs);
    for (std::size_t n = 0; n < kJobs; ++n) EXPECT_EQ(delivered[n], n);
    // The factory is called once for each of the 6 threads, not once for each of the 60 jobs.
    EXPECT_EQ(workers, 6);
    EXPECT_FALSE(threads.contains(std::this_thread::get_id()));
    ASSERT_FALSE(finished.empty());
    EXPECT_TRUE(std::ranges::is_sorted(finished));
    EXPECT_EQ(finished.back(), kJobs);
}

TEST(OrderedRunner, NoJobsAndMoreThreadsThanJobs) {
    int delivered = 0;
    const WorkerFactory makeWorker = [] { return JobWorker([](std::size_t) { return PositionRecord{}; }); };
    RunInOrder(0, 8, makeWorker, [&](std::size_t, const PositionRecord&) { ++delivered; }, [](std::size_t) {});
    EXPECT_EQ(delivered, 0);
    RunInOrder(3, 8, makeWorker, [&](std::size_t, const PositionRecord&) { ++delivered; }, [](std::size_t) {});
    EXPECT_EQ(delivered, 3);
}

}  // namespace
