#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "model/game_fen.h"
#include "model/twin.h"

using namespace model;

namespace {

// wK d5, bK e8, bP e4, bP b3: no two pieces share a file, a rank or a
// diagonal's place under any turn or mirror, so each shows where it went.
constexpr std::string_view kDiagram = "4k3/8/8/3K4/4p3/1p6/8/8";

TwinnedPosition Diagram(std::string_view fen = kDiagram) {
    const GameFenReading reading = ReadGameFen(fen);
    EXPECT_FALSE(reading.fault) << fen;
    return {reading.position, Stipulation{}, Rules::Full};
}

std::string Placement(const GamePosition& game) {
    const std::string fen = WriteGameFen(game);
    return fen.substr(0, fen.find(' '));
}

struct Changed {
    const char* name;
    Twin twin;
    const char* placement;  // typed from the diagram by hand
    friend void PrintTo(const Changed& c, std::ostream* out) { *out << c.name; }
};

const PieceCode kWhiteKnight = MakePieceCode(Side::White, Knight);

const Changed kChanges[] = {
    {"move", {false, {TwinMove{Square::d5, Square::c5}}}, "4k3/8/8/2K5/4p3/1p6/8/8"},
    {"exchange", {false, {TwinExchange{Square::d5, Square::e4}}}, "4k3/8/8/3p4/4K3/1p6/8/8"},
    {"remove", {false, {TwinRemove{Square::b3}}}, "4k3/8/8/3K4/4p3/8/8/8"},
    {"add", {false, {TwinAdd{kWhiteKnight, Square::c3}}}, "4k3/8/8/3K4/4p3/1pN5/8/8"},
    {"colours swapped", {false, {TwinSwapColours{}}}, "4K3/8/8/3k4/4P3/1P6/8/8"},
    {"rotated 90", {false, {TwinRotate{90}}}, "8/2p5/8/4K3/3p3k/8/8/8"},
    {"rotated 180", {false, {TwinRotate{180}}}, "8/8/6p1/3p4/4K3/8/8/3k4"},
    {"rotated 270", {false, {TwinRotate{270}}}, "8/8/8/k3p3/3K4/8/5p2/8"},
    {"mirrored a1-h1", {false, {TwinMirror{MirrorAxis::Files}}}, "3k4/8/8/4K3/3p4/6p1/8/8"},
    {"mirrored a1-a8", {false, {TwinMirror{MirrorAxis::Ranks}}}, "8/8/1p6/4p3/3K4/8/8/4k3"},
    {"mirrored a1-h8", {false, {TwinMirror{MirrorAxis::Diagonal}}}, "8/8/8/3p3k/4K3/8/2p5/8"},
    {"mirrored a8-h1", {false, {TwinMirror{MirrorAxis::AntiDiagonal}}}, "8/5p2/8/3K4/k3p3/8/8/8"},
    {"shifted a2-a1", {false, {TwinShift{0, -1}}}, "8/4k3/8/8/3K4/4p3/1p6/8"},
    {"two changes in order",
     {false, {TwinMove{Square::d5, Square::c5}, TwinRemove{Square::b3}, TwinAdd{kWhiteKnight, Square::d5}}},
     "4k3/8/8/2KN4/4p3/8/8/8"},
    {"turned twice is turned once the other way", {false, {TwinRotate{90}, TwinRotate{180}}}, "8/8/8/k3p3/3K4/8/5p2/8"},
};

class TwinChanges : public testing::TestWithParam<Changed> {};

TEST_P(TwinChanges, GiveTheTypedPosition) {
    const auto result = ApplyTwin(Diagram(), GetParam().twin);
    ASSERT_TRUE(std::holds_alternative<TwinnedPosition>(result));
    EXPECT_EQ(Placement(std::get<TwinnedPosition>(result).game), GetParam().placement);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TwinChanges, testing::ValuesIn(kChanges),
                         [](const testing::TestParamInfo<Changed>& param) {
                             std::string name = param.param.name;
                             for (char& c : name) {
                                 if (c == ' ' || c == '-') c = '_';
                             }
                             return name;
                         });

struct Refused {
    const char* name;
    Twin twin;
    TwinFault fault;
    friend void PrintTo(const Refused& c, std::ostream* out) { *out << c.name; }
};

const Refused kRefusals[] = {
    {"move from an empty square", {false, {TwinMove{Square::a1, Square::a2}}}, {TwinFaultCode::NoPieceToMove, Square::a1}},
    {"move onto a piece", {false, {TwinMove{Square::d5, Square::e4}}}, {TwinFaultCode::MoveTargetTaken, Square::e4}},
    {"exchange with an empty square",
     {false, {TwinExchange{Square::d5, Square::a1}}},
     {TwinFaultCode::NoPieceToExchange, Square::a1}},
    {"remove from an empty square", {false, {TwinRemove{Square::h1}}}, {TwinFaultCode::NoPieceToRemove, Square::h1}},
    {"add onto a piece", {false, {TwinAdd{kWhiteKnight, Square::b3}}}, {TwinFaultCode::AddTargetTaken, Square::b3}},
    {"turn of 45 degrees", {false, {TwinRotate{45}}}, {TwinFaultCode::BadRotation, kNoSquare}},
    // b3, e4 and d5 would fit; e8 is the first that would leave.
    {"shift over the edge", {false, {TwinShift{1, 1}}}, {TwinFaultCode::ShiftedOffTheBoard, Square::e8}},
    {"a later change of several", {false, {TwinRemove{Square::b3}, TwinRemove{Square::b3}}},
     {TwinFaultCode::NoPieceToRemove, Square::b3}},
};

class TwinRefusals : public testing::TestWithParam<Refused> {};

TEST_P(TwinRefusals, NameTheFaultAndTheSquare) {
    const auto result = ApplyTwin(Diagram(), GetParam().twin);
    ASSERT_TRUE(std::holds_alternative<TwinFault>(result));
    EXPECT_EQ(std::get<TwinFault>(result), GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TwinRefusals, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<Refused>& param) {
                             std::string name = param.param.name;
                             for (char& c : name) {
                                 if (c == ' ') c = '_';
                             }
                             return name;
                         });

TEST(Twin, AStipulationChangeGivesTheMoveToItsFirstMover) {
    const Twin help{false, {TwinStipulation{Stipulation{Genre::Help, 2, false}}}};
    const auto result = ApplyTwin(Diagram(), help);
    ASSERT_TRUE(std::holds_alternative<TwinnedPosition>(result));
    const TwinnedPosition& twinned = std::get<TwinnedPosition>(result);
    EXPECT_EQ(twinned.stipulation, (Stipulation{Genre::Help, 2, false}));
    EXPECT_EQ(twinned.game.toMove, Side::Black);
    EXPECT_EQ(Placement(twinned.game), kDiagram);
    const auto back = ApplyTwin(twinned, Twin{false, {TwinStipulation{Stipulation{}}, TwinRules{Rules::Restricted}}});
    ASSERT_TRUE(std::holds_alternative<TwinnedPosition>(back));
    EXPECT_EQ(std::get<TwinnedPosition>(back).game.toMove, Side::White);
    EXPECT_EQ(std::get<TwinnedPosition>(back).rules, Rules::Restricted);
}

TEST(Twin, CastlingRightsStayOnlyWhereKingAndRookStayHome) {
    const TwinnedPosition castling = Diagram("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    const auto rookMoved = ApplyTwin(castling, Twin{false, {TwinMove{Square::h1, Square::h2}}});
    ASSERT_TRUE(std::holds_alternative<TwinnedPosition>(rookMoved));
    EXPECT_EQ(std::get<TwinnedPosition>(rookMoved).game.castling, kWhiteLong | kBlackShort | kBlackLong);
    const auto mirrored = ApplyTwin(castling, Twin{false, {TwinMirror{MirrorAxis::Files}}});
    ASSERT_TRUE(std::holds_alternative<TwinnedPosition>(mirrored));
    EXPECT_EQ(std::get<TwinnedPosition>(mirrored).game.castling, 0);
}

TEST(Twin, TheEnPassantSquareStaysOnlyWhileNoPieceMoves) {
    const TwinnedPosition passing = Diagram("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1");
    const auto stipulated = ApplyTwin(passing, Twin{false, {TwinStipulation{Stipulation{Genre::Direct, 3, false}}}});
    ASSERT_TRUE(std::holds_alternative<TwinnedPosition>(stipulated));
    EXPECT_EQ(std::get<TwinnedPosition>(stipulated).game.enPassant, Square::d6);
    const auto added = ApplyTwin(passing, Twin{false, {TwinAdd{kWhiteKnight, Square::a1}}});
    ASSERT_TRUE(std::holds_alternative<TwinnedPosition>(added));
    EXPECT_EQ(std::get<TwinnedPosition>(added).game.enPassant, kNoSquare);
}

}  // namespace
