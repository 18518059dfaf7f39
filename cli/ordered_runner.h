#pragma once

#include <cstddef>
#include <functional>

#include "cli/output_format.h"

// Makes the work of one thread: a function that turns job n into its record.
// Each thread calls the factory once, so that it owns its solver.
using JobWorker = std::function<PositionRecord(std::size_t job)>;
using WorkerFactory = std::function<JobWorker()>;

// Runs jobs 0..count-1 on `threads` threads and hands each record to
// `deliver` on the calling thread, in job order, as soon as it and all
// before it are done. `finished` hears the number of jobs done whenever
// it grows, for progress.
void RunInOrder(std::size_t count, int threads, const WorkerFactory& makeWorker,
                const std::function<void(std::size_t job, const PositionRecord&)>& deliver,
                const std::function<void(std::size_t finished)>& finished);
