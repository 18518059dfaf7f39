#include "solver/attack_tests.h"

#include <cstdlib>

#include "solver/move_tables.h"

namespace {

// Whether a piece of `kind` slides along a line of direction (dx, dy).
constexpr bool SlidesAlong(int kind, int dx, int dy) {
    const bool straight = dx == 0 || dy == 0;
    return kind == QueenKind || kind == (straight ? RookKind : BishopKind);
}

// Whether the square at (x, y) holds an attacker's piece of `kind`.
bool Holds(const SearchPosition& position, int x, int y, int attacker, int kind) {
    return OnBoard(x, y) && position.SquareMap[x][y] == attacker && position.SquareKind[x][y] == kind;
}

// The king of `side` when it is on the board, else nullptr.
const PieceEntry* LiveKing(const SearchPosition& position, std::int16_t side) {
    const std::int16_t entry = position.KingEntry[side];
    if (entry == 0) return nullptr;
    const PieceEntry& king = position.Pieces[side][entry];
    return king.Alive == 1 ? &king : nullptr;
}

// Whether the first piece on the line from (kx, ky) in direction (dx, dy) is
// an attacker's piece that slides along it.
bool RayAttacked(const SearchPosition& position, int kx, int ky, int dx, int dy, int attacker) {
    const auto& map = position.SquareMap;
    for (int x = kx + dx, y = ky + dy; OnBoard(x, y); x += dx, y += dy) {
        if (map[x][y] == kEmptySquare) continue;
        return map[x][y] == attacker && SlidesAlong(position.SquareKind[x][y], dx, dy);
    }
    return false;
}

constexpr int Sign(int value) { return (value > 0) - (value < 0); }

}  // namespace

// Walks outwards from the king: the same result as walking every live
// attacker, since captured pieces are on no square.
bool KingAttacked(const SearchPosition& position, std::int16_t side) {
    const PieceEntry* king = LiveKing(position, side);
    if (king == nullptr) return false;
    const int kx = king->X;
    const int ky = king->Y;
    const int attacker = OtherSide(side);

    for (int k = 1; k <= DirCount[QueenKind]; ++k) {
        const Direction& d = DirTable[QueenKind][k];
        if (RayAttacked(position, kx, ky, d.Dx, d.Dy, attacker)) return true;
    }
    for (int k = 1; k <= DirCount[KnightKind]; ++k) {
        const Direction& d = DirTable[KnightKind][k];
        if (Holds(position, kx + d.Dx, ky + d.Dy, attacker, KnightKind)) return true;
    }
    for (int k = 1; k <= DirCount[KingKind]; ++k) {
        const Direction& d = DirTable[KingKind][k];
        if (Holds(position, kx + d.Dx, ky + d.Dy, attacker, KingKind)) return true;
    }
    // A pawn attacks the king from the square one capture step short of it.
    const int pawn = attacker == kWhiteSide ? WhitePawnKind : BlackPawnKind;
    for (int k = 1; k <= DirCount[pawn]; ++k) {
        const Direction& d = DirTable[pawn][k];
        if (d.Move == PawnCapture && Holds(position, kx - d.Dx, ky - d.Dy, attacker, pawn)) return true;
    }
    return false;
}

bool LineAttacked(const SearchPosition& position, std::int16_t side, int x, int y) {
    const PieceEntry* king = LiveKing(position, side);
    if (king == nullptr) return false;
    const int dx = x - king->X;
    const int dy = y - king->Y;
    if ((dx == 0 && dy == 0) || (dx != 0 && dy != 0 && std::abs(dx) != std::abs(dy))) return false;
    return RayAttacked(position, king->X, king->Y, Sign(dx), Sign(dy), OtherSide(side));
}

bool MoveAttacksKing(const SearchPosition& position, std::int16_t mover, int fromX, int fromY, int toX, int toY) {
    const std::int16_t side = OtherSide(mover);
    const PieceEntry* king = LiveKing(position, side);
    if (king == nullptr) return false;
    const int kind = position.SquareKind[toX][toY];
    for (int k = 1; k <= DirCount[kind]; ++k) {
        const Direction& d = DirTable[kind][k];
        const bool reaches = d.Move == Step || d.Move == PawnCapture;
        if (reaches && toX + d.Dx == king->X && toY + d.Dy == king->Y) return true;
    }
    return LineAttacked(position, side, toX, toY) || LineAttacked(position, side, fromX, fromY);
}
