// Grabs the main window with a position on the board, the About box and the
// whole-solution window to PNG files, for the README:
// grab-screenshots OUTPUT_DIR [S|M]
#include <QApplication>
#include <QDir>

#include <iostream>
#include <string_view>

#include "about/form2.h"
#include "editor/form1.h"
#include "model/game_fen.h"
#include "solution_window/solution_window.h"

namespace {

struct Placement {
    std::string_view square;
    PieceCode code;
};

constexpr Placement kPosition[] = {
    {"g1", MakePieceCode(White, King)},   {"d1", MakePieceCode(White, Queen)},  {"f1", MakePieceCode(White, Rook)},
    {"c3", MakePieceCode(White, Knight)}, {"c4", MakePieceCode(White, Bishop)}, {"e4", MakePieceCode(White, Pawn)},
    {"f2", MakePieceCode(White, Pawn)},   {"g2", MakePieceCode(White, Pawn)},   {"h2", MakePieceCode(White, Pawn)},
    {"g8", MakePieceCode(Black, King)},   {"d8", MakePieceCode(Black, Queen)},  {"f8", MakePieceCode(Black, Rook)},
    {"c6", MakePieceCode(Black, Knight)}, {"c5", MakePieceCode(Black, Bishop)}, {"e5", MakePieceCode(Black, Pawn)},
    {"f7", MakePieceCode(Black, Pawn)},   {"g7", MakePieceCode(Black, Pawn)},   {"h7", MakePieceCode(Black, Pawn)},
};

// A two-mover with a threat, defences, tries and set play.
constexpr const char* kProblem = "5RK1/8/3p1N1p/3P3R/5k2/3r1r2/5P2/1B3Q2 w - - 0 1";

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc < 2) {
        std::cerr << "usage: grab-screenshots OUTPUT_DIR [S|M]\n";
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    const QString letter = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("S");
    const LangCode langCode = LangCode::FromText(letter.toStdU32String());
    const QString suffix = langCode.language() == Language::Hungarian ? QStringLiteral("hu") : QStringLiteral("sk");

    Form1 mainWindow(langCode);
    for (const Placement& placement : kPosition) {
        mainWindow.PlaceCode(SquareIndexFromChess(placement.square[0] - 'a' + 1, placement.square[1] - '0'),
                             placement.code);
    }
    mainWindow.SetBarWidth(Bar::Shape3, 3.0f);
    mainWindow.SetBarWidth(Bar::Shape4, 5.5f);
    mainWindow.SetBarWidth(Bar::Shape6, 1.5f);
    Form2 about(mainWindow.langCode());
    SolutionWindow solution(langCode.language(), nullptr);
    solution.show();
    solution.Analyse(ReadGameFen(kProblem).position, Rules::Full);
    while (solution.Running()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);

    const QString mainPath = output.filePath(QStringLiteral("main-window-%1.png").arg(suffix));
    const QString aboutPath = output.filePath(QStringLiteral("about-box-%1.png").arg(suffix));
    const QString solutionPath = output.filePath(QStringLiteral("solution-window-%1.png").arg(suffix));
    if (!mainWindow.grab().save(mainPath) || !about.grab().save(aboutPath) || !solution.grab().save(solutionPath)) {
        std::cerr << "grab-screenshots: cannot write into " << output.absolutePath().toStdString() << '\n';
        return 1;
    }
    return 0;
}
