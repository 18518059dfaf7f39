#include "testkit/full_reference/whole_solution.h"

#include <algorithm>
#include <stdexcept>

#include "testkit/full_reference/attacks.h"
#include "testkit/full_reference/moves.h"

namespace full_reference {
namespace {

struct Line {
    std::string text;
    Position after;
};

// The legal moves of the side to move with the positions they lead to, sorted by text.
std::vector<Line> Lines(const Position& position, Rules rules) {
    std::vector<Line> lines;
    for (const Move& move : LegalMoveList(position, rules)) lines.push_back({MoveText(move), MakeMove(position, move)});
    std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.text < b.text; });
    return lines;
}

bool SideToMoveIsMated(const Position& position, Rules rules) {
    return InCheck(position, position.toMove) && !HasLegalMove(position, rules);
}

// Every mate in one of the side to move, sorted.
std::vector<std::string> Mates(const Position& position, Rules rules) {
    std::vector<std::string> mates;
    for (const Line& line : Lines(position, rules)) {
        if (SideToMoveIsMated(line.after, rules)) mates.push_back(line.text);
    }
    return mates;
}

// The same men with the other side to move, as if the side to move had passed.
Position Passed(const Position& position) {
    Position passed = position;
    passed.toMove = Opponent(position.toMove);
    passed.enPassant = kNoSquare;
    return passed;
}

// A threat is defeated when at least one of its mates no longer mates.
void MarkDefeatedThreats(const std::optional<std::vector<std::string>>& threat, std::vector<Variation>& variations) {
    if (!threat || threat->empty()) return;
    for (Variation& variation : variations) {
        variation.defeatsThreat =
            !std::includes(variation.mates.begin(), variation.mates.end(), threat->begin(), threat->end());
    }
}

void AddSetPlay(const Position& diagram, Rules rules, WholeSolution& solution) {
    const Position blackToMove = Passed(diagram);
    if (InCheck(blackToMove, Colour::White)) return;
    solution.setPlay.emplace();
    solution.setPlayUnanswered.emplace();
    for (const Line& defence : Lines(blackToMove, rules)) {
        std::vector<std::string> mates = Mates(defence.after, rules);
        if (mates.empty()) {
            solution.setPlayUnanswered->push_back(defence.text);
            continue;
        }
        const bool dual = mates.size() > 1;
        solution.setPlay->push_back({defence.text, InCheck(defence.after, Colour::White), std::move(mates), dual});
    }
}

}  // namespace

WholeSolution Solve(const Position& position, Rules rules, int maxRefutations) {
    if (position.toMove != Colour::White) throw std::invalid_argument("a mate in two has White to move");
    const std::size_t refutationLimit = static_cast<std::size_t>(std::max(maxRefutations, 0));
    WholeSolution solution;
    for (const Line& first : Lines(position, rules)) {
        const bool check = InCheck(first.after, Colour::Black);
        const std::vector<Line> replies = Lines(first.after, rules);
        if (replies.empty()) {
            if (check) solution.mateInOneKeys.push_back(first.text);
            continue;
        }
        std::vector<std::string> escapes;
        std::vector<Variation> variations;
        for (const Line& reply : replies) {
            std::vector<std::string> mates = Mates(reply.after, rules);
            if (mates.empty()) {
                escapes.push_back(reply.text);
                if (escapes.size() > refutationLimit) break;
                continue;
            }
            const bool dual = mates.size() > 1;
            variations.push_back(
                {reply.text, InCheck(reply.after, Colour::White), std::move(mates), dual, std::nullopt});
        }
        if (escapes.size() > refutationLimit) continue;

        std::optional<std::vector<std::string>> threat;
        if (!check) threat = Mates(Passed(first.after), rules);
        const bool zugzwang = threat && threat->empty();
        MarkDefeatedThreats(threat, variations);
        if (escapes.empty()) {
            solution.keys.push_back(first.text);
            solution.keyPlay.push_back({first.text, check, threat, zugzwang, std::move(variations)});
        } else {
            solution.tries.push_back({first.text, check, threat, zugzwang, std::move(escapes), std::move(variations)});
        }
    }
    AddSetPlay(position, rules, solution);
    return solution;
}

}  // namespace full_reference
