#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "model/square.h"
#include "analysis/move_writer.h"

using analysis::AnswerText;
using analysis::SolutionMove;

using texts::Language;
using texts::TextsFor;

using model::Bishop;
using model::King;
using model::Knight;
using model::Pawn;
using model::PieceKindCode;
using model::Queen;
using model::Rook;
using model::SquareNamed;

namespace {

enum Special : std::uint8_t { kNone, kCastling, kEnPassant };

struct KeyTextCase {
    PieceKindCode piece;
    std::string_view from;
    std::string_view to;
    std::optional<PieceKindCode> promotion;
    Special special;
    std::string_view slovak;
    std::string_view hungarian;
};

void PrintTo(const KeyTextCase& c, std::ostream* out) { *out << c.slovak; }

class KeyText : public testing::TestWithParam<KeyTextCase> {};

TEST_P(KeyText, ReadsAsTheProgramsAnswerInBothLanguages) {
    const KeyTextCase& c = GetParam();
    SolutionMove key;
    key.piece = c.piece;
    key.from = *SquareNamed(c.from);
    key.to = *SquareNamed(c.to);
    key.promotion = c.promotion;
    key.castling = c.special == kCastling;
    key.enPassant = c.special == kEnPassant;
    EXPECT_EQ(AnswerText(key, TextsFor(Language::Slovak).messages), c.slovak);
    EXPECT_EQ(AnswerText(key, TextsFor(Language::Hungarian).messages), c.hungarian);
}


INSTANTIATE_TEST_SUITE_P(
    Moves, KeyText,
    testing::Values(
        KeyTextCase{Queen, "d1", "d8", {}, kNone, " 1.  Dd8  (z pozície d1)", " 1.  Dd8  (d1 helyről)"},
        KeyTextCase{Knight, "g1", "f3", {}, kNone, " 1.  Jf3  (z pozície g1)",
                    " 1.  Jf3  (g1 helyről)"},
        KeyTextCase{Pawn, "e2", "e4", {}, kNone, " 1.  Pe4  (z pozície e2)", " 1.  Pe4  (e2 helyről)"},
        KeyTextCase{Pawn, "c7", "c8", Knight, kNone, " 1.  Pc8=J  (z pozície c7)", " 1.  Pc8=J  (c7 helyről)"},
        KeyTextCase{Pawn, "b7", "a8", Queen, kNone, " 1.  Pa8=D  (z pozície b7)",
                    " 1.  Pa8=D  (b7 helyről)"},
        KeyTextCase{Pawn, "g7", "g8", Rook, kNone, " 1.  Pg8=V  (z pozície g7)", " 1.  Pg8=V  (g7 helyről)"},
        KeyTextCase{Pawn, "g7", "h8", Bishop, kNone, " 1.  Ph8=S  (z pozície g7)",
                    " 1.  Ph8=S  (g7 helyről)"},
        KeyTextCase{Pawn, "e5", "d6", {}, kEnPassant, " 1.  Pd6 e.p.  (z pozície e5)",
                    " 1.  Pd6 e.p.  (e5 helyről)"},
        KeyTextCase{King, "e1", "g1", {}, kCastling, " 1.  0-0", " 1.  0-0"},
        KeyTextCase{King, "e1", "c1", {}, kCastling, " 1.  0-0-0", " 1.  0-0-0"},
        KeyTextCase{King, "e1", "f1", {}, kNone, " 1.  Kf1  (z pozície e1)", " 1.  Kf1  (e1 helyről)"}));

}  // namespace
