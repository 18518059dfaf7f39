#include "solution_window/analysis_job.h"

#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

AnalysisJob::AnalysisJob(AnalysisWork work, Callbacks callbacks, std::function<void()> beforeWork)
    : callbacks_(std::move(callbacks)) {
    QObject::connect(&watcher_, &QFutureWatcherBase::progressValueChanged, [this](int judged) {
        if (callbacks_.progressed) callbacks_.progressed(judged, watcher_.progressMaximum());
    });
    QObject::connect(&watcher_, &QFutureWatcherBase::finished, [this] {
        if (watcher_.isCanceled()) return;
        callbacks_.finished(watcher_.future().resultCount() > 0 ? watcher_.result() : nullptr);
    });
    watcher_.setFuture(QtConcurrent::run(
        [this, work = std::move(work), beforeWork = std::move(beforeWork)](
            QPromise<std::shared_ptr<const SolutionTree>>& promise) {
            if (beforeWork) beforeWork();
            const ProgressReport progress = [&promise](int judged, int total) {
                if (total > 0 && promise.future().progressMaximum() != total) promise.setProgressRange(0, total);
                promise.setProgressValue(judged);
                return !promise.isCanceled();
            };
            std::shared_ptr<const SolutionTree> tree = work(progress, stop_);
            if (tree) promise.addResult(std::move(tree));
        }));
}

AnalysisJob::~AnalysisJob() {
    Cancel();
    watcher_.waitForFinished();
}

void AnalysisJob::Cancel() {
    stop_ = true;
    watcher_.disconnect();
    watcher_.cancel();
}
