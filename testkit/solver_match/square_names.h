#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "solver/mate_in_two_solver.h"

// (x, y) of a square named like "e4".
inline std::pair<int, int> Square(std::string_view name) { return {name[0] - 'a' + 1, 9 - (name[1] - '0')}; }

inline std::string SquareName(int x, int y) { return {static_cast<char>('a' + x - 1), static_cast<char>('0' + 9 - y)}; }

inline std::string MoveName(const KeyMove& key) {
    return SquareName(key.fromX, key.fromY) + SquareName(key.toX, key.toY);
}
