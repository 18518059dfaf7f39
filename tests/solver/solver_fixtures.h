#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/fen_placement.h"
#include "solver/mate_in_two_solver.h"
#include "solver/move_tables.h"

inline constexpr SolutionWords kSlovakWords{"z pozície ", ""};
inline constexpr SolutionWords kHungarianWords{"", " helyről"};

inline Board BoardFromFen(std::string_view fen) {
    const FenPlacement reading = ReadFenPlacement(fen);
    EXPECT_EQ(reading.error, "") << fen;
    return reading.position.board();
}

// (x, y) of a square named like "e4".
inline std::pair<int, int> Square(std::string_view name) { return {name[0] - 'a' + 1, 9 - (name[1] - '0')}; }

inline std::string SquareName(int x, int y) { return {static_cast<char>('a' + x - 1), static_cast<char>('0' + 9 - y)}; }

inline std::string MoveName(const KeyMove& key) {
    return SquareName(key.fromX, key.fromY) + SquareName(key.toX, key.toY);
}

// Whether the search position describes exactly the pieces on the board.
inline ::testing::AssertionResult MatchesBoard(const SearchPosition& position, const Board& board) {
    int listed = 0;
    for (int side = 0; side < 2; ++side) {
        for (int n = 1; n <= position.PieceCount[side]; ++n) {
            const PieceEntry& e = position.Pieces[side][n];
            const PieceCode code = board(e.X, e.Y);
            if (e.Alive != 1 || code == 0 || (code >= 7 ? 1 : 0) != side || kKindOfCode[code] != e.Kind) {
                return ::testing::AssertionFailure() << "entry " << n << " of side " << side << " on "
                                                     << SquareName(e.X, e.Y) << " does not match the board";
            }
            ++listed;
        }
    }
    int occupied = 0;
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            const PieceCode code = board(x, y);
            const int expected = code == 0 ? kEmptySquare : (code >= 7 ? kBlackSide : kWhiteSide);
            if (position.SquareMap[x][y] != expected) {
                return ::testing::AssertionFailure() << "SquareMap wrong on " << SquareName(x, y);
            }
            const std::int16_t entry = position.SquareEntry[x][y];
            const bool entryHere = code == 0 ? entry == 0
                                             : entry >= 1 && entry <= position.PieceCount[expected] &&
                                                   position.Pieces[expected][entry].X == x &&
                                                   position.Pieces[expected][entry].Y == y;
            const std::uint8_t framed = code == 0 ? kFramedEmpty : FramedPiece(expected, kKindOfCode[code]);
            if (!entryHere || position.Framed[FramedIndex(x, y)] != framed) {
                return ::testing::AssertionFailure() << "SquareEntry or Framed wrong on " << SquareName(x, y);
            }
            if (code != 0) ++occupied;
        }
    }
    if (listed != occupied) return ::testing::AssertionFailure() << listed << " entries for " << occupied << " pieces";
    return ::testing::AssertionSuccess();
}

// The entry number of the White piece on a square, 0 when there is none.
inline std::int16_t WhiteEntryOn(const SearchPosition& position, std::string_view square) {
    const auto [x, y] = Square(square);
    for (std::int16_t n = 1; n <= position.PieceCount[kWhiteSide]; ++n) {
        const PieceEntry& e = position.Pieces[kWhiteSide][n];
        if (e.X == x && e.Y == y) return n;
    }
    return 0;
}

// The direction number and steps that take a White entry from one square to
// another, as the candidate walk would reach it; {0, 0} when none does.
inline std::pair<std::int16_t, std::int16_t> CandidateTo(const SearchPosition& position, std::int16_t entry,
                                                        std::string_view target) {
    const PieceEntry& e = position.Pieces[kWhiteSide][entry];
    const auto [tx, ty] = Square(target);
    for (std::int16_t d = 1; d <= DirCount[e.Kind]; ++d) {
        const Direction& dir = DirTable[e.Kind][d];
        const int steps = dir.Move == Slide ? 7 : 1;
        for (std::int16_t s = 1; s <= steps; ++s) {
            if (e.X + s * dir.Dx == tx && e.Y + s * dir.Dy == ty) return {d, s};
        }
    }
    return {0, 0};
}
