#include "analysis/move_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>

using analysis::CoordinateText;
using analysis::MoveText;
using analysis::Notation;
using analysis::NotationNamed;
using analysis::NotationOf;
using analysis::SolutionMove;

using texts::Language;

using model::Bishop;
using model::King;
using model::Knight;
using model::Pawn;
using model::PieceKindCode;
using model::Queen;
using model::Rook;
using model::Square;
using model::SquareNamed;

namespace {

Square At(const char* name) { return *SquareNamed(name); }

struct MoveCase {
    const char* what;
    SolutionMove move;
    const char* slovak;
    const char* hungarian;
    const char* english;
    const char* figurine;
    const char* coordinates;
    const char* longForm;
};

// A move from its piece, squares and marks: x capture, + check, # mate,
// e en passant, o castling, f and r the start's file and rank named; a
// promotion piece after the marks.
SolutionMove Move(PieceKindCode kind, const char* from, const char* to, std::string_view marks = "",
                  std::optional<PieceKindCode> promotion = std::nullopt) {
    const auto marked = [&](char mark) { return marks.find(mark) != std::string_view::npos; };
    SolutionMove move;
    move.from = At(from);
    move.to = At(to);
    move.piece = kind;
    move.promotion = promotion;
    move.capture = marked('x') || marked('e');
    move.enPassant = marked('e');
    move.castling = marked('o');
    move.check = marked('+') || marked('#');
    move.mate = marked('#');
    move.namesFile = marked('f');
    move.namesRank = marked('r');
    return move;
}

const MoveCase kMoves[] = {
    {"quiet queen move", Move(Queen, "d1", "d8"), "Dd8", "Vd8", "Qd8", "♕d8", "d1d8", "Qd1-d8"},
    {"pawn step", Move(Pawn, "c5", "c6"), "c6", "c6", "c6", "c6", "c5c6", "c5-c6"},
    {"king move", Move(King, "e1", "d2"), "Kd2", "Kd2", "Kd2", "♔d2", "e1d2", "Ke1-d2"},
    {"rook capture", Move(Rook, "f8", "d8", "x"), "Vxd8", "Bxd8", "Rxd8", "♖xd8", "f8d8", "Rf8xd8"},
    {"bishop check", Move(Bishop, "c1", "g5", "+"), "Sg5+", "Fg5+", "Bg5+", "♗g5+", "c1g5", "Bc1-g5+"},
    {"knight capture that mates", Move(Knight, "d5", "f6", "x#"), "Jxf6#", "Hxf6#", "Nxf6#", "♘xf6#", "d5f6", "Nd5xf6#"},
    {"pawn capture names its file", Move(Pawn, "e4", "d5", "x"), "exd5", "exd5", "exd5", "exd5", "e4d5", "e4xd5"},
    {"en passant", Move(Pawn, "e5", "d6", "e"), "exd6 e.p.", "exd6 e.p.", "exd6 e.p.", "exd6 e.p.", "e5d6", "e5xd6 e.p."},
    {"en passant with check", Move(Pawn, "b5", "c6", "e+"), "bxc6 e.p.+", "bxc6 e.p.+", "bxc6 e.p.+",
     "bxc6 e.p.+", "b5c6", "b5xc6 e.p.+"},
    {"promotion to a queen", Move(Pawn, "e7", "e8", "", Queen), "e8=D", "e8=V", "e8=Q", "e8=♕", "e7e8q", "e7-e8=Q"},
    {"promotion to a knight with a capture and mate", Move(Pawn, "c7", "b8", "x#", Knight), "cxb8=J#", "cxb8=H#",
     "cxb8=N#", "cxb8=♘#", "c7b8n", "c7xb8=N#"},
    {"underpromotion to a rook", Move(Pawn, "a2", "a1", "", Rook), "a1=V", "a1=B", "a1=R", "a1=♖", "a2a1r", "a2-a1=R"},
    {"underpromotion to a bishop with check", Move(Pawn, "h7", "h8", "+", Bishop), "h8=S+", "h8=F+", "h8=B+",
     "h8=♗+", "h7h8b", "h7-h8=B+"},
    {"short castling", Move(King, "e1", "g1", "o"), "0-0", "0-0", "0-0", "0-0", "e1g1", "0-0"},
    {"long castling that mates", Move(King, "e8", "c8", "o#"), "0-0-0#", "0-0-0#", "0-0-0#", "0-0-0#", "e8c8", "0-0-0#"},
    {"knight named by its file", Move(Knight, "b8", "d7", "f"), "Jbd7", "Hbd7", "Nbd7", "♘bd7", "b8d7", "Nb8-d7"},
    {"rook named by its rank", Move(Rook, "e1", "e4", "rx"), "V1xe4", "B1xe4", "R1xe4", "♖1xe4", "e1e4", "Re1xe4"},
    {"queen named by both", Move(Queen, "h4", "e1", "fr"), "Dh4e1", "Vh4e1", "Qh4e1", "♕h4e1", "h4e1", "Qh4-e1"},
};

TEST(NotationTest, WritesEveryKindOfMoveInEachNotation) {
    for (const MoveCase& c : kMoves) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MoveText(c.move, Notation::Slovak), c.slovak);
        EXPECT_EQ(MoveText(c.move, Notation::Hungarian), c.hungarian);
        EXPECT_EQ(MoveText(c.move, Notation::English), c.english);
        EXPECT_EQ(MoveText(c.move, Notation::Figurine), c.figurine);
        EXPECT_EQ(MoveText(c.move, Notation::Long), c.longForm);
        EXPECT_EQ(CoordinateText(c.move), c.coordinates);
    }
}

TEST(NotationTest, WritesTheSearchsMovesInTheSameCoordinates) {
    for (const MoveCase& c : kMoves) {
        SCOPED_TRACE(c.what);
        const chess::Move move{.from = c.move.from,
                               .to = c.move.to,
                               .promotion = static_cast<std::uint8_t>(c.move.promotion.value_or(King)),
                               .flags = 0};
        EXPECT_EQ(CoordinateText(move), c.coordinates);
    }
}

TEST(NotationTest, NamesAndLanguages) {
    EXPECT_EQ(NotationNamed("sk"), Notation::Slovak);
    EXPECT_EQ(NotationNamed("hu"), Notation::Hungarian);
    EXPECT_EQ(NotationNamed("en"), Notation::English);
    EXPECT_EQ(NotationNamed("figurine"), Notation::Figurine);
    EXPECT_EQ(NotationNamed("long"), Notation::Long);
    EXPECT_EQ(NotationNamed("SK"), std::nullopt);
    EXPECT_EQ(NotationNamed(""), std::nullopt);
    EXPECT_EQ(NotationOf(Language::Slovak), Notation::Slovak);
    EXPECT_EQ(NotationOf(Language::Hungarian), Notation::Hungarian);
}

}  // namespace
