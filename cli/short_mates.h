#pragma once

#include <string>
#include <vector>

#include "chess/rules.h"
#include "model/game_position.h"

// White's mates in one, in coordinates ("e4g3"), in the generator's order.
std::vector<std::string> ShortMates(const GamePosition& position, Rules rules);
