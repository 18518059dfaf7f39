#pragma once

#include <map>
#include <string>
#include <vector>

#include "testkit/full_reference/position.h"

namespace full_reference {

// The solutions of the series, reflex, help-self and stalemate genres
// straight from their definitions, by trying every line. Moves are
// coordinate text; lists are sorted by it (lines by their texts in turn).

using GenreLine = std::vector<std::string>;

struct GenreLines {
    std::vector<GenreLine> solutions;       // exactly the asked length
    std::vector<GenreLine> shortSolutions;  // shorter, the same side first
    friend bool operator==(const GenreLines&, const GenreLines&) = default;
};

// Who plays a series: White reaching the goal itself (ser-#, ser-=), Black
// with White's single move reaching it (ser-h#, ser-h=), or White with
// Black then forced to reach it against White (ser-s#, ser-s=).
enum class Series { Direct, Help, Self };

// The side to move plays the series of n moves; stalemate in place of mate
// when `stalemate`. A line is the series' moves and then the reply.
GenreLines SolveSeries(const Position& position, Rules rules, Series series, bool stalemate, int n);
// hs#n with White to move, hs#n.5 with Black (half); a line ends with
// Black's forced mate, one line per mate.
GenreLines SolveHelpSelfmate(const Position& position, Rules rules, int n, bool half);
// h=n with Black to move, h=n.5 with White (half).
GenreLines SolveHelpStalemate(const Position& position, Rules rules, int n, bool half);

// r#n, =n and s=n, White to move.
enum class Forced { Reflexmate, Stalemate, SelfStalemate };

// A Black reply to a first move: whether it reaches the goal at once (r#:
// it mates White; s=: it stalemates White), else White's quickest
// continuations, those forcing the goal in the least number of moves that
// does within the moves left.
struct ForcedReply {
    bool reached = false;
    std::vector<std::string> continuations;
    friend bool operator==(const ForcedReply&, const ForcedReply&) = default;
};

struct ForcedPlay {
    int mateIn = 0;  // the least number of moves, this one counted, forcing the goal; 0 for a try
    // After a quiet first move and a Black pass: White's moves forcing the
    // goal in the least number t below mateIn (below n for a try) that does.
    std::vector<std::string> threat;
    // Every reply Black may make (in r# only its mates where it has one).
    std::map<std::string, ForcedReply> replies;
    std::vector<std::string> refutations;  // a try's
    friend bool operator==(const ForcedPlay&, const ForcedPlay&) = default;
};

struct ForcedAnswer {
    std::map<std::string, ForcedPlay> keys;
    // The first moves refuted by 1 to maxRefutations replies.
    std::map<std::string, ForcedPlay> tries;
    friend bool operator==(const ForcedAnswer&, const ForcedAnswer&) = default;
};

ForcedAnswer SolveForced(const Position& position, Rules rules, Forced forced, int n, int maxRefutations);

}  // namespace full_reference
