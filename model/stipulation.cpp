#include "model/stipulation.h"

#include <cctype>

namespace model {

namespace {

int MaxMoves(Genre genre) {
    switch (genre) {
        case Genre::Direct: return kMaxDirectMoves;
        case Genre::Help: return kMaxHelpMoves;
        case Genre::Self: return kMaxSelfMoves;
    }
    return 0;
}

}  // namespace

std::variant<Stipulation, StipulationFault> ReadStipulation(std::string_view text) {
    std::string compact;
    for (const char c : text) {
        if (c != ' ' && c != '\t') compact += c;
    }
    if (compact.empty()) return StipulationFault::Empty;
    Stipulation stipulation;
    std::size_t at = 0;
    const char first = static_cast<char>(std::tolower(static_cast<unsigned char>(compact[0])));
    if (first == 'h' || first == 's') {
        stipulation.genre = first == 'h' ? Genre::Help : Genre::Self;
        ++at;
    }
    if (at >= compact.size() || compact[at] != '#') return StipulationFault::NoMateSign;
    ++at;
    const std::size_t digits = at;
    int moves = 0;
    while (at < compact.size() && std::isdigit(static_cast<unsigned char>(compact[at])) != 0) {
        if (moves < 100) moves = 10 * moves + (compact[at] - '0');
        ++at;
    }
    if (at == digits) return StipulationFault::NoMoveCount;
    if (compact.substr(at) == ".5") {
        if (stipulation.genre != Genre::Help) return StipulationFault::HalfNotHelp;
        stipulation.half = true;
        at = compact.size();
    }
    if (at != compact.size()) return StipulationFault::TrailingText;
    if (moves < 1 || moves > MaxMoves(stipulation.genre)) return StipulationFault::MovesOutOfRange;
    stipulation.moves = moves;
    return stipulation;
}

std::string StipulationText(const Stipulation& stipulation) {
    std::string text;
    if (stipulation.genre == Genre::Help) text += 'h';
    if (stipulation.genre == Genre::Self) text += 's';
    text += '#' + std::to_string(stipulation.moves);
    if (stipulation.half) text += ".5";
    return text;
}

}  // namespace model
