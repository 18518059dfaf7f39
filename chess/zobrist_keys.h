#pragma once

#include <array>
#include <cstdint>

#include "chess/vocabulary.h"

// The random numbers of the position key (see chess/zobrist.h), for the
// inline Make that keeps the key.
namespace chess::detail {

// SplitMix64: fixed keys from a fixed seed, the same in every run.
constexpr std::uint64_t Mix(std::uint64_t& seed) {
    seed += 0x9e3779b97f4a7c15ull;
    std::uint64_t z = seed;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

struct ZobristKeys {
    std::array<std::array<std::uint64_t, 64>, 13> pieces{};  // by piece code 1..12
    std::array<std::uint64_t, 16> castling{};
    // By square, and 0 for kNoSquare (64).
    std::array<std::uint64_t, 65> enPassant{};
    std::uint64_t blackToMove = 0;
};

constexpr ZobristKeys MakeZobristKeys() {
    ZobristKeys keys;
    std::uint64_t seed = 0x5eed0f0b5e55edull;
    for (std::size_t code = 1; code < 13; ++code) {
        for (auto& key : keys.pieces[code]) key = Mix(seed);
    }
    for (std::size_t rights = 1; rights < 16; ++rights) keys.castling[rights] = Mix(seed);
    for (std::size_t square = 0; square < 64; ++square) keys.enPassant[square] = Mix(seed);
    keys.blackToMove = Mix(seed);
    return keys;
}

inline constexpr ZobristKeys kZobrist = MakeZobristKeys();

inline std::uint64_t PieceKey(std::uint8_t code, Square square) {
    return kZobrist.pieces[code][static_cast<std::size_t>(square)];
}
inline std::uint64_t EnPassantKey(Square square) { return kZobrist.enPassant[static_cast<std::size_t>(square)]; }
inline std::uint64_t CastlingKey(std::uint8_t rights) { return kZobrist.castling[rights & 15u]; }

}  // namespace chess::detail
