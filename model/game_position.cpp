#include "model/game_position.h"

#include <array>

GamePosition GamePositionOf(const Board& board) {
    GamePosition position;
    for (Square square = 0; square < 64; ++square) position.pieces[square] = board(BoardX(square), BoardY(square));
    return position;
}

Board BoardOf(const GamePosition& position) {
    Board board;
    for (Square square = 0; square < 64; ++square) board(BoardX(square), BoardY(square)) = position.pieces[square];
    return board;
}

namespace {

struct HomeSquares {
    CastlingRight right;
    Square king;
    Square rook;
    PieceCode kingCode;
    PieceCode rookCode;
};

constexpr std::array<HomeSquares, 4> kHomes = {{
    {kWhiteShort, MakeSquare(4, 0), MakeSquare(7, 0), MakePieceCode(Side::White, King), MakePieceCode(Side::White, Rook)},
    {kWhiteLong, MakeSquare(4, 0), MakeSquare(0, 0), MakePieceCode(Side::White, King), MakePieceCode(Side::White, Rook)},
    {kBlackShort, MakeSquare(4, 7), MakeSquare(7, 7), MakePieceCode(Side::Black, King), MakePieceCode(Side::Black, Rook)},
    {kBlackLong, MakeSquare(4, 7), MakeSquare(0, 7), MakePieceCode(Side::Black, King), MakePieceCode(Side::Black, Rook)},
}};

}  // namespace

bool CastlingPiecesAtHome(const GamePosition& position, CastlingRight right) {
    for (const HomeSquares& home : kHomes) {
        if (home.right == right) {
            return position.pieces[home.king] == home.kingCode && position.pieces[home.rook] == home.rookCode;
        }
    }
    return false;
}

std::uint8_t CastlingByConvention(const GamePosition& position) {
    std::uint8_t rights = 0;
    for (const HomeSquares& home : kHomes) {
        if (CastlingPiecesAtHome(position, home.right)) rights |= home.right;
    }
    return rights;
}
