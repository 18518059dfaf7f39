/*
 * Solves the genres by brute force over legal moves: series and help play list lines of moves,
 * forced play grades first moves into keys and tries. SeriesLines and HelpLines walk depth first
 * with a shared prefix, pushing a move before going deeper and popping it after. ForcedSearch
 * alternates Forces for White with Loses for Black, with one White move fewer each round. Results
 * are remembered by position and length; those keys hold neither rules nor genre, so a search
 * object serves one combination only.
 */
#include "testkit/full_reference/genre_solution.h"

#include <algorithm>
#include <set>
#include <utility>

#include "testkit/full_reference/attacks.h"
#include "testkit/full_reference/fen.h"
#include "testkit/full_reference/moves.h"

namespace full_reference {
namespace {

struct Next {
    std::string text;
    Position after;
};

std::vector<Next> Nexts(const Position& position, Rules rules) {
    std::vector<Next> nexts;
    for (const Move& move : LegalMoveList(position, rules)) nexts.push_back({MoveText(move), MakeMove(position, move)});
    std::ranges::sort(nexts, {}, &Next::text);
    return nexts;
}

// The side to move stands mated, or stalemated.
bool IsMated(const Position& position, Rules rules) {
    return InCheck(position, position.toMove) && !HasLegalMove(position, rules);
}
bool IsStalemated(const Position& position, Rules rules) {
    return !InCheck(position, position.toMove) && !HasLegalMove(position, rules);
}
bool GoalReached(const Position& position, Rules rules, bool stalemate) {
    return stalemate ? IsStalemated(position, rules) : IsMated(position, rules);
}

// The side to move has a move, and every move it has reaches the goal
// against the other side.
bool MustReach(const Position& position, Rules rules, bool stalemate) {
    // With no moves all_of would hold trivially, so the empty list is ruled out: a side already
    // mated or stalemated forces nothing.
    const std::vector<Next> nexts = Nexts(position, rules);
    return !nexts.empty() &&
           std::ranges::all_of(nexts, [&](const Next& next) { return GoalReached(next.after, rules, stalemate); });
}

bool CanMateAtOnce(const Position& position, Rules rules) {
    return std::ranges::any_of(Nexts(position, rules), [&](const Next& next) { return IsMated(next.after, rules); });
}

// The FEN without its clocks.
std::string Key(const Position& position) {
    // The inner rfind finds the space before the fullmove number, the outer one the space before
    // the halfmove clock, so "... w - - 0 1" becomes "... w - -". Positions reached at different
    // move numbers then share one memory entry.
    std::string fen = ToFen(position);
    fen.resize(fen.rfind(' ', fen.rfind(' ') - 1));
    return fen;
}

using Failures = std::set<std::pair<std::string, int>>;

// Lists the lines of a series of exactly k moves. Only failures are remembered: a position that
// succeeds has to be walked again, since its lines may carry a different prefix.
class SeriesLines {
public:
    SeriesLines(Rules rules, Series series, bool stalemate) : rules_(rules), series_(series), stalemate_(stalemate) {}

    // The series side to move with k series moves to go.
    void Lines(const Position& position, int k, GenreLine& prefix, std::vector<GenreLine>& lines) {
        if (failed_.contains({Key(position), k})) return;
        const std::size_t before = lines.size();
        for (const Next& next : Nexts(position, rules_)) {
            prefix.push_back(next.text);
            if (k == 1) {
                Last(next.after, prefix, lines);
            } else if (!InCheck(next.after, next.after.toMove) && !Ends(next.after)) {
                // The other side passes. The turn goes back, and the en-passant square is cleared
                // because the mover's own double step left it. A series move before the last may
                // not give check, as the passing side could not answer it.
                Position again = next.after;
                again.toMove = position.toMove;
                again.enPassant = kNoSquare;
                Lines(again, k - 1, prefix, lines);
            }
            prefix.pop_back();
        }
        if (lines.size() == before) failed_.emplace(Key(position), k);
    }

private:
    // The other side to move after a series move before the last.
    bool Ends(const Position& after) const {
        // Stops a line that has reached its goal early, so that it counts only at its shorter
        // length. For mate this cannot hold, since the caller has ruled out check; it matters for
        // stalemate.
        if (series_ == Series::Direct) return GoalReached(after, rules_, stalemate_);
        if (series_ == Series::Self) return MustReach(after, rules_, stalemate_);
        return false;
    }

