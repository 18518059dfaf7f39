#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "analysis/solution_move.h"
#include "model/stipulation.h"

namespace analysis {

// The solution of a problem of any stipulation as one tree: the first moves
// that solve (keys), that solve too soon (short mates, short keys) or almost
// (tries), each with its threat and the play below it down to the goal; the
// set play; and for the help genres the lines themselves. A mate in two is
// the tree of a mate in n with n = 2, its continuations all mates.

// What the play ends in.
enum class Goal : std::uint8_t { Mate, Stalemate };

// How the sides play: one forces against every defence, both help each
// other in turns, or one side plays a series of moves alone.
enum class PlayKind : std::uint8_t { Forcing, Help, Series };

struct PlayVariation;

// A move of the forcing side that keeps the goal within the moves left.
struct PlayContinuation {
    SolutionMove move;  // move.mate: it mates (#n)
    // Every legal reply after it, down to the goal; none once it mates.
    std::vector<PlayVariation> variations;
};

// A reply of the defending side with the forcing side's quickest
// continuations after it.
struct PlayVariation {
    SolutionMove defence;  // defence.check: it checks the forcing side
    // s#n: the reply mates the forcing side at once, which is what that side
    // wants; it then has no continuations.
    bool mate = false;
    // After a first move with a threat: whether some threat move no longer
    // forces the goal in the threat's length. After a checking or waiting
    // first move, and in the set play, every reply defends.
    bool defends = true;
    // None when the reply refutes; the quickest ones otherwise.
    std::vector<PlayContinuation> continuations;

    bool Dual() const { return continuations.size() > 1; }
    // A reply after which the goal is no longer forced.
    bool Refutes() const { return !mate && continuations.empty(); }
    // A line of the solution: a defence that the forcing side answers.
    bool Shown() const { return defends && !Refutes(); }
};

// A key or a try with its play.
struct FirstMovePlay {
    SolutionMove move;
    // The least number of moves, the first one counted, in which the move
    // forces the goal; 0 for a try.
    int mateIn = 0;
    // After a quiet first move: the moves that force the goal in threatIn
    // moves if the defender could pass, with threatIn the least number below
    // mateIn that does; empty after a check or when there is none.
    std::vector<SolutionMove> threat;
    int threatIn = 0;
    // Per threat move, the forcing side's moves of one quickest line to the
    // mate with the defender passing throughout, the threat move first.
    std::vector<std::vector<SolutionMove>> threatLines;
    bool zugzwang = false;  // quiet and without a threat
    // Every legal reply in the core's order, the refuting ones included.
    std::vector<PlayVariation> variations;
    // The replies that refute, in the same order; none after a key.
    std::vector<SolutionMove> refutations;
};

// A help or series line, the first mover's move first; the last move
// reaches the goal.
using PlayLine = std::vector<SolutionMove>;

enum class Verdict { Sound, Cooked, Short, Unsolved };

struct SolutionCounts {
    int variations = 0;  // the keys' shown defences
    int duals = 0;       // shown defences with more than one quickest continuation
    int tries = 0;
};

struct PlayTree {
    model::Stipulation stipulation;
    Goal goal = Goal::Mate;
    PlayKind play = PlayKind::Forcing;
    // First moves after which the defender has a reply and every reply
    // allows the goal within the moves left, in the core's candidate order;
    // in #1 the mates at once.
    std::vector<FirstMovePlay> keys;
    // #n, n > 1: first moves that mate at once.
    std::vector<SolutionMove> shortMates;
    // s#n: the keys after which every reply mates the forcing side at once.
    std::vector<SolutionMove> shortKeys;
    // The least m <= n in which the goal is forced; none when unsolved.
    std::optional<int> shortest;
    // First moves that 1 to the asked number of replies refute.
    std::vector<FirstMovePlay> tries;
    // The defender to move in the diagram is a position only while the
    // forcing side does not stand in check.
    bool setPlayLegal = false;
    // Every legal move of the defender in the diagram, with the quickest
    // continuations (maybe none).
    std::vector<PlayVariation> setPlay;
    // Help and series play: every full-length line, sorted by the moves'
    // coordinate names, and every shorter line started by the same side,
    // shortest first.
    std::vector<PlayLine> lines;
    std::vector<PlayLine> shortLines;
    // Helpmates: how many lines of each kind there are, those kept above
    // and those beyond the asked limit alike.
    std::uint64_t lineCount = 0;
    std::uint64_t shortLineCount = 0;
    Verdict verdict = Verdict::Unsolved;
    SolutionCounts counts;
};

// Forcing play: unsolved without a forced goal, short when it comes sooner
// than asked, cooked with two keys. Help and series play: unsolved without a full-length line and short
// when a shorter one exists; how many lines it has is the composer's
// intention, so it is never called cooked.
Verdict VerdictOf(const PlayTree& tree);
// The keys' shown defences, those with a dual among them, and the tries.
SolutionCounts CountsOf(const PlayTree& tree);

}  // namespace analysis
