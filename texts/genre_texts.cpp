#include "texts/genre_texts.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace texts {

using model::Genre;
using model::Goal;
using model::Stipulation;

namespace {

// "%1" stands for the number of moves. Slovak names a count with a half
// move otherwise: "pomocný mat v 2,5 ťahu".
struct GenreName {
    bool series;
    Genre genre;
    Goal goal;
    std::string_view slovak;
    std::string_view hungarian;
    std::string_view slovakHalf = {};
};

constexpr std::array<GenreName, 14> kNames = {{
    {false, Genre::Direct, Goal::Mate, "mat %1. ťahom", "matt %1 lépésben"},
    {false, Genre::Help, Goal::Mate, "pomocný mat %1. ťahom", "segítőmatt %1 lépésben", "pomocný mat v %1 ťahu"},
    {false, Genre::Self, Goal::Mate, "samomat %1. ťahom", "önmatt %1 lépésben"},
    {false, Genre::Reflex, Goal::Mate, "reflexný mat %1. ťahom", "reflexmatt %1 lépésben"},
    {false, Genre::HelpSelf, Goal::Mate, "pomocný samomat %1. ťahom", "segítő önmatt %1 lépésben",
     "pomocný samomat v %1 ťahu"},
    {false, Genre::Direct, Goal::Stalemate, "pat %1. ťahom", "patt %1 lépésben"},
    {false, Genre::Help, Goal::Stalemate, "pomocný pat %1. ťahom", "segítőpatt %1 lépésben", "pomocný pat v %1 ťahu"},
    {false, Genre::Self, Goal::Stalemate, "samopat %1. ťahom", "önpatt %1 lépésben"},
    {true, Genre::Direct, Goal::Mate, "sériový mat %1. ťahom", "sorozatmatt %1 lépésben"},
    {true, Genre::Help, Goal::Mate, "sériový pomocný mat %1. ťahom", "sorozat-segítőmatt %1 lépésben"},
    {true, Genre::Self, Goal::Mate, "sériový samomat %1. ťahom", "sorozat-önmatt %1 lépésben"},
    {true, Genre::Direct, Goal::Stalemate, "sériový pat %1. ťahom", "sorozatpatt %1 lépésben"},
    {true, Genre::Help, Goal::Stalemate, "sériový pomocný pat %1. ťahom", "sorozat-segítőpatt %1 lépésben"},
    {true, Genre::Self, Goal::Stalemate, "sériový samopat %1. ťahom", "sorozat-önpatt %1 lépésben"},
}};

}  // namespace

std::string GenreText(const Stipulation& stipulation, Language language) {
    const auto row = std::ranges::find_if(kNames, [&](const GenreName& name) {
        return name.series == stipulation.series && name.genre == stipulation.genre && name.goal == stipulation.goal;
    });
    // The reader makes no other stipulation; the first row stands in for any.
    const GenreName& name = row != kNames.end() ? *row : kNames.front();
    std::string count = std::to_string(stipulation.moves);
    if (stipulation.half) count += ",5";
    std::string text(language == Language::Hungarian ? name.hungarian
                     : stipulation.half                ? name.slovakHalf
                                                       : name.slovak);
    text.replace(text.find("%1"), 2, count);
    return text;
}

}  // namespace texts
