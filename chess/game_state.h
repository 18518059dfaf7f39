#pragma once

#include <array>
#include <cstdint>

#include "chess/bitboard.h"
#include "chess/move.h"
#include "chess/move_effects.h"
#include "chess/vocabulary.h"
#include "chess/zobrist_keys.h"

namespace chess {

// What Make needs to take a move back.
struct Undo {
    std::uint64_t key;
    std::uint8_t captured;  // the piece code taken, 0 for none
    std::uint8_t castling;
    Square enPassant;
    std::uint32_t halfmoveClock;
};

// The position the core plays on: a set of squares per side and per piece
// kind, and the piece code of every square, kept in step by Make and Unmake.
// Rights and the en-passant square are kept as given; the move generator
// decides under which rules they count. The position's key (ZobristKey) is
// kept in step as well.
//
//     GameState state(position);
//     const Undo undo = state.Make(move);
//     ...
//     state.Unmake(move, undo);  // state is as before, exactly
class GameState {
public:
    explicit GameState(const GamePosition& position);
    GamePosition ToGamePosition() const;

    Bitboard Occupied() const { return sides_[0] | sides_[1]; }
    Bitboard Pieces(Side side) const { return sides_[static_cast<int>(side)]; }
    Bitboard Pieces(PieceKindCode kind) const { return kinds_[kind]; }
    Bitboard Pieces(Side side, PieceKindCode kind) const { return Pieces(side) & kinds_[kind]; }
    PieceCode PieceOn(Square square) const { return squares_[square]; }
    Side ToMove() const { return toMove_; }
    std::uint8_t Castling() const { return castling_; }
    Square EnPassant() const { return enPassant_; }
    std::uint64_t Key() const { return key_; }

    // The side's king, kNoSquare when it has none (a Restricted line may take one).
    Square KingSquare(Side side) const;
    // The pieces of `by` that attack the square, with the given occupied squares.
    Bitboard AttackersBy(Side by, Square square, Bitboard occupied) const;
    // Whether the side's king stands attacked; never for a side without a king.
    bool KingAttacked(Side side) const;
    bool InCheck() const { return KingAttacked(toMove_); }

    // Plays a move that the generator gave for this position.
    // Inline: the searches spend much of their time here.
    Undo Make(const Move& move);
    void Unmake(const Move& move, const Undo& undo);
    // The side to move passes: the other side is to move, with no capture en
    // passant open. No move of the game, so the clocks stay, and
    // MovesMadeOnThisThread does not count it.
    Undo MakeNull();
    void UnmakeNull(const Undo& undo);

    friend bool operator==(const GameState&, const GameState&) = default;

private:
    // Keyed: the key follows the change. Unmake takes the key from its record.
    template <bool Keyed = true>
    void Put(Square square, std::uint8_t code);
    template <bool Keyed = true>
    void Lift(Square square);
    // The man on `from`, of the code, goes to the empty `to`.
    template <bool Keyed = true>
    void Shift(Square from, Square to, std::uint8_t code);

