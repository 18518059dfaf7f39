#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "analysis/move_writer.h"
#include "model/game_fen.h"
#include "problem/admission.h"
#include "problem/problem_reader.h"
#include "problem/solve.h"

using problem::Admit;
using problem::Problem;
using problem::ProblemReading;
using problem::ReadProblem;
using problem::Request;
using problem::Solution;
using problem::Solve;
using problem::SolveSpace;
using problem::Wanted;

using analysis::CoordinateText;
using analysis::FirstMovePlay;
using analysis::PlayKind;
using analysis::PlayLine;
using analysis::PlayTree;
using analysis::SolutionMove;
using analysis::Verdict;

using model::kNoSquare;
using model::MakeSquare;
using model::ReadFaultCode;
using model::ReadGameFen;
using model::ReadStipulation;
using model::Rules;
using model::Side;
using model::Square;
using model::Stipulation;

namespace {

Problem ProblemOf(const char* fen, const char* stipulation, Rules rules = Rules::Full) {
    Problem problem;
    problem.game = ReadGameFen(fen).position;
    problem.rules = rules;
    problem.stipulation = std::get<Stipulation>(ReadStipulation(stipulation));
    return problem;
}

std::vector<std::string> FirstMoves(const PlayTree& answer) {
    std::vector<std::string> moves;
    for (const FirstMovePlay& key : answer.keys) moves.push_back(CoordinateText(key.move));
    for (const PlayLine& line : answer.lines) {
        std::string text;
        for (const SolutionMove& move : line) {
            if (!text.empty()) text += ' ';
            text += CoordinateText(move);
        }
        moves.push_back(text);
    }
    return moves;
}

struct AnswerCase {
    const char* fen;
    const char* stipulation;
    PlayKind play;
    bool setPlay;             // the two-mover's search, which looks at the set play too
    const char* firstMove;    // one of the keys (helpmates: a line), or nullptr for none at all
};

// Answers worked out by hand. Rook and king against king: no mate in one,
// 1.Kf7 Kh7 2.Rh1# is the mate in two, so also a key of the three-mover;
// a lone king mates nobody.
const AnswerCase kAnswerCases[] = {
    {"7k/8/5K2/8/8/8/8/6R1 w - - 0 1", "#2", PlayKind::Forcing, true, "f6f7"},
    {"7k/8/5K2/8/8/8/8/6R1 w - - 0 1", "#3", PlayKind::Forcing, false, "f6f7"},
    {"7k/8/5K2/8/8/8/8/6R1 w - - 0 1", "s#2", PlayKind::Forcing, false, nullptr},
    {"7k/5K2/8/8/8/8/8/8 b - - 0 1", "h#2", PlayKind::Help, false, nullptr},
    {"7k/8/5K2/8/8/8/8/6R1 b - - 0 1", "h#1", PlayKind::Help, false, nullptr},
};

std::optional<PlayTree> WholeTree(const Problem& problem, SolveSpace& space, model::Progress& progress,
                                  const std::stop_token& stop = {}) {
    std::optional<Solution> solution =
        Solve(problem, Request{.wanted = Wanted::Whole, .space = &space}, stop, progress);
    if (!solution) return std::nullopt;
    return std::move(solution->tree);
}

TEST(StipulationAnalysis, EachStipulationGetsItsAnswer) {
    SolveSpace space(std::size_t{1} << 20);
    model::NoProgress progress;
    for (const AnswerCase& test : kAnswerCases) {
        SCOPED_TRACE(std::string(test.stipulation) + ' ' + test.fen);
        const Problem problem = ProblemOf(test.fen, test.stipulation);
        const std::optional<PlayTree> answer = WholeTree(problem, space, progress);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->stipulation, problem.stipulation);
        EXPECT_EQ(answer->play, test.play);
        EXPECT_EQ(answer->setPlayLegal, test.setPlay);
        const std::vector<std::string> moves = FirstMoves(*answer);
        if (test.firstMove == nullptr) {
            EXPECT_TRUE(moves.empty());
        } else {
            EXPECT_NE(std::ranges::find(moves, test.firstMove), moves.end());
        }
    }
}

TEST(StipulationAnalysis, AThreeMoverSolvedInTwoIsShort) {
    SolveSpace space(std::size_t{1} << 20);
    model::NoProgress progress;
    const std::optional<PlayTree> answer = WholeTree(ProblemOf("7k/8/5K2/8/8/8/8/6R1 w - - 0 1", "#3"), space, progress);
    ASSERT_TRUE(answer);
    const PlayTree& solution = *answer;
    EXPECT_EQ(solution.shortest, 2);
    EXPECT_EQ(solution.verdict, Verdict::Short);
}

// Asks to stop at the first report of the first moves judged.
class StopAtFirstReport final : public model::Progress {
public:
    void SetBarWidth(model::Bar /*bar*/, float /*width*/) override {}
    void Judged(int /*judged*/, int /*total*/) override { source.request_stop(); }
    std::stop_source source;
};

