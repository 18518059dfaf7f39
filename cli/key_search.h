#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "model/board.h"
#include "model/game_position.h"
#include "solver/mate_in_two_solver.h"

// The keys of one position, in the search's candidate order.
struct KeySearch {
    std::vector<std::string> keys;       // coordinate form, "d1d8"
    std::vector<std::string> solutions;  // as the solver words them
    std::vector<std::string> shortMates;  // White's mates in one, coordinate form
    std::int64_t moves = 0;              // moves the search made; not counted under the full rules
    bool movesCounted = true;
    long candidates = 0;                 // candidate key moves judged
    std::chrono::duration<double, std::milli> time{};
};

// The first key only, as the program's search reports it, or every key.
KeySearch SearchKeys(MateInTwoSolver& solver, const Board& board, bool allKeys);

// Every key under the full rules, in the extended candidate order, worded
// with the grown answer text (" 1.  Pc8=J  (z pozície c7)"). Every White move
// is judged, so the candidates are White's legal moves.
KeySearch SearchFullRulesKeys(const GamePosition& position, const SolutionWords& words);

// "d1d8" for a key from d1 to d8.
std::string CoordinateName(const KeyMove& key);
