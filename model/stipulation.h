#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "model/game_position.h"

namespace model {

// What a problem asks, as problemists write it: "#2", "h#2.5", "s#2",
// "r#3", "hs#2.5", "=2", "h=3", "s=3", "ser-h#7", "ser-s=2".
enum class Genre : std::uint8_t {
    Direct,    // #n, =n: White to move forces the goal in at most n moves
    Help,      // h#n, h#n.5, h=n: both sides cooperate, White's last move reaches the goal
    Self,      // s#n, s=n: White forces Black to mate (stalemate) White
    Reflex,    // r#n: a selfmate in which either side that can mate at once must
    HelpSelf,  // hs#n, hs#n.5: both sides cooperate up to White's last move, then Black must mate
};

// What the last move reaches: mate, or stalemate of the side that cannot move.
enum class Goal : std::uint8_t { Mate, Stalemate };

struct Stipulation {
    Genre genre = Genre::Direct;
    int moves = 2;      // n
    bool half = false;  // h#n.5, h=n.5: White moves first; hs#n.5: Black moves first
    Goal goal = Goal::Mate;
    // ser-: one side plays n moves in a row (White for ser-#, ser-s#, ser-=,
    // ser-s=; Black for ser-h#, ser-h=), then the genre's single reply.
    bool series = false;

    // Who makes the first move: Black for h#n, h=n, hs#n.5 and the
    // series helpmates and helpstalemates.
    Side FirstToMove() const {
        const bool blackFirst = genre == Genre::Help ? series || !half : genre == Genre::HelpSelf && half;
        return blackFirst ? Side::Black : Side::White;
    }
    // The number of single moves (plies) a full-length play has.
    int Plies() const {
        if (series) return moves + (genre == Genre::Direct ? 0 : 1);
        const bool even = genre != Genre::Direct;
        return 2 * moves - (even ? 0 : 1) + (half ? 1 : 0);
    }

    friend bool operator==(const Stipulation&, const Stipulation&) = default;
};

// The largest n each genre takes.
inline constexpr int kMaxDirectMoves = 8;
inline constexpr int kMaxHelpMoves = 6;
inline constexpr int kMaxSelfMoves = 5;
inline constexpr int kMaxReflexMoves = 5;
inline constexpr int kMaxHelpSelfMoves = 4;
inline constexpr int kMaxStalemateMoves = 5;  // =n and s=n
inline constexpr int kMaxHelpStalemateMoves = 8;
inline constexpr int kMaxSeriesMoves = 20;
int MaxMoves(const Stipulation& stipulation);

// Why a text is no stipulation.
enum class StipulationFault : std::uint8_t {
    Empty,
    NoMateSign,      // no '#' or '=' where the genre's letters end
    NoMoveCount,     // no digits after '#' or '='
    MovesOutOfRange, // n is 0 or above the genre's largest
    HalfNotHelp,     // ".5" after a stipulation other than h#, h= and hs#
    TrailingText,    // something after the move count
    NoSuchGenre,     // a reflex or help-self stalemate, or a reflex or help-self series
};
inline constexpr int kStipulationFaultCount = 7;

// Reads "#3", "h#2.5", "S#2", "Ser-H#7", "hs # 2.5" (blanks allowed
// anywhere, letters in either case).
std::variant<Stipulation, StipulationFault> ReadStipulation(std::string_view text);
// "#2", "h#2.5", "s#3", "r#2", "hs#1.5", "=2", "h=3", "ser-h#7".
std::string StipulationText(const Stipulation& stipulation);

}  // namespace model
