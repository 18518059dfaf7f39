// Times the solver over the game collection and over generated positions
// without a key. Run it on one core of an idle machine from a Release build:
//     taskset -c 7 build-release/bench/vorlik-bench
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

#include "model/fen_placement.h"
#include "solver/mate_in_two_solver.h"
#include "testkit/reference/no_key_positions.h"
#include "testkit/collection/game_collection.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr SolutionWords kWords{"z pozície ", ""};
// Each position is solved in batches of at least this long, so that the
// clock's resolution does not matter; the fastest of the batches counts.
constexpr double kBatchSeconds = 2e-4;
constexpr int kBatches = 3;

struct Timing {
    double seconds;  // one solve
    std::int64_t moves;
};

double SecondsOfSolves(MateInTwoSolver& solver, const Board& board, int solves) {
    const Clock::time_point start = Clock::now();
    for (int n = 0; n < solves; ++n) solver.SetUpSearch(board);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

Timing TimeOne(MateInTwoSolver& solver, const Board& board) {
    const double first = SecondsOfSolves(solver, board, 1);
    const std::int64_t moves = solver.MovesMade();
    const int solves = std::clamp(static_cast<int>(kBatchSeconds / std::max(first, 1e-9)), 1, 10000);
    double best = first;
    for (int batch = 0; batch < kBatches; ++batch) {
        best = std::min(best, SecondsOfSolves(solver, board, solves) / solves);
    }
    return {best, moves};
}

double Percentile(std::vector<double> values, double share) {
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

void Report(std::string_view set, const std::vector<Board>& boards) {
    NoProgress progress;
    MateInTwoSolver solver(kWords, progress);
    std::vector<double> seconds;
    std::int64_t moves = 0;
    double total = 0;
    for (const Board& board : boards) {
        const Timing timing = TimeOne(solver, board);
        seconds.push_back(timing.seconds);
        moves += timing.moves;
        total += timing.seconds;
    }
    if (seconds.empty()) {
        std::printf("%-10.*s no positions\n", static_cast<int>(set.size()), set.data());
        return;
    }
    std::printf("%-10.*s %9zu %12lld %10.1f %10.1f %10.1f\n", static_cast<int>(set.size()), set.data(),
                boards.size(), static_cast<long long>(moves), Percentile(seconds, 0.5) * 1e6,
                Percentile(seconds, 0.9) * 1e6, static_cast<double>(moves) / total / 1e6);
}

std::vector<Board> CollectionBoards() {
    std::vector<Board> boards;
    for (const CollectionRow& row : ReadGameCollection()) {
        const FenPlacement reading = ReadFenPlacement(row.fen);
        if (reading.error.empty() && reading.position.CheckPosition() == 1) {
            boards.push_back(reading.position.board());
        } else {
            std::fprintf(stderr, "vorlik-bench: %s not read: %s\n", row.id.c_str(), reading.error.c_str());
        }
    }
    return boards;
}

}  // namespace

int main() {
    const std::vector<Board> collection = CollectionBoards();
    if (collection.empty()) {
        std::fprintf(stderr, "vorlik-bench: no positions in %s\n", GameCollectionPath().c_str());
        return 1;
    }
    const std::vector<Board> noKey = reference::NoKeyPositions(reference::kNoKeySeed, reference::kNoKeyDrawn);
    std::printf("%-10s %9s %12s %10s %10s %10s\n", "set", "positions", "moves", "median us", "p90 us",
                "Mmoves/s");
    Report("games", collection);
    Report("no-key", noKey);
    return 0;
}
