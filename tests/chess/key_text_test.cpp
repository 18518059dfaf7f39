#include <gtest/gtest.h>

#include <string_view>

#include "chess/key_text.h"
#include "model/square.h"

namespace {

struct KeyTextCase {
    PieceCode mover;
    std::string_view from;
    std::string_view to;
    std::uint8_t promotion;
    std::uint8_t flags;
    std::string_view slovak;
    std::string_view hungarian;
};

void PrintTo(const KeyTextCase& c, std::ostream* out) { *out << c.slovak; }

class KeyText : public testing::TestWithParam<KeyTextCase> {};

TEST_P(KeyText, ReadsAsTheProgramsAnswerInBothLanguages) {
    const KeyTextCase& c = GetParam();
    const chess::Move key{static_cast<std::uint8_t>(*SquareNamed(c.from)), static_cast<std::uint8_t>(*SquareNamed(c.to)),
                          c.promotion, c.flags};
    EXPECT_EQ(chess::KeySolutionText(c.mover, key, SolutionWords{"z pozície ", ""}), c.slovak);
    EXPECT_EQ(chess::KeySolutionText(c.mover, key, SolutionWords{"", " helyről"}), c.hungarian);
}

constexpr PieceCode kWhitePawn = MakePieceCode(White, Pawn);
constexpr PieceCode kWhiteKing = MakePieceCode(White, King);

INSTANTIATE_TEST_SUITE_P(
    Moves, KeyText,
    testing::Values(
        KeyTextCase{MakePieceCode(White, Queen), "d1", "d8", 0, 0, " 1.  Dd8  (z pozície d1)", " 1.  Dd8  (d1 helyről)"},
        KeyTextCase{MakePieceCode(White, Knight), "g1", "f3", 0, chess::kCapture, " 1.  Jf3  (z pozície g1)",
                    " 1.  Jf3  (g1 helyről)"},
        KeyTextCase{kWhitePawn, "e2", "e4", 0, chess::kDoubleStep, " 1.  Pe4  (z pozície e2)", " 1.  Pe4  (e2 helyről)"},
        KeyTextCase{kWhitePawn, "c7", "c8", Knight, 0, " 1.  Pc8=J  (z pozície c7)", " 1.  Pc8=J  (c7 helyről)"},
        KeyTextCase{kWhitePawn, "b7", "a8", Queen, chess::kCapture, " 1.  Pa8=D  (z pozície b7)",
                    " 1.  Pa8=D  (b7 helyről)"},
        KeyTextCase{kWhitePawn, "g7", "g8", Rook, 0, " 1.  Pg8=V  (z pozície g7)", " 1.  Pg8=V  (g7 helyről)"},
        KeyTextCase{kWhitePawn, "g7", "h8", Bishop, chess::kCapture, " 1.  Ph8=S  (z pozície g7)",
                    " 1.  Ph8=S  (g7 helyről)"},
        KeyTextCase{kWhitePawn, "e5", "d6", 0, chess::kCapture | chess::kEnPassant, " 1.  Pd6 e.p.  (z pozície e5)",
                    " 1.  Pd6 e.p.  (e5 helyről)"},
        KeyTextCase{kWhiteKing, "e1", "g1", 0, chess::kCastling, " 1.  0-0", " 1.  0-0"},
        KeyTextCase{kWhiteKing, "e1", "c1", 0, chess::kCastling, " 1.  0-0-0", " 1.  0-0-0"},
        KeyTextCase{kWhiteKing, "e1", "f1", 0, 0, " 1.  Kf1  (z pozície e1)", " 1.  Kf1  (e1 helyről)"}));

}  // namespace
