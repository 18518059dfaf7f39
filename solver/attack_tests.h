#pragma once

#include <cstdint>

#include "solver/search_position.h"

// Any value may be passed, also a target far beyond the edge.
constexpr bool OnBoard(int x, int y) { return x >= 1 && x <= 8 && y >= 1 && y <= 8; }

// Whether a live piece of the other side attacks the king of `side`. A
// captured king is never attacked, and neither is a side without a king.
bool KingAttacked(const SearchPosition& position, std::int16_t side);

// The pieces that attack a king: how many, counted up to two since a double
// check is answered by the king alone; for the first of them its
// FramedIndex and the step from the king along its line (0 when it attacks
// by a single step and cannot be blocked); and, once settled, the squares
// on which a piece other than the king ends the check, one bit per square
// by SquareBit.
struct KingCheck {
    int count = 0;
    int square = 0;
    int line = 0;
    std::uint64_t ends = 0;

    void Add(int at, int step) {
        if (count == 0) {
            square = at;
            line = step;
            count = 1;
        } else if (at != square) {
            count = 2;
        }
    }
};

constexpr int SquareBit(int x, int y) { return (x - 1) * 8 + y - 1; }

// The attackers of the king of `side`, as KingAttacked would find them.
KingCheck KingChecks(const SearchPosition& position, std::int16_t side);

// The attackers of the other side's king after `mover` has just moved from
// (fromX, fromY) to (toX, toY), given that nothing attacked it before. Then
// only the piece that moved and the lines through its two squares matter.
KingCheck MoveChecks(const SearchPosition& position, std::int16_t mover, int fromX, int fromY, int toX, int toY);

// Whether a piece of the other side slides onto the king of `side` along the
// line from the king through (x, y); false when the square is on no line
// with the king, and when the king is captured.
bool LineAttacked(const SearchPosition& position, std::int16_t side, int x, int y);

// Whether a piece other than the king, by moving onto (toX, toY), ends the
// check that stood before its move: it takes the only attacker or steps
// into that attacker's line. What its departure uncovered is LineAttacked's
// question.
constexpr bool CheckEnded(const KingCheck& before, int toX, int toY) { return (before.ends >> SquareBit(toX, toY)) & 1; }

// With a move of `side` from (fromX, fromY) to (toX, toY) made on the framed
// board and the piece list, and `before` what attacked its king before:
// whether the move leaves the king attacked. A piece other than the king can
// uncover it only along the line through the square it left, and must end
// a check that stood; a king move gets the whole test.
bool LeavesKingAttacked(const SearchPosition& position, std::int16_t side, const KingCheck& before, int fromX,
                        int fromY, int toX, int toY);

// The squares that the live pieces of `attacker` attack, one bit a square by
// SquareBit, with the square (vacantX, vacantY) taken as empty: with a king's
// own square vacant, the squares that this king cannot step to, each the
// same as KingAttacked after the step.
std::uint64_t AttackedSquares(const SearchPosition& position, std::int16_t attacker, int vacantX, int vacantY);
