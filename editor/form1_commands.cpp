#include <QApplication>
#include <QGuiApplication>
#include <QScopeGuard>

#include "about/about_box.h"
#include "editor/form1.h"
#include "editor/solution_box.h"
#include "widgets/square_colours.h"
#include "problem/solve.h"

using model::Bar;
using model::GamePosition;
using model::Rules;

void Form1::mnu01_Click() {
    position_.Clear();
    readPosition_.reset();
    for (int i = 0; i < 64; ++i) ShowPiece(i);
    for (const Bar bar : {Bar::Pieces, Bar::Directions, Bar::Steps}) SetBarWidth(bar, 0);
    HideCursor();
    CursorFile_ = 0;
    CursorRank_ = 0;
    FollowCheckPosition();
}

void Form1::ChooseRules(bool full) {
    rules_ = full ? Rules::Full : Rules::Restricted;
    settings_.SetFullRules(full);
    FollowCheckPosition();
}

void Form1::mnu03_Click() {
    std::string solution;
    {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restoreCursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
        // Synchronous on purpose: no other event runs until the answer is known;
        // only the progress bars repaint meanwhile.
        solution = Solve(ProblemNow(), messages(), *this);
    }
    ShowSolutionBox(*this, messages(), solution);
    TakeBackKeyboard();
}

void Form1::ShowWholeSolution() {
    if (solutionWindow_ == nullptr) {
        solutionWindow_ = new SolutionWindow(langCode_.language(), this, settings_.Path());
        solutionWindow_->SetRecompute([this] { ShowWholeSolution(); });
        // One rule set for both windows: the one the main window keeps.
        solutionWindow_->SetRulesChosen([this](Rules rules) {
            menu_.fullRules->setChecked(rules == Rules::Full);
            ChooseRules(rules == Rules::Full);
            if (menu_.wholeSolution->isEnabled()) ShowWholeSolution();
        });
        // A collection's positions are set up on the board and solved from there.
        solutionWindow_->SetPositionChosen([this](const GamePosition& position) {
            SetUpPosition(position);
            if (!menu_.wholeSolution->isEnabled()) return false;
            ShowWholeSolution();
            return true;
        });
        solutionWindow_->FitBeside(*this);
    }
    solutionWindow_->SetRecomputeEnabled(menu_.wholeSolution->isEnabled());
    solutionWindow_->Analyse(GamePositionNow(), rules_);
    solutionWindow_->show();
    solutionWindow_->raise();
}

void Form1::mnu04_Click() {
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

void Form1::mnu21_Click() {
    ShowAboutBox(*this, langCode_);
    TakeBackKeyboard();
}

void Form1::TakeBackKeyboard() {
    // Without a window manager nobody else activates the board again, and
    // the keys would go nowhere.
    activateWindow();
}
