#include "model/stipulation.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace model {

namespace {

// The letters before the goal's sign, and the genre they name.
struct GenreLetters {
    std::string_view letters;
    Genre genre;
};

constexpr std::array<GenreLetters, 5> kGenreLetters = {{
    {"", Genre::Direct},
    {"h", Genre::Help},
    {"s", Genre::Self},
    {"r", Genre::Reflex},
    {"hs", Genre::HelpSelf},
}};

constexpr std::string_view kSeriesPrefix = "ser-";

std::string_view LettersOf(Genre genre) {
    return std::ranges::find(kGenreLetters, genre, &GenreLetters::genre)->letters;
}

// The genres with a series form, a stalemate goal and a half move.
bool TakesSeriesOrStalemate(Genre genre) { return genre != Genre::Reflex && genre != Genre::HelpSelf; }
bool TakesHalf(const Stipulation& stipulation) {
    return !stipulation.series && (stipulation.genre == Genre::Help || stipulation.genre == Genre::HelpSelf);
}

}  // namespace

int MaxMoves(const Stipulation& stipulation) {
    if (stipulation.series) return kMaxSeriesMoves;
    const bool stalemate = stipulation.goal == Goal::Stalemate;
    switch (stipulation.genre) {
        case Genre::Direct: return stalemate ? kMaxStalemateMoves : kMaxDirectMoves;
        case Genre::Help: return stalemate ? kMaxHelpStalemateMoves : kMaxHelpMoves;
        case Genre::Self: return stalemate ? kMaxStalemateMoves : kMaxSelfMoves;
        case Genre::Reflex: return kMaxReflexMoves;
        case Genre::HelpSelf: return kMaxHelpSelfMoves;
    }
    return 0;
}

std::variant<Stipulation, StipulationFault> ReadStipulation(std::string_view text) {
    std::string compact;
    for (const char c : text) {
        if (c != ' ' && c != '\t') compact += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (compact.empty()) return StipulationFault::Empty;
    Stipulation stipulation;
    std::string_view rest = compact;
    if (rest.starts_with(kSeriesPrefix)) {
        stipulation.series = true;
        rest.remove_prefix(kSeriesPrefix.size());
    }
    const std::size_t sign = rest.find_first_of("#=");
    if (sign == std::string_view::npos) return StipulationFault::NoMateSign;
    const auto named = std::ranges::find(kGenreLetters, rest.substr(0, sign), &GenreLetters::letters);
    if (named == kGenreLetters.end()) return StipulationFault::NoMateSign;
    stipulation.genre = named->genre;
    stipulation.goal = rest[sign] == '#' ? Goal::Mate : Goal::Stalemate;
    rest.remove_prefix(sign + 1);
    std::size_t at = 0;
    int moves = 0;
    while (at < rest.size() && std::isdigit(static_cast<unsigned char>(rest[at])) != 0) {
        if (moves < 100) moves = 10 * moves + (rest[at] - '0');
        ++at;
    }
    if (at == 0) return StipulationFault::NoMoveCount;
    if (rest.substr(at) == ".5") {
        if (!TakesHalf(stipulation)) return StipulationFault::HalfNotHelp;
        stipulation.half = true;
        at = rest.size();
    }
    if (at != rest.size()) return StipulationFault::TrailingText;
    if ((stipulation.series || stipulation.goal == Goal::Stalemate) && !TakesSeriesOrStalemate(stipulation.genre)) {
        return StipulationFault::NoSuchGenre;
    }
    if (moves < 1 || moves > MaxMoves(stipulation)) return StipulationFault::MovesOutOfRange;
    stipulation.moves = moves;
    return stipulation;
}

std::string StipulationText(const Stipulation& stipulation) {
    std::string text(stipulation.series ? kSeriesPrefix : "");
    text += LettersOf(stipulation.genre);
    text += stipulation.goal == Goal::Mate ? '#' : '=';
    text += std::to_string(stipulation.moves);
    if (stipulation.half) text += ".5";
    return text;
}

}  // namespace model
