#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include "analysis/whole_solution.h"
#include "model/rules.h"
#include "model/game_position.h"
#include "solution_window/analysis_job.h"
#include "texts/language_texts.h"
#include "texts/solution_texts.h"

// The modeless window with the whole solution of the position on the board:
// the verdict, and the solution in figurine notation under headings in the
// window's language. The analysis runs on a thread of its own while a bar
// shows how far it is and a button cancels it; a cancelled job's answer is
// never shown. When the board changes, the
// window says that it shows an older position until it is recomputed.
class SolutionWindow : public QWidget {
public:
    SolutionWindow(Language language, QWidget* parent);
    ~SolutionWindow() override;

    // Analyses the position under the rules; an analysis still running is
    // cancelled first.
    void Analyse(const GamePosition& position, Rules rules);
    // The board no longer shows the position analysed.
    void MarkOlder();
    // What the recompute button does: the main window calls Analyse with
    // the board's position, or it leaves the button without effect.
    void SetRecompute(std::function<void()> recompute) { recompute_ = std::move(recompute); }
    // Whether the recompute button may be used (the board's position can be solved).
    void SetRecomputeEnabled(bool enabled);

    // The verdict line and the solution, as copied by the copy button.
    QString AllText() const;
    // Whether an analysis runs whose answer the window waits for.
    bool Running() const { return running_; }

private:
    void ShowSolution(const WholeSolution& solution);
    // Moves the progress bar, and shows the answer once the job is done.
    void FollowJob();
    void Cancel();
    void SetBusy(bool busy);

    const SolutionTexts& texts_;
    std::unique_ptr<AnalysisJob> job_;
    std::function<void()> recompute_;
    bool recomputeEnabled_ = true;
    bool running_ = false;

    QLabel* verdict_ = nullptr;
    QLabel* older_ = nullptr;
    QPlainTextEdit* solution_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* copyAll_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* recomputeButton_ = nullptr;
    QTimer jobTimer_;
};