    void Last(const Position& after, GenreLine& prefix, std::vector<GenreLine>& lines) const {
        if (series_ == Series::Direct) {
            if (GoalReached(after, rules_, stalemate_)) lines.push_back(prefix);
            return;
        }
        // For Self every reply reaches the goal once this test passes, so all are listed; for Help
        // the loop keeps only the replies that do.
        if (series_ == Series::Self && !MustReach(after, rules_, stalemate_)) return;
        for (const Next& reply : Nexts(after, rules_)) {
            if (series_ == Series::Help && !GoalReached(reply.after, rules_, stalemate_)) continue;
            prefix.push_back(reply.text);
            lines.push_back(prefix);
            prefix.pop_back();
        }
    }

    Rules rules_;
    Series series_;
    bool stalemate_;
    Failures failed_;
};

// Both sides play any legal move; `selfmate` asks that after the last one
// the other side must mate, else that the last one stalemates.
class HelpLines {
public:
    HelpLines(Rules rules, bool selfmate) : rules_(rules), selfmate_(selfmate) {}

    // With selfmate a line comes out one move longer than plies, as each forced mate is appended
    // in turn. A line that mates or stalemates too soon dies out by itself, since the next
    // position has no moves.
    void Lines(const Position& position, int plies, GenreLine& prefix, std::vector<GenreLine>& lines) {
        if (failed_.contains({Key(position), plies})) return;
        const std::size_t before = lines.size();
        for (const Next& next : Nexts(position, rules_)) {
            prefix.push_back(next.text);
            if (plies > 1) {
                Lines(next.after, plies - 1, prefix, lines);
            } else if (!selfmate_) {
                if (IsStalemated(next.after, rules_)) lines.push_back(prefix);
            } else if (MustReach(next.after, rules_, false)) {
                for (const Next& reply : Nexts(next.after, rules_)) {
                    prefix.push_back(reply.text);
                    lines.push_back(prefix);
                    prefix.pop_back();
                }
            }
            prefix.pop_back();
        }
        if (lines.size() == before) failed_.emplace(Key(position), plies);
    }

private:
    Rules rules_;
    bool selfmate_;
    Failures failed_;
};

GenreLines HelpAnswer(const Position& position, Rules rules, bool selfmate, const std::vector<int>& plies) {
    HelpLines help(rules, selfmate);
    GenreLines answer;
    GenreLine prefix;
    // The last entry of plies is the asked length, the earlier ones are shorter. One search serves
    // them all, so failures found at a short length are reused inside longer ones.
    for (std::size_t length = 0; length < plies.size(); ++length) {
        help.Lines(position, plies[length], prefix,
                   length + 1 == plies.size() ? answer.solutions : answer.shortSolutions);
    }
    std::ranges::sort(answer.solutions);
    std::ranges::sort(answer.shortSolutions);
    return answer;
}

class ForcedSearch {
public:
    ForcedSearch(Rules rules, Forced forced) : rules_(rules), forced_(forced) {}

    // White to move forces the goal in at most m moves.
    bool Forces(const Position& position, int m) {
        if (m < 1) return false;
        const auto memo = forces_.find({Key(position), m});
        if (memo != forces_.end()) return memo->second;
        bool result = false;
        // In a reflexmate a side that can mate must do so. For White that spoils its own aim, so
        // the position counts as not forced; in Loses the same duty on Black gives White its goal.
        if (forced_ != Forced::Reflexmate || !CanMateAtOnce(position, rules_)) {
            for (const Next& next : Nexts(position, rules_)) {
                if (Loses(next.after, m - 1)) {
                    result = true;
                    break;
                }
            }
        }
        forces_.emplace(std::make_pair(Key(position), m), result);
        return result;
    }

    // Black to move cannot avoid the goal with White having k more moves.
    bool Loses(const Position& position, int k) {
        if (forced_ == Forced::Reflexmate && CanMateAtOnce(position, rules_)) return true;
        const std::vector<Next> replies = Nexts(position, rules_);
        // Black without a move is a success only when the goal is stalemate and it is not in
        // check; in the other two genres Black still had to act against White.
        if (replies.empty()) return forced_ == Forced::Stalemate && !InCheck(position, Colour::Black);
        return std::ranges::all_of(replies, [&](const Next& reply) { return StillLost(reply.after, k); });
    }

    // White to move after Black's reply, k moves to go.
    bool StillLost(const Position& position, int k) {
        // White without a move ends the play: stalemate is the goal, mate is not.
        if (forced_ == Forced::SelfStalemate && !HasLegalMove(position, rules_)) return !InCheck(position, Colour::White);
        return Forces(position, k);
    }

    int Least(const Position& position, int most) {
        for (int m = 1; m <= most; ++m) {
            if (Forces(position, m)) return m;
        }
        return 0;
    }

