#include "testkit/full_reference/problem_solution.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "testkit/full_reference/attacks.h"
#include "testkit/full_reference/fen.h"
#include "testkit/full_reference/moves.h"

namespace full_reference {
namespace {

struct Step {
    std::string text;
    Position after;
};

std::vector<Step> Steps(const Position& position, Rules rules) {
    std::vector<Step> steps;
    for (const Move& move : LegalMoveList(position, rules)) steps.push_back({MoveText(move), MakeMove(position, move)});
    std::ranges::sort(steps, {}, &Step::text);
    return steps;
}

bool Mated(const Position& position, Rules rules) {
    return InCheck(position, position.toMove) && !HasLegalMove(position, rules);
}

// The FEN without its clocks: what decides the play from here.
std::string Key(const Position& position) {
    std::string fen = ToFen(position);
    fen.resize(fen.rfind(' ', fen.rfind(' ') - 1));
    return fen;
}

// The answers are remembered per position only to keep the brute force
// quick enough; every answer is still the definition's.
class Forcing {
public:
    Forcing(Rules rules, Aim aim) : rules_(rules), aim_(aim) {}

    // White to move forces the aim in at most m moves.
    bool Forces(const Position& position, int m) {
        if (m < 1) return false;
        const auto memo = forces_.find({Key(position), m});
        if (memo != forces_.end()) return memo->second;
        bool forced = false;
        for (const Step& step : Steps(position, rules_)) {
            if (Loses(step.after, m - 1)) {
                forced = true;
                break;
            }
        }
        forces_.emplace(std::make_pair(Key(position), m), forced);
        return forced;
    }

    // Black to move cannot escape when White has k more moves after its reply.
    bool Loses(const Position& position, int k) {
        const std::vector<Step> replies = Steps(position, rules_);
        if (aim_ == Aim::Mate) {
            if (replies.empty()) return InCheck(position, position.toMove);
            return std::ranges::all_of(replies, [&](const Step& reply) { return Forces(reply.after, k); });
        }
        if (replies.empty()) return false;
        return std::ranges::all_of(replies, [&](const Step& reply) { return StillLost(reply.after, k); });
    }

    // White to move after Black's move, k moves to go.
    bool StillLost(const Position& position, int k) {
        return (aim_ == Aim::SelfMate && Mated(position, rules_)) || Forces(position, k);
    }

    int Least(const Position& position, int most) {
        for (int m = 1; m <= most; ++m) {
            if (Forces(position, m)) return m;
        }
        return 0;
    }

    ProblemVariation Variation(const Step& reply, int left) {
        ProblemVariation variation{.defence = reply.text,
                                   .check = InCheck(reply.after, Colour::White),
                                   .mate = aim_ == Aim::SelfMate && Mated(reply.after, rules_),
                                   .defends = std::nullopt,
                                   .continuations = {}};
        if (variation.mate) return variation;
        const int quickest = Least(reply.after, left);
        if (quickest == 0) return variation;
        for (const Step& step : Steps(reply.after, rules_)) {
            if (!Loses(step.after, quickest - 1)) continue;
            ProblemContinuation continuation{.move = step.text, .mate = Mated(step.after, rules_), .variations = {}};
            if (!(aim_ == Aim::Mate && continuation.mate)) {
                for (const Step& next : Steps(step.after, rules_)) {
                    continuation.variations.push_back(Variation(next, quickest - 1));
                }
            }
            variation.continuations.push_back(continuation);
        }
        return variation;
    }

    // After a quiet first move, Black passing (no en passant then).
    void Threat(const Position& afterFirst, int below, ProblemKey& key) {
        Position passed = afterFirst;
        passed.toMove = Colour::White;
        passed.enPassant = kNoSquare;
        key.threatIn = Least(passed, below - 1);
        if (key.threatIn == 0) return;
        for (const Step& step : Steps(passed, rules_)) {
            if (Loses(step.after, key.threatIn - 1)) key.threat.push_back(step.text);
        }
    }

