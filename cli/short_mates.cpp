#include "cli/short_mates.h"

#include "chess/game_state.h"
#include "chess/mate_in_one.h"
#include "chess/move.h"

std::vector<std::string> ShortMates(const GamePosition& position, Rules rules) {
    const chess::GameState state(position);
    chess::MoveList mates;
    chess::MatesInOne(state, rules, mates);
    std::vector<std::string> names;
    for (const chess::Move& mate : mates) names.push_back(chess::CoordinateName(mate));
    return names;
}
