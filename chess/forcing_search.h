#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "chess/game_state.h"
#include "chess/move.h"
#include "chess/search_table.h"
#include "chess/vocabulary.h"

namespace chess {

// What the attacker forces: mate (#n), or the defender's mating it (s#n).
enum class Goal : std::uint8_t { Mate, SelfMate };

// The proof search of the forcing genres. The attacker is the side to move
// in Forces, the defender in Loses. Under Goal::Mate a stalemate fails the
// attacker; under Goal::SelfMate the defender must have a move and every move
// must mate the attacker or leave it a forced selfmate, and a stalemate of
// either side fails the attacker. Results go into the table, which answers
// again for the same position and goal within the table's generation.
// Nothing is allocated; the state is played on and left as it was.
//
//     SearchTable table;
//     ForcingSearch search(Rules::Full, Goal::Mate, table);
//     const bool mateInThree = search.Forces(state, 3);
class ForcingSearch {
public:
    static constexpr int kMaxMoves = 15;

    ForcingSearch(Rules rules, Goal goal, SearchTable& table, const std::atomic<bool>* cancel = nullptr);

    // Whether the side to move forces the goal in at most `moves` (1 to
    // kMaxMoves) of its own moves.
    bool Forces(GameState& state, int moves);
    // Whether the side to move, the defender, cannot avoid the goal when the
    // attacker has `moves` (0 to kMaxMoves) more moves after its reply.
    bool Loses(GameState& state, int moves);
    // The least m <= most for which Forces holds, 0 for none.
    int Least(GameState& state, int most);
    // The defender's replies, counted up to limit + 1, after which the goal
    // is no longer forced as Loses(state, moves) asks; the reply that refuted
    // there last is tried first.
    int Escapes(GameState& state, int moves, int limit);

    // Once the cancel flag was seen set, every answer is false and means nothing.
    bool Cancelled() const { return cancelled_; }
    // The moves made so far: the work the search did.
    std::uint64_t MovesMade() const { return movesMade_; }

private:
    // `position` is the state's ZobristKey where the table is asked, else anything.
    template <Rules R, Goal G, Side Us>
    bool ForcesBy(GameState& state, int moves, std::uint64_t position);
    template <Rules R, Goal G, Side Us>
    bool LosesBy(GameState& state, int moves, std::uint64_t position);
    template <Rules R, Side Us>
    bool MatesAtOnce(GameState& state, Move& hint);
    template <Rules R, Goal G, Side Us>
    bool ReplyLoses(GameState& state, int moves, std::uint64_t position);
    template <Rules R, Goal G, Side Us>
    int EscapesBy(GameState& state, int moves, int limit);
    template <Rules R, Goal G>
    bool Dispatch(GameState& state, int moves, bool attacker);
    bool Poll();
    // Writes what the search learnt of the key's position at this many moves.
    void Remember(std::uint64_t key, int moves, bool proven, SearchTable::Reach reach);

    Rules rules_;
    Goal goal_;
    SearchTable& table_;
    const std::atomic<bool>* cancel_;
    bool cancelled_ = false;
    std::uint64_t movesMade_ = 0;
    // The attacker's last success and the defender's last escape at each
    // number of moves left, tried first next time.
    std::array<Move, kMaxMoves + 1> attackerFirst_{};
    std::array<Move, kMaxMoves + 1> defenderFirst_{};
};

}  // namespace chess
