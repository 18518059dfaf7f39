#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/reference/mate_in_two.h"
#include "tests/reference/random_positions.h"

namespace {

constexpr std::string_view kPieceLetters = "KQRNBPkqrnbp";

Board FromPlacement(const std::string& placement) {
    Board board;
    int x = 1, y = 1;
    for (char c : placement) {
        if (c == '/') {
            ++y;
            x = 1;
        } else if (c >= '1' && c <= '8') {
            x += c - '0';
        } else {
            board(x++, y) = static_cast<PieceCode>(kPieceLetters.find(c) + 1);
        }
    }
    return board;
}

std::string Coordinates(const reference::Move& m) {
    return {char('a' + m.fromFile - 1), char('0' + m.fromRank), char('a' + m.toFile - 1), char('0' + m.toRank)};
}

TEST(Reference, FindsTheKeysOfTheGameCollection) {
    std::ifstream corpus(VORLIK_CORPUS_DIR "/games-mate2.tsv");
    ASSERT_TRUE(corpus) << "corpus not found at " VORLIK_CORPUS_DIR;
    std::string line;
    std::getline(corpus, line);
    int rows = 0, unsolved = 0;
    while (std::getline(corpus, line)) {
        std::istringstream fields(line);
        std::string id, fen, moves, source, rulesDiffer, key;
        std::getline(fields, id, '\t');
        std::getline(fields, fen, '\t');
        std::getline(fields, moves, '\t');
        std::getline(fields, source, '\t');
        std::getline(fields, rulesDiffer, '\t');
        std::getline(fields, key, '\t');
        ++rows;
        const auto keys = reference::MateInTwoKeys(FromPlacement(fen));
        if (id == "gm002" || id == "gm045" || id == "gm183" || id == "gm172" || id == "gm195") {
            EXPECT_TRUE(keys.empty()) << id;
            ++unsolved;
        } else {
            ASSERT_EQ(keys.size(), 1u) << id;
            EXPECT_EQ(Coordinates(keys[0]), key) << id;
        }
    }
    EXPECT_EQ(rows, 221);
    EXPECT_EQ(unsolved, 5);
}

TEST(Reference, ImmediateMateIsNoKeyAndBlockedDefenceStillCounts) {
    // White Kb6, Qa1 against Ka8: 1.Qh8+ is mate at once, not a key; the quiet keys are.
    Board board = FromPlacement("k7/8/1K6/8/8/8/8/Q7");
    for (const auto& key : reference::MateInTwoKeys(board)) {
        EXPECT_NE(Coordinates(key), "a1h8");
    }
    // After 1.c6 a3 2.Ng3 mate no Black man can move at all.
    const auto keys = reference::MateInTwoKeys(FromPlacement("8/8/8/2P5/p3N3/4p3/P3p1pp/4Kbrk"));
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(Coordinates(keys[0]), "c5c6");
}

TEST(Reference, GeneratedPositionsAreValidAndMixed) {
    const auto positions = reference::RandomPositions(7, 200);
    ASSERT_EQ(positions.size(), 200u);
    int withKey = 0;
    for (const Board& board : positions) {
        EXPECT_FALSE(reference::InCheck(board, Black));
        if (!reference::MateInTwoKeys(board).empty()) ++withKey;
    }
    EXPECT_GT(withKey, 20) << "too few positions with a key to test the solver on";
    EXPECT_LT(withKey, 180);
    EXPECT_EQ(reference::RandomPositions(7, 200), positions);
}

}  // namespace
