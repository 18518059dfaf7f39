#include "testkit/reference/random_positions.h"

#include <algorithm>

#include "model/position.h"
#include "testkit/reference/mate_in_two.h"

using model::Board;
using model::BoardX;
using model::BoardY;
using model::King;
using model::MakePieceCode;
using model::Pawn;
using model::Position;
using model::Side;
using model::Square;
using model::SquareAt;
using model::SquareRank;

namespace reference {
namespace {

// A small generator of our own, so that the positions do not depend on the
// standard library's distributions.
class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    int Below(int bound) {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<int>(state_ % static_cast<std::uint32_t>(bound));
    }

private:
    std::uint32_t state_;
};

// A square drawn from 0..63, counted from a8 along the rows as the board
// shows them, so that a seed gives the positions it always gave.
Square AnySquare(Random& random) {
    const int drawn = random.Below(64);
    return SquareAt(drawn % 8 + 1, drawn / 8 + 1);
}

Square SquareNear(Random& random, Square centre, int reach) {
    const int x = std::clamp(BoardX(centre) + random.Below(2 * reach + 1) - reach, 1, 8);
    const int y = std::clamp(BoardY(centre) + random.Below(2 * reach + 1) - reach, 1, 8);
    return SquareAt(x, y);
}

Square EdgeSquare(Random& random) {
    const int along = random.Below(8) + 1;
    const int across = random.Below(3) == 0 ? 2 : 1;
    switch (random.Below(4)) {
        case 0: return SquareAt(along, across);
        case 1: return SquareAt(along, 9 - across);
        case 2: return SquareAt(across, along);
        default: return SquareAt(9 - across, along);
    }
}

bool TryPosition(Random& random, Board& out) {
    Position position;
    const Square blackKing = random.Below(4) == 0 ? AnySquare(random) : EdgeSquare(random);
    Square whiteKing = AnySquare(random);
    while (whiteKing == blackKing) whiteKing = AnySquare(random);
    position.PlaceCode(blackKing, MakePieceCode(Side::Black, King));
    position.PlaceCode(whiteKing, MakePieceCode(Side::White, King));

    const auto addMen = [&](Side colour, int count, int reach) {
        for (int n = 0; n < count; ++n) {
            const Square square = reach > 0 ? SquareNear(random, blackKing, reach) : AnySquare(random);
            if (position.board()[square] != 0) continue;
            const int kind = 1 + random.Below(5);
            // Pawns keep to the ranks they can stand on in a game, but now and then not.
            const int rank = SquareRank(square) + 1;
            if (kind == Pawn && (rank == 1 || rank == 8) && random.Below(8) != 0) continue;
            position.PlaceCode(square, MakePieceCode(colour, kind));
            if (position.CheckPosition() != 1) position.EmptySquare(square);
        }
    };
    addMen(Side::White, 3 + random.Below(4), random.Below(4) == 0 ? 0 : 3);
    addMen(Side::Black, random.Below(5), random.Below(2) == 0 ? 0 : 2);

    if (position.CheckPosition() != 1 || InCheck(position.board(), Side::Black)) return false;
    out = position.board();
    return true;
}

}  // namespace

std::vector<Board> RandomPositions(std::uint32_t seed, int count) {
    Random random(seed);
    std::vector<Board> positions;
    Board board;
    while (static_cast<int>(positions.size()) < count) {
        if (TryPosition(random, board)) positions.push_back(board);
    }
    return positions;
}

}  // namespace reference
