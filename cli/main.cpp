#include <iostream>
#include <string_view>
#include <vector>

#include "cli/solve_command.h"

int main(int argc, char* argv[]) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return RunSolveCommand(arguments, std::cout, std::cerr);
}
