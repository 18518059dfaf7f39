#pragma once

#include <array>
#include <cstdint>

#include "model/board.h"
#include "model/square.h"

namespace model {

// Castling rights as the FEN's castling field gives them.
enum CastlingRight : std::uint8_t {
    kWhiteShort = 1,
    kWhiteLong = 2,
    kBlackShort = 4,
    kBlackLong = 8,
};

// A position of a game: what a six-field FEN says. Pieces carry the board's
// piece codes, squares are numbered a1 = 0.
struct GamePosition {
    SquareTable<PieceCode> pieces{};
    Side toMove = Side::White;
    std::uint8_t castling = 0;     // CastlingRight bits
    Square enPassant = kNoSquare;  // the square a double step has just passed over
    int halfmoveClock = 0;
    int fullmoveNumber = 1;

    friend bool operator==(const GamePosition&, const GamePosition&) = default;
};

// The pieces of the board as a game position with White to move, no castling
// rights and no en-passant square, and back.
GamePosition GamePositionOf(const Board& board);
Board BoardOf(const GamePosition& position);

// Whether the king and the rook of a castling right stand on their home squares.
bool CastlingPiecesAtHome(const GamePosition& position, CastlingRight right);
// The composers' convention for a diagram: castling is allowed wherever king
// and rook stand on their home squares.
std::uint8_t CastlingByConvention(const GamePosition& position);

}  // namespace model
