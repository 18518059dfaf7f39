#include "model/game_position.h"

#include <array>

namespace model {

GamePosition GamePositionOf(const Board& board) {
    GamePosition position;
    for (const Square square : kAllSquares) position.pieces[square] = board[square];
    return position;
}

Board BoardOf(const GamePosition& position) {
    Board board;
    for (const Square square : kAllSquares) board[square] = position.pieces[square];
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
    {kWhiteShort, Square::e1, Square::h1, MakePieceCode(Side::White, King), MakePieceCode(Side::White, Rook)},
    {kWhiteLong, Square::e1, Square::a1, MakePieceCode(Side::White, King), MakePieceCode(Side::White, Rook)},
    {kBlackShort, Square::e8, Square::h8, MakePieceCode(Side::Black, King), MakePieceCode(Side::Black, Rook)},
    {kBlackLong, Square::e8, Square::a8, MakePieceCode(Side::Black, King), MakePieceCode(Side::Black, Rook)},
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

}  // namespace model
