#include "analysis/move_description.h"

#include "chess/move_generation.h"

namespace analysis {

using model::KindOf;
using model::King;
using model::Opponent;
using model::Pawn;
using model::PieceKindCode;
using model::Rules;
using model::Side;
using model::Square;
using model::SquareFile;
using model::SquareRank;

namespace {

PieceKindCode KindOn(const chess::GameState& state, Square square) {
    return static_cast<PieceKindCode>(KindOf(state.PieceOn(square)));
}

// Short algebraic notation names the start's file where that tells the
// pieces apart, else its rank, and both where neither does alone.
void NameStart(const chess::GameState& state, const chess::MoveList& legal, SolutionMove& described) {
    if (described.piece == Pawn || described.piece == King) return;
    bool rival = false;
    bool rivalOnFile = false;
    bool rivalOnRank = false;
    for (const chess::Move& other : legal) {
        if (other.to != described.to || other.from == described.from) continue;
        if (KindOn(state, other.from) != described.piece) continue;
        rival = true;
        rivalOnFile = rivalOnFile || SquareFile(other.from) == SquareFile(described.from);
        rivalOnRank = rivalOnRank || SquareRank(other.from) == SquareRank(described.from);
    }
    described.namesFile = rival && (!rivalOnFile || rivalOnRank);
    described.namesRank = rival && rivalOnFile;
}

}  // namespace

SolutionMove DescribeMove(chess::GameState& state, const chess::Move& move, const chess::MoveList& legal,
                          Rules rules) {
    SolutionMove described;
    described.from = move.from;
    described.to = move.to;
    described.piece = KindOn(state, move.from);
    if (move.promotion != 0) described.promotion = static_cast<PieceKindCode>(move.promotion);
    described.capture = move.Is(chess::kCapture);
    described.enPassant = move.Is(chess::kEnPassant);
    described.castling = move.Is(chess::kCastling);
    NameStart(state, legal, described);

    const Side mover = state.ToMove();
    const chess::Undo undo = state.Make(move);
    described.check = state.KingAttacked(Opponent(mover));
    described.mate = described.check && !chess::HasLegalMove(state, rules);
    state.Unmake(move, undo);
    return described;
}

}  // namespace analysis
