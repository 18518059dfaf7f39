#include <cstdlib>

#include "testkit/full_reference/moves.h"
#include "testkit/full_reference/pieces.h"

namespace full_reference {
namespace {

// A right is lost when its king or rook leaves home, or when anything arrives
// on the rook's home square, which is how a rook is captured there. The kings'
// homes are e1 = 4 and e8 = 60, the rooks' a1 = 0, h1 = 7, a8 = 56 and h8 = 63.
void UpdateCastlingRights(CastlingRights& rights, int from, int to) {
    const auto touches = [&](int square) { return from == square || to == square; };
    if (touches(4)) rights.whiteKingside = rights.whiteQueenside = false;
    if (touches(60)) rights.blackKingside = rights.blackQueenside = false;
    if (touches(7)) rights.whiteKingside = false;
    if (touches(0)) rights.whiteQueenside = false;
    if (touches(63)) rights.blackKingside = false;
    if (touches(56)) rights.blackQueenside = false;
}

}  // namespace

Position MakeMove(const Position& position, const Move& move) {
    Position next = position;
    auto square = [&next](int index) -> char& { return next.squares[static_cast<std::size_t>(index)]; };
    const char man = square(move.from);
    const bool capture = IsMan(square(move.to));
    const bool pawn = KindOf(man) == 'p';
    const int fileChange = FileOf(move.to) - FileOf(move.from);

    if (pawn && fileChange != 0 && !capture) square(SquareAt(FileOf(move.to), RankOf(move.from))) = kEmpty;
    if (KindOf(man) == 'k' && std::abs(fileChange) == 2) {
        const int rank = RankOf(move.from);
        const int rookFrom = SquareAt(fileChange > 0 ? 7 : 0, rank);
        const int rookTo = SquareAt(fileChange > 0 ? 5 : 3, rank);
        square(rookTo) = square(rookFrom);
        square(rookFrom) = kEmpty;
    }
    square(move.to) = move.promotion != 0 ? ManOf(ColourOf(man), move.promotion) : man;
    square(move.from) = kEmpty;

    UpdateCastlingRights(next.castling, move.from, move.to);
    const bool doubleStep = pawn && std::abs(RankOf(move.to) - RankOf(move.from)) == 2;
    next.enPassant = doubleStep ? (move.from + move.to) / 2 : kNoSquare;
    next.halfmoveClock = pawn || capture ? 0 : position.halfmoveClock + 1;
    if (position.toMove == Colour::Black) ++next.fullmoveNumber;
    next.toMove = Opponent(position.toMove);
    return next;
}

}  // namespace full_reference
