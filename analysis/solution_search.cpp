#include "analysis/solution_search.h"

#include <algorithm>
#include <array>
#include <utility>

#include "analysis/mate_search.h"
#include "analysis/move_description.h"
#include "chess/candidate_order.h"
#include "chess/game_state.h"
#include "chess/move_generation.h"

namespace analysis {

using model::GamePosition;
using model::kNoSquare;
using model::Rules;
using model::Side;

namespace {

using chess::GameState;
using chess::Move;
using chess::MoveList;

enum class FirstMoveKind { Stalemate, ShortMate, Key, Try, Refuted };

// The Black replies that escaped mate after earlier first moves: they are
// tried first, as they are the likeliest to refute the next one too.
class Refuters {
public:
    void Remember(const Move& reply) {
        if (std::ranges::find(moves_, reply) != moves_.end()) return;
        std::shift_right(moves_.begin(), moves_.end(), 1);
        moves_.front() = reply;
    }
    // Puts the remembered replies first, the latest in front.
    void Order(MoveList& replies) const {
        std::size_t front = 0;
        for (const Move& remembered : moves_) {
            const auto found = std::find(replies.begin() + front, replies.end(), remembered);
            if (found == replies.end()) continue;
            std::iter_swap(replies.begin() + front, found);
            ++front;
        }
    }

private:
    std::array<Move, 4> moves_{};
};

// What a White first move is; the state stands after it, Black to move.
struct Judge {
    Rules rules;
    int maxRefutations;
    Refuters refuters;
    Move rememberedMate{};

    FirstMoveKind Kind(GameState& state) {
        MoveList replies;
        chess::GenerateLegalMoves(state, rules, replies);
        if (replies.empty()) return state.InCheck() ? FirstMoveKind::ShortMate : FirstMoveKind::Stalemate;
        refuters.Order(replies);
        int escapes = 0;
        for (const Move& reply : replies) {
            const chess::Undo undo = state.Make(reply);
            const bool mated = HasMateInOne(state, rules, rememberedMate);
            state.Unmake(reply, undo);
            if (mated) continue;
            refuters.Remember(reply);
            if (++escapes > maxRefutations) return FirstMoveKind::Refuted;
        }
        return escapes == 0 ? FirstMoveKind::Key : FirstMoveKind::Try;
    }
};

// The legal moves of the state, with the mating ones described.
void DescribeMates(GameState& state, Rules rules, std::vector<SolutionMove>& described, MoveList& mates) {
    MoveList legal;
    chess::GenerateLegalMoves(state, rules, legal);
    CollectMates(state, rules, legal, mates);
    for (const Move& mate : mates) described.push_back(DescribeMove(state, mate, legal, rules));
}

// White's mates if Black, to move in the state, could pass.
void ThreatOf(GameState& state, Rules rules, std::vector<SolutionMove>& threat, MoveList& threatMoves) {
    const chess::Undo pass = state.MakeNull();
    DescribeMates(state, rules, threat, threatMoves);
    state.UnmakeNull(pass);
}

// The same squares and promotion: a threat mate still mates when it now
// captures a piece that the reply put in its way.
bool SameMove(const Move& a, const Move& b) { return a.from == b.from && a.to == b.to && a.promotion == b.promotion; }

// Every Black reply of the state with White's mates after it; a reply
// defends when some threat mate no longer mates.
std::vector<PlayVariation> Replies(GameState& state, Rules rules, const MoveList& threat) {
    std::vector<PlayVariation> replies;
    MoveList legal;
    chess::GenerateLegalMoves(state, rules, legal);
    MoveList mates;
    std::vector<SolutionMove> described;
    for (const Move& move : legal) {
        PlayVariation& reply = replies.emplace_back();
        reply.defence = DescribeMove(state, move, legal, rules);
        const chess::Undo undo = state.Make(move);
        described.clear();
        DescribeMates(state, rules, described, mates);
        state.Unmake(move, undo);
        for (const SolutionMove& mate : described) reply.continuations.push_back(PlayContinuation{.move = mate, .variations = {}});
        const auto stillMates = [&](const Move& threatMate) {
            return std::ranges::any_of(mates, [&](const Move& mate) { return SameMove(mate, threatMate); });
        };
        reply.defends = threat.empty() || !std::ranges::all_of(threat, stillMates);
    }
    return replies;
}

FirstMovePlay PlayOf(GameState& state, const Move& first, const MoveList& firstMoves, Rules rules, int mateIn) {
    FirstMovePlay play;
    play.move = DescribeMove(state, first, firstMoves, rules);
    play.mateIn = mateIn;
    const chess::Undo undo = state.Make(first);
    MoveList threat;
    if (!play.move.check) ThreatOf(state, rules, play.threat, threat);
    if (!play.threat.empty()) play.threatIn = 1;
    play.zugzwang = !play.move.check && play.threat.empty();
    play.variations = Replies(state, rules, threat);
    for (const PlayVariation& reply : play.variations) {
        if (reply.Refutes()) play.refutations.push_back(reply.defence);
    }
    state.Unmake(first, undo);
    return play;
}

// Black to move in the diagram, where White does not stand in check.
void AddSetPlay(const GamePosition& position, Rules rules, PlayTree& tree) {
    GamePosition blackToMove = position;
    blackToMove.toMove = Side::Black;
    blackToMove.enPassant = kNoSquare;
    GameState state(blackToMove);
    tree.setPlayLegal = !state.KingAttacked(Side::White);
    if (tree.setPlayLegal) tree.setPlay = Replies(state, rules, MoveList{});
}

}  // namespace

std::optional<PlayTree> AnalyseSolution(const GamePosition& position, const AnalysisOptions& options) {
    const Rules rules = options.rules;
    GameState state(position);
    MoveList firstMoves;
    chess::GenerateLegalMoves(state, rules, firstMoves);
    chess::SortInCandidateOrder(state, firstMoves);
    const int total = static_cast<int>(firstMoves.size());
    const auto goOn = [&](int judged) { return !options.onProgress || options.onProgress(judged, total); };

    PlayTree solution;
    Judge judge{.rules = rules, .maxRefutations = options.maxRefutations, .refuters = {}};
    int judged = 0;
    for (const Move& first : firstMoves) {
        if (!goOn(judged++)) return std::nullopt;
        const chess::Undo undo = state.Make(first);
        const FirstMoveKind kind = judge.Kind(state);
        state.Unmake(first, undo);
        switch (kind) {
            case FirstMoveKind::ShortMate:
                solution.shortMates.push_back(DescribeMove(state, first, firstMoves, rules));
                break;
            case FirstMoveKind::Key:
                solution.keys.push_back(PlayOf(state, first, firstMoves, rules, 2));
                break;
            case FirstMoveKind::Try:
                solution.tries.push_back(PlayOf(state, first, firstMoves, rules, 0));
                break;
            case FirstMoveKind::Stalemate:
            case FirstMoveKind::Refuted:
                break;
        }
    }
    AddSetPlay(position, rules, solution);
    if (!goOn(total)) return std::nullopt;
    if (!solution.shortMates.empty()) {
        solution.shortest = 1;
    } else if (!solution.keys.empty()) {
        solution.shortest = 2;
    }
    solution.verdict = VerdictOf(solution);
    solution.counts = CountsOf(solution);
    return solution;
}

}  // namespace analysis
