#include <gtest/gtest.h>

#include <string_view>

#include "model/square.h"

namespace {

struct IndexName {
    int index;  // Board::at's, from the top left
    std::string_view name;
};

class BoardIndex : public testing::TestWithParam<IndexName> {};

TEST_P(BoardIndex, NamesTheSquareTheBoardShowsThere) {
    EXPECT_EQ(SquareName(SquareOfIndex(GetParam().index)), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Corners, BoardIndex,
                         testing::Values(IndexName{0, "a8"}, IndexName{7, "h8"}, IndexName{56, "a1"},
                                         IndexName{63, "h1"}, IndexName{8 * 3 + 4, "e5"}));

}  // namespace
