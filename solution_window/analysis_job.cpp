#include "solution_window/analysis_job.h"

#include <utility>

#include "analysis/solution_search.h"

AnalysisJob::AnalysisJob(const GamePosition& position, Rules rules, Finished finished)
    : thread_([this, position, rules, finished = std::move(finished)] {
          const AnalysisOptions options{.rules = rules, .maxRefutations = 1, .onProgress = [this](int judged, int total) {
                                            judged_ = judged;
                                            total_ = total;
                                            return !cancelled_;
                                        }};
          finished(AnalyseSolution(position, options));
      }) {}

AnalysisJob::~AnalysisJob() {
    Cancel();
    thread_.join();
}
