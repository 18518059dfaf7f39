#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "analysis/move_writer.h"
#include "analysis/problem_search.h"
#include "model/game_fen.h"
#include "model/stipulation.h"
#include "testkit/full_positions/full_positions.h"
#include "testkit/stipulation_corpus/stipulation_corpus.h"

using analysis::CoordinateText;
using analysis::FirstMovePlay;
using analysis::PlayContinuation;
using analysis::PlayLine;
using analysis::PlayTree;
using analysis::PlayVariation;
using analysis::ProblemOptions;
using analysis::SolutionMove;
using analysis::SolveForcing;
using analysis::SolveHelp;

using model::GameFenReading;
using model::Genre;
using model::ReadGameFen;
using model::ReadStipulation;
using model::Side;
using model::Stipulation;

// Beyond the depths a plain brute force reaches, the searches are compared
// with themselves: what the transposition table holds may make them faster,
// never change an answer. A table shared by a run of problems, a fresh one
// per problem and a tiny one, whose entries are soon overwritten, must give
// the same whole solutions.
namespace {

#ifdef __OPTIMIZE__
constexpr bool kOptimised = true;
#else
constexpr bool kOptimised = false;
#endif

std::string Sorted(std::vector<std::string> texts) {
    std::ranges::sort(texts);
    std::string joined;
    for (const std::string& text : texts) joined += text + ' ';
    return joined;
}

std::string Names(const std::vector<SolutionMove>& moves) {
    std::vector<std::string> texts;
    texts.reserve(moves.size());
    for (const SolutionMove& move : moves) texts.push_back(CoordinateText(move));
    return Sorted(texts);
}

std::string Text(const PlayVariation& variation);

std::string Text(const PlayContinuation& continuation) {
    std::vector<std::string> replies;
    for (const PlayVariation& variation : continuation.variations) replies.push_back(Text(variation));
    return CoordinateText(continuation.move) + (continuation.move.mate ? "#" : "") + '(' + Sorted(replies) + ')';
}

std::string Text(const PlayVariation& variation) {
    std::vector<std::string> continuations;
    for (const PlayContinuation& continuation : variation.continuations) continuations.push_back(Text(continuation));
    return CoordinateText(variation.defence) + (variation.mate ? "#" : "") + '[' + Sorted(continuations) + ']';
}

std::string Text(const FirstMovePlay& play) {
    std::vector<std::string> variations;
    for (const PlayVariation& variation : play.variations) variations.push_back(Text(variation));
    return CoordinateText(play.move) + " in " + std::to_string(play.mateIn) + " threat " +
           std::to_string(play.threatIn) + ' ' + Names(play.threat) + (play.zugzwang ? "zugzwang " : "") + "refuted by " +
           Names(play.refutations) + '{' + Sorted(variations) + '}';
}

std::string Text(const PlayTree& solution) {
    std::vector<std::string> keys;
    for (const FirstMovePlay& key : solution.keys) keys.push_back(Text(key));
    std::vector<std::string> tries;
    for (const FirstMovePlay& attempt : solution.tries) tries.push_back(Text(attempt));
    return "shortest " + std::to_string(solution.shortest.value_or(0)) + "\nshort mates " + Names(solution.shortMates) +
           "\nshort keys " + Names(solution.shortKeys) + "\nkeys " + Sorted(keys) + "\ntries " + Sorted(tries) + '\n';
}

std::string Text(const std::vector<PlayLine>& lines) {
    std::vector<std::string> texts;
    for (const PlayLine& line : lines) {
        std::string text;
        for (const SolutionMove& move : line) text += CoordinateText(move) + ',';
        texts.push_back(text);
    }
    return std::to_string(texts.size()) + ": " + Sorted(texts) + '\n';
}

struct Answer {
    std::string text;  // the whole solution
    bool solved = false;
    friend bool operator==(const Answer&, const Answer&) = default;
};

void PrintTo(const Answer& answer, std::ostream* out) { *out << answer.text; }

// Nothing when the search gave no answer.
std::optional<Answer> Solve(const std::string& fen, const Stipulation& stipulation, const ProblemOptions& options) {
    const GameFenReading reading = ReadGameFen(fen);
    if (reading.fault) return std::nullopt;
    if (stipulation.genre == Genre::Help) {
        const std::optional<PlayTree> solution = SolveHelp(reading.position, stipulation, options);
        if (!solution) return std::nullopt;
        return Answer{Text(solution->lines) + Text(solution->shortLines), !solution->lines.empty()};
    }
    const std::optional<PlayTree> solution = SolveForcing(reading.position, stipulation, options);
    if (!solution) return std::nullopt;
    return Answer{Text(*solution), solution->shortest.has_value()};
}

struct Case {
    const char* stipulation;
    int drawn;       // SparsePositions
    int fewerDrawn;  // in an unoptimised build
    const char* corpusStipulation;  // deeper.jsonl's problems of this stipulation join them
    int corpusCount;
    int mostMen;
    int fewerCorpusCount;  // in an unoptimised build
    friend void PrintTo(const Case& c, std::ostream* out) { *out << c.stipulation; }
};

const Case kCases[] = {
    {"h#4", 2, 0, "h#4", 2, 5, 0},
    {"#5", 12, 1, "#5", 12, 7, 1},
    {"s#3", 0, 0, "s#3", 6, 10, 1},
    {"s#4", 0, 0, "s#3", 3, 9, 1},
};

std::vector<std::string> Positions(const Case& test, const Stipulation& stipulation) {
    const auto seed = static_cast<std::uint32_t>(full_positions::kTestSeed + 1000 + stipulation.Plies());
    std::vector<std::string> fens = full_positions::SparsePositions(seed, kOptimised ? test.drawn : test.fewerDrawn,
                                                                    stipulation.FirstToMove() == Side::Black);
    int taken = 0;
    for (const stipulation_corpus::Record& record : stipulation_corpus::ReadDeeperCorpus()) {
        if (record.stipulation != test.corpusStipulation) continue;
        if (taken >= (kOptimised ? test.corpusCount : test.fewerCorpusCount)) continue;
        const std::string placement = record.fen.substr(0, record.fen.find(' '));
        if (std::ranges::count_if(placement, [](char c) { return std::isalpha(c) != 0; }) > test.mostMen) continue;
        fens.push_back(record.fen);
        ++taken;
    }
    return fens;
}

class TableIndependence : public testing::TestWithParam<Case> {};

TEST_P(TableIndependence, SharedFreshAndTinyTablesGiveOneAnswer) {
    const auto read = ReadStipulation(GetParam().stipulation);
    ASSERT_TRUE(std::holds_alternative<Stipulation>(read));
    const Stipulation stipulation = std::get<Stipulation>(read);
    const std::vector<std::string> fens = Positions(GetParam(), stipulation);
    // The helpmates at this depth take minutes without optimisation.
    if (fens.empty()) GTEST_SKIP() << "too slow in an unoptimised build";
    chess::SearchTable shared(std::size_t{1} << 20);
    chess::SearchTable tiny(std::size_t{1} << 12);
    ProblemOptions sharedOptions;
    sharedOptions.table = &shared;
    ProblemOptions freshOptions;
    freshOptions.hashBytes = std::size_t{8} << 20;
    ProblemOptions tinyOptions;
    tinyOptions.table = &tiny;
    int solved = 0;
    for (const std::string& fen : fens) {
        SCOPED_TRACE(std::string(GetParam().stipulation) + ' ' + fen);
        const std::optional<Answer> fresh = Solve(fen, stipulation, freshOptions);
        ASSERT_TRUE(fresh);
        EXPECT_EQ(Solve(fen, stipulation, sharedOptions), fresh);
        EXPECT_EQ(Solve(fen, stipulation, tinyOptions), fresh);
        if (fresh->solved) ++solved;
    }
    EXPECT_GT(solved, 0);
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    std::string name = info.param.stipulation;
    std::ranges::replace(name, '#', '_');
    std::ranges::replace(name, '.', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Depths, TableIndependence, testing::ValuesIn(kCases), CaseName);

}  // namespace
