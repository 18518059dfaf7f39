#include <gtest/gtest.h>

#include <optional>
#include <variant>

#include "model/game_fen.h"
#include "problem/validate.h"

using model::ReadGameFen;
using model::RefusalReason;
using model::ReadStipulation;
using model::Rules;
using model::Side;
using model::Stipulation;

namespace {

struct SideCase {
    const char* fen;
    const char* stipulation;
    Rules rules;
    std::optional<Side> refused;  // the side named by the refusal, none when it may be solved
};

// A position whose side to move is not the stipulation's first mover is not
// solved by the core, which asks for the first mover to be on move; the
// first version's rules solve the board alone, White to move.
TEST(Validate, TheSideToMoveMustBeTheStipulationsFirstMover) {
    constexpr const char* kWhiteToMove = "8/8/7b/3n4/2pB4/2pk4/8/R1qNK3 w - - 0 1";
    constexpr const char* kBlackToMove = "8/8/7b/3n4/2pB4/2pk4/8/R1qNK3 b - - 0 1";
    const SideCase cases[] = {
        {kWhiteToMove, "#2", Rules::Full, std::nullopt},
        {kBlackToMove, "#2", Rules::Full, Side::Black},
        {kBlackToMove, "h#2", Rules::Full, std::nullopt},
        {kWhiteToMove, "h#2", Rules::Full, Side::White},
        {kWhiteToMove, "h#2.5", Rules::Full, std::nullopt},
        {kBlackToMove, "s#2", Rules::Full, Side::Black},
        {kBlackToMove, "#2", Rules::Restricted, std::nullopt},
    };
    for (const SideCase& c : cases) {
        Problem problem;
        problem.game = ReadGameFen(c.fen).position;
        problem.rules = c.rules;
        problem.stipulation = std::get<Stipulation>(ReadStipulation(c.stipulation));
        const std::optional<ProblemRefusal> refusal = Validate(problem);
        ASSERT_EQ(refusal.has_value(), c.refused.has_value()) << c.fen << ' ' << c.stipulation;
        if (!refusal) continue;
        EXPECT_EQ(refusal->reason, RefusalReason::WrongSideToMove) << c.fen << ' ' << c.stipulation;
        EXPECT_EQ(refusal->side, *c.refused) << c.fen << ' ' << c.stipulation;
    }
    Problem blackOnMove;
    blackOnMove.game = ReadGameFen(kBlackToMove).position;
    blackOnMove.rules = Rules::Full;
    EXPECT_EQ(EnglishText(*Validate(blackOnMove)), "the stipulation lets White move first, but Black is to move");
    EXPECT_EQ(WindowText(*Validate(blackOnMove), Language::Slovak), "podľa zadania ťahá prvý biely, ťah má však čierny");
}

}  // namespace
