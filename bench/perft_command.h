#pragma once

#include <span>
#include <string_view>

// vorlik-bench perft FEN DEPTH [--divide]: the leaf count under the full
// rules on the last line, after the count of every first move with --divide.
// Returns the exit status.
int RunPerftCommand(std::span<const std::string_view> arguments);
