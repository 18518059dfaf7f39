#include "solver/attack_tests.h"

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

}  // namespace

// Walks outwards from the king: the same result as walking every live
// attacker, since captured pieces are on no square.
bool KingAttacked(const SearchPosition& position, std::int16_t side) {
    const std::int16_t kingEntry = position.KingEntry[side];
    if (kingEntry == 0) return false;
    const PieceEntry& king = position.Pieces[side][kingEntry];
    if (king.Alive != 1) return false;
    const int kx = king.X;
    const int ky = king.Y;
    const int attacker = OtherSide(side);
    const auto& map = position.SquareMap;

    for (int k = 1; k <= DirCount[QueenKind]; ++k) {
        const Direction& d = DirTable[QueenKind][k];
        for (int x = kx + d.Dx, y = ky + d.Dy; OnBoard(x, y); x += d.Dx, y += d.Dy) {
            if (map[x][y] == kEmptySquare) continue;
            if (map[x][y] == attacker && SlidesAlong(position.SquareKind[x][y], d.Dx, d.Dy)) return true;
            break;
        }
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
