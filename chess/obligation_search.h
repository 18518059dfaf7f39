#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "chess/game_state.h"
#include "chess/move.h"
#include "chess/search_table.h"
#include "chess/vocabulary.h"

namespace chess {

// What the attacker forces in the genres whose goal is tested at every ply:
// the defender's mating it while either side that can mate at once must
// (r#n), the defender's stalemate (=n), or the defender's stalemating it
// (s=n).
enum class Obligation : std::uint8_t { Reflex, Stalemate, SelfStalemate };

// The proof search of r#n, =n and s=n, the attacker to move in Forces, the
// defender in Loses. In r#n an attacker that can mate at once must, which
// fails it, and a defender that can mate at once must, which is the goal; a
// defender without a move fails the attacker. In =n and s=n a mate of
// either side on the way fails the attacker. Results go into the table,
// which answers again for the same position and obligation within the
// table's generation. Nothing is allocated; the state is played on and left
// as it was.
class ObligationSearch {
public:
    static constexpr int kMaxMoves = 15;

    ObligationSearch(Rules rules, Obligation obligation, SearchTable& table, const std::atomic<bool>* cancel = nullptr);

    // Whether the side to move forces the goal in at most `moves` (1 to
    // kMaxMoves) of its own moves.
    bool Forces(GameState& state, int moves);
    // Whether the side to move, the defender, cannot avoid the goal when the
    // attacker has `moves` (0 to kMaxMoves) more moves after its reply.
    bool Loses(GameState& state, int moves);
    // The attacker to move after the defender's reply, `moves` to go:
    // whether the goal is reached or still forced.
    bool StillLost(GameState& state, int moves);
    // The least m <= most for which Forces holds, 0 for none.
    int Least(GameState& state, int most);

    bool Cancelled() const { return cancelled_; }
    std::uint64_t MovesMade() const { return movesMade_; }

private:
    template <Rules R, Obligation O, Side Us>
    bool ForcesBy(GameState& state, int moves, std::uint64_t position);
    template <Rules R, Obligation O, Side Us>
    bool LosesBy(GameState& state, int moves, std::uint64_t position);
    template <Rules R, Obligation O, Side Us>
    bool ReplyLoses(GameState& state, int moves, std::uint64_t position);
    template <Rules R, Obligation O>
    bool Dispatch(GameState& state, int moves, int role);
    bool Poll();
    void Remember(std::uint64_t key, int moves, bool proven);

    Rules rules_;
    Obligation obligation_;
    SearchTable& table_;
    const std::atomic<bool>* cancel_;
    bool cancelled_ = false;
    std::uint64_t movesMade_ = 0;
    // The attacker's last success at each number of moves left, tried first.
    std::array<Move, kMaxMoves + 1> attackerFirst_{};
};

}  // namespace chess
