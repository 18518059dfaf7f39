#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <thread>

#include "analysis/whole_solution.h"
#include "chess/rules.h"
#include "model/game_position.h"

// One whole-solution analysis on a thread of its own, with a cancel flag that
// the analysis looks at before every White first move.
class AnalysisJob {
public:
    // Hears the solution, or nothing when the job was cancelled, on the job's
    // own thread.
    using Finished = std::function<void(std::optional<WholeSolution>)>;

    // Starts at once.
    AnalysisJob(const GamePosition& position, Rules rules, Finished finished);
    // Cancels the analysis and waits for its thread.
    ~AnalysisJob();
    AnalysisJob(const AnalysisJob&) = delete;
    AnalysisJob& operator=(const AnalysisJob&) = delete;

    void Cancel() { cancelled_ = true; }
    // How many of White's first moves are judged, of how many (0 until known).
    int Judged() const { return judged_; }
    int Total() const { return total_; }

private:
    std::atomic<bool> cancelled_ = false;
    std::atomic<int> judged_ = 0;
    std::atomic<int> total_ = 0;
    std::thread thread_;
};
