#include <sys/ioctl.h>
#include <unistd.h>

#include <iostream>
#include <string_view>
#include <vector>

#include "cli/solve_command.h"

namespace {

ErrorTerminal StandardError() {
    ErrorTerminal terminal;
    terminal.isTerminal = isatty(STDERR_FILENO) == 1;
    winsize size{};
    if (terminal.isTerminal && ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
        terminal.width = size.ws_col;
    }
    return terminal;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return RunSolveCommand(arguments, std::cin, std::cout, std::cerr, StandardError());
}
