// Times the searches over the game collection and over generated positions
// without a key, and the core's move generator. Run it on one core of an idle
// machine from a Release build:
//     taskset -c 7 build-release/bench/vorlik-bench
//     build-release/bench/vorlik-bench perft "FEN" DEPTH [--divide]
#include <cstdio>
#include <string_view>
#include <vector>

#include "bench/perft_command.h"
#include "bench/perft_rows.h"
#include "bench/solver_rows.h"
#include "model/fen_placement.h"
#include "testkit/collection/game_collection.h"
#include "testkit/reference/no_key_positions.h"

namespace {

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

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && arguments[0] == "perft") return RunPerftCommand(std::span(arguments).subspan(1));
    if (!arguments.empty()) {
        std::fprintf(stderr, "usage: vorlik-bench [perft FEN DEPTH [--divide]]\n");
        return 2;
    }
    const std::vector<Board> collection = CollectionBoards();
    if (collection.empty()) {
        std::fprintf(stderr, "vorlik-bench: no positions in %s\n", GameCollectionPath().c_str());
        return 1;
    }
    const std::vector<Board> noKey = reference::NoKeyPositions(reference::kNoKeySeed, reference::kNoKeyDrawn);
    std::printf("%-10s %9s %12s %10s %10s %10s\n", "set", "positions", "moves", "median us", "p90 us",
                "Mmoves/s");
    PrintSolverRow("games", collection);
    PrintSolverRow("no-key", noKey);
    std::printf("\n");
    PrintPerftRows();
    return 0;
}
