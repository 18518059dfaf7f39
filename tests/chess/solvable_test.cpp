#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "chess/solvable.h"
#include "model/fen_placement.h"
#include "model/game_fen.h"

namespace chess {

// For the messages of failed expectations, found by argument-dependent lookup.
void PrintTo(const Refusal& refusal, std::ostream* os) {
    *os << EnglishText(refusal) << " (piece kind " << refusal.piece << ")";
}

namespace {

GamePosition Read(std::string_view fen) {
    const GameFenReading reading = ReadGameFen(fen);
    EXPECT_EQ(reading.error, "") << fen;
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

void PrintTo(const LimitRow& row, std::ostream* os) { *os << EnglishText(row.beyond); }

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
    EXPECT_EQ(EnglishText(blackKingless), "Black has no king");
    EXPECT_EQ(WindowText(blackKingless, Language::Slovak), "Čierny nemá kráľa");
    EXPECT_EQ(WindowText(blackKingless, Language::Hungarian), "Sötétnek nincs királya");
    const Refusal whitePawns = Refused(RefusalReason::TooManyPawns, W, Pawn);
    EXPECT_EQ(EnglishText(whitePawns), "White has more than 8 pawns");
    EXPECT_EQ(WindowText(whitePawns, Language::Slovak), "Biely má viac ako 8 pešiakov");
}

}  // namespace
}  // namespace chess
