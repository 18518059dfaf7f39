#pragma once

#include <cstdint>
#include <vector>

#include "analysis/play_tree.h"
#include "analysis/solution_move.h"
#include "model/game_position.h"
#include "model/rules.h"

namespace analysis {

// What a two-mover's solution shows, read off its play tree: the features of
// each key and try, and the kind of play the phases make together.

enum class ThemeName : std::uint8_t {
    CheckingKey,
    CapturingKey,
    PromotionKey,
    CastlingKey,
    EnPassantKey,
    FlightGivingKey,   // the Black king has a flight after the key that it had not before
    FlightTakingKey,   // ... and the other way round
    PinningKey,        // a Black man stands pinned to its king after the key, not before
    UnpinningKey,      // ... and the other way round, the man still on the board
    Threat,            // the first move threatens mate
    CompleteBlock,     // every Black move has a set mate; a waiting key keeps them all
    Mutate,            // the same, but the waiting key changes a set mate
    BlockThreat,       // every Black move has a set mate; the key threatens
    IncompleteBlock,   // some Black move has no set mate; the key waits
};

enum class PhaseKind : std::uint8_t { Set, Try, Actual };

// A phase of the play: the set play, or the first move tree.tries[index] or
// tree.keys[index].
struct ThemePhase {
    PhaseKind kind = PhaseKind::Actual;
    int index = 0;

    friend bool operator==(const ThemePhase&, const ThemePhase&) = default;
};

struct Theme {
    ThemeName name = ThemeName::Threat;
    std::vector<ThemePhase> phases;
    // The first move, then what shows the theme: the king's moves to the
    // flights given or taken (the latter as played in the diagram with Black
    // to move), the threats, each defence whose set mate a mutate
    // changes with its new mates.
    std::vector<SolutionMove> moves;
    // Flight-giving and flight-taking: the Black king's flights with Black to
    // move in the diagram and after the first move.
    int flightsBefore = 0;
    int flightsAfter = 0;
};

// The themes of a #2's keys and tries, in the order of the tree's keys,
// then its tries, each in the order of ThemeName. Nothing for other
// stipulations. The diagram is the position the tree was solved from.
std::vector<Theme> ThemesOf(const model::GamePosition& diagram, const PlayTree& tree, model::Rules rules);

}  // namespace analysis