    // White to move after Black's reply to a key or try with a threat.
    bool Defends(const Position& afterReply, const ProblemKey& key) {
        const std::vector<Step> steps = Steps(afterReply, rules_);
        return std::ranges::any_of(key.threat, [&](const std::string& threat) {
            const auto same = std::ranges::find(steps, threat, &Step::text);
            return same == steps.end() || !Loses(same->after, key.threatIn - 1);
        });
    }

    ForcingAnswer Solve(const Position& position, int n, int maxRefutations) {
        ForcingAnswer answer;
        for (const Step& first : Steps(position, rules_)) {
            const std::vector<Step> replies = Steps(first.after, rules_);
            if (replies.empty()) {
                if (aim_ == Aim::Mate && InCheck(first.after, Colour::Black)) answer.shortMates.push_back(first.text);
                continue;
            }
            ProblemKey key;
            key.move = first.text;
            key.check = InCheck(first.after, Colour::Black);
            for (int k = 0; k < n && key.mateIn == 0; ++k) {
                if (Loses(first.after, k)) key.mateIn = k + 1;
            }
            if (key.mateIn == 0) {
                for (const Step& reply : replies) {
                    if (!StillLost(reply.after, n - 1)) key.refutations.push_back(reply.text);
                }
                const int refuted = static_cast<int>(key.refutations.size());
                if (refuted < 1 || refuted > maxRefutations) continue;
            }
            if (!key.check) Threat(first.after, key.mateIn != 0 ? key.mateIn : n, key);
            key.zugzwang = !key.check && key.threat.empty();
            for (const Step& reply : replies) {
                if (key.mateIn == 0 && !StillLost(reply.after, n - 1)) continue;
                ProblemVariation& variation = key.variations.emplace_back(Variation(reply, n - 1));
                if (!key.threat.empty()) variation.defends = Defends(reply.after, key);
            }
            if (key.mateIn == 1 && aim_ == Aim::SelfMate) answer.shortKeys.push_back(first.text);
            (key.mateIn != 0 ? answer.keys : answer.tries).push_back(key);
        }
        if (!answer.shortMates.empty()) {
            answer.shortest = 1;
        } else if (!answer.keys.empty()) {
            answer.shortest = std::ranges::min(answer.keys, {}, &ProblemKey::mateIn).mateIn;
        }
        return answer;
    }

private:
    Rules rules_;
    Aim aim_;
    std::map<std::pair<std::string, int>, bool> forces_;
};

class Help {
public:
    explicit Help(Rules rules) : rules_(rules) {}

    // Every line of exactly `plies` moves whose last move mates.
    void Lines(const Position& position, int plies, MoveLine& prefix, std::vector<MoveLine>& lines) {
        if (failed_.contains({Key(position), plies})) return;
        const std::size_t before = lines.size();
        for (const Step& step : Steps(position, rules_)) {
            prefix.push_back(step.text);
            if (plies == 1) {
                if (Mated(step.after, rules_)) lines.push_back(prefix);
            } else {
                Lines(step.after, plies - 1, prefix, lines);
            }
            prefix.pop_back();
        }
        if (lines.size() == before) failed_.emplace(Key(position), plies);
    }

private:
    Rules rules_;
    std::set<std::pair<std::string, int>> failed_;
};

}  // namespace

ForcingAnswer SolveForcing(const Position& position, Rules rules, Aim aim, int n, int maxRefutations) {
    return Forcing(rules, aim).Solve(position, n, maxRefutations);
}

HelpAnswer SolveHelpmate(const Position& position, Rules rules, int n, bool half) {
    Help help(rules);
    HelpAnswer answer;
    MoveLine prefix;
    const int extra = half ? 1 : 0;
    for (int m = half ? 0 : 1; m < n; ++m) help.Lines(position, 2 * m + extra, prefix, answer.shortSolutions);
    help.Lines(position, 2 * n + extra, prefix, answer.solutions);
    // Lines of two shorter lengths go into one list, which is sorted as a whole.
    std::ranges::sort(answer.shortSolutions);
    return answer;
}

}  // namespace full_reference
