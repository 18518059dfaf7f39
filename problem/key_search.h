#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "problem/problem.h"
#include "texts/language_texts.h"

class MateInTwoSolver;
namespace model {
class NoProgress;
}

// The keys of one problem, in the search's candidate order.
struct KeySearch {
    std::vector<std::string> keys;       // coordinate form, "d1d8"
    std::vector<std::string> solutions;  // as the program's answer words them
    std::int64_t moves = 0;              // moves the search made; not counted under the full rules
    bool movesCounted = true;
    long candidates = 0;                 // candidate key moves judged
    std::chrono::duration<double, std::milli> time{};
};

// Searches the keys of one problem after another, for one thread: under the
// restricted rules the first key only, as the program's search reports it,
// or every key; under the full rules every key, in the extended candidate
// order, worded with the grown answer text (" 1.  Pc8=J  (z pozície c7)").
// Every White move is judged there, so the candidates are White's legal moves.
class KeySearcher {
public:
    explicit KeySearcher(const MessageTexts& texts);
    ~KeySearcher();
    KeySearcher(const KeySearcher&) = delete;
    KeySearcher& operator=(const KeySearcher&) = delete;

    KeySearch Search(const Problem& problem, bool allKeys);

private:
    MessageTexts texts_;
    std::unique_ptr<model::NoProgress> progress_;
    std::unique_ptr<MateInTwoSolver> solver_;
};
