#include "problem/short_mates.h"

#include "analysis/move_writer.h"
#include "chess/game_state.h"
#include "chess/mate_in_one.h"

std::vector<std::string> ShortMates(const Problem& problem) {
    const chess::GameState state(problem.game);
    chess::MoveList mates;
    chess::MatesInOne(state, problem.rules, mates);
    std::vector<std::string> names;
    for (const chess::Move& mate : mates) names.push_back(CoordinateText(mate));
    return names;
}
