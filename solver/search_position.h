#pragma once

#include <array>
#include <cstdint>

#include "editor/board.h"

inline constexpr std::int16_t kWhiteSide = 0;
inline constexpr std::int16_t kBlackSide = 1;
inline constexpr std::int16_t kEmptySquare = 2;

constexpr std::int16_t OtherSide(std::int16_t side) { return static_cast<std::int16_t>(1 - side); }

struct PieceEntry {
    std::int16_t X = 0;
    std::int16_t Y = 0;
    std::int16_t Kind = 0;
    std::int16_t Alive = 0;  // 0 while captured in the line being searched

    friend bool operator==(const PieceEntry&, const PieceEntry&) = default;
};

inline constexpr int kMaxEntries = 64;

using SquareTable = std::array<std::array<std::int16_t, 9>, 9>;

// The position the search plays on, rebuilt from a Board before every search.
// Entries are numbered from 1 (0 means "none" where an entry number is kept);
// squares are SquareMap[x][y] with x and y 1..8 as on Board.
struct SearchPosition {
    std::array<std::array<PieceEntry, kMaxEntries + 1>, 2> Pieces{};
    std::array<std::int16_t, 2> PieceCount{};
    // kWhiteSide, kBlackSide or kEmptySquare.
    SquareTable SquareMap{};
    // The live entry on each square and its kind, 0 on an empty square, so
    // that neither the attack test nor a capture walks a list.
    SquareTable SquareEntry{};
    SquareTable SquareKind{};
    // Each side's first king entry, 0 for a side without one.
    std::array<std::int16_t, 2> KingEntry{};
};

// Lists each side's pieces file by file from a8 to h1; that order decides
// which key is reported when a problem has several.
void BuildSearchPosition(const Board& board, SearchPosition& position);
