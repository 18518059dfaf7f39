#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "cli/progress_line.h"
#include "tests/cli/cli_fixtures.h"
#include "testkit/reference/random_positions.h"

namespace {

using std::chrono::duration;

struct LineCase {
    std::size_t done;
    std::size_t total;
    double seconds;
    int width;
    std::string_view line;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.done << "/" << c.total << " width " << c.width; }

class ProgressLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ProgressLineTest, BarCountsRateAndTimeLeft) {
    const LineCase& c = GetParam();
    const std::string line = ProgressLine(c.done, c.total, duration<double>(c.seconds), c.width);
    EXPECT_EQ(line, c.line);
    EXPECT_LE(line.size(), static_cast<std::size_t>(c.width));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ProgressLineTest,
    ::testing::Values(LineCase{0, 200, 0.0, 30, "[.....................]  0/200"},
                      LineCase{50, 200, 2.0, 50, "[#####................]  50/200  25.0/s  0:06 left"},
                      LineCase{200, 200, 4.0, 50, "[####################]  200/200  50.0/s  0:00 left"},
                      LineCase{10, 10000, 5.0, 60, "[...........................]  10/10000  2.0/s  1:23:15 left"},
                      LineCase{50, 200, 2.0, 30, "50/200  25.0/s  0:06 left"},
                      LineCase{50, 200, 2.0, 10, "50/200  25"}));

TEST(ProgressDisplayTest, RedrawsInPlaceAndWipesItself) {
    std::ostringstream terminal;
    {
        ProgressDisplay display(terminal, true, 3, 100);
        display.Update(3);
    }
    const std::string shown = terminal.str();
    ASSERT_TRUE(shown.starts_with("\r[")) << shown;
    const std::size_t wipe = shown.find('\r', 1);
    ASSERT_NE(wipe, std::string::npos);
    EXPECT_EQ(shown.substr(wipe), '\r' + std::string(wipe - 1, ' ') + '\r');

    std::ostringstream pipe;
    ProgressDisplay off(pipe, false, 3, 40);
    off.Update(3);
    off.Clear();
    EXPECT_EQ(pipe.str(), "");
}

// Standard error of the real program as a terminal shows it; standard
// output goes nowhere.
std::string ErrorOnTerminal(const std::vector<std::string>& arguments) {
    int master = -1;
    winsize size{};
    size.ws_col = 72;
    size.ws_row = 24;
    const pid_t child = forkpty(&master, nullptr, nullptr, &size);
    if (child == 0) {
        const int none = open("/dev/null", O_WRONLY);
        dup2(none, STDOUT_FILENO);
        std::vector<char*> argv{const_cast<char*>(VORLIK_SOLVE_BINARY)};
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(VORLIK_SOLVE_BINARY, argv.data());
        _exit(127);
    }
    std::string shown;
    char buffer[4096];
    for (ssize_t got; (got = read(master, buffer, sizeof buffer)) > 0;) shown.append(buffer, static_cast<std::size_t>(got));
    int status = 0;
    waitpid(child, &status, 0);
    close(master);
    return shown;
}

TEST(ProgressOnTerminal, ShownOnATerminalForManyPositionsOnly) {
    std::string fens;
    for (const Board& board : reference::RandomPositions(7, 60)) fens += PlacementOf(board) + '\n';
    const InputFolder folder;
    const std::string many = folder.Write("many.fen", fens);
    const std::string one = folder.Write("one.fen", fens.substr(0, fens.find('\n') + 1));

    const std::string shown = ErrorOnTerminal({"-j", "1", many});
    EXPECT_NE(shown.find("\r["), std::string::npos) << shown;
    EXPECT_NE(shown.find("  60/60  "), std::string::npos) << shown;
    // The bar is wiped before the summary, which starts a clean line.
    const std::size_t summary = shown.find("vorlik-solve: 60 positions: ");
    ASSERT_NE(summary, std::string::npos) << shown;
    EXPECT_EQ(shown[summary - 1], '\r');
    // Nothing is drawn into the terminal's last column, where it would wrap.
    std::istringstream pieces(shown);
    for (std::string piece; std::getline(pieces, piece, '\r');) {
        EXPECT_LT(piece.size() - (piece.starts_with('\n') ? 1 : 0), 72u) << piece;
    }

    EXPECT_EQ(ErrorOnTerminal({one}).find('['), std::string::npos);
    EXPECT_EQ(SolveWithBinary({many}).err.find('\r'), std::string::npos);
}

}  // namespace
