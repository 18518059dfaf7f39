#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/board.h"

// New code numbers squares a1 = 0, b1 = 1, ..., h8 = 63; this header is the
// one place that converts them to the board's (x, y).
using Square = int;

inline constexpr Square kNoSquare = -1;

constexpr Square MakeSquare(int file, int rank) { return 8 * rank + file; }  // both 0..7
constexpr int SquareFile(Square square) { return square & 7; }
constexpr int SquareRank(Square square) { return square >> 3; }

constexpr int BoardX(Square square) { return SquareFile(square) + 1; }
constexpr int BoardY(Square square) { return 8 - SquareRank(square); }
constexpr Square SquareAt(int x, int y) { return MakeSquare(x - 1, 8 - y); }
// The square of a board index (Board::at), which counts from the top left.
constexpr Square SquareOfIndex(int squareIndex) { return SquareAt(FileOf(squareIndex), RowOf(squareIndex)); }

// "e4" for e4; the name of kNoSquare is "-".
std::string SquareName(Square square);
// The square a name like "e4" gives, or nothing.
std::optional<Square> SquareNamed(std::string_view name);
