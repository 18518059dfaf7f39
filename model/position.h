#pragma once

#include <cstdint>
#include <string_view>

#include "model/board.h"
#include "model/game_position.h"

namespace model {

// Piece counts that decide whether a position may be solved; kept in step
// with the board of a Position by every edit, never recomputed from it.
struct PieceTallies {
    std::int16_t WhiteKings = 0;
    std::int16_t BlackKings = 0;
    std::int16_t WhiteQueens = 0;
    std::int16_t BlackQueens = 0;
    std::int16_t WhiteRooks = 0;
    std::int16_t BlackRooks = 0;
    std::int16_t WhiteKnights = 0;
    std::int16_t BlackKnights = 0;
    std::int16_t WhiteLightBishops = 0;
    std::int16_t BlackLightBishops = 0;
    std::int16_t WhiteDarkBishops = 0;
    std::int16_t BlackDarkBishops = 0;
    std::int16_t WhitePawns = 0;
    std::int16_t BlackPawns = 0;

    friend bool operator==(const PieceTallies&, const PieceTallies&) = default;
};

// One limit of the validity test: the tally must lie in [min, max].
struct TallyLimit {
    std::int16_t PieceTallies::*tally;
    std::string_view pieces;  // what the tally counts, for messages
    int min;
    int max;
};

// The tallies of the pieces a game position has, as an edit keeps them.
PieceTallies TalliesOf(const GamePosition& position);

// The first limit that the tallies break, or nullptr when they allow a search.
const TallyLimit* FirstBrokenLimit(const PieceTallies& tallies);

// The position being set up: the board and its tallies, changed only
// through the edit rule so that the two always agree.
class Position {
public:
    const Board& board() const { return board_; }
    const PieceTallies& tallies() const { return tallies_; }

    // Adds delta (-1 or +1) to the tally that counts the piece on the square.
    void CountPiece(Square square, int delta);
    void PlaceCode(Square square, PieceCode code);
    void EmptySquare(Square square);
    // 1 when the tallies allow a search, 0 when they do not.
    std::int16_t CheckPosition() const;
    void Clear();

private:
    Board board_;
    PieceTallies tallies_;
};

}  // namespace model
