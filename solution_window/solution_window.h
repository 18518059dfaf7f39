#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include "model/rules.h"
#include "model/game_position.h"
#include "model/stipulation.h"
#include "problem/stipulation_analysis.h"
#include "solution_window/analysis_job.h"
#include "solution_window/board_view.h"
#include "solution_window/collection_pages.h"
#include "solution_window/column_export.h"
#include "solution_window/line_tree_view.h"
#include "solution_window/solution_model.h"
#include "texts/language_texts.h"
#include "texts/solution_texts.h"
#include "texts/workbench_texts.h"

// The modeless window with the whole solution of a position: a board that
// plays the line of the move chosen in the solution's tree, the stipulation,
// the rules and the notation, all in the window's language. The analysis
// runs on Qt's thread pool while a bar shows how far it is and a button
// cancels it; a cancelled job's answer is never shown. When the main
// window's board or rules change, the window says so until it is recomputed.
class SolutionWindow : public QWidget {
public:
    // The stipulation is kept in the settings file at settingsPath, when one is given.
    SolutionWindow(Language language, QWidget* parent, QString settingsPath = {});
    ~SolutionWindow() override;

    // Analyses the position under the rules and the window's stipulation; an
    // analysis still running is cancelled first.
    void Analyse(const model::GamePosition& position, model::Rules rules);
    // The main window's board and rules now: the window says which of them no
    // longer are what it analysed.
    void FollowBoard(const model::GamePosition& position, model::Rules rules);
    // What the recompute button does: the main window calls Analyse with
    // the board's position, or it leaves the button without effect.
    void SetRecompute(std::function<void()> recompute) { recompute_ = std::move(recompute); }
    // Whether the recompute button may be used (the board's position can be solved).
    void SetRecomputeEnabled(bool enabled);
    // Who hears a rule set chosen in the window; without one the window
    // analyses its position again under them.
    void SetRulesChosen(std::function<void(model::Rules)> chosen) { rulesChosen_ = std::move(chosen); }
    // Who sets up a position of a collection and has it analysed, saying
    // whether it did; otherwise the window analyses it under its own rules,
    // or says why it does not.
    void SetPositionChosen(std::function<bool(const model::GamePosition&)> chosen) {
        positionChosen_ = std::move(chosen);
    }
    // Reads a collection file and sets up its first position; false when the
    // file is no regular file or cannot be read.
    bool OpenCollection(const QString& path);
    // Runs on the worker thread before each analysis: tests hold a job there.
    void SetJobHold(std::function<void()> hold) { jobHold_ = std::move(hold); }

    // Takes the size that fits the screen beside the anchor, on its side with
    // more room, and goes there (board above the tree where that is narrow).
    void FitBeside(const QWidget& anchor);

    // The problem and its solution as Copy all copies them.
    QString AllText() const;
    // Whether an analysis runs whose answer the window waits for.
    bool Running() const { return running_; }
    const model::Stipulation& CurrentStipulation() const { return stipulation_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildMenu(QMenuBar& bar);
    void LayOut();
    void Connect();
    void StartJob();
    void ShowTree(std::shared_ptr<const SolutionTree> tree);
    void Cancel();
    void SetBusy(bool busy);
    void UpdateOlder();
    void ReadStipulationField();
    void ChooseRules(model::Rules rules);
    void ChooseItem(const QModelIndex& index);
    bool StepAlongLine(int key);
    void ShowPly();
    Column ColumnNow() const;
    void Export();
    void ChooseCollection();
    void ShowPage(std::size_t page);

    Language language_;
    const SolutionTexts& texts_;
    const WorkbenchTexts& own_;
    QString settingsPath_;
    model::Stipulation stipulation_;
    std::shared_ptr<StipulationSolver> solver_;
    std::unique_ptr<AnalysisJob> job_;
    std::function<void()> recompute_;
    std::function<void(model::Rules)> rulesChosen_;
    std::function<void()> jobHold_;
    std::function<bool(const model::GamePosition&)> positionChosen_;
    CollectionPages collection_;
    std::size_t page_ = 0;
    bool recomputeEnabled_ = true;
    bool running_ = false;

    // What was analysed, and what the main window shows now.
    std::optional<model::GamePosition> analysed_;
    model::Rules analysedRules_ = model::Rules::Restricted;
    std::optional<model::GamePosition> board_;
    model::Rules boardRules_ = model::Rules::Restricted;
    // The chosen item's line: the positions before and after each move, and the one shown.
    std::vector<SolutionMove> line_;
    std::vector<model::GamePosition> positions_;
    std::size_t ply_ = 0;

    SolutionModel* model_ = nullptr;
    LineTreeView* tree_ = nullptr;
    BoardView* boardView_ = nullptr;
    QLabel* sideToMove_ = nullptr;
    QLineEdit* stipulationField_ = nullptr;
    QLabel* stipulationFault_ = nullptr;
    QLabel* genre_ = nullptr;
    QComboBox* rules_ = nullptr;
    QComboBox* notation_ = nullptr;
    QLabel* verdict_ = nullptr;
    QLabel* older_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* copyAll_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* recomputeButton_ = nullptr;
    QPushButton* export_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QAction* next_ = nullptr;
    QAction* previous_ = nullptr;
    QLabel* place_ = nullptr;
    QLabel* skipped_ = nullptr;
};
