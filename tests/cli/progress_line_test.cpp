#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <sstream>

#include "cli/progress_line.h"
#include "tests/cli/cli_fixtures.h"
#include "testkit/reference/random_positions.h"

namespace {

using std::chrono::duration;

struct LineCase {
    std::size_t done;
    std::optional<double> share;
    double seconds;
    int width;
    std::string_view line;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.done << " done width " << c.width; }

class ProgressLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ProgressLineTest, BarShareCountRateAndTimeLeft) {
    const LineCase& c = GetParam();
    const std::string line = ProgressLine(c.done, c.share, duration<double>(c.seconds), c.width);
    EXPECT_EQ(line, c.line);
    EXPECT_LE(line.size(), static_cast<std::size_t>(c.width));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ProgressLineTest,
    ::testing::Values(LineCase{0, 0.0, 0.0, 30, "[................]  0%  0 done"},
                      LineCase{50, 0.25, 2.0, 50, "[###............]  25%  50 done  25.0/s  0:06 left"},
                      LineCase{50, 0.25, 0.5, 50, "[########..........................]  25%  50 done"},
                      LineCase{200, 1.0, 4.0, 50, "[#############]  100%  200 done  50.0/s  0:00 left"},
                      LineCase{10, 0.001, 5.0, 60, "[........................]  0%  10 done  2.0/s  1:23:15 left"},
                      LineCase{1234, std::nullopt, 2.0, 60, "1234 done  617.0/s"},
                      LineCase{50, 0.25, 2.0, 30, "25%  50 done  25.0/s  0:06 lef"}));

std::string ReadAvailable(int descriptor) {
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(descriptor, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    return text;
}

TEST(ProgressDisplayTest, RedrawsInPlaceAndWipesItself) {
    int pipe[2];
    ASSERT_EQ(pipe2(pipe, O_NONBLOCK), 0);
    {
        OutputBuffer terminal(pipe[1]);
        ProgressDisplay display(terminal, true, 100);
        display.Update(3, 0.5);
        display.Clear();
        terminal.Flush();
        ProgressDisplay off(terminal, false, 40);
        off.Update(3, 0.5);
        off.Clear();
        terminal.Flush();
    }
    const std::string shown = ReadAvailable(pipe[0]);
    close(pipe[0]);
    close(pipe[1]);
    ASSERT_TRUE(shown.starts_with("\r[")) << shown;
    const std::size_t wipe = shown.find('\r', 1);
    ASSERT_NE(wipe, std::string::npos);
    EXPECT_EQ(shown.substr(wipe), '\r' + std::string(wipe - 1, ' ') + '\r');
}

enum class Answers { Elsewhere, OnTheTerminal };

// Standard error of the real program as a terminal shows it; standard
// output goes nowhere, or to the same terminal; `typed` is typed on it.
std::string OnTerminal(const std::vector<std::string>& arguments, Answers answers = Answers::Elsewhere,
                       std::string_view typed = {}) {
    int master = -1;
    winsize size{};
    size.ws_col = 72;
    size.ws_row = 24;
    std::vector<char*> argv{const_cast<char*>(VORLIK_SOLVE_BINARY)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = forkpty(&master, nullptr, nullptr, &size);
    if (child == 0) {
        if (answers == Answers::Elsewhere) dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
        execv(VORLIK_SOLVE_BINARY, argv.data());
        _exit(127);
    }
    if (write(master, typed.data(), typed.size()) != static_cast<ssize_t>(typed.size())) return {};
    std::string shown;
    char buffer[4096];
    for (ssize_t got; (got = read(master, buffer, sizeof buffer)) > 0;)
        shown.append(buffer, static_cast<std::size_t>(got));
    int status = 0;
    waitpid(child, &status, 0);
    close(master);
    return shown;
}

class ProgressOnTerminal : public ::testing::Test {
protected:
    void SetUp() override {
        std::string fens;
        for (const Board& board : reference::RandomPositions(7, 60)) fens += PlacementOf(board) + '\n';
        many_ = folder_.Write("many.fen", fens);
        one_ = folder_.Write("one.fen", fens.substr(0, fens.find('\n') + 1));
    }

    InputFolder folder_;
    std::string many_;
    std::string one_;
};

TEST_F(ProgressOnTerminal, ShownWhileTheAnswersGoElsewhere) {
    const std::string shown = OnTerminal({"--rules", "restricted", "-j", "1", many_});
    EXPECT_NE(shown.find("\r["), std::string::npos) << shown;
    EXPECT_NE(shown.find(" done"), std::string::npos) << shown;
    // The bar is wiped before the summary, which starts a clean line.
    const std::size_t summary = shown.find("vorlik-solve: 60 positions: ");
    ASSERT_NE(summary, std::string::npos) << shown;
    EXPECT_EQ(shown[summary - 1], '\r');
    // Nothing is drawn into the terminal's last column, where it would wrap.
    std::istringstream pieces(shown);
    for (std::string piece; std::getline(pieces, piece, '\r');) {
        EXPECT_LT(piece.size() - (piece.starts_with('\n') ? 1 : 0), 72u) << piece;
    }
}

// Drawn there, the bar would share its line with the answers.
TEST_F(ProgressOnTerminal, NotOnTheTerminalOfTheAnswers) {
    const std::string shown = OnTerminal({"--rules", "restricted", "-j", "1", many_}, Answers::OnTheTerminal);
    EXPECT_EQ(shown.find('['), std::string::npos) << shown;
    EXPECT_NE(shown.find("Riešenie úlohy je:"), std::string::npos) << shown;
    EXPECT_NE(shown.find("vorlik-solve: 60 positions: "), std::string::npos) << shown;
}

// Drawn there, the bar would be drawn into what is typed.
TEST_F(ProgressOnTerminal, NotOnTheTerminalThePositionsAreTypedOn) {
    std::string typed;
    for (int n = 0; n < 3; ++n) typed += "8/8/8/2P5/p3N3/4p3/P3p1pp/4Kbrk\n";
    const std::string shown = OnTerminal({"--rules", "restricted", "-j", "1", "-"}, Answers::Elsewhere, typed + "\x04");
    EXPECT_NE(shown.find("vorlik-solve: 3 positions: 3 solved"), std::string::npos) << shown;
    EXPECT_EQ(shown.find(" done"), std::string::npos) << shown;
}

TEST_F(ProgressOnTerminal, QuietLeavesItOutAndProgressForcesIt) {
    EXPECT_EQ(OnTerminal({"--rules", "restricted", "--quiet", many_}), "");
    EXPECT_EQ(OnTerminal({"--rules", "restricted", one_}).find('['), std::string::npos);
    EXPECT_EQ(SolveWithBinary({"--rules", "restricted", many_}).err.find('\r'), std::string::npos);
    EXPECT_NE(SolveWithBinary({"--rules", "restricted", "--progress", many_}).err.find("\r["), std::string::npos);
    EXPECT_NE(OnTerminal({"--rules", "restricted", "--progress", many_}, Answers::OnTheTerminal).find("\r["), std::string::npos);
}

}  // namespace
