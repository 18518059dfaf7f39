#include "solver/attack_tests.h"

#include <algorithm>
#include <cstdlib>

#include "solver/move_tables.h"

namespace {

// Whether a piece of `kind` slides along a line of direction (dx, dy).
constexpr bool SlidesAlong(int kind, int dx, int dy) {
    const bool straight = dx == 0 || dy == 0;
    return kind == QueenKind || kind == (straight ? RookKind : BishopKind);
}

constexpr bool Slides(int kind) { return kind == QueenKind || kind == RookKind || kind == BishopKind; }

constexpr int Sign(int value) { return (value > 0) - (value < 0); }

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

// How many steps from (kx, ky) in direction (dx, dy) the first piece stands
// when it is an attacker's piece that slides along the line; 0 otherwise.
int SliderDistance(const SearchPosition& position, int kx, int ky, int dx, int dy, int attacker) {
    const auto& map = position.SquareMap;
    int steps = 1;
    for (int x = kx + dx, y = ky + dy; OnBoard(x, y); x += dx, y += dy, ++steps) {
        if (map[x][y] == kEmptySquare) continue;
        return map[x][y] == attacker && SlidesAlong(position.SquareKind[x][y], dx, dy) ? steps : 0;
    }
    return 0;
}

// Calls found(x, y) for the square of each attacker of the king at (kx, ky),
// lines first, until it returns true.
template <typename Found>
void WalkAttackers(const SearchPosition& position, int kx, int ky, int attacker, Found found) {
    for (int k = 1; k <= DirCount[QueenKind]; ++k) {
        const Direction& d = DirTable[QueenKind][k];
        const int steps = SliderDistance(position, kx, ky, d.Dx, d.Dy, attacker);
        if (steps > 0 && found(kx + steps * d.Dx, ky + steps * d.Dy)) return;
    }
    // A pawn attacks from one capture step short of the king; the others
    // attack back along their own steps.
    const int pawn = attacker == kWhiteSide ? WhitePawnKind : BlackPawnKind;
    for (const int kind : {int{KnightKind}, int{KingKind}, pawn}) {
        const int sense = kind == pawn ? -1 : 1;
        for (int k = 1; k <= DirCount[kind]; ++k) {
            const Direction& d = DirTable[kind][k];
            if (d.Move == PawnAdvance) continue;
            const int x = kx + sense * d.Dx;
            const int y = ky + sense * d.Dy;
            if (Holds(position, x, y, attacker, kind) && found(x, y)) return;
        }
    }
}

}  // namespace

bool KingAttacked(const SearchPosition& position, std::int16_t side) {
    const PieceEntry* king = LiveKing(position, side);
    if (king == nullptr) return false;
    bool attacked = false;
    WalkAttackers(position, king->X, king->Y, OtherSide(side), [&](int, int) { return attacked = true; });
    return attacked;
}

KingCheck KingChecks(const SearchPosition& position, std::int16_t side) {
    KingCheck check;
    const PieceEntry* king = LiveKing(position, side);
    if (king == nullptr) return check;
    WalkAttackers(position, king->X, king->Y, OtherSide(side), [&](int x, int y) {
        check.Add(x, y);
        return check.count == 2;
    });
    return check;
}

bool LineAttacked(const SearchPosition& position, std::int16_t side, int x, int y) {
    const PieceEntry* king = LiveKing(position, side);
    if (king == nullptr) return false;
    const int dx = x - king->X;
    const int dy = y - king->Y;
    if ((dx == 0 && dy == 0) || (dx != 0 && dy != 0 && std::abs(dx) != std::abs(dy))) return false;
    return SliderDistance(position, king->X, king->Y, Sign(dx), Sign(dy), OtherSide(side)) > 0;
}

KingCheck MoveChecks(const SearchPosition& position, std::int16_t mover, int fromX, int fromY, int toX, int toY) {
    KingCheck check;
    const PieceEntry* king = LiveKing(position, OtherSide(mover));
    if (king == nullptr) return check;
    const int kx = king->X;
    const int ky = king->Y;
    const int kind = position.SquareKind[toX][toY];
    for (int k = 1; k <= DirCount[kind]; ++k) {
        const Direction& d = DirTable[kind][k];
        const bool reaches = d.Move == Step || d.Move == PawnCapture;
        if (reaches && toX + d.Dx == kx && toY + d.Dy == ky) check.Add(toX, toY);
    }
    // Both squares may lie on one line from the king; Add counts its slider once.
    for (const auto& [x, y] : {std::pair{toX, toY}, std::pair{fromX, fromY}}) {
        const int dx = x - kx;
        const int dy = y - ky;
        if ((dx == 0 && dy == 0) || (dx != 0 && dy != 0 && std::abs(dx) != std::abs(dy))) continue;
        const int steps = SliderDistance(position, kx, ky, Sign(dx), Sign(dy), mover);
        if (steps > 0) check.Add(kx + steps * Sign(dx), ky + steps * Sign(dy));
    }
    return check;
}

bool CheckEnded(const SearchPosition& position, std::int16_t side, const KingCheck& before, int toX, int toY) {
    if (before.count != 1) return false;
    if (toX == before.x && toY == before.y) return true;
    if (!Slides(position.SquareKind[before.x][before.y])) return false;
    const PieceEntry* king = LiveKing(position, side);
    const int cx = before.x - king->X;
    const int cy = before.y - king->Y;
    const int tx = toX - king->X;
    const int ty = toY - king->Y;
    // On the attacker's line, same side of the king, and nearer to it.
    return cx * ty == cy * tx && Sign(tx) == Sign(cx) && Sign(ty) == Sign(cy) &&
           std::max(std::abs(tx), std::abs(ty)) < std::max(std::abs(cx), std::abs(cy));
}
