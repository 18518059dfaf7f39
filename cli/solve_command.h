#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string_view>

inline constexpr int kExitOk = 0;
inline constexpr int kExitInvalidLine = 1;
inline constexpr int kExitUsage = 2;

// What the command knows of its standard error.
struct ErrorTerminal {
    bool isTerminal = false;
    int width = 80;
};

// vorlik-solve: reads the positions named by the arguments (standard input
// is `in`), writes one record per position on `out` in input order, and
// the notes, invalid lines, progress and summary on `err`. Returns the exit
// status; kExitUsage also when `out` fails. Nothing it reads is ever written to.
int RunSolveCommand(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out,
                    std::ostream& err, ErrorTerminal terminal = {});
