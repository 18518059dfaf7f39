#pragma once

#include <array>

#include "chess/bitboard.h"
#include "chess/vocabulary.h"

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
constexpr SquareTable<Bitboard> StepTable(const Offset (&offsets)[N]) {
    SquareTable<Bitboard> table{};
    for (const Square square : kAllSquares) table[square] = StepTargets(square, offsets, N);
    return table;
}

inline constexpr SquareTable<Bitboard> kKingAttacks = StepTable(kKingOffsets);
inline constexpr SquareTable<Bitboard> kKnightAttacks = StepTable(kKnightOffsets);
// Indexed by Side: kPawnAttacks[White][e4] = {d5, f5}.
inline constexpr std::array<SquareTable<Bitboard>, 2> kPawnAttacks = {StepTable(kWhitePawnOffsets),
                                                                         StepTable(kBlackPawnOffsets)};

constexpr Bitboard PawnAttacks(Side side, Square from) { return kPawnAttacks[static_cast<int>(side)][from]; }

}  // namespace chess
