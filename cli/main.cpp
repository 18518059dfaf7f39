#include <csignal>
#include <string_view>
#include <vector>

#include "cli/solve_command.h"
#include "cli/standard_descriptors.h"

int main(int argc, char* argv[]) {
    const StandardStreams streams = GuardStandardDescriptors();
    // A reader that has gone away is a failed write, reported with its reason.
    std::signal(SIGPIPE, SIG_IGN);
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return RunSolveCommand(arguments, streams);
}
