#pragma once

#include <vector>

#include "analysis/solution_move.h"

// A Black move and all of White's mates after it.
struct Reply {
    SolutionMove defence;
    std::vector<SolutionMove> mates;
    // After a first move with a threat: whether some threat mate no longer
    // mates. After a checking or waiting first move every reply defends.
    bool defends = true;

    bool Dual() const { return mates.size() > 1; }
};

// A key or a try with its play.
struct FirstMovePlay {
    SolutionMove move;
    // White's mates if Black could pass; empty when the move checks or waits.
    std::vector<SolutionMove> threat;
    bool zugzwang = false;  // neither a check nor a threat
    // Every legal Black reply with White's mates after it, in the core's order.
    std::vector<Reply> variations;
    // The replies without a mate, again in the core's order; none after a key.
    std::vector<SolutionMove> refutations;
};

enum class Verdict { Sound, Cooked, Short, Unsolved };

struct SolutionCounts {
    int variations = 0;  // the keys' defences; in a longer problem Black's first replies only
    int duals = 0;       // defences with more than one mate or quickest continuation
    int tries = 0;
};

// The whole solution of a White to move mate in two.
struct WholeSolution {
    // First moves after which Black has a reply and every reply allows a
    // mate, in the core's candidate order.
    std::vector<FirstMovePlay> keys;
    // First moves that mate at once.
    std::vector<SolutionMove> shortMates;
    // First moves that no more than the asked number of replies escape.
    std::vector<FirstMovePlay> tries;
    // Black to move in the diagram is a position only while White does not
    // stand in check.
    bool setPlayLegal = false;
    // Every legal Black move of the diagram, with White's mates (maybe none).
    std::vector<Reply> setPlay;
    Verdict verdict = Verdict::Unsolved;
    SolutionCounts counts;
};

// A short mate makes any problem unsound; otherwise two keys cook it.
Verdict VerdictOf(const WholeSolution& solution);
SolutionCounts CountsOf(const WholeSolution& solution);
