#include "solution_window/analysis_job.h"

#include "analysis/solution_search.h"

AnalysisJob::AnalysisJob(const GamePosition& position, Rules rules)
    : thread_([this, position, rules] {
          const auto onProgress = [this](int judged, int total) {
              judged_ = judged;
              total_ = total;
              return !cancelled_;
          };
          const AnalysisOptions options{.rules = rules, .maxRefutations = 1, .onProgress = onProgress};
          solution_ = AnalyseSolution(position, options);
          done_ = true;
      }) {}

AnalysisJob::~AnalysisJob() {
    Cancel();
    thread_.join();
}
