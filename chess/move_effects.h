#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/board.h"
#include "model/game_position.h"
#include "model/square.h"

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
constexpr std::array<std::uint8_t, 64> RightsKept() {
    std::array<std::uint8_t, 64> kept{};
    kept.fill(kWhiteShort | kWhiteLong | kBlackShort | kBlackLong);
    kept[MakeSquare(4, 0)] = kBlackShort | kBlackLong;
    kept[MakeSquare(7, 0)] = kWhiteLong | kBlackShort | kBlackLong;
    kept[MakeSquare(0, 0)] = kWhiteShort | kBlackShort | kBlackLong;
    kept[MakeSquare(4, 7)] = kWhiteShort | kWhiteLong;
    kept[MakeSquare(7, 7)] = kWhiteShort | kWhiteLong | kBlackLong;
    kept[MakeSquare(0, 7)] = kWhiteShort | kWhiteLong | kBlackShort;
    return kept;
}
inline constexpr std::array<std::uint8_t, 64> kRightsKept = RightsKept();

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


// Counted by Make: see MovesMadeOnThisThread.
inline constinit thread_local std::uint64_t movesMade = 0;

}  // namespace chess::detail
