/*
 * Gives ReadPositionLine one placement with different endings and checks the parts of its result.
 * Line breaks at the end must leave the board unchanged and add no error, while a bad EPD
 * operation must give a message that quotes its start on one line.
 */
#include <gtest/gtest.h>

#include <string>

#include "cli/position_line.h"
#include "cli/utf8_text.h"

namespace {

constexpr std::string_view kPlacement = "8/8/8/2P5/p3N3/4p3/P3p1pp/4Kbrk";

class LineBreak : public testing::TestWithParam<const char*> {};

// A --fen text taken from a file or a here-string often ends in a line break.
TEST_P(LineBreak, CountsAsABlank) {
    const std::string text = std::string(kPlacement) + GetParam();
    const PositionLine reading = ReadPositionLine(text, Rules::Restricted);
    EXPECT_EQ(reading.error, "");
    EXPECT_EQ(reading.position.board(), ReadPositionLine(kPlacement, Rules::Restricted).position.board());
    // The fen is passed on as text, so a line break left in it would split a line of output.
    EXPECT_EQ(reading.fen.find_first_of("\r\n"), std::string::npos) << reading.fen;
}

INSTANTIATE_TEST_SUITE_P(Endings, LineBreak,
                         testing::Values("\n", "\r\n", " w - -\n", " w - - 0 1\n", " w - - id \"x\";\r\n"));

struct Quoted {
    std::string_view after;
    std::string_view message;
};

void PrintTo(const Quoted& c, std::ostream* out) { *out << c.after; }

class QuotedFragment : public testing::TestWithParam<Quoted> {};

TEST_P(QuotedFragment, IsOneLineOfWholeCharacters) {
    const PositionLine reading = ReadPositionLine(std::string(kPlacement) + " w - - " + std::string(GetParam().after), Rules::Restricted);
    EXPECT_EQ(reading.error, GetParam().message);
    EXPECT_TRUE(IsUtf8(reading.error));
}

// The quote stops at a line break, and a long one is cut between characters: '1éééé' is 1 + 4 * 2
// = 9 bytes, with no half é. Control bytes are quoted as \xHH.
INSTANTIATE_TEST_SUITE_P(
    BadOpcodes, QuotedFragment,
    testing::Values(Quoted{"-1 x\nid \"y\";", "EPD operation does not start with an opcode at '-1 x'"},
                    Quoted{"1éééééé;", "EPD operation does not start with an opcode at '1éééé'"},
                    Quoted{"+1 ab;", "EPD operation does not start with an opcode at '+1 ab;'"},
                    Quoted{"!\x1b[2J\x7f;", "EPD operation does not start with an opcode at '!\\x1B[2J\\x7F;'"}));

}  // namespace
