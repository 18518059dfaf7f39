#include "bench/stipulation_rows.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "analysis/problem_search.h"
#include "bench/timing.h"
#include "chess/search_table.h"
#include "model/game_fen.h"
#include "model/stipulation.h"
#include "testkit/full_positions/full_positions.h"
#include "testkit/stipulation_corpus/stipulation_corpus.h"

using analysis::ProblemOptions;
using analysis::SolveForcing;
using analysis::SolveHelp;
using analysis::Verdict;

using model::GamePosition;
using model::Genre;
using model::ReadGameFen;
using model::ReadStipulation;
using model::Side;
using model::Stipulation;

namespace {

constexpr std::uint32_t kBenchSeed = 20251224;
constexpr double kLongSeconds = 0.05;

struct Kind {
    const char* stipulation;
    bool keysOnly;
    int generated;  // how many generated problems join the corpus's
};

// The kinds and the work the goals are set for.
constexpr Kind kKinds[] = {
    {"#3", false, 100}, {"#4", true, 40}, {"h#2", false, 100}, {"h#2.5", false, 40}, {"h#3", false, 30}, {"s#2", false, 100},
};

Stipulation StipulationOf(const char* text) { return std::get<Stipulation>(ReadStipulation(text)); }

std::vector<GamePosition> CorpusProblems(const std::vector<stipulation_corpus::Record>& records, const char* stipulation) {
    std::vector<GamePosition> positions;
    for (const stipulation_corpus::Record& record : records) {
        if (record.stipulation == stipulation) positions.push_back(ReadGameFen(record.fen).position);
    }
    return positions;
}

std::vector<GamePosition> GeneratedProblems(const Stipulation& stipulation, int count) {
    const std::vector<std::string> fens =
        stipulation.genre == Genre::Self
            ? full_positions::SelfmatePositions(kBenchSeed, count)
            : full_positions::FewMenPositions(kBenchSeed, count, stipulation.FirstToMove() == Side::Black);
    std::vector<GamePosition> positions;
    positions.reserve(fens.size());
    for (const std::string& fen : fens) positions.push_back(ReadGameFen(fen).position);
    return positions;
}

// Solves once and tells whether it was solved.
bool Solve(const GamePosition& position, const Stipulation& stipulation, const ProblemOptions& options) {
    if (stipulation.genre == Genre::Help) return SolveHelp(position, stipulation, options)->verdict != Verdict::Unsolved;
    return SolveForcing(position, stipulation, options)->verdict != Verdict::Unsolved;
}

void PrintRow(const std::string& set, const std::vector<GamePosition>& positions, const Stipulation& stipulation,
              bool keysOnly, chess::SearchTable& table) {
    std::uint64_t moves = 0;
    ProblemOptions options;
    options.keysOnly = keysOnly;
    options.table = &table;
    std::vector<double> seconds;
    int solved = 0;
    for (const GamePosition& position : positions) {
        options.movesMade = &moves;
        const auto start = std::chrono::steady_clock::now();
        if (Solve(position, stipulation, options)) ++solved;
        const double once = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        options.movesMade = nullptr;
        // A problem that takes long is timed once: the clock's resolution does not matter then.
        seconds.push_back(once > kLongSeconds ? once : SecondsOfOne([&] { Solve(position, stipulation, options); }));
    }
    if (seconds.empty()) return;
    std::printf("%-18s %8zu %6d %12llu %10.1f %10.1f %10.1f\n", set.c_str(), positions.size(), solved,
                static_cast<unsigned long long>(moves), Percentile(seconds, 0.5) * 1e6, Percentile(seconds, 0.9) * 1e6,
                Percentile(seconds, 1.0) * 1e6);
}

}  // namespace

void PrintStipulationRows() {
    const std::vector<stipulation_corpus::Record> records = stipulation_corpus::ReadStipulationCorpus();
    chess::SearchTable table;
    std::printf("%-18s %8s %6s %12s %10s %10s %10s\n", "stipulation", "problems", "solved", "moves made", "median us",
                "p90 us", "max us");
    for (const Kind& kind : kKinds) {
        const Stipulation stipulation = StipulationOf(kind.stipulation);
        const std::string name = std::string(kind.stipulation) + (kind.keysOnly ? " keys" : " whole");
        PrintRow(name + " corpus", CorpusProblems(records, kind.stipulation), stipulation, kind.keysOnly, table);
        PrintRow(name + " drawn", GeneratedProblems(stipulation, kind.generated), stipulation, kind.keysOnly, table);
    }
}
