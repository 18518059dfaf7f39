#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace model {

// The squares, numbered a1 = 0, b1 = 1, ..., h8 = 63: a type of its own, so
// that a square is never taken for a count, a file or a place on the screen.
// clang-format off
enum class Square : std::uint8_t {
    a1, b1, c1, d1, e1, f1, g1, h1,
    a2, b2, c2, d2, e2, f2, g2, h2,
    a3, b3, c3, d3, e3, f3, g3, h3,
    a4, b4, c4, d4, e4, f4, g4, h4,
    a5, b5, c5, d5, e5, f5, g5, h5,
    a6, b6, c6, d6, e6, f6, g6, h6,
    a7, b7, c7, d7, e7, f7, g7, h7,
    a8, b8, c8, d8, e8, f8, g8, h8,
};
// clang-format on

// Where a square may be missing, as the en-passant square is.
inline constexpr Square kNoSquare = static_cast<Square>(64);

constexpr int SquareNumber(Square square) { return static_cast<int>(square); }
// The square of a number 0..63.
constexpr Square SquareNumbered(int number) { return static_cast<Square>(number); }
constexpr Square MakeSquare(int file, int rank) { return SquareNumbered(8 * rank + file); }  // both 0..7
constexpr int SquareFile(Square square) { return SquareNumber(square) & 7; }
constexpr int SquareRank(Square square) { return SquareNumber(square) >> 3; }
// Steps along the numbering: +1 towards the h-file, +8 a rank up.
constexpr Square operator+(Square square, int steps) { return SquareNumbered(SquareNumber(square) + steps); }
constexpr Square operator-(Square square, int steps) { return SquareNumbered(SquareNumber(square) - steps); }
constexpr bool IsLightSquare(Square square) { return (SquareFile(square) + SquareRank(square)) % 2 != 0; }

// The first version's board coordinates: x the file (1 = a), y the row from
// the top (1 = rank 8).
constexpr int BoardX(Square square) { return SquareFile(square) + 1; }
constexpr int BoardY(Square square) { return 8 - SquareRank(square); }
constexpr Square SquareAt(int x, int y) { return MakeSquare(x - 1, 8 - y); }

// a1 to h8, for walking the board.
inline constexpr std::array<Square, 64> kAllSquares = [] {
    std::array<Square, 64> squares{};
    for (int number = 0; number < 64; ++number) squares[static_cast<std::size_t>(number)] = SquareNumbered(number);
    return squares;
}();

// One entry per square. An aggregate, so that constant tables can be one.
template <class T>
struct SquareTable {
    std::array<T, 64> entries{};

    constexpr T& operator[](Square square) { return entries[static_cast<std::size_t>(square)]; }
    constexpr const T& operator[](Square square) const { return entries[static_cast<std::size_t>(square)]; }

    friend bool operator==(const SquareTable&, const SquareTable&) = default;
};

// "e4" for e4; the name of kNoSquare is "-".
std::string SquareName(Square square);
// The square a name like "e4" gives, or nothing.
std::optional<Square> SquareNamed(std::string_view name);

}  // namespace model