    // White to move: its moves after which the goal is forced in m - 1 more.
    std::vector<std::string> Forcing(const Position& position, int m) {
        std::vector<std::string> moves;
        // 0 is Least's answer for no forced goal. Going on would list moves that reach the goal at
        // once even with no White move left.
        if (m == 0) return moves;
        for (const Next& next : Nexts(position, rules_)) {
            if (Loses(next.after, m - 1)) moves.push_back(next.text);
        }
        return moves;
    }

    // Black to move after the first move, `left` White moves to go.
    void Play(const Position& after, int within, int left, ForcedPlay& play) {
        // A pass is only possible out of check. With within at 3 the threat may take up to 2
        // moves; with within at 1 there is room for none.
        if (!InCheck(after, Colour::Black)) {
            Position passed = after;
            passed.toMove = Colour::White;
            passed.enPassant = kNoSquare;
            play.threat = Forcing(passed, Least(passed, within - 1));
        }
        const bool mustMate = forced_ == Forced::Reflexmate && CanMateAtOnce(after, rules_);
        for (const Next& reply : Nexts(after, rules_)) {
            ForcedReply shaped;
            shaped.reached = (forced_ == Forced::Reflexmate && IsMated(reply.after, rules_)) ||
                             (forced_ == Forced::SelfStalemate && IsStalemated(reply.after, rules_));
            if (mustMate && !shaped.reached) continue;
            if (!shaped.reached) shaped.continuations = Forcing(reply.after, Least(reply.after, left));
            play.replies.emplace(reply.text, shaped);
        }
    }

    ForcedAnswer Solve(const Position& position, int n, int maxRefutations) {
        ForcedAnswer answer;
        if (forced_ == Forced::Reflexmate && CanMateAtOnce(position, rules_)) return answer;
        for (const Next& first : Nexts(position, rules_)) {
            ForcedPlay play;
            // k counts White moves after the first, so failure at 0 and success at 1 gives mateIn
            // 2.
            for (int k = 0; k < n && play.mateIn == 0; ++k) {
                if (Loses(first.after, k)) play.mateIn = k + 1;
            }
            if (play.mateIn != 0) {
                Play(first.after, play.mateIn, play.mateIn - 1, play);
                answer.keys.emplace(first.text, play);
                continue;
            }
            // In one move no White move is left after a reply, so each reply would count as a
            // refutation and a move leaving Black few replies would look like a try.
            if (forced_ == Forced::Stalemate && n == 1) continue;
            for (const Next& reply : Nexts(first.after, rules_)) {
                if (!StillLost(reply.after, n - 1)) play.refutations.push_back(reply.text);
            }
            const int refuted = static_cast<int>(play.refutations.size());
            if (refuted < 1 || refuted > maxRefutations) continue;
            Play(first.after, n, n - 1, play);
            answer.tries.emplace(first.text, play);
        }
        return answer;
    }

private:
    Rules rules_;
    Forced forced_;
    std::map<std::pair<std::string, int>, bool> forces_;
};

}  // namespace

GenreLines SolveSeries(const Position& position, Rules rules, Series series, bool stalemate, int n) {
    SeriesLines search(rules, series, stalemate);
    GenreLines answer;
    GenreLine prefix;
    // For n = 3 the lengths 1 and 2 go to shortSolutions and 3 to solutions. prefix is empty again
    // after each call, because each push is matched by a pop.
    for (int k = 1; k <= n; ++k) search.Lines(position, k, prefix, k == n ? answer.solutions : answer.shortSolutions);
    std::ranges::sort(answer.solutions);
    std::ranges::sort(answer.shortSolutions);
    return answer;
}

GenreLines SolveHelpSelfmate(const Position& position, Rules rules, int n, bool half) {
    std::vector<int> plies;
    // The last ply searched must be White's, as Black's mate is added after it: n = 2 gives 1 and
    // 3 plies with White starting, 2 and 4 with Black.
    for (int m = 1; m <= n; ++m) plies.push_back(half ? 2 * m : 2 * m - 1);
    return HelpAnswer(position, rules, true, plies);
}

GenreLines SolveHelpStalemate(const Position& position, Rules rules, int n, bool half) {
    std::vector<int> plies;
    // With half a single White move can already stalemate, hence m from 0: n = 2 gives 1, 3 and 5
    // plies, and 2 and 4 otherwise.
    for (int m = half ? 0 : 1; m <= n; ++m) plies.push_back(2 * m + (half ? 1 : 0));
    return HelpAnswer(position, rules, false, plies);
}

ForcedAnswer SolveForced(const Position& position, Rules rules, Forced forced, int n, int maxRefutations) {
    return ForcedSearch(rules, forced).Solve(position, n, maxRefutations);
}

}  // namespace full_reference
