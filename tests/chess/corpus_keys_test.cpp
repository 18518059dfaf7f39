#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "chess/mate_in_one.h"
#include "chess/mate_in_two.h"
#include "model/game_fen.h"

// Under the full rules the core finds the keys and the short mates of the
// shared corpus of whole solutions, computed there by two other solvers.
namespace {

struct CorpusKeys {
    std::string id;
    std::string fen;
    std::vector<std::string> keys;
    std::vector<std::string> mateInOneKeys;
};

// "name": followed by the opening of the value.
std::string FieldStart(std::string_view name, std::string_view opening) {
    std::string start = "\"";
    start.append(name).append("\":").append(opening);
    return start;
}

// The strings of the first array field of that name on the line; the
// corpus writes no escapes in them.
std::vector<std::string> StringArray(std::string_view line, std::string_view name) {
    std::vector<std::string> values;
    const std::string field = FieldStart(name, "[");
    std::size_t at = line.find(field);
    if (at == std::string_view::npos) return values;
    at += field.size();
    while (at < line.size() && line[at] == '"') {
        const std::size_t end = line.find('"', at + 1);
        values.emplace_back(line.substr(at + 1, end - at - 1));
        at = end + 1;
        if (at < line.size() && line[at] == ',') ++at;
    }
    return values;
}

std::string StringField(std::string_view line, std::string_view name) {
    const std::string field = FieldStart(name, "\"");
    const std::size_t at = line.find(field);
    if (at == std::string_view::npos) return {};
    const std::size_t begin = at + field.size();
    return std::string(line.substr(begin, line.find('"', begin) - begin));
}

std::vector<CorpusKeys> ReadCorpusKeys() {
    std::vector<CorpusKeys> records;
    std::ifstream file(std::string(VORLIK_CORPUS_DIR) + "/full-rules-solutions.jsonl");
    for (std::string line; std::getline(file, line);) {
        records.push_back({StringField(line, "id"), StringField(line, "fen"), StringArray(line, "keys"),
                           StringArray(line, "mate_in_one_keys")});
    }
    return records;
}

std::vector<std::string> SortedNames(const chess::MoveList& moves) {
    std::vector<std::string> names;
    for (const chess::Move& move : moves) names.push_back(chess::CoordinateName(move));
    std::ranges::sort(names);
    return names;
}

TEST(CorpusKeys, FullRulesKeysAndShortMatesOfEveryRecord) {
    const std::vector<CorpusKeys> records = ReadCorpusKeys();
    ASSERT_EQ(records.size(), 242u);
    int cooked = 0;
    int shortMates = 0;
    for (CorpusKeys record : records) {
        const GameFenReading reading = ReadGameFen(record.fen);
        ASSERT_EQ(reading.error, "") << record.id;
        const chess::GameState state(reading.position);
        chess::MoveList found;
        chess::MateInTwoKeys(state, Rules::Full, found);
        std::ranges::sort(record.keys);
        EXPECT_EQ(SortedNames(found), record.keys) << record.id;
        const std::optional<chess::Move> first = chess::FirstMateInTwoKey(state, Rules::Full);
        ASSERT_EQ(first.has_value(), !found.empty()) << record.id;
        if (first) {
            EXPECT_EQ(*first, found[0]) << record.id;
        }

        chess::MatesInOne(state, Rules::Full, found);
        std::ranges::sort(record.mateInOneKeys);
        EXPECT_EQ(SortedNames(found), record.mateInOneKeys) << record.id;
        for (const chess::Move& mate : found) EXPECT_TRUE(chess::IsMate(state, mate, Rules::Full)) << record.id;
        if (record.keys.size() > 1) ++cooked;
        if (!record.mateInOneKeys.empty()) ++shortMates;
    }
    EXPECT_GT(cooked, 0);
    // Two keys: the pawn on e5 comes before the knight on e4, and its
    // en-passant capture stands where its capture towards the h-file does.
    const auto cook = std::ranges::find(records, "popeye-ep.inp#6.b", &CorpusKeys::id);
    ASSERT_NE(cook, records.end());
    const std::optional<chess::Move> first = chess::FirstMateInTwoKey(
        chess::GameState(ReadGameFen(cook->fen).position), Rules::Full);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(chess::CoordinateName(*first), "e5f6");
    EXPECT_TRUE(first->Is(chess::kEnPassant));
    EXPECT_GT(shortMates, 0);
}

}  // namespace
