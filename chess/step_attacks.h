#pragma once

#include <array>

#include "chess/bitboard.h"
#include "model/game_position.h"

// The squares that a king, a knight or a pawn of either side attacks from
// each square. A pawn on its last rank attacks nothing.
namespace chess {

struct Offset {
    int file;
    int rank;
};

constexpr Bitboard StepTargets(Square from, const Offset* offsets, int count) {
    Bitboard targets = 0;
    for (int n = 0; n < count; ++n) {
        const int file = SquareFile(from) + offsets[n].file;
        const int rank = SquareRank(from) + offsets[n].rank;
        if (file >= 0 && file < 8 && rank >= 0 && rank < 8) targets |= SquareBit(MakeSquare(file, rank));
    }
    return targets;
}

inline constexpr Offset kKingOffsets[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
inline constexpr Offset kKnightOffsets[] = {{2, 1}, {1, 2}, {-1, 2}, {-2, 1}, {-2, -1}, {-1, -2}, {1, -2}, {2, -1}};
inline constexpr Offset kWhitePawnOffsets[] = {{1, 1}, {-1, 1}};
inline constexpr Offset kBlackPawnOffsets[] = {{1, -1}, {-1, -1}};

template <std::size_t N>
constexpr std::array<Bitboard, 64> StepTable(const Offset (&offsets)[N]) {
    std::array<Bitboard, 64> table{};
    for (Square square = 0; square < 64; ++square) table[square] = StepTargets(square, offsets, N);
    return table;
}

inline constexpr std::array<Bitboard, 64> kKingAttacks = StepTable(kKingOffsets);
inline constexpr std::array<Bitboard, 64> kKnightAttacks = StepTable(kKnightOffsets);
// Indexed by Side: kPawnAttacks[White][e4] = {d5, f5}.
inline constexpr std::array<std::array<Bitboard, 64>, 2> kPawnAttacks = {StepTable(kWhitePawnOffsets),
                                                                         StepTable(kBlackPawnOffsets)};

constexpr Bitboard PawnAttacks(Side side, Square from) { return kPawnAttacks[static_cast<int>(side)][from]; }

}  // namespace chess
