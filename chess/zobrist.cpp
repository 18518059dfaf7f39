#include "chess/zobrist.h"

#include "chess/bitboard.h"
#include "chess/zobrist_keys.h"

namespace chess {

std::uint64_t ZobristKey(const GameState& state) {
    std::uint64_t key = state.ToMove() == Side::Black ? detail::kZobrist.blackToMove : 0;
    for (Bitboard set = state.Occupied(); set != 0;) {
        const Square square = PopLowest(set);
        key ^= detail::PieceKey(static_cast<std::uint8_t>(state.PieceOn(square)), square);
    }
    return key ^ detail::CastlingKey(state.Castling()) ^ detail::EnPassantKey(state.EnPassant());
}

}  // namespace chess
