#include "bench/core_rows.h"

#include <cstdio>

#include "bench/timing.h"
#include "chess/mate_in_two.h"

using model::GamePosition;
using model::Rules;

void PrintCoreRow(std::string_view set, const std::vector<GamePosition>& positions, Rules rules) {
    std::vector<double> seconds;
    std::size_t keys = 0;
    for (const GamePosition& position : positions) {
        const chess::GameState state(position);
        chess::MoveList found;
        seconds.push_back(SecondsOfOne([&] { chess::MateInTwoKeys(state, rules, found); }));
        keys += found.size();
    }
    if (seconds.empty()) {
        std::printf("%-16.*s no positions\n", static_cast<int>(set.size()), set.data());
        return;
    }
    std::printf("%-16.*s %9zu %6zu %10.1f %10.1f %10.1f\n", static_cast<int>(set.size()), set.data(), positions.size(),
                keys, Percentile(seconds, 0.5) * 1e6, Percentile(seconds, 0.9) * 1e6,
                Percentile(seconds, 1.0) * 1e6);
}
