#include "chess/zobrist.h"

#include <array>

#include "chess/bitboard.h"
#include "chess/move_effects.h"

namespace chess {
namespace {

// SplitMix64: fixed keys from a fixed seed, the same in every run.
constexpr std::uint64_t Mix(std::uint64_t& seed) {
    seed += 0x9e3779b97f4a7c15ull;
    std::uint64_t z = seed;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

struct Keys {
    std::array<std::array<std::uint64_t, 64>, 13> pieces{};  // by piece code 1..12
    std::array<std::uint64_t, 16> castling{};
    std::array<std::uint64_t, 64> enPassant{};
    std::uint64_t blackToMove = 0;
};

constexpr Keys MakeKeys() {
    Keys keys;
    std::uint64_t seed = 0x5eed0f0b5e55edull;
    for (std::size_t code = 1; code < 13; ++code) {
        for (auto& key : keys.pieces[code]) key = Mix(seed);
    }
    for (std::size_t rights = 1; rights < 16; ++rights) keys.castling[rights] = Mix(seed);
    for (std::size_t square = 0; square < 64; ++square) keys.enPassant[square] = Mix(seed);
    keys.blackToMove = Mix(seed);
    return keys;
}

constexpr Keys kKeys = MakeKeys();

std::uint64_t EnPassantKey(Square square) {
    return square != kNoSquare ? kKeys.enPassant[static_cast<std::size_t>(square)] : 0;
}

std::uint64_t PieceKey(std::uint8_t code, Square square) {
    return kKeys.pieces[code][static_cast<std::size_t>(square)];
}

}  // namespace

std::uint64_t ZobristKey(const GameState& state) {
    std::uint64_t key = state.ToMove() == Side::Black ? kKeys.blackToMove : 0;
    for (Bitboard set = state.Occupied(); set != 0;) {
        const Square square = PopLowest(set);
        key ^= kKeys.pieces[static_cast<std::size_t>(state.PieceOn(square))][static_cast<std::size_t>(square)];
    }
    key ^= kKeys.castling[state.Castling() & 15u];
    return key ^ EnPassantKey(state.EnPassant());
}

std::uint64_t ZobristKeyAfter(std::uint64_t before, const GameState& after, const Move& move, const Undo& undo) {
    const std::uint8_t placed = after.PieceOn(move.to);
    const std::uint8_t lifted =
        move.promotion != 0 ? static_cast<std::uint8_t>(MakePieceCode(ColourOf(placed), Pawn)) : placed;
    std::uint64_t key = before ^ kKeys.blackToMove ^ PieceKey(lifted, move.from) ^ PieceKey(placed, move.to);
    if (undo.captured != 0) {
        key ^= PieceKey(undo.captured, move.Is(kEnPassant) ? detail::EnPassantTaken(move.to) : move.to);
    }
    if (move.Is(kCastling)) {
        const detail::RookHop hop = detail::RookHopFor(move.to);
        key ^= PieceKey(after.PieceOn(hop.to), hop.from) ^ PieceKey(after.PieceOn(hop.to), hop.to);
    }
    key ^= kKeys.castling[undo.castling & 15u] ^ kKeys.castling[after.Castling() & 15u];
    return key ^ EnPassantKey(undo.enPassant) ^ EnPassantKey(after.EnPassant());
}

}  // namespace chess
