#pragma once

#include <optional>
#include <string>
#include <vector>

#include "testkit/full_reference/position.h"

namespace full_reference {

// The solutions of #n, s#n, h#n and h#n.5 straight from their definitions,
// by trying every line. Moves are coordinate text; every list is sorted by
// it (lines of moves by their texts in turn).

// What White forces: mate, or Black's mating White.
enum class Aim { Mate, SelfMate };

struct ProblemContinuation;

// A Black move with White's quickest continuations: those forcing the aim
// in the least number of moves that does within the moves left.
struct ProblemVariation {
    std::string defence;
    bool check = false;  // it checks White
    bool mate = false;   // SelfMate only: it mates White at once
    // A reply to a key or try with a threat: whether some threat move is
    // then illegal or no longer forces the aim in the threat's length.
    std::optional<bool> defends;
    std::vector<ProblemContinuation> continuations;
    friend bool operator==(const ProblemVariation&, const ProblemVariation&) = default;
};

struct ProblemContinuation {
    std::string move;
    bool mate = false;  // it mates Black
    // Every Black reply after it; none after a mate.
    std::vector<ProblemVariation> variations;
    friend bool operator==(const ProblemContinuation&, const ProblemContinuation&) = default;
};

struct ProblemKey {
    std::string move;
    bool check = false;
    int mateIn = 0;  // the least number of moves, this one counted, that force the aim; 0 for a try
    // After a quiet move and a Black pass: White's moves forcing the aim in
    // the least number t < mateIn (t < n for a try) that does, and t.
    std::vector<std::string> threat;
    int threatIn = 0;
    bool zugzwang = false;
    std::vector<ProblemVariation> variations;  // every reply that does not refute
    std::vector<std::string> refutations;
    friend bool operator==(const ProblemKey&, const ProblemKey&) = default;
};

struct ForcingAnswer {
    std::vector<ProblemKey> keys;
    std::vector<std::string> shortMates;  // Mate only: first moves that mate at once
    std::vector<std::string> shortKeys;   // SelfMate only: keys after which every Black move mates
    std::optional<int> shortest;
    std::vector<ProblemKey> tries;  // 1 to maxRefutations refutations
    friend bool operator==(const ForcingAnswer&, const ForcingAnswer&) = default;
};

// White to move; n at least 2 for Aim::Mate.
ForcingAnswer SolveForcing(const Position& position, Rules rules, Aim aim, int n, int maxRefutations);

using MoveLine = std::vector<std::string>;

struct HelpAnswer {
    std::vector<MoveLine> solutions;       // exactly the asked length
    std::vector<MoveLine> shortSolutions;  // shorter, the same side first
    friend bool operator==(const HelpAnswer&, const HelpAnswer&) = default;
};

// h#n with Black to move in the position, h#n.5 with White (half).
HelpAnswer SolveHelpmate(const Position& position, Rules rules, int n, bool half);

}  // namespace full_reference
