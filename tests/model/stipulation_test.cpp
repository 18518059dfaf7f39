#include "model/stipulation.h"

#include <gtest/gtest.h>

using model::Genre;
using model::ReadStipulation;
using model::Side;
using model::Stipulation;
using model::StipulationFault;
using model::StipulationText;

namespace {

struct ReadCase {
    const char* text;
    Genre genre;
    int moves;
    bool half;
    const char* written;
    Side first;
};

TEST(Stipulation, ReadsAndWritesProblemistsForms) {
    const ReadCase cases[] = {
        {"#2", Genre::Direct, 2, false, "#2", Side::White},
        {" # 3 ", Genre::Direct, 3, false, "#3", Side::White},
        {"#8", Genre::Direct, 8, false, "#8", Side::White},
        {"h#2", Genre::Help, 2, false, "h#2", Side::Black},
        {"H#3", Genre::Help, 3, false, "h#3", Side::Black},
        {"h#2.5", Genre::Help, 2, true, "h#2.5", Side::White},
        {"h # 1.5", Genre::Help, 1, true, "h#1.5", Side::White},
        {"s#2", Genre::Self, 2, false, "s#2", Side::White},
        {"S#5", Genre::Self, 5, false, "s#5", Side::White},
    };
    for (const ReadCase& c : cases) {
        const auto read = ReadStipulation(c.text);
        ASSERT_TRUE(std::holds_alternative<Stipulation>(read)) << c.text;
        const Stipulation& s = std::get<Stipulation>(read);
        EXPECT_EQ(s.genre, c.genre) << c.text;
        EXPECT_EQ(s.moves, c.moves) << c.text;
        EXPECT_EQ(s.half, c.half) << c.text;
        EXPECT_EQ(StipulationText(s), c.written) << c.text;
        EXPECT_EQ(s.FirstToMove(), c.first) << c.text;
    }
}

TEST(Stipulation, CountsPlies) {
    const std::pair<const char*, int> cases[] = {{"#2", 3}, {"#3", 5}, {"h#2", 4}, {"h#2.5", 5}, {"h#3", 6}, {"s#2", 4}};
    for (const auto& [text, plies] : cases) EXPECT_EQ(std::get<Stipulation>(ReadStipulation(text)).Plies(), plies) << text;
}

TEST(Stipulation, NamesTheFault) {
    const std::pair<const char*, StipulationFault> cases[] = {
        {"", StipulationFault::Empty},          {"  ", StipulationFault::Empty},
        {"2", StipulationFault::NoMateSign},    {"x#2", StipulationFault::NoMateSign},
        {"#", StipulationFault::NoMoveCount},   {"h#", StipulationFault::NoMoveCount},
        {"#0", StipulationFault::MovesOutOfRange}, {"#9", StipulationFault::MovesOutOfRange},
        {"h#7", StipulationFault::MovesOutOfRange}, {"s#6", StipulationFault::MovesOutOfRange},
        {"#99999999999", StipulationFault::MovesOutOfRange},
        {"#2.5", StipulationFault::HalfNotHelp}, {"s#2.5", StipulationFault::HalfNotHelp},
        {"#2x", StipulationFault::TrailingText}, {"h#2.7", StipulationFault::TrailingText},
    };
    for (const auto& [text, fault] : cases) {
        const auto read = ReadStipulation(text);
        ASSERT_TRUE(std::holds_alternative<StipulationFault>(read)) << text;
        EXPECT_EQ(std::get<StipulationFault>(read), fault) << text;
    }
}

}  // namespace
