#include "model/position.h"

namespace model {

namespace {

using Tally = std::int16_t PieceTallies::*;

struct CodeTallies {
    Tally onLight;
    Tally onDark;
};

// Indexed by PieceCode - 1; only bishops are split by square colour.
constexpr CodeTallies kTallyOfCode[] = {
    {&PieceTallies::WhiteKings, &PieceTallies::WhiteKings},
    {&PieceTallies::WhiteQueens, &PieceTallies::WhiteQueens},
    {&PieceTallies::WhiteRooks, &PieceTallies::WhiteRooks},
    {&PieceTallies::WhiteKnights, &PieceTallies::WhiteKnights},
    {&PieceTallies::WhiteLightBishops, &PieceTallies::WhiteDarkBishops},
    {&PieceTallies::WhitePawns, &PieceTallies::WhitePawns},
    {&PieceTallies::BlackKings, &PieceTallies::BlackKings},
    {&PieceTallies::BlackQueens, &PieceTallies::BlackQueens},
    {&PieceTallies::BlackRooks, &PieceTallies::BlackRooks},
    {&PieceTallies::BlackKnights, &PieceTallies::BlackKnights},
    {&PieceTallies::BlackLightBishops, &PieceTallies::BlackDarkBishops},
    {&PieceTallies::BlackPawns, &PieceTallies::BlackPawns},
};

// The piece counts of one side at the start of a game.
constexpr TallyLimit kTallyLimits[] = {
    {&PieceTallies::WhiteKings, "white kings", 1, 1},
    {&PieceTallies::BlackKings, "black kings", 1, 1},
    {&PieceTallies::WhiteQueens, "white queens", 0, 1},
    {&PieceTallies::BlackQueens, "black queens", 0, 1},
    {&PieceTallies::WhiteRooks, "white rooks", 0, 2},
    {&PieceTallies::BlackRooks, "black rooks", 0, 2},
    {&PieceTallies::WhiteKnights, "white knights", 0, 2},
    {&PieceTallies::BlackKnights, "black knights", 0, 2},
    {&PieceTallies::WhiteLightBishops, "white bishops on light squares", 0, 1},
    {&PieceTallies::BlackLightBishops, "black bishops on light squares", 0, 1},
    {&PieceTallies::WhiteDarkBishops, "white bishops on dark squares", 0, 1},
    {&PieceTallies::BlackDarkBishops, "black bishops on dark squares", 0, 1},
    {&PieceTallies::WhitePawns, "white pawns", 0, 8},
    {&PieceTallies::BlackPawns, "black pawns", 0, 8},
};

void Count(PieceTallies& counted, Square square, PieceCode code, int delta) {
    if (code < 1) return;
    const CodeTallies& tallies = kTallyOfCode[code - 1];
    const Tally tally = IsLightSquare(square) ? tallies.onLight : tallies.onDark;
    counted.*tally = static_cast<std::int16_t>(counted.*tally + delta);
}

}  // namespace

PieceTallies TalliesOf(const GamePosition& position) {
    PieceTallies tallies;
    for (const Square square : kAllSquares) Count(tallies, square, position.pieces[square], +1);
    return tallies;
}

const TallyLimit* FirstBrokenLimit(const PieceTallies& tallies) {
    for (const TallyLimit& limit : kTallyLimits) {
        const int count = tallies.*limit.tally;
        if (count < limit.min || count > limit.max) return &limit;
    }
    return nullptr;
}

void Position::CountPiece(Square square, int delta) { Count(tallies_, square, board_[square], delta); }

void Position::PlaceCode(Square square, PieceCode code) {
    CountPiece(square, -1);
    board_[square] = code;
    CountPiece(square, +1);
}

void Position::EmptySquare(Square square) {
    CountPiece(square, -1);
    board_[square] = 0;
}

std::int16_t Position::CheckPosition() const { return FirstBrokenLimit(tallies_) == nullptr ? 1 : 0; }

void Position::Clear() {
    board_ = Board{};
    tallies_ = PieceTallies{};
}

}  // namespace model
