#include "solution_window/played_position.h"

#include <cstdlib>

using model::ColourOf;
using model::GamePosition;
using model::kBlackLong;
using model::kBlackShort;
using model::KindOf;
using model::kNoSquare;
using model::kWhiteLong;
using model::kWhiteShort;
using model::MakePieceCode;
using model::MakeSquare;
using model::Opponent;
using model::Pawn;
using model::PieceCode;
using model::Side;
using model::Square;
using model::SquareFile;
using model::SquareRank;

namespace {

// The rights a move to or from a square ends: the king's two, or one rook's.
std::uint8_t RightsEndedAt(Square square) {
    switch (square) {
        case MakeSquare(4, 0): return kWhiteShort | kWhiteLong;
        case MakeSquare(7, 0): return kWhiteShort;
        case MakeSquare(0, 0): return kWhiteLong;
        case MakeSquare(4, 7): return kBlackShort | kBlackLong;
        case MakeSquare(7, 7): return kBlackShort;
        case MakeSquare(0, 7): return kBlackLong;
        default: return 0;
    }
}


}  // namespace

GamePosition Played(const GamePosition& position, const SolutionMove& move) {
    GamePosition after = position;
    const PieceCode piece = position.pieces[move.from];
    const Side colour = ColourOf(piece);
    const bool capture = position.pieces[move.to] != 0 || move.enPassant;
    after.pieces[move.from] = 0;
    after.pieces[move.to] = move.promotion ? MakePieceCode(colour, *move.promotion) : piece;
    if (move.enPassant) after.pieces[MakeSquare(SquareFile(move.to), SquareRank(move.from))] = 0;
    if (move.castling) {
        const int rank = SquareRank(move.to);
        const bool kingside = SquareFile(move.to) == 6;
        const Square rookFrom = MakeSquare(kingside ? 7 : 0, rank);
        const Square rookTo = MakeSquare(kingside ? 5 : 3, rank);
        after.pieces[rookTo] = after.pieces[rookFrom];
        after.pieces[rookFrom] = 0;
    }
    after.castling = static_cast<std::uint8_t>(after.castling & ~(RightsEndedAt(move.from) | RightsEndedAt(move.to)));
    const bool pawn = KindOf(piece) == Pawn;
    after.enPassant = pawn && std::abs(SquareRank(move.to) - SquareRank(move.from)) == 2
                          ? MakeSquare(SquareFile(move.from), (SquareRank(move.from) + SquareRank(move.to)) / 2)
                          : kNoSquare;
    after.halfmoveClock = pawn || capture ? 0 : position.halfmoveClock + 1;
    if (colour == Side::Black) ++after.fullmoveNumber;
    after.toMove = Opponent(colour);
    return after;
}
