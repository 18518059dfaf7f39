#pragma once

#include <cstdint>

#include "solver/attack_tests.h"
#include "solver/move_tables.h"
#include "solver/search_position.h"

// Walks the moves of `side` in the search's order: live entries in list
// order, each kind's directions in table order, a slide outwards up to the
// first occupied square, which is tried when it holds an opposing piece.
// Calls visit(entry, direction, step, x, y) for each move with its target
// square and stops when visit returns true; returns whether it stopped.
// Moves onto the side's own pieces and moves of captured pieces are not
// visited; TryMove would refuse them and change nothing.
template <typename Visit>
bool WalkMoves(const SearchPosition& position, std::int16_t side, Visit visit) {
    const std::int16_t other = OtherSide(side);
    const auto& map = position.SquareMap;
    for (std::int16_t n = 1; n <= position.PieceCount[side]; ++n) {
        const PieceEntry& piece = position.Pieces[side][n];
        if (piece.Alive != 1) continue;
        const std::int16_t kind = piece.Kind;
        for (std::int16_t d = 1; d <= DirCount[kind]; ++d) {
            const Direction& dir = DirTable[kind][d];
            const int x = piece.X + dir.Dx;
            const int y = piece.Y + dir.Dy;
            if (!OnBoard(x, y)) continue;
            switch (dir.Move) {
                case Slide:
                    for (std::int16_t s = 1;; ++s) {
                        const int ux = piece.X + s * dir.Dx;
                        const int uy = piece.Y + s * dir.Dy;
                        if (!OnBoard(ux, uy) || map[ux][uy] == side) break;
                        if (visit(n, d, s, ux, uy)) return true;
                        if (map[ux][uy] == other) break;
                    }
                    break;
                case Step:
                    if (map[x][y] != side && visit(n, d, std::int16_t{1}, x, y)) return true;
                    break;
                case PawnCapture:
                    if (map[x][y] == other && visit(n, d, std::int16_t{1}, x, y)) return true;
                    break;
                case PawnAdvance:
                    if (map[x][y] == kEmptySquare && visit(n, d, std::int16_t{1}, x, y)) return true;
                    break;
                default:
                    break;
            }
        }
    }
    return false;
}
