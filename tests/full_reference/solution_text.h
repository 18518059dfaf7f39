#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <vector>

// One text for a whole solution, from the reference or from the corpus, whose
// structs have the same fields: two solutions agree when their texts do, and
// where they do not the test output shows the lines that differ.
namespace solution_text {

inline std::string Moves(const std::vector<std::string>& moves) {
    std::string text = "[";
    for (const std::string& move : moves) text += (text.size() > 1 ? " " : "") + move;
    return text + "]";
}

inline std::string Moves(const std::optional<std::vector<std::string>>& moves) {
    return moves ? Moves(*moves) : "null";
}

inline std::string Flag(const std::optional<bool>& flag) { return flag ? (*flag ? "true" : "false") : "null"; }

template <typename VariationList>
void AddVariations(std::ostringstream& out, const VariationList& variations) {
    for (const auto& v : variations) {
        out << "    " << v.defence << " check " << v.check << " mates " << Moves(v.mates) << " dual " << v.dual
            << " defeats " << Flag(v.defeatsThreat) << '\n';
    }
}

template <typename Solution>
std::string Describe(const Solution& solution) {
    std::ostringstream out;
    out << "keys " << Moves(solution.keys) << "\nmate in one " << Moves(solution.mateInOneKeys) << '\n';
    for (const auto& play : solution.keyPlay) {
        out << "key " << play.key << " check " << play.check << " threat " << Moves(play.threat) << " zugzwang "
            << play.zugzwang << '\n';
        AddVariations(out, play.variations);
    }
    for (const auto& attempt : solution.tries) {
        out << "try " << attempt.move << " check " << attempt.check << " threat " << Moves(attempt.threat)
            << " zugzwang " << attempt.zugzwang << " refuted by " << Moves(attempt.refutations) << '\n';
        AddVariations(out, attempt.variations);
    }
    if (solution.setPlay) {
        for (const auto& line : *solution.setPlay) {
            out << "set " << line.defence << " check " << line.check << " mates " << Moves(line.mates) << " dual "
                << line.dual << '\n';
        }
    } else {
        out << "set play null\n";
    }
    out << "set play unanswered " << Moves(solution.setPlayUnanswered) << '\n';
    return out.str();
}

}  // namespace solution_text
