#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "model/board.h"
#include "solver/mate_in_two_solver.h"

// The keys of one position, in the search's candidate order.
struct KeySearch {
    std::vector<std::string> keys;       // coordinate form, "d1d8"
    std::vector<std::string> solutions;  // as the solver words them
    std::int64_t moves = 0;              // moves the search made
    long candidates = 0;                 // candidate key moves judged
    std::chrono::duration<double, std::milli> time{};
};

// The first key only, as the program's search reports it, or every key.
KeySearch SearchKeys(MateInTwoSolver& solver, const Board& board, bool allKeys);

// "d1d8" for a key from d1 to d8.
std::string CoordinateName(const KeyMove& key);
