#pragma once

#include <array>
#include <cstdint>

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

// Squares are addressed as on the displayed board: x is the file (1 = a),
// y the row from the top (1 = rank 8), so rank = 9 - y.
constexpr int SquareIndex(int x, int y) { return 8 * (y - 1) + (x - 1); }
constexpr int SquareIndexFromChess(int file, int rank) { return 8 * (8 - rank) + (file - 1); }
constexpr int FileOf(int squareIndex) { return squareIndex % 8 + 1; }
constexpr int RowOf(int squareIndex) { return squareIndex / 8 + 1; }
constexpr bool IsLightSquare(int x, int y) { return (x + y) % 2 == 0; }
constexpr bool IsLightSquare(int squareIndex) { return IsLightSquare(FileOf(squareIndex), RowOf(squareIndex)); }

class Board {
public:
    PieceCode operator()(int x, int y) const { return squares_[static_cast<std::size_t>(SquareIndex(x, y))]; }
    PieceCode& operator()(int x, int y) { return squares_[static_cast<std::size_t>(SquareIndex(x, y))]; }
    PieceCode at(int squareIndex) const { return squares_[static_cast<std::size_t>(squareIndex)]; }
    PieceCode& at(int squareIndex) { return squares_[static_cast<std::size_t>(squareIndex)]; }

    friend bool operator==(const Board&, const Board&) = default;

private:
    std::array<PieceCode, 64> squares_{};
};
