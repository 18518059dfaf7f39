// Times the searches over the game collection and over generated positions
// without a key, and the core's move generator. Run it on one core of an idle
// machine from a Release build:
//     taskset -c 7 build-release/bench/vorlik-bench
//     build-release/bench/vorlik-bench perft "FEN" DEPTH [--divide]
//     build-release/bench/vorlik-bench stipulations
#include <algorithm>
#include <cstdio>
#include <span>
#include <string_view>
#include <vector>

#include "bench/core_rows.h"
#include "bench/perft_command.h"
#include "bench/perft_rows.h"
#include "bench/solution_rows.h"
#include "bench/solver_rows.h"
#include "bench/stipulation_rows.h"
#include "model/fen_placement.h"
#include "model/game_fen.h"
#include "testkit/collection/game_collection.h"
#include "testkit/reference/no_key_positions.h"
#include "testkit/solution_corpus/solution_corpus.h"

namespace {

std::vector<Board> CollectionBoards(const std::vector<CollectionRow>& rows) {
    std::vector<Board> boards;
    for (const CollectionRow& row : rows) {
        const FenPlacement reading = ReadFenPlacement(row.fen);
        if (reading.error.empty() && reading.position.CheckPosition() == 1) {
            boards.push_back(reading.position.board());
        } else {
            std::fprintf(stderr, "vorlik-bench: %s not read: %s\n", row.id.c_str(), reading.error.c_str());
        }
    }
    return boards;
}

// The collection's positions with their castling rights, by id.
std::vector<GamePosition> CollectionGamePositions(const std::vector<CollectionRow>& rows) {
    std::vector<GamePosition> positions;
    const std::vector<solution_corpus::Record> records = solution_corpus::ReadSolutionCorpus();
    for (const CollectionRow& row : rows) {
        const auto record = std::ranges::find(records, row.id, &solution_corpus::Record::id);
        if (record == records.end()) {
            std::fprintf(stderr, "vorlik-bench: %s not in %s\n", row.id.c_str(),
                         solution_corpus::SolutionCorpusPath().c_str());
            continue;
        }
        positions.push_back(ReadGameFen(record->fen).position);
    }
    return positions;
}

std::vector<GamePosition> GamePositionsOf(const std::vector<Board>& boards) {
    std::vector<GamePosition> positions;
    positions.reserve(boards.size());
    for (const Board& board : boards) positions.push_back(GamePositionOf(board));
    return positions;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && arguments[0] == "perft") return RunPerftCommand(std::span(arguments).subspan(1));
    if (!arguments.empty() && arguments[0] == "stipulations") {
        PrintStipulationRows();
        return 0;
    }
    if (!arguments.empty()) {
        std::fprintf(stderr, "usage: vorlik-bench [perft FEN DEPTH [--divide] | stipulations]\n");
        return 2;
    }
    const std::vector<CollectionRow> rows = ReadGameCollection();
    const std::vector<Board> collection = CollectionBoards(rows);
    if (collection.empty()) {
        std::fprintf(stderr, "vorlik-bench: no positions in %s\n", GameCollectionPath().c_str());
        return 1;
    }
    const std::vector<Board> noKey = reference::NoKeyPositions(reference::kNoKeySeed, reference::kNoKeyDrawn);
    std::printf("%-10s %9s %12s %10s %10s %10s\n", "set", "positions", "moves", "median us", "p90 us",
                "Mmoves/s");
    PrintSolverRow("games", collection);
    PrintSolverRow("no-key", noKey);
    std::printf("\n%-16s %9s %6s %10s %10s %10s\n", "core mate in 2", "positions", "keys", "median us", "p90 us",
                "max us");
    PrintCoreRow("games full", CollectionGamePositions(rows), Rules::Full);
    PrintCoreRow("games restricted", GamePositionsOf(collection), Rules::Restricted);
    PrintCoreRow("no-key full", GamePositionsOf(noKey), Rules::Full);
    PrintCoreRow("no-key restrict.", GamePositionsOf(noKey), Rules::Restricted);
    std::printf("\n%-16s %9s %6s %6s %10s %10s %10s\n", "whole solution", "positions", "keys", "tries", "median us",
                "p90 us", "max us");
    PrintSolutionRow("games full", CollectionGamePositions(rows), Rules::Full);
    PrintSolutionRow("games restricted", GamePositionsOf(collection), Rules::Restricted);
    PrintSolutionRow("no-key full", GamePositionsOf(noKey), Rules::Full);
    std::printf("\n");
    PrintStipulationRows();
    std::printf("\n");
    PrintPerftRows();
    return 0;
}
