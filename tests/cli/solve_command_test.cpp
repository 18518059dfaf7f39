#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/solve_command.h"

namespace {

constexpr std::string_view kMendFixture = "8/8/8/2P5/p3N3/4p3/P3p1pp/4Kbrk";
constexpr std::string_view kNoKey = "k7/8/8/8/8/8/8/K7";

struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

CommandRun Solve(const std::vector<std::string_view>& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunSolveCommand(arguments, out, err);
    return {status, out.str(), err.str()};
}

TEST(SolveCommand, OneLinePerPositionSlovakByDefault) {
    const CommandRun run = Solve({kMendFixture, "k7/8/8/8/8/8/8/K7 w - - 0 1"});
    EXPECT_EQ(run.status, kExitOk);
    EXPECT_EQ(run.out, "Riešenie úlohy je:  1.  Pc6  (z pozície c5)\nÚloha nemá riešenie !\n");
    EXPECT_EQ(run.err, "");
}

TEST(SolveCommand, Hungarian) {
    const CommandRun run = Solve({"--lang", "hu", kMendFixture, kNoKey});
    EXPECT_EQ(run.status, kExitOk);
    EXPECT_EQ(run.out, "A feladat megoldása:  1.  Pc6  (c5 helyről)\nA feladatnak nincs megoldása !\n");
}

// Refused positions are named on stderr; the others are still answered.
TEST(SolveCommand, RefusedPositionsAnswerTheRestAndExitTwo) {
    const CommandRun run = Solve({"8/8/8/3x4/8/8/8/8", kNoKey, "QQ5k/8/8/8/8/8/8/K7", "8/8/8/8/8/8/8/k7", kMendFixture});
    EXPECT_EQ(run.status, kExitRefused);
    EXPECT_EQ(run.out, "Úloha nemá riešenie !\nRiešenie úlohy je:  1.  Pc6  (z pozície c5)\n");
    EXPECT_EQ(run.err,
              "vorlik-solve: position 1 \"8/8/8/3x4/8/8/8/8\": rank 5: 'x' at character 8 is not a piece letter, "
              "a digit 1-8 or '/'\n"
              "vorlik-solve: position 3 \"QQ5k/8/8/8/8/8/8/K7\": white queens: 2, at most 1\n"
              "vorlik-solve: position 4 \"8/8/8/8/8/8/8/k7\": white kings: 0, must be 1\n");
}

struct UsageCase {
    std::vector<std::string_view> arguments;
    std::string_view firstLine;
};

void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.arguments.size() << " arguments: " << c.firstLine; }

class SolveCommandUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(SolveCommandUsage, RefusedWithoutAnswering) {
    const CommandRun run = Solve(GetParam().arguments);
    EXPECT_EQ(run.status, kExitRefused);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), GetParam().firstLine);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, SolveCommandUsage,
    ::testing::Values(UsageCase{{}, "usage: vorlik-solve [--lang sk|hu] FEN..."},
                      UsageCase{{"--lang", "sk"}, "usage: vorlik-solve [--lang sk|hu] FEN..."},
                      UsageCase{{"--lang", "de", kNoKey}, "vorlik-solve: --lang needs sk or hu"},
                      UsageCase{{kNoKey, "--lang"}, "vorlik-solve: --lang needs sk or hu"},
                      UsageCase{{"--all", kNoKey}, "vorlik-solve: unknown option --all"}));

}  // namespace
