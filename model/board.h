#pragma once

#include <cstdint>

#include "model/square.h"

namespace model {

// Contents of one square: 0 empty, 1..6 white K Q R N B P, 7..12 the black ones.
using PieceCode = std::int16_t;

enum PieceKindCode : int { King = 0, Queen = 1, Rook = 2, Knight = 3, Bishop = 4, Pawn = 5 };
enum class Side : std::uint8_t { White = 0, Black = 1 };

constexpr Side Opponent(Side side) { return side == Side::White ? Side::Black : Side::White; }

constexpr PieceCode MakePieceCode(Side side, int kind) {
    return static_cast<PieceCode>(6 * static_cast<int>(side) + kind + 1);
}
constexpr Side ColourOf(PieceCode code) { return code > 6 ? Side::Black : Side::White; }
constexpr int KindOf(PieceCode code) { return (code - 1) % 6; }

// The pieces on the squares. The first version's search and the editor's view
// also address them as (x, y): x the file (1 = a), y the row from the top
// (1 = rank 8).
class Board {
public:
    PieceCode operator[](Square square) const { return squares_[square]; }
    PieceCode& operator[](Square square) { return squares_[square]; }
    PieceCode operator()(int x, int y) const { return squares_[SquareAt(x, y)]; }
    PieceCode& operator()(int x, int y) { return squares_[SquareAt(x, y)]; }

    friend bool operator==(const Board&, const Board&) = default;

private:
    SquareTable<PieceCode> squares_{};
};

}  // namespace model
