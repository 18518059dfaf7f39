#include "chess/game_state.h"

#include "chess/line_attacks.h"
#include "chess/step_attacks.h"
#include "chess/zobrist.h"

namespace chess {
GameState::GameState(const GamePosition& position)
    : toMove_(position.toMove),
      castling_(position.castling),
      enPassant_(position.enPassant),
      halfmoveClock_(static_cast<std::uint32_t>(position.halfmoveClock)),
      fullmoveNumber_(static_cast<std::uint32_t>(position.fullmoveNumber)) {
    for (const Square square : kAllSquares) {
        const PieceCode code = position.pieces[square];
        if (code >= 1 && code <= 12) Put(square, static_cast<std::uint8_t>(code));
    }
    key_ = ZobristKey(*this);
}

GamePosition GameState::ToGamePosition() const {
    GamePosition position;
    for (const Square square : kAllSquares) position.pieces[square] = squares_[square];
    position.toMove = toMove_;
    position.castling = castling_;
    position.enPassant = enPassant_;
    position.halfmoveClock = static_cast<int>(halfmoveClock_);
    position.fullmoveNumber = static_cast<int>(fullmoveNumber_);
    return position;
}

Square GameState::KingSquare(Side side) const {
    const Bitboard king = Pieces(side, King);
    return king != 0 ? LowestSquare(king) : kNoSquare;
}

Bitboard GameState::AttackersBy(Side by, Square square, Bitboard occupied) const {
    const Bitboard straight = kinds_[Rook] | kinds_[Queen];
    const Bitboard diagonal = kinds_[Bishop] | kinds_[Queen];
    return Pieces(by) & ((PawnAttacks(Opponent(by), square) & kinds_[Pawn]) | (kKnightAttacks[square] & kinds_[Knight]) |
                         (kKingAttacks[square] & kinds_[King]) | (RookAttacks(square, occupied) & straight) |
                         (BishopAttacks(square, occupied) & diagonal));
}

bool GameState::KingAttacked(Side side) const {
    const Square king = KingSquare(side);
    return king != kNoSquare && AttackersBy(Opponent(side), king, Occupied()) != 0;
}

std::uint64_t MovesMadeOnThisThread() { return detail::movesMade; }

bool IsPlayable(const GameState& state) {
    return CountSquares(state.Pieces(Side::White, King)) == 1 && CountSquares(state.Pieces(Side::Black, King)) == 1 &&
           !state.KingAttacked(Opponent(state.ToMove()));
}

}  // namespace chess
