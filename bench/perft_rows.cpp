#include "bench/perft_rows.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "chess/perft.h"
#include "model/game_fen.h"

using model::ReadGameFen;
using model::Rules;

namespace {

struct PerftRun {
    std::string_view name;
    std::string_view fen;
    int depth;
};

constexpr PerftRun kRuns[] = {
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 6},
    {"Kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 5},
};

}  // namespace

void PrintPerftRows() {
    std::printf("%-10s %5s %12s %10s %10s\n", "perft", "depth", "leaves", "seconds", "Mleaves/s");
    for (const PerftRun& run : kRuns) {
        const chess::GameState state(ReadGameFen(run.fen).position);
        // The fastest of three runs, as the other tables count theirs.
        std::uint64_t leaves = 0;
        double seconds = 0;
        for (int round = 0; round < 3; ++round) {
            const auto start = std::chrono::steady_clock::now();
            leaves = chess::Perft(state, run.depth, Rules::Full);
            const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            seconds = round == 0 ? took : std::min(seconds, took);
        }
        std::printf("%-10.*s %5d %12llu %10.3f %10.1f\n", static_cast<int>(run.name.size()), run.name.data(), run.depth,
                    static_cast<unsigned long long>(leaves), seconds, static_cast<double>(leaves) / seconds / 1e6);
    }
}
