#pragma once

#include <ostream>
#include <span>
#include <string_view>

inline constexpr int kExitOk = 0;
inline constexpr int kExitRefused = 2;

// vorlik-solve [--lang sk|hu] FEN...: one line on `out` per position, the
// solved or unsolved message as the program's message box shows it. A
// refused position gets one line on `err` and the exit status becomes
// kExitRefused once every other position has been answered.
int RunSolveCommand(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err);
