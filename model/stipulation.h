#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "model/game_position.h"

namespace model {

// What a problem asks, as problemists write it: "#2", "#3", "h#2", "h#2.5", "s#2".
enum class Genre : std::uint8_t {
    Direct,  // #n: White to move forces mate in at most n moves
    Help,    // h#n, h#n.5: both sides cooperate, White's last move mates
    Self,    // s#n: White forces Black to mate White
};

struct Stipulation {
    Genre genre = Genre::Direct;
    int moves = 2;      // n
    bool half = false;  // h#n.5: White moves first and half a move more

    // Who makes the first move: Black only for h#n.
    Side FirstToMove() const { return genre == Genre::Help && !half ? Side::Black : Side::White; }
    // The number of single moves (plies) a full-length play has.
    int Plies() const { return 2 * moves - (genre == Genre::Help || genre == Genre::Self ? 0 : 1) + (half ? 1 : 0); }

    friend bool operator==(const Stipulation&, const Stipulation&) = default;
};

// The largest n each genre takes.
inline constexpr int kMaxDirectMoves = 8;
inline constexpr int kMaxHelpMoves = 6;
inline constexpr int kMaxSelfMoves = 5;

// Why a text is no stipulation.
enum class StipulationFault : std::uint8_t {
    Empty,
    NoMateSign,      // no '#' where the genre's letter ends
    NoMoveCount,     // no digits after '#'
    MovesOutOfRange, // n is 0 or above the genre's largest
    HalfNotHelp,     // ".5" after a stipulation other than h#
    TrailingText,    // something after the move count
};
inline constexpr int kStipulationFaultCount = 6;

// Reads "#3", "h#2.5", "S#2" (blanks allowed anywhere, H and S in either case).
std::variant<Stipulation, StipulationFault> ReadStipulation(std::string_view text);
// "#2", "h#2.5", "s#3".
std::string StipulationText(const Stipulation& stipulation);

}  // namespace model
