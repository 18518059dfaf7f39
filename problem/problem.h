#pragma once

#include <string>

#include "model/game_position.h"
#include "model/rules.h"
#include "model/stipulation.h"

namespace problem {

// A problem as the program takes it: the position, the rules it is played
// by, what it asks, and its name where the text gave one (EPD "id").
struct Problem {
    model::GamePosition game;
    model::Rules rules = model::Rules::Restricted;
    model::Stipulation stipulation;
    std::string name;

    friend bool operator==(const Problem&, const Problem&) = default;
};

}  // namespace problem
