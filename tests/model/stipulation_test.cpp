#include "model/stipulation.h"

#include <gtest/gtest.h>

using model::Genre;
using model::Goal;
using model::ReadStipulation;
using model::Side;
using model::Stipulation;
using model::StipulationFault;
using model::StipulationText;

namespace {

struct ReadCase {
    const char* text;
    Genre genre;
    Goal goal;
    bool series;
    int moves;
    bool half;
    const char* written;
    Side first;
    int plies;
};

constexpr Goal kMate = Goal::Mate;
constexpr Goal kStalemate = Goal::Stalemate;

TEST(Stipulation, ReadsAndWritesProblemistsForms) {
    const ReadCase cases[] = {
        {"#2", Genre::Direct, kMate, false, 2, false, "#2", Side::White, 3},
        {" # 3 ", Genre::Direct, kMate, false, 3, false, "#3", Side::White, 5},
        {"#8", Genre::Direct, kMate, false, 8, false, "#8", Side::White, 15},
        {"h#2", Genre::Help, kMate, false, 2, false, "h#2", Side::Black, 4},
        {"H#3", Genre::Help, kMate, false, 3, false, "h#3", Side::Black, 6},
        {"h#2.5", Genre::Help, kMate, false, 2, true, "h#2.5", Side::White, 5},
        {"h # 1.5", Genre::Help, kMate, false, 1, true, "h#1.5", Side::White, 3},
        {"s#2", Genre::Self, kMate, false, 2, false, "s#2", Side::White, 4},
        {"S#5", Genre::Self, kMate, false, 5, false, "s#5", Side::White, 10},
        {"r#3", Genre::Reflex, kMate, false, 3, false, "r#3", Side::White, 6},
        {"R # 1", Genre::Reflex, kMate, false, 1, false, "r#1", Side::White, 2},
        {"hs#2", Genre::HelpSelf, kMate, false, 2, false, "hs#2", Side::White, 4},
        {"HS#2.5", Genre::HelpSelf, kMate, false, 2, true, "hs#2.5", Side::Black, 5},
        {"=2", Genre::Direct, kStalemate, false, 2, false, "=2", Side::White, 3},
        {"h=3", Genre::Help, kStalemate, false, 3, false, "h=3", Side::Black, 6},
        {"h=2.5", Genre::Help, kStalemate, false, 2, true, "h=2.5", Side::White, 5},
        {"h=8", Genre::Help, kStalemate, false, 8, false, "h=8", Side::Black, 16},
        {"s=3", Genre::Self, kStalemate, false, 3, false, "s=3", Side::White, 6},
        {"ser-#5", Genre::Direct, kMate, true, 5, false, "ser-#5", Side::White, 5},
        {"ser-h#7", Genre::Help, kMate, true, 7, false, "ser-h#7", Side::Black, 8},
        {"SER-H#7", Genre::Help, kMate, true, 7, false, "ser-h#7", Side::Black, 8},
        {" ser - h # 9", Genre::Help, kMate, true, 9, false, "ser-h#9", Side::Black, 10},
        {"ser-s#3", Genre::Self, kMate, true, 3, false, "ser-s#3", Side::White, 4},
        {"ser-=3", Genre::Direct, kStalemate, true, 3, false, "ser-=3", Side::White, 3},
        {"ser-h=4", Genre::Help, kStalemate, true, 4, false, "ser-h=4", Side::Black, 5},
        {"ser-h=18", Genre::Help, kStalemate, true, 18, false, "ser-h=18", Side::Black, 19},
        {"ser-s=2", Genre::Self, kStalemate, true, 2, false, "ser-s=2", Side::White, 3},
    };
    for (const ReadCase& c : cases) {
        const auto read = ReadStipulation(c.text);
        ASSERT_TRUE(std::holds_alternative<Stipulation>(read)) << c.text;
        const Stipulation& s = std::get<Stipulation>(read);
        EXPECT_EQ(s.genre, c.genre) << c.text;
        EXPECT_EQ(s.goal, c.goal) << c.text;
        EXPECT_EQ(s.series, c.series) << c.text;
        EXPECT_EQ(s.moves, c.moves) << c.text;
        EXPECT_EQ(s.half, c.half) << c.text;
        EXPECT_EQ(StipulationText(s), c.written) << c.text;
        EXPECT_EQ(s.FirstToMove(), c.first) << c.text;
        EXPECT_EQ(s.Plies(), c.plies) << c.text;
        EXPECT_EQ(ReadStipulation(StipulationText(s)), read) << c.text;
    }
}

TEST(Stipulation, NamesTheFault) {
    const std::pair<const char*, StipulationFault> cases[] = {
        {"", StipulationFault::Empty},          {"  ", StipulationFault::Empty},
        {"2", StipulationFault::NoMateSign},    {"x#2", StipulationFault::NoMateSign},
        {"ser-2", StipulationFault::NoMateSign}, {"sh#2", StipulationFault::NoMateSign},
        {"ser-x=2", StipulationFault::NoMateSign},
        {"#", StipulationFault::NoMoveCount},   {"h#", StipulationFault::NoMoveCount},
        {"=", StipulationFault::NoMoveCount},   {"ser-h=", StipulationFault::NoMoveCount},
        {"#0", StipulationFault::MovesOutOfRange}, {"#9", StipulationFault::MovesOutOfRange},
        {"h#7", StipulationFault::MovesOutOfRange}, {"s#6", StipulationFault::MovesOutOfRange},
        {"r#6", StipulationFault::MovesOutOfRange}, {"hs#5", StipulationFault::MovesOutOfRange},
        {"=6", StipulationFault::MovesOutOfRange},
        {"s=6", StipulationFault::MovesOutOfRange}, {"h=9", StipulationFault::MovesOutOfRange},
        {"ser-h#21", StipulationFault::MovesOutOfRange}, {"ser-#0", StipulationFault::MovesOutOfRange},
        {"#99999999999", StipulationFault::MovesOutOfRange},
        {"#2.5", StipulationFault::HalfNotHelp}, {"s#2.5", StipulationFault::HalfNotHelp},
        {"r#2.5", StipulationFault::HalfNotHelp}, {"=2.5", StipulationFault::HalfNotHelp},
        {"ser-h#2.5", StipulationFault::HalfNotHelp},
        {"#2x", StipulationFault::TrailingText}, {"h#2.7", StipulationFault::TrailingText},
        {"ser-h#3#", StipulationFault::TrailingText},
        {"r=2", StipulationFault::NoSuchGenre}, {"hs=2", StipulationFault::NoSuchGenre},
        {"ser-r#3", StipulationFault::NoSuchGenre}, {"ser-hs#3", StipulationFault::NoSuchGenre},
    };
    for (const auto& [text, fault] : cases) {
        const auto read = ReadStipulation(text);
        ASSERT_TRUE(std::holds_alternative<StipulationFault>(read)) << text;
        EXPECT_EQ(std::get<StipulationFault>(read), fault) << text;
    }
}

}  // namespace
