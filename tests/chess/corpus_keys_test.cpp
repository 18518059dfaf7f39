#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/move_writer.h"
#include "chess/mate_in_one.h"
#include "chess/mate_in_two.h"
#include "model/game_fen.h"
#include "testkit/solution_corpus/solution_corpus.h"

using analysis::CoordinateText;

using model::GameFenReading;
using model::ReadGameFen;
using model::Rules;

// Under the full rules the core finds the keys and the short mates of the
// shared corpus of whole solutions, computed there by two other solvers.
namespace {

std::vector<std::string> SortedNames(const chess::MoveList& moves) {
    std::vector<std::string> names;
    for (const chess::Move& move : moves) names.push_back(CoordinateText(move));
    std::ranges::sort(names);
    return names;
}

TEST(CorpusKeys, FullRulesKeysAndShortMatesOfEveryRecord) {
    const std::vector<solution_corpus::Record> records = solution_corpus::ReadSolutionCorpus();
    ASSERT_EQ(records.size(), 242u);
    int cooked = 0;
    int shortMates = 0;
    for (const solution_corpus::Record& record : records) {
        const GameFenReading reading = ReadGameFen(record.fen);
        ASSERT_EQ(reading.fault, std::nullopt) << record.id;
        const chess::GameState state(reading.position);
        chess::MoveList found;
        chess::MateInTwoKeys(state, Rules::Full, found);
        EXPECT_EQ(SortedNames(found), record.keys) << record.id;
        const std::optional<chess::Move> first = chess::FirstMateInTwoKey(state, Rules::Full);
        ASSERT_EQ(first.has_value(), !found.empty()) << record.id;
        if (first) {
            EXPECT_EQ(*first, found[0]) << record.id;
        }

        chess::MatesInOne(state, Rules::Full, found);
        EXPECT_EQ(SortedNames(found), record.mateInOneKeys) << record.id;
        for (const chess::Move& mate : found) EXPECT_TRUE(chess::IsMate(state, mate, Rules::Full)) << record.id;
        if (record.keys.size() > 1) ++cooked;
        if (!record.mateInOneKeys.empty()) ++shortMates;
    }
    EXPECT_GT(cooked, 0);
    // Two keys: the pawn on e5 comes before the knight on e4, and its
    // en-passant capture stands where its capture towards the h-file does.
    const auto cook = std::ranges::find(records, "popeye-ep.inp#6.b", &solution_corpus::Record::id);
    ASSERT_NE(cook, records.end());
    const std::optional<chess::Move> first = chess::FirstMateInTwoKey(
        chess::GameState(ReadGameFen(cook->fen).position), Rules::Full);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(CoordinateText(*first), "e5f6");
    EXPECT_TRUE(first->Is(chess::kEnPassant));
    EXPECT_GT(shortMates, 0);
}

// Stopped when asked for the n-th time: before the key's candidate is judged
// nothing is found, from the next question on the key is. A search that asks
// only before it starts is found out wherever the key is not the first
// candidate.
TEST(CorpusKeys, TheFirstKeyStopsBetweenCandidates) {
    int laterKeys = 0;
    for (const solution_corpus::Record& record : solution_corpus::ReadSolutionCorpus()) {
        if (record.keys.empty()) continue;
        const chess::GameState state(ReadGameFen(record.fen).position);
        int asked = 0;
        const std::optional<chess::Move> key = chess::FirstMateInTwoKey(state, Rules::Full, [&asked] {
            ++asked;
            return false;
        });
        ASSERT_TRUE(key.has_value()) << record.id;
        EXPECT_TRUE(std::ranges::find(record.keys, CoordinateText(*key)) != record.keys.end()) << record.id;
        const auto stoppedAt = [&](int n) {
            int question = 0;
            return chess::FirstMateInTwoKey(state, Rules::Full, [&] { return ++question >= n; });
        };
        EXPECT_EQ(stoppedAt(1), std::nullopt) << record.id;
        EXPECT_EQ(stoppedAt(asked), std::nullopt) << record.id;
        EXPECT_EQ(stoppedAt(asked + 1), key) << record.id;
        if (asked > 1) ++laterKeys;
    }
    EXPECT_GT(laterKeys, 100);
}

}  // namespace