TEST(StipulationAnalysis, StopsWhenToldTo) {
    SolveSpace space(std::size_t{1} << 20);
    for (const auto& [fen, stipulation] : {std::pair{"7k/8/5K2/8/8/8/8/6R1 w - - 0 1", "#2"},
                                           std::pair{"7k/8/5K2/8/8/8/8/6R1 w - - 0 1", "#3"},
                                           std::pair{"7k/8/5K2/8/8/8/6R1/8 b - - 0 1", "h#2"}}) {
        StopAtFirstReport progress;
        EXPECT_FALSE(WholeTree(ProblemOf(fen, stipulation), space, progress, progress.source.get_token())) << stipulation;
        EXPECT_TRUE(progress.source.stop_requested()) << stipulation;
    }
}

struct MoverCase {
    const char* fen;
    const char* stipulation;
    bool refused;
};

const MoverCase kMoverCases[] = {
    {"7k/8/5K2/8/8/8/8/6R1 w - - 0 1", "#3", false},  {"7k/8/5K2/8/8/8/8/6R1 b - - 0 1", "#3", true},
    {"7k/8/5K2/8/8/8/8/6R1 b - - 0 1", "h#2", false}, {"7k/8/5K2/8/8/8/8/6R1 w - - 0 1", "h#2", true},
    {"7k/8/5K2/8/8/8/8/6R1 w - - 0 1", "h#2.5", false}, {"7k/8/5K2/8/8/8/8/6R1 b - - 0 1", "h#2.5", true},
    {"7k/8/5K2/8/8/8/8/6R1 w - - 0 1", "s#2", false}, {"7k/8/5K2/8/8/8/8/6R1 b - - 0 1", "s#2", true},
};

TEST(StipulationAnalysis, TheSideToMoveMustMoveFirst) {
    for (const MoverCase& test : kMoverCases) {
        SCOPED_TRACE(std::string(test.stipulation) + ' ' + test.fen);
        const std::optional<model::Refusal> refusal = Admit(ProblemOf(test.fen, test.stipulation));
        ASSERT_EQ(refusal.has_value(), test.refused);
        if (refusal) {
            EXPECT_EQ(refusal->reason, model::RefusalReason::WrongSideToMove);
        }
    }
}

}  // namespace

namespace {

struct ReadCase {
    const char* text;
    const char* stipulation;
    Side toMove;
    Square enPassant;
};

// The side to move is the text's; the placement alone takes the side that
// the stipulation lets move first, Black for a helpmate in whole moves.
const ReadCase kReadCases[] = {
    {"7k/8/5K2/8/8/8/8/6R1 b - - 0 1", "h#2", Side::Black, kNoSquare},
    {"7k/8/5K2/8/8/8/8/6R1", "h#2", Side::Black, kNoSquare},
    {"7k/8/5K2/8/8/8/8/6R1 w - - 0 1", "h#2", Side::White, kNoSquare},
    {"7k/8/5K2/8/8/8/8/6R1", "h#2.5", Side::White, kNoSquare},
    {"7k/8/5K2/8/8/8/8/6R1 b - - 0 1", "h#2.5", Side::Black, kNoSquare},
    {"7k/8/5K2/8/8/8/8/6R1 b - - 0 1", "#3", Side::Black, kNoSquare},
    {"7k/8/5K2/8/8/8/8/6R1", "#3", Side::White, kNoSquare},
    {"7k/8/5K2/8/8/8/8/6R1 b - - 0 1", "s#2", Side::Black, kNoSquare},
    {"7k/8/5K2/8/3Pp3/8/8/6R1 b - d3 0 1", "h#2", Side::Black, MakeSquare(3, 2)},
    {"7k/8/5K2/8/3Pp3/8/8/6R1 b - d3 0 1", "#3", Side::Black, MakeSquare(3, 2)},
    {"7k/8/5K2/3pP3/8/8/8/6R1 w - d6 0 1", "#3", Side::White, MakeSquare(3, 5)},
};

TEST(StipulationReading, TheSideToMoveFollowsTheStipulation) {
    for (const ReadCase& test : kReadCases) {
        SCOPED_TRACE(std::string(test.stipulation) + ' ' + test.text);
        const Stipulation stipulation = std::get<Stipulation>(ReadStipulation(test.stipulation));
        const ProblemReading reading = ReadProblem(test.text, Rules::Full, stipulation);
        ASSERT_TRUE(reading.problem);
        EXPECT_EQ(reading.problem->game.toMove, test.toMove);
        EXPECT_EQ(reading.problem->game.enPassant, test.enPassant);
        EXPECT_EQ(reading.problem->stipulation, stipulation);
        const std::optional<model::Refusal> refusal = Admit(*reading.problem);
        EXPECT_EQ(refusal.has_value() && refusal->reason == model::RefusalReason::WrongSideToMove,
                  test.toMove != stipulation.FirstToMove());
    }
}

// Black's en-passant square must lie behind a white pawn that has just passed it.
TEST(StipulationReading, AnEnPassantSquareWithBlackToMoveNeedsTheWhitePawn) {
    const Stipulation helpmate = std::get<Stipulation>(ReadStipulation("h#2"));
    EXPECT_EQ(ReadProblem("7k/8/5K2/8/4p3/8/8/6R1 b - d3 0 1", Rules::Full, helpmate).fault.code,
              ReadFaultCode::EnPassantNoWhitePawn);
    EXPECT_EQ(ReadProblem("7k/8/5K2/3Pp3/8/8/8/6R1 b - d6 0 1", Rules::Full, helpmate).fault.code,
              ReadFaultCode::EnPassantRankThree);
}

}  // namespace
