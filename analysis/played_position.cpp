#include "analysis/played_position.h"

#include <cstdint>
#include <cstdlib>

#include "chess/game_state.h"
#include "chess/move.h"

namespace analysis {

using model::ColourOf;
using model::GamePosition;
using model::KindOf;
using model::Pawn;
using model::SquareRank;

GamePosition Played(const GamePosition& position, const SolutionMove& move) {
    chess::GameState state(position);
    const model::PieceCode piece = position.pieces[move.from];
    if (ColourOf(piece) != state.ToMove()) state.MakeNull();
    const bool doubleStep = KindOf(piece) == Pawn && std::abs(SquareRank(move.to) - SquareRank(move.from)) == 2;
    const auto flags = static_cast<std::uint8_t>((move.capture ? chess::kCapture : 0) |
                                                 (move.enPassant ? chess::kEnPassant | chess::kCapture : 0) |
                                                 (move.castling ? chess::kCastling : 0) |
                                                 (doubleStep ? chess::kDoubleStep : 0));
    const auto promotion = static_cast<std::uint8_t>(move.promotion ? *move.promotion : 0);
    state.Make(chess::Move{move.from, move.to, promotion, flags});
    return state.ToGamePosition();
}

}  // namespace analysis
