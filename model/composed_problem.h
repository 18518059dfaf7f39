#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/twin.h"

namespace model {

// Where a problem was first published.
struct ProblemSource {
    std::string name;   // "Die Schwalbe"
    std::string issue;  // "123"
    std::string date;   // "1985" or "1985-03"
    friend bool operator==(const ProblemSource&, const ProblemSource&) = default;
};

// What the composer and the source say of a problem besides the position.
struct ComposerData {
    std::vector<std::string> authors;
    ProblemSource source;
    std::string distinction;  // "1st Prize", "2. ehrende Erwähnung"
    std::string title;
    std::vector<std::string> remarks;
    friend bool operator==(const ComposerData&, const ComposerData&) = default;
};

// The solving options a problem may ask for.
struct SolvingOptions {
    std::optional<int> refutations;  // tries with up to this many refutations (Defence N, Try)
    bool setPlay = false;
    bool noThreat = false;
    std::optional<int> maxSolutions;
    friend bool operator==(const SolvingOptions&, const SolvingOptions&) = default;
};

// A problem as composers publish it: the diagram (its side to move the
// stipulation's first mover), what it asks, the rules, the composer's data,
// the solving options and the twins.
struct ComposedProblem {
    TwinnedPosition diagram;
    ComposerData composer;
    SolvingOptions options;
    std::vector<Twin> twins;
    friend bool operator==(const ComposedProblem&, const ComposedProblem&) = default;
};

}  // namespace model
