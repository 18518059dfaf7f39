/*
 * Tests the reader of the solution corpus, a text file with one JSON record to a line. The real
 * corpus is checked for its size, its ids and the fields of its first record. A small temporary
 * file then shows how the reader sorts lists, keeps nulls and passes over a bad line, and a path
 * that does not exist must give an empty result.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "testkit/solution_corpus/solution_corpus.h"

namespace {

using solution_corpus::ReadSolutionCorpus;
using solution_corpus::Record;

TEST(SolutionCorpus, ReadsEveryRecordOnce) {
    const std::vector<Record> records = ReadSolutionCorpus();
    // The reader answers an unreadable file with an empty list, so a corpus that was not found
    // shows up here, which is why the message names the path. The number has to change when
    // records are added or removed.
    ASSERT_EQ(records.size(), 242u) << "corpus not read from " << solution_corpus::SolutionCorpusPath();
    std::set<std::string> ids;
    for (const Record& record : records) {
        EXPECT_TRUE(ids.insert(record.id).second) << record.id;
        // The placement contains no spaces, so this text can only be the side field with White to
        // move.
        EXPECT_NE(record.fen.find(" w "), std::string::npos) << record.id;
    }
    EXPECT_EQ(records.front().id, "gm001");
}

// The first record as the file gives it, checked by eye.
TEST(SolutionCorpus, ReadsEveryFieldOfARecord) {
    const std::vector<Record> records = ReadSolutionCorpus();
    ASSERT_FALSE(records.empty());
    const Record& record = records.front();
    EXPECT_EQ(record.fen, "r2qkb1r/pp2nppp/3p4/2pNN1B1/2BnP3/3P4/PPP2PPP/R2bK2R w KQkq - 0 1");
    EXPECT_EQ(record.keys, std::vector<std::string>{"d5f6"});
    EXPECT_TRUE(record.mateInOneKeys.empty());
    ASSERT_EQ(record.keyPlay.size(), 1u);
    const solution_corpus::KeyPlay& play = record.keyPlay[0];
    EXPECT_EQ(play.key, "d5f6");
    EXPECT_TRUE(play.check);
    // Tests for null, which an empty list would fail. The key gives check here, and the record has
    // no threat for it.
    EXPECT_FALSE(play.threat);
    EXPECT_FALSE(play.zugzwang);
    ASSERT_EQ(play.variations.size(), 1u);
    // The fields are defence, check, mates, dual and whether the defence defeats the threat. The
    // last is null because this key has no threat to defeat.
    EXPECT_EQ(play.variations[0],
              (solution_corpus::Variation{"g7f6", false, {"c4f7"}, false, std::nullopt}));
    ASSERT_EQ(record.tries.size(), 1u);
    EXPECT_EQ(record.tries[0].move, "d5c7");
    EXPECT_EQ(record.tries[0].refutations, std::vector<std::string>{"d8c7"});
    ASSERT_TRUE(record.setPlay);
    EXPECT_EQ(*record.setPlay, (std::vector<solution_corpus::SetPlayLine>{{"g7g6", false, {"d5f6"}, false}}));
    ASSERT_TRUE(record.setPlayUnanswered);
    EXPECT_EQ(record.setPlayUnanswered->size(), 37u);
}

// Lists come sorted whatever the file's order; nulls stay apart from empty
// lists; a line that is no record is left out.
TEST(SolutionCorpus, SortsListsAndKeepsNulls) {
    // The process number in the name keeps test processes that run at the same time from writing
    // to the same file.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("vorlik_solution_corpus_" + std::to_string(getpid()) + ".jsonl");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before it is read. The adjacent string pieces join without a line break, which keeps each
    // record on one line.
    std::ofstream(path) << R"({"id":"b","fen":"8/8/8/8/8/8/8/8 w - - 0 1","keys":["h1h2","a1a2"],)"
                           R"("mate_in_one_keys":[],"key_play":[)"
                           R"({"key":"h1h2","check":false,"threat":["c1c2","b1b2"],"zugzwang":false,"variations":[)"
                           R"({"defence":"h8h7","check":false,"mates":["e1e2"],"dual":false,"defeats_threat":true},)"
                           R"({"defence":"a8a7","check":true,"mates":["g1g2","f1f2"],"dual":true,"defeats_threat":false}]},)"
                           R"({"key":"a1a2","check":true,"threat":null,"zugzwang":false,"variations":[]}],)"
                           R"("tries":[],"set_play":null,"set_play_unanswered":null})"
                        << "\nnot a record\n"
                        << R"({"id":"c","fen":"8/8/8/8/8/8/8/8 w - - 0 1","keys":[],"mate_in_one_keys":[],)"
                           R"("key_play":[],"tries":[],"set_play":[],"set_play_unanswered":["b8b7","a8a7"]})"
                        << '\n';
    const std::vector<Record> records = ReadSolutionCorpus(path.string());
    // Removed before the first ASSERT, which could otherwise leave the test with the file still on
    // disk.
    std::filesystem::remove(path);
    ASSERT_EQ(records.size(), 2u);
    const Record& first = records[0];
    EXPECT_EQ(first.keys, (std::vector<std::string>{"a1a2", "h1h2"}));
    ASSERT_EQ(first.keyPlay.size(), 2u);
    // Key plays are sorted by their key, so a1a2 comes first although the file gives it second,
    // and the play with the threat moves to index 1.
    EXPECT_EQ(first.keyPlay[0].key, "a1a2");
    EXPECT_FALSE(first.keyPlay[0].threat);
    const solution_corpus::KeyPlay& quiet = first.keyPlay[1];
    EXPECT_EQ(quiet.threat, (std::vector<std::string>{"b1b2", "c1c2"}));
    ASSERT_EQ(quiet.variations.size(), 2u);
    // Sorted at two levels: the defence a8a7 moves ahead of h8h7, and its own mates f1f2 and g1g2
    // change places.
    EXPECT_EQ(quiet.variations[0], (solution_corpus::Variation{"a8a7", true, {"f1f2", "g1g2"}, true, false}));
    EXPECT_EQ(quiet.variations[1].defeatsThreat, true);
    EXPECT_FALSE(first.setPlay);
    EXPECT_FALSE(first.setPlayUnanswered);
    const Record& second = records[1];
    ASSERT_TRUE(second.setPlay);
    EXPECT_TRUE(second.setPlay->empty());
    EXPECT_EQ(second.setPlayUnanswered, (std::vector<std::string>{"a8a7", "b8b7"}));
}

// A caller gets no exception for a missing file and has to look at the size of the result.
TEST(SolutionCorpus, UnreadableFileGivesNoRecords) {
    EXPECT_TRUE(ReadSolutionCorpus("/nonexistent/full-rules-solutions.jsonl").empty());
}

}  // namespace
