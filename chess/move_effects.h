#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "chess/vocabulary.h"

// What a move does besides moving its man, for the inline Make and Unmake.
namespace chess::detail {

// By piece code, so that the hot Make and Unmake need no division.
inline constexpr std::array<std::uint8_t, 13> kKindIndex = {0, 0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5};
inline constexpr std::array<std::uint8_t, 13> kSideIndex = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1};
static_assert(kKindIndex[12] == KindOf(12) && kSideIndex[7] == static_cast<int>(ColourOf(7)));

constexpr std::size_t SideIndex(std::uint8_t code) { return kSideIndex[code]; }
constexpr std::size_t KindIndex(std::uint8_t code) { return kKindIndex[code]; }

// The rights that stay when a move starts or ends on a square: a king's or
// a rook's first move, or a capture on a rook's home square, ends them.
constexpr SquareTable<std::uint8_t> RightsKept() {
    SquareTable<std::uint8_t> kept{};
    kept.entries.fill(kWhiteShort | kWhiteLong | kBlackShort | kBlackLong);
    kept[Square::e1] = kBlackShort | kBlackLong;
    kept[Square::h1] = kWhiteLong | kBlackShort | kBlackLong;
    kept[Square::a1] = kWhiteShort | kBlackShort | kBlackLong;
    kept[Square::e8] = kWhiteShort | kWhiteLong;
    kept[Square::h8] = kWhiteShort | kWhiteLong | kBlackLong;
    kept[Square::a8] = kWhiteShort | kWhiteLong | kBlackShort;
    return kept;
}
inline constexpr SquareTable<std::uint8_t> kRightsKept = RightsKept();

// Where the rook goes when the king castles to the square: {from, to}.
struct RookHop {
    Square from;
    Square to;
};
constexpr RookHop RookHopFor(Square kingTo) {
    const int rank = SquareRank(kingTo);
    return SquareFile(kingTo) == 6 ? RookHop{MakeSquare(7, rank), MakeSquare(5, rank)}
                                   : RookHop{MakeSquare(0, rank), MakeSquare(3, rank)};
}

// The pawn an en-passant capture to the square takes: beside the mover, on
// the rank the capture starts from.
constexpr Square EnPassantTaken(Square to) { return SquareNumbered(SquareNumber(to) ^ 8); }
// The square a double step passes over.
constexpr Square SquareBetween(Square from, Square to) {
    return SquareNumbered((SquareNumber(from) + SquareNumber(to)) / 2);
}

// Counted by Make: see MovesMadeOnThisThread.
inline constinit thread_local std::uint64_t movesMade = 0;

}  // namespace chess::detail
