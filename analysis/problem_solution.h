#pragma once

#include <optional>
#include <vector>

#include "analysis/solution_move.h"
#include "analysis/whole_solution.h"
#include "model/stipulation.h"

// The whole solutions of the stipulations beyond the two-mover's own
// WholeSolution: #n and s#n as a tree of play down to the mate, h#n and
// h#n.5 as lists of moves.

struct PlayVariation;

// A White move that keeps the forced mate within the moves left.
struct PlayContinuation {
    SolutionMove move;  // move.mate: it mates (#n)
    // Every legal Black reply after it, down to the mate; none once it mates.
    std::vector<PlayVariation> variations;
};

// A Black move with White's continuations after it.
struct PlayVariation {
    SolutionMove defence;  // defence.check: it checks White
    // s#n: the Black move mates White at once, which is what White wants;
    // it then has no continuations.
    bool mate = false;
    std::vector<PlayContinuation> continuations;

    bool Dual() const { return continuations.size() > 1; }
};

// A key or a try of #n or s#n with its play.
struct ForcingPlay {
    SolutionMove move;
    // The least number of moves, the first one counted, in which the move
    // forces mate; 0 for a try.
    int mateIn = 0;
    // After a quiet key: the White moves that force mate in threatIn moves
    // if Black could pass, with threatIn the least number below mateIn that
    // does; empty after a check or when there is none.
    std::vector<SolutionMove> threat;
    int threatIn = 0;
    // #n: per threat move, White's moves of one quickest line to the mate
    // with Black passing throughout, the threat move first.
    std::vector<std::vector<SolutionMove>> threatLines;
    bool zugzwang = false;  // quiet and without a threat
    // Every Black reply that does not refute, with White's continuations.
    std::vector<PlayVariation> variations;
    // A try's Black replies after which White no longer forces mate.
    std::vector<SolutionMove> refutations;
};

// The solution of a #n or s#n.
struct ForcingSolution {
    model::Stipulation stipulation;
    // First moves after which Black has a reply and every reply allows the
    // forced mate in at most n-1 further moves, in the core's candidate order.
    std::vector<ForcingPlay> keys;
    // #n: first moves that mate at once, which are no keys.
    std::vector<SolutionMove> shortMates;
    // s#n: the keys after which every Black reply mates White at once.
    std::vector<SolutionMove> shortKeys;
    // The least m <= n for which the mate is forced; none when unsolved.
    std::optional<int> shortest;
    // First moves that 1 to the asked number of Black replies refute.
    std::vector<ForcingPlay> tries;
    Verdict verdict = Verdict::Unsolved;
    SolutionCounts counts;
};

// One helpmate line, the first mover's move first; the last move mates.
using HelpLine = std::vector<SolutionMove>;

// The solution of an h#n or h#n.5.
struct HelpSolution {
    model::Stipulation stipulation;
    // Every full-length line, sorted by the moves' coordinate names.
    std::vector<HelpLine> solutions;
    // Every line of a shorter length started by the same side, shortest
    // first, each length sorted as above.
    std::vector<HelpLine> shortSolutions;
    Verdict verdict = Verdict::Unsolved;
};

// A forcing problem solved in fewer moves than asked is short; otherwise two
// solutions cook it (in a #1 the mates at once are the solutions).
Verdict VerdictOf(const ForcingSolution& solution);
SolutionCounts CountsOf(const ForcingSolution& solution);
// A helpmate is unsolved without a full-length line and short when a shorter
// one exists; how many lines it has is the composer's intention, so it is
// never called cooked.
Verdict VerdictOf(const HelpSolution& solution);
