#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "tests/solver/solver_fixtures.h"

namespace {

// Positions of the collection whose mate needs a move outside our move set.
const std::set<std::string> kUnsolvable = {"gm002", "gm045", "gm172", "gm183", "gm195"};

TEST(GameCollection, EveryKeyIsFoundAndTheBoardIsLeftAlone) {
    std::ifstream corpus(VORLIK_CORPUS_DIR "/games-mate2.tsv");
    ASSERT_TRUE(corpus) << "corpus not found at " VORLIK_CORPUS_DIR;
    std::string line;
    std::getline(corpus, line);
    NoProgress progress;
    MateInTwoSolver solver(kSlovakWords, progress);
    int rows = 0;
    int unsolved = 0;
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
        const Board board = BoardFromFen(fen);
        const Board before = board;
        solver.SetUpSearch(board);
        if (kUnsolvable.contains(id)) {
            EXPECT_EQ(solver.Solution(), "") << id;
            ++unsolved;
        } else {
            ASSERT_NE(solver.Solution(), "") << id;
            EXPECT_EQ(MoveName(solver.Key()), key) << id;
        }
        EXPECT_EQ(board, before) << id;
        EXPECT_TRUE(MatchesBoard(solver.Position(), board)) << id;
        EXPECT_EQ(solver.Depth(), 0) << id;
    }
    EXPECT_EQ(rows, 221);
    EXPECT_EQ(unsolved, 5);
}

}  // namespace
