// What vorlik-solve costs on top of its search: the game collection, many
// times over, solved by the search alone and through the whole command
// line (reading, checking, solving, formatting and writing) on one thread,
// in every output format; and lines that are all invalid, which cost only
// the command line. Run it on an idle machine from a Release build:
//     build-release/bench/vorlik-cli-bench
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/solve_command.h"
#include "model/fen_placement.h"
#include "solver/mate_in_two_solver.h"
#include "testkit/collection/game_collection.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kCopies = 100;
constexpr int kRounds = 3;
constexpr SolutionWords kWords{"z pozície ", ""};

struct Cost {
    double wall;  // seconds
    double cpu;   // seconds of every thread together
};

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

template <typename Run>
Cost Fastest(Run run) {
    Cost best{1e30, 1e30};
    for (int round = 0; round < kRounds; ++round) {
        const double cpu = CpuSeconds();
        const Clock::time_point start = Clock::now();
        run();
        best.wall = std::min(best.wall, std::chrono::duration<double>(Clock::now() - start).count());
        best.cpu = std::min(best.cpu, CpuSeconds() - cpu);
    }
    return best;
}

Cost SearchAlone(const std::vector<Board>& boards) {
    NoProgress progress;
    MateInTwoSolver solver(kWords, progress);
    return Fastest([&] {
        for (const Board& board : boards) solver.SetUpSearch(board);
    });
}

Cost CommandLine(const std::string& path, std::string_view format) {
    const int none = open("/dev/null", O_RDWR);
    const std::vector<std::string_view> arguments = {"-j", "1", "-q", "--format", format, path};
    const Cost cost = Fastest([&] { RunSolveCommand(arguments, {.in = none, .out = none, .err = none}); });
    close(none);
    return cost;
}

void Row(std::string_view what, std::size_t lines, const Cost& cost, const Cost* search) {
    const double perLine = 1e6 / static_cast<double>(lines);
    std::printf("%-24.*s %8.1f %8.1f", static_cast<int>(what.size()), what.data(), cost.wall * perLine,
                cost.cpu * perLine);
    if (search != nullptr) {
        std::printf(" %10.1f %10.1f", (cost.wall - search->wall) * perLine, (cost.cpu - search->cpu) * perLine);
    }
    std::printf("\n");
}

}  // namespace

int main() {
    const std::vector<CollectionRow> rows = ReadGameCollection();
    if (rows.empty()) {
        std::fprintf(stderr, "vorlik-cli-bench: no positions in %s\n", GameCollectionPath().c_str());
        return 1;
    }
    std::vector<Board> boards;
    std::string valid;
    std::string invalid;
    for (int copy = 0; copy < kCopies; ++copy) {
        for (const CollectionRow& row : rows) {
            boards.push_back(ReadFenPlacement(row.fen).position.board());
            valid += row.fen + '\n';
            invalid += row.fen + " b - - 0 1\n";
        }
    }
    const QTemporaryDir folder;
    const std::string validPath = folder.filePath("valid.fen").toStdString();
    const std::string invalidPath = folder.filePath("invalid.fen").toStdString();
    std::ofstream(validPath) << valid;
    std::ofstream(invalidPath) << invalid;

    std::printf("%zu lines, the game collection %d times; microseconds per line, fastest of %d runs\n",
                boards.size(), kCopies, kRounds);
    std::printf("%-24s %8s %8s %10s %10s\n", "", "wall", "cpu", "wall extra", "cpu extra");
    const Cost search = SearchAlone(boards);
    Row("search alone", boards.size(), search, nullptr);
    for (const std::string_view format : {"text", "tsv", "jsonl"}) {
        Row("vorlik-solve -j 1 " + std::string(format), boards.size(), CommandLine(validPath, format), &search);
    }
    Row("invalid lines, text", boards.size(), CommandLine(invalidPath, "text"), nullptr);
    return 0;
}
