#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "chess/game_state.h"
#include "chess/mate_in_one.h"
#include "chess/move_generation.h"
#include "chess/solvable.h"
#include "model/fen_placement.h"
#include "model/game_fen.h"
#include "texts/refusal_texts.h"

using texts::Language;
using texts::RefusalText;
using texts::RefusalTextsFor;

using model::Bishop;
using model::FenPlacement;
using model::GameFenReading;
using model::GamePosition;
using model::King;
using model::Knight;
using model::kNoSquare;
using model::Opponent;
using model::Pawn;
using model::PieceCode;
using model::PieceKindCode;
using model::Queen;
using model::ReadFenPlacement;
using model::ReadGameFen;
using model::Rook;
using model::Rules;
using model::Side;
using model::SquareNamed;
using model::WriteGameFen;

namespace chess {

// For the messages of failed expectations, found by argument-dependent lookup.
void PrintTo(const Refusal& refusal, std::ostream* os) {
    *os << RefusalTextsFor(refusal.reason, refusal.side).english << " (piece kind " << refusal.piece << ")";
}

namespace {

GamePosition Read(std::string_view fen) {
    const GameFenReading reading = ReadGameFen(fen);
    EXPECT_EQ(reading.fault, std::nullopt) << fen;
    return reading.position;
}

constexpr Refusal Refused(RefusalReason reason, Side side, PieceKindCode piece) { return {reason, side, piece}; }

struct Case {
    std::string_view fen;
    std::optional<Refusal> restricted;
    std::optional<Refusal> full;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.fen; }

class FirstRefusalOf : public ::testing::TestWithParam<Case> {};

TEST_P(FirstRefusalOf, EachRuleSet) {
    const GamePosition position = Read(GetParam().fen);
    EXPECT_EQ(FirstRefusal(position, Rules::Restricted), GetParam().restricted);
    EXPECT_EQ(FirstRefusal(position, Rules::Full), GetParam().full);
}

constexpr auto kNone = std::nullopt;
constexpr auto W = Side::White;
constexpr auto B = Side::Black;

INSTANTIATE_TEST_SUITE_P(
    Kings, FirstRefusalOf,
    ::testing::Values(
        Case{"4k3/8/8/8/8/8/8/4K3 w - - 0 1", kNone, kNone},
        Case{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", kNone, kNone},
        Case{"4k3/8/8/8/8/8/8/8 w - - 0 1", Refused(RefusalReason::NoKing, W, King),
             Refused(RefusalReason::NoKing, W, King)},
        Case{"8/8/8/8/8/8/8/4K3 b - - 0 1", Refused(RefusalReason::NoKing, B, King),
             Refused(RefusalReason::NoKing, B, King)},
        Case{"4k3/8/8/8/8/8/8/K3K3 w - - 0 1", Refused(RefusalReason::TwoKings, W, King),
             Refused(RefusalReason::TwoKings, W, King)},
        Case{"k3k3/8/8/8/8/8/8/8 w - - 0 1", Refused(RefusalReason::NoKing, W, King),
             Refused(RefusalReason::NoKing, W, King)},
        Case{"k3k3/8/8/8/8/8/8/QQ2K3 w - - 0 1", Refused(RefusalReason::TwoKings, B, King),
             Refused(RefusalReason::TwoKings, B, King)},
        // Kings come before the pawns' ranks under the full rules.
        Case{"8/8/8/8/8/8/8/P3K3 w - - 0 1", Refused(RefusalReason::NoKing, B, King),
             Refused(RefusalReason::NoKing, B, King)}));

INSTANTIATE_TEST_SUITE_P(
    PawnRanks, FirstRefusalOf,
    ::testing::Values(Case{"4k3/8/8/8/8/8/8/P3K3 w - - 0 1", kNone, Refused(RefusalReason::PawnOnFirstOrLastRank, W, Pawn)},
                      Case{"P3k3/8/8/8/8/8/8/4K3 w - - 0 1", kNone, Refused(RefusalReason::PawnOnFirstOrLastRank, W, Pawn)},
                      Case{"4k3/8/8/8/8/8/8/4K2p w - - 0 1", kNone, Refused(RefusalReason::PawnOnFirstOrLastRank, B, Pawn)},
                      Case{"4k2p/8/8/8/8/8/8/4K3 b - - 0 1", kNone, Refused(RefusalReason::PawnOnFirstOrLastRank, B, Pawn)},
                      // The pawn's rank before the check it gives.
                      Case{"4k3/8/8/8/8/8/8/P3R1K1 w - - 0 1", kNone,
                           Refused(RefusalReason::PawnOnFirstOrLastRank, W, Pawn)}));

INSTANTIATE_TEST_SUITE_P(
    Checks, FirstRefusalOf,
    ::testing::Values(
        Case{"4k3/8/8/8/8/8/8/4R1K1 w - - 0 1", kNone, Refused(RefusalReason::InCheckNotToMove, B, King)},
        Case{"4k3/8/8/8/8/8/8/4R1K1 b - - 0 1", kNone, kNone},
        Case{"4r1k1/8/8/8/8/8/8/4K3 b - - 0 1", kNone, Refused(RefusalReason::InCheckNotToMove, W, King)},
        Case{"4r1k1/8/8/8/8/8/8/4K3 w - - 0 1", kNone, kNone},
        Case{"8/8/8/3kK3/8/8/8/8 w - - 0 1", kNone, Refused(RefusalReason::InCheckNotToMove, B, King)},
        Case{"8/8/8/3kK3/8/8/8/8 b - - 0 1", kNone, Refused(RefusalReason::InCheckNotToMove, W, King)},
        Case{"4k3/8/8/8/8/8/4R3/r3K3 w - - 0 1", kNone, Refused(RefusalReason::InCheckNotToMove, B, King)},
        Case{"4k3/3P4/8/8/8/8/8/4K3 w - - 0 1", kNone, Refused(RefusalReason::InCheckNotToMove, B, King)},
        Case{"4k3/4P3/8/8/8/8/8/4K3 w - - 0 1", kNone, kNone},
        Case{"4k3/8/8/8/8/8/3p4/4K3 b - - 0 1", kNone, Refused(RefusalReason::InCheckNotToMove, W, King)},
        Case{"4k3/8/8/8/8/8/4p3/4K3 b - - 0 1", kNone, kNone},
        Case{"4k3/8/8/8/8/8/5N2/4K3 b - - 0 1", kNone, kNone},
        Case{"4k3/8/8/8/1b6/8/3P4/4K3 b - - 0 1", kNone, kNone},
        // The check before the ninth pawn.
        Case{"4k3/8/8/8/P7/4R3/PPPPPPPP/6K1 w - - 0 1", Refused(RefusalReason::TooManyPawns, W, Pawn),
             Refused(RefusalReason::InCheckNotToMove, B, King)}));

// What one move of Black can have given: two checks only where the moved
// piece, or a square it left, stands on the line of each.
constexpr Refusal kNoSuchDoubleCheck = Refused(RefusalReason::ImpossibleDoubleCheck, W, King);

INSTANTIATE_TEST_SUITE_P(
    CheckOrigins, FirstRefusalOf,
    ::testing::Values(
        // Two knights, two pawns, a pawn and a knight.
        Case{"4k3/8/8/8/8/3n1n2/8/4K3 w - - 0 1", kNone, kNoSuchDoubleCheck},
        Case{"4k3/8/8/3p1p2/4K3/8/8/8 w - - 0 1", kNone, kNoSuchDoubleCheck},
        Case{"4k3/8/5n2/3p4/4K3/8/8/8 w - - 0 1", kNone, kNoSuchDoubleCheck},
        // Two rooks on one rank, and on a rank and a file away from the last rank.
        Case{"4k3/8/8/8/8/8/8/r3K2r w - - 0 1", kNone, kNoSuchDoubleCheck},
        Case{"4r2k/8/8/8/r3K3/8/8/8 w - - 0 1", kNone, kNoSuchDoubleCheck},
        // Two bishops, one on each diagonal of the king.
        Case{"7k/8/8/1b6/8/3K4/8/1b6 w - - 0 1", Refused(RefusalReason::TwoBishopsOnOneColour, B, Bishop),
             kNoSuchDoubleCheck},
        Case{"4k3/8/8/8/8/3n1n2/8/r3K3 w - - 0 1", kNone, Refused(RefusalReason::TooManyCheckers, W, King)},
        Case{"4k3/8/8/8/8/3n1n2/8/r3K3 b - - 0 1", kNone, Refused(RefusalReason::InCheckNotToMove, W, King)},
        // The knight left e5, uncovering the rook.
        Case{"4r2k/8/8/8/8/3n4/8/4K3 w - - 0 1", kNone, kNone},
        // gxh1=R: the new rook checks and the g-file opens.
        Case{"6r1/8/8/8/8/8/8/k5Kr w - - 0 1", kNone, kNone},
        // exd3 e.p. opens the e-file and the diagonal over d4.
        Case{"7k/8/8/4K3/8/3p4/1b6/4r3 w - - 0 1", kNone, kNone},
        // Without the e.p. capture that double check cannot arise.
        Case{"7k/8/8/4K3/8/8/1b6/4r3 w - - 0 1", kNone, kNoSuchDoubleCheck},
        // After d7-d5: the pawn itself, or the bishop it uncovered, may check.
        Case{"7k/8/8/2Pp4/4K3/8/8/8 w - d6 0 1", kNone, kNone},
        Case{"2b4k/8/8/3pP3/6K1/8/8/8 w - d6 0 1", kNone, kNone},
        // A knight or a rook that no double step uncovers.
        Case{"4k3/8/8/3pP3/8/8/2n5/4K3 w - d6 0 1", kNone, Refused(RefusalReason::CheckBeforeEnPassant, W, King)},
        Case{"4k3/8/8/3pP3/8/8/8/r3K3 w - d6 0 1", kNone, Refused(RefusalReason::CheckBeforeEnPassant, W, King)},
        Case{"4k3/8/8/3pP3/8/8/2n5/4K3 w - - 0 1", kNone, kNone}));

INSTANTIATE_TEST_SUITE_P(
    PieceCounts, FirstRefusalOf,
    ::testing::Values(
        Case{"4k3/8/8/8/P7/8/PPPPPPPP/4K3 w - - 0 1", Refused(RefusalReason::TooManyPawns, W, Pawn),
             Refused(RefusalReason::TooManyPawns, W, Pawn)},
        Case{"4k3/pppppppp/p7/8/8/8/8/4K3 w - - 0 1", Refused(RefusalReason::TooManyPawns, B, Pawn),
             Refused(RefusalReason::TooManyPawns, B, Pawn)},
        // Nine pawns before the pieces they would have to account for.
        Case{"4k3/8/8/8/P7/8/PPPPPPPP/QQ2K3 w - - 0 1", Refused(RefusalReason::TooManyQueens, W, Queen),
             Refused(RefusalReason::TooManyPawns, W, Pawn)},
        Case{"4k3/8/8/8/8/8/PPPPPPPP/QQ2K3 w - - 0 1", Refused(RefusalReason::TooManyQueens, W, Queen),
             Refused(RefusalReason::TooManyPromotedPieces, W, Queen)},
        Case{"4k3/8/8/8/8/8/PPPPPPP1/QQ2K3 w - - 0 1", Refused(RefusalReason::TooManyQueens, W, Queen), kNone},
        Case{"k7/8/8/8/8/8/PPPPPP2/QQRRR1K1 w - - 0 1", Refused(RefusalReason::TooManyQueens, W, Queen), kNone},
        Case{"k7/8/8/8/8/8/PPPPPPP1/QQRRR1K1 w - - 0 1", Refused(RefusalReason::TooManyQueens, W, Queen),
             Refused(RefusalReason::TooManyPromotedPieces, W, Queen)},
        Case{"4k3/8/8/8/8/8/PPPPPPPP/NNN1K3 w - - 0 1", Refused(RefusalReason::TooManyKnights, W, Knight),
             Refused(RefusalReason::TooManyPromotedPieces, W, Knight)},
        Case{"4k3/8/8/8/8/8/PPPPPPPP/1B1BK3 w - - 0 1", Refused(RefusalReason::TwoBishopsOnOneColour, W, Bishop),
             Refused(RefusalReason::TooManyPromotedPieces, W, Bishop)},
        Case{"4k3/8/8/8/8/8/PPPPPPP1/1B1BK3 w - - 0 1", Refused(RefusalReason::TwoBishopsOnOneColour, W, Bishop),
             kNone},
        // Bishops on both colours are the initial set, whatever the pawns.
        Case{"4k3/8/8/8/8/8/PPPPPPPP/2B1KB2 w - - 0 1", kNone, kNone},
        Case{"4kb1b/pppppppp/8/8/8/8/8/4K3 w - - 0 1", Refused(RefusalReason::TwoBishopsOnOneColour, B, Bishop),
             Refused(RefusalReason::TooManyPromotedPieces, B, Bishop)},
        Case{"rrr1k3/pppppppp/8/8/8/8/8/4K3 w - - 0 1", Refused(RefusalReason::TooManyRooks, B, Rook),
             Refused(RefusalReason::TooManyPromotedPieces, B, Rook)},
        Case{"rrr1k3/ppppppp1/8/8/8/8/8/4K3 w - - 0 1", Refused(RefusalReason::TooManyRooks, B, Rook), kNone},
        // The queen at her initial number is no promoted piece: the rook is named.
        Case{"rrrqk3/pppppppp/8/8/8/8/8/4K3 w - - 0 1", Refused(RefusalReason::TooManyRooks, B, Rook),
             Refused(RefusalReason::TooManyPromotedPieces, B, Rook)},
        // Every white piece doubled with all pawns gone: 5 promoted of 8 missing.
        Case{"4k3/8/8/8/8/2BB4/BBQQ4/RRRRNNNK w - - 0 1", Refused(RefusalReason::TooManyQueens, W, Queen), kNone},
        Case{"4k3/8/8/8/8/1BBB4/BBQQ4/RRRRNNNK w - - 0 1", Refused(RefusalReason::TooManyQueens, W, Queen), kNone},
        // White before Black.
        Case{"q2qk3/pppppppp/8/8/8/8/PPPPPPPP/QQ2K3 w - - 0 1", Refused(RefusalReason::TooManyQueens, W, Queen),
             Refused(RefusalReason::TooManyPromotedPieces, W, Queen)},
        Case{"q2qk3/pppppppp/8/8/8/8/PPPPPPP1/QQ2K3 w - - 0 1", Refused(RefusalReason::TooManyQueens, W, Queen),
             Refused(RefusalReason::TooManyPromotedPieces, B, Queen)}));

// One row per limit of the set-up position's table: the squares its piece
// is put on one after another, the most it may have, and the reason beyond.
struct LimitRow {
    PieceCode code;
    std::vector<std::string_view> squares;
    int max;
    Refusal beyond;
};

void PrintTo(const LimitRow& row, std::ostream* os) { *os << RefusalTextsFor(row.beyond.reason, row.beyond.side).english; }

constexpr PieceCode WK = 1, WQ = 2, WR = 3, WN = 4, WB = 5, WP = 6;
constexpr PieceCode BK = 7, BQ = 8, BR = 9, BN = 10, BB = 11, BP = 12;

class RestrictedLimits : public ::testing::TestWithParam<LimitRow> {};

TEST_P(RestrictedLimits, AcceptWhatCheckPositionAccepts) {
    const LimitRow& row = GetParam();
    GamePosition position;
    if (row.code != WK) position.pieces[*SquareNamed("e1")] = WK;
    if (row.code != BK) position.pieces[*SquareNamed("e8")] = BK;
    const int min = row.code == WK || row.code == BK ? 1 : 0;
    for (int count = 0; count <= row.max + 1; ++count) {
        if (count > 0) position.pieces[*SquareNamed(row.squares[count - 1])] = row.code;
        const std::optional<Refusal> refusal = FirstRefusal(position, Rules::Restricted);
        SCOPED_TRACE(WriteGameFen(position));
        if (count < min) {
            EXPECT_EQ(refusal, Refused(RefusalReason::NoKing, row.beyond.side, King));
        } else if (count > row.max) {
            EXPECT_EQ(refusal, row.beyond);
        } else {
            EXPECT_EQ(refusal, std::nullopt);
        }
        const FenPlacement setUp = ReadFenPlacement(WriteGameFen(position));
        EXPECT_EQ(setUp.position.CheckPosition() == 1, !refusal.has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RestrictedLimits,
    ::testing::Values(
        LimitRow{WK, {"e1", "a1"}, 1, Refused(RefusalReason::TwoKings, W, King)},
        LimitRow{BK, {"e8", "a8"}, 1, Refused(RefusalReason::TwoKings, B, King)},
        LimitRow{WQ, {"a3", "b3"}, 1, Refused(RefusalReason::TooManyQueens, W, Queen)},
        LimitRow{BQ, {"a6", "b6"}, 1, Refused(RefusalReason::TooManyQueens, B, Queen)},
        LimitRow{WR, {"a3", "b3", "c3"}, 2, Refused(RefusalReason::TooManyRooks, W, Rook)},
        LimitRow{BR, {"a6", "b6", "c6"}, 2, Refused(RefusalReason::TooManyRooks, B, Rook)},
        LimitRow{WN, {"a3", "b3", "c3"}, 2, Refused(RefusalReason::TooManyKnights, W, Knight)},
        LimitRow{BN, {"a6", "b6", "c6"}, 2, Refused(RefusalReason::TooManyKnights, B, Knight)},
        LimitRow{WB, {"b3", "d3"}, 1, Refused(RefusalReason::TwoBishopsOnOneColour, W, Bishop)},
        LimitRow{WB, {"a3", "c3"}, 1, Refused(RefusalReason::TwoBishopsOnOneColour, W, Bishop)},
        LimitRow{BB, {"a6", "c6"}, 1, Refused(RefusalReason::TwoBishopsOnOneColour, B, Bishop)},
        LimitRow{BB, {"b6", "d6"}, 1, Refused(RefusalReason::TwoBishopsOnOneColour, B, Bishop)},
        LimitRow{WP, {"a2", "b2", "c2", "d2", "e2", "f2", "g2", "h2", "a3"}, 8,
                 Refused(RefusalReason::TooManyPawns, W, Pawn)},
        LimitRow{BP, {"a7", "b7", "c7", "d7", "e7", "f7", "g7", "h7", "a6"}, 8,
                 Refused(RefusalReason::TooManyPawns, B, Pawn)}));

TEST(RefusalTextOf, FollowsTheSideItConcerns) {
    const Refusal blackKingless = Refused(RefusalReason::NoKing, B, King);
    EXPECT_EQ(RefusalTextsFor(blackKingless.reason, blackKingless.side).english, "Black has no king");
    EXPECT_EQ(RefusalText(blackKingless.reason, blackKingless.side, Language::Slovak), "Čierny nemá kráľa");
    EXPECT_EQ(RefusalText(blackKingless.reason, blackKingless.side, Language::Hungarian), "Feketének nincs királya");
    const Refusal whitePawns = Refused(RefusalReason::TooManyPawns, W, Pawn);
    EXPECT_EQ(RefusalTextsFor(whitePawns.reason, whitePawns.side).english, "White has more than 8 pawns");
    EXPECT_EQ(RefusalText(whitePawns.reason, whitePawns.side, Language::Slovak), "Biely má viac ako 8 pešiakov");
}

}  // namespace
// Every position of a game is one a game can reach: games played at random
// from the initial position, preferring checks, are never refused, and
// among them are double checks and checks just after a double step.
TEST(FirstRefusalOfGames, NeverRefusesAPositionOfAGame) {
    std::mt19937 random(20261224);
    int doubleChecks = 0;
    int checksAfterDoubleSteps = 0;
    for (int game = 0; game < 400; ++game) {
        GameState state(Read("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"));
        for (int ply = 0; ply < 160; ++ply) {
            MoveList moves;
            GenerateLegalMoves(state, Rules::Full, moves);
            if (moves.empty()) break;
            std::vector<Move> checks;
            for (const Move& move : moves) {
                if (GivesCheck(state, move)) checks.push_back(move);
            }
            const bool check = !checks.empty() && random() % 2 == 0;
            const std::size_t count = check ? checks.size() : moves.size();
            const std::size_t pick = random() % count;
            state.Make(check ? checks[pick] : moves[pick]);
            const GamePosition position = state.ToGamePosition();
            ASSERT_EQ(FirstRefusal(position, Rules::Full), std::nullopt) << "game " << game << ", ply " << ply;
            const Bitboard checkers =
                state.AttackersBy(Opponent(state.ToMove()), state.KingSquare(state.ToMove()), state.Occupied());
            if ((checkers & (checkers - 1)) != 0) ++doubleChecks;
            if (checkers != 0 && position.enPassant != kNoSquare) ++checksAfterDoubleSteps;
        }
    }
    EXPECT_GT(doubleChecks, 0);
    EXPECT_GT(checksAfterDoubleSteps, 0);
}

}  // namespace chess
