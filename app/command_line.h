#pragma once

#include <optional>
#include <ostream>
#include <span>

// The options `vorlik` answers on standard output without opening a window:
// --help (-h) and --version, anywhere among the arguments. Returns the exit
// status when one was given (2 when the answer could not be written, with
// the reason on `errors`), nothing when the window is to start.
std::optional<int> AnswerWithoutWindow(std::span<char* const> arguments, std::ostream& out, std::ostream& errors);
