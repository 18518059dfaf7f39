#include "solver/attack_tests.h"

#include <array>
#include <cstdlib>

#include "solver/move_tables.h"

namespace {

// DirTable's steps as differences of FramedIndex.
constexpr auto kFramedSteps = [] {
    std::array<std::array<int, kMaxDirections + 1>, kKindCount + 1> steps{};
    for (int kind = 1; kind <= kKindCount; ++kind) {
        for (int k = 1; k <= DirCount[kind]; ++k) {
            steps[kind][k] = DirTable[kind][k].Dy * kFrameWidth + DirTable[kind][k].Dx;
        }
    }
    return steps;
}();

constexpr int Sign(int value) { return (value > 0) - (value < 0); }

// The king of `side` when it is on the board, else nullptr.
const PieceEntry* LiveKing(const SearchPosition& position, std::int16_t side) {
    const std::int16_t entry = position.KingEntry[side];
    if (entry == 0) return nullptr;
    const PieceEntry& king = position.Pieces[side][entry];
    return king.Alive == 1 ? &king : nullptr;
}

// The square of the first piece on the line from `king` by `step` when it
// is an attacker's piece that slides along the line; 0 otherwise.
int SliderOnLine(const SearchPosition& position, int king, int step, int attacker) {
    const bool straight = step == 1 || step == -1 || step == kFrameWidth || step == -kFrameWidth;
    const std::uint8_t queen = FramedPiece(attacker, QueenKind);
    const std::uint8_t other = FramedPiece(attacker, straight ? RookKind : BishopKind);
    int square = king + step;
    while (position.Framed[square] == kFramedEmpty) square += step;
    const std::uint8_t code = position.Framed[square];
    return code == queen || code == other ? square : 0;
}

// The step along the line from (kx, ky) through (x, y), 0 when the two
// squares share no line or are one square.
int LineStep(int kx, int ky, int x, int y) {
    const int dx = x - kx;
    const int dy = y - ky;
    if ((dx == 0 && dy == 0) || (dx != 0 && dy != 0 && std::abs(dx) != std::abs(dy))) return 0;
    return Sign(dy) * kFrameWidth + Sign(dx);
}

// Calls found(square, line) for each attacker of the king at `king`, lines
// first, until it returns true.
template <typename Found>
void WalkAttackers(const SearchPosition& position, int king, int attacker, Found found) {
    for (int k = 1; k <= DirCount[QueenKind]; ++k) {
        const int step = kFramedSteps[QueenKind][k];
        const int square = SliderOnLine(position, king, step, attacker);
        if (square != 0 && found(square, step)) return;
    }
    // A pawn attacks from one capture step short of the king; the others
    // attack back along their own steps.
    const int pawn = attacker == kWhiteSide ? WhitePawnKind : BlackPawnKind;
    for (const int kind : {int{KnightKind}, int{KingKind}, pawn}) {
        const int sense = kind == pawn ? -1 : 1;
        const std::uint8_t code = FramedPiece(attacker, kind);
        for (int k = 1; k <= DirCount[kind]; ++k) {
            if (DirTable[kind][k].Move == PawnAdvance) continue;
            const int square = king + sense * kFramedSteps[kind][k];
            if (position.Framed[square] == code && found(square, 0)) return;
        }
    }
}

}  // namespace

bool KingAttacked(const SearchPosition& position, std::int16_t side) {
    const PieceEntry* king = LiveKing(position, side);
    if (king == nullptr) return false;
    bool attacked = false;
    WalkAttackers(position, FramedIndex(king->X, king->Y), OtherSide(side), [&](int, int) { return attacked = true; });
    return attacked;
}

KingCheck KingChecks(const SearchPosition& position, std::int16_t side) {
    KingCheck check;
    const PieceEntry* king = LiveKing(position, side);
    if (king == nullptr) return check;
    WalkAttackers(position, FramedIndex(king->X, king->Y), OtherSide(side), [&](int square, int line) {
        check.Add(square, line);
        return check.count == 2;
    });
    return check;
}

bool LineAttacked(const SearchPosition& position, std::int16_t side, int x, int y) {
    const PieceEntry* king = LiveKing(position, side);
    if (king == nullptr) return false;
    const int step = LineStep(king->X, king->Y, x, y);
    return step != 0 && SliderOnLine(position, FramedIndex(king->X, king->Y), step, OtherSide(side)) != 0;
}

KingCheck MoveChecks(const SearchPosition& position, std::int16_t mover, int fromX, int fromY, int toX, int toY) {
    KingCheck check;
    const PieceEntry* king = LiveKing(position, OtherSide(mover));
    if (king == nullptr) return check;
    const int kingSquare = FramedIndex(king->X, king->Y);
    const int to = FramedIndex(toX, toY);
    const int kind = position.Framed[to] & 7;
    for (int k = 1; k <= DirCount[kind]; ++k) {
        const MoveKind move = static_cast<MoveKind>(DirTable[kind][k].Move);
        if ((move == Step || move == PawnCapture) && to + kFramedSteps[kind][k] == kingSquare) check.Add(to, 0);
    }
    // Both squares may lie on one line from the king; Add counts its slider once.
    for (const int step : {LineStep(king->X, king->Y, toX, toY), LineStep(king->X, king->Y, fromX, fromY)}) {
        if (step == 0) continue;
        const int square = SliderOnLine(position, kingSquare, step, mover);
        if (square != 0) check.Add(square, step);
    }
    return check;
}

bool CheckEnded(const SearchPosition& position, std::int16_t side, const KingCheck& before, int toX, int toY) {
    if (before.count != 1) return false;
    const int to = FramedIndex(toX, toY);
    if (to == before.square) return true;
    if (before.line == 0) return false;
    const PieceEntry* king = LiveKing(position, side);
    for (int square = FramedIndex(king->X, king->Y) + before.line; square != before.square; square += before.line) {
        if (square == to) return true;
    }
    return false;
}
