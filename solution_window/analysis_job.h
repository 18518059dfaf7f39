#pragma once

#include <atomic>
#include <optional>
#include <thread>

#include "analysis/whole_solution.h"
#include "model/rules.h"
#include "model/game_position.h"

// One whole-solution analysis on a thread of its own, with a cancel flag that
// the analysis looks at before every White first move. The window asks it
// how far it is and whether it is done; the two threads share nothing else.
class AnalysisJob {
public:
    // Starts at once.
    AnalysisJob(const GamePosition& position, Rules rules);
    // Cancels the analysis and waits for its thread.
    ~AnalysisJob();
    AnalysisJob(const AnalysisJob&) = delete;
    AnalysisJob& operator=(const AnalysisJob&) = delete;

    void Cancel() { cancelled_ = true; }
    // How many of White's first moves are judged, of how many (0 until known).
    int Judged() const { return judged_; }
    int Total() const { return total_; }
    bool Done() const { return done_; }
    // Once Done: the solution, or nothing when the job was cancelled first.
    const std::optional<WholeSolution>& Solution() const { return solution_; }

private:
    std::atomic<bool> cancelled_ = false;
    std::atomic<int> judged_ = 0;
    std::atomic<int> total_ = 0;
    std::optional<WholeSolution> solution_;
    std::atomic<bool> done_ = false;
    std::thread thread_;
};