    std::array<Bitboard, 2> sides_{};
    std::array<Bitboard, 6> kinds_{};
    SquareTable<std::uint8_t> squares_{};
    Side toMove_ = Side::White;
    std::uint8_t castling_ = 0;
    Square enPassant_ = kNoSquare;
    // Unsigned, so that counting on from the largest number a FEN may give is defined.
    std::uint32_t halfmoveClock_ = 0;
    std::uint32_t fullmoveNumber_ = 1;
    std::uint64_t key_ = 0;
};

template <bool Keyed>
[[gnu::always_inline]] inline void GameState::Put(Square square, std::uint8_t code) {
    const Bitboard bit = SquareBit(square);
    sides_[detail::SideIndex(code)] |= bit;
    kinds_[detail::KindIndex(code)] |= bit;
    squares_[square] = code;
    if constexpr (Keyed) key_ ^= detail::PieceKey(code, square);
}

template <bool Keyed>
[[gnu::always_inline]] inline void GameState::Lift(Square square) {
    const std::uint8_t code = squares_[square];
    const Bitboard bit = SquareBit(square);
    sides_[detail::SideIndex(code)] ^= bit;
    kinds_[detail::KindIndex(code)] ^= bit;
    squares_[square] = 0;
    if constexpr (Keyed) key_ ^= detail::PieceKey(code, square);
}

template <bool Keyed>
[[gnu::always_inline]] inline void GameState::Shift(Square from, Square to, std::uint8_t code) {
    const Bitboard bits = SquareBit(from) | SquareBit(to);
    sides_[detail::SideIndex(code)] ^= bits;
    kinds_[detail::KindIndex(code)] ^= bits;
    squares_[from] = 0;
    squares_[to] = code;
    if constexpr (Keyed) key_ ^= detail::PieceKey(code, from) ^ detail::PieceKey(code, to);
}

inline Undo GameState::Make(const Move& move) {
    ++detail::movesMade;
    const Square from = move.from;
    const Square to = move.to;
    const std::uint8_t code = squares_[from];
    // The record is put together only at the end, from values in hand: filled
    // in field by field it went through memory on every move.
    const std::uint8_t castling = castling_;
    const Square enPassant = enPassant_;
    const std::uint32_t halfmoveClock = halfmoveClock_;
    const std::uint64_t key = key_;
    std::uint8_t captured = 0;
    if (move.Is(kEnPassant)) {
        const Square taken = detail::EnPassantTaken(to);
        captured = squares_[taken];
        Lift(taken);
    } else if (squares_[to] != 0) {
        captured = squares_[to];
        Lift(to);
    }
    if (move.promotion != 0) {
        Lift(from);
        Put(to, static_cast<std::uint8_t>(MakePieceCode(ColourOf(code), move.promotion)));
    } else {
        Shift(from, to, code);
    }
    if (move.Is(kCastling)) {
        const detail::RookHop hop = detail::RookHopFor(to);
        Shift(hop.from, hop.to, squares_[hop.from]);
    }
    castling_ &= detail::kRightsKept[from] & detail::kRightsKept[to];
    enPassant_ = move.Is(kDoubleStep) ? detail::SquareBetween(from, to) : kNoSquare;
    key_ ^= detail::kZobrist.blackToMove ^ detail::CastlingKey(castling) ^ detail::CastlingKey(castling_) ^
            detail::EnPassantKey(enPassant) ^ detail::EnPassantKey(enPassant_);
    halfmoveClock_ = detail::KindIndex(code) == Pawn || captured != 0 ? 0 : halfmoveClock_ + 1;
    if (toMove_ == Side::Black) ++fullmoveNumber_;
    toMove_ = Opponent(toMove_);
    return Undo{key, captured, castling, enPassant, halfmoveClock};
}

inline void GameState::Unmake(const Move& move, const Undo& undo) {
    toMove_ = Opponent(toMove_);
    if (toMove_ == Side::Black) --fullmoveNumber_;
    castling_ = undo.castling;
    enPassant_ = undo.enPassant;
    halfmoveClock_ = undo.halfmoveClock;
    // The key is taken from the record, not worked back.
    if (move.Is(kCastling)) {
        const detail::RookHop hop = detail::RookHopFor(move.to);
        Shift<false>(hop.to, hop.from, squares_[hop.to]);
    }
    const std::uint8_t moved = squares_[move.to];
    if (move.promotion != 0) {
        Lift<false>(move.to);
        Put<false>(move.from, static_cast<std::uint8_t>(MakePieceCode(ColourOf(moved), Pawn)));
    } else {
        Shift<false>(move.to, move.from, moved);
    }
    if (undo.captured != 0) Put<false>(move.Is(kEnPassant) ? detail::EnPassantTaken(move.to) : move.to, undo.captured);
    key_ = undo.key;
}

inline Undo GameState::MakeNull() {
    const Undo undo{key_, 0, castling_, enPassant_, halfmoveClock_};
    key_ ^= detail::kZobrist.blackToMove ^ detail::EnPassantKey(enPassant_);
    enPassant_ = kNoSquare;
    toMove_ = Opponent(toMove_);
    return undo;
}

inline void GameState::UnmakeNull(const Undo& undo) {
    toMove_ = Opponent(toMove_);
    enPassant_ = undo.enPassant;
    key_ = undo.key;
}

// Whether the rules give the position's moves a meaning: one king a side and
// the side not to move not in check.
bool IsPlayable(const GameState& state);

// How many moves GameState::Make has played on this thread: the signature
// of a search, which changes when it searches differently.
std::uint64_t MovesMadeOnThisThread();

}  // namespace chess
