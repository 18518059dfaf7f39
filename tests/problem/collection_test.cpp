#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "problem/collection.h"
#include "texts/collection_fault_texts.h"

using problem::Collection;
using problem::CollectionLine;
using problem::ReadCollection;

using texts::EnglishText;

namespace {

// One line as the test writes it: "NUMBER text|id" or "NUMBER !error".
std::string Shown(const CollectionLine& line) {
    std::string shown = std::to_string(line.number) + ' ';
    if (line.fault) return shown + '!' + EnglishText(*line.fault);
    shown += line.text;
    if (!line.id.empty()) shown += '|' + line.id;
    return shown;
}

struct CollectionCase {
    const char* name;
    std::string input;
    std::vector<std::string> lines;
    // "LINE: reason", empty when the whole collection is read.
    std::string failure;
    friend void PrintTo(const CollectionCase& c, std::ostream* out) { *out << c.name; }
};

const std::string kFen = "8/8/8/8/8/8/8/K1k5 w - - 0 1";

class CollectionTest : public testing::TestWithParam<CollectionCase> {};

TEST_P(CollectionTest, ReadsItsLines) {
    const CollectionCase& c = GetParam();
    std::istringstream in(c.input);
    const Collection collection = ReadCollection(in, "x.fen");
    std::vector<std::string> shown;
    for (const CollectionLine& line : collection.lines) {
        EXPECT_EQ(line.source, "x.fen");
        shown.push_back(Shown(line));
    }
    EXPECT_EQ(shown, c.lines);
    const std::string failure =
        collection.failure ? std::to_string(collection.failure->line) + ": " + EnglishText(collection.failure->fault) : "";
    EXPECT_EQ(failure, c.failure);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CollectionTest,
    testing::Values(
        CollectionCase{"PlainLines", kFen + "\n\n# note\n  # indented note\n" + kFen + "\r\n", {"1 " + kFen, "5 " + kFen}, ""},
        CollectionCase{"ByteOrderMarkAndNoLastBreak", "\xEF\xBB\xBF" + kFen, {"1 " + kFen}, ""},
        CollectionCase{"TsvHeader", "id\tfen\np1\t" + kFen + "\n\t" + kFen + "\n", {"2 " + kFen + "|p1", "3 " + kFen}, ""},
        CollectionCase{"TsvHeaderInCapitals", "ID\tFEN\tSource\nq\t" + kFen + "\n", {"2 " + kFen + "|q"}, ""},
        CollectionCase{"TsvHeaderMixedCaseWithBlanks", "#c\n Fen \tId\n" + kFen + "\tr\n", {"3 " + kFen + "|r"}, ""},
        CollectionCase{"TsvRowWithoutTheFenColumn", "id\tfen\nlonely\n", {"2 !no fen column: 1 columns"}, ""},
        CollectionCase{"OneColumnHeader", "fen\n" + kFen + "\n", {"2 " + kFen}, ""},
        CollectionCase{"OneColumnHeaderInCapitals", " FEN \r\n" + kFen + "\n", {"2 " + kFen}, ""},
        CollectionCase{"OneWordIsNoHeader", "hello\n" + kFen + "\n", {"1 hello", "2 " + kFen}, ""},
        CollectionCase{"HeaderWithoutFen", "id\tposition\nq\t" + kFen + "\n", {}, "1: a TSV header without a fen column"},
        CollectionCase{"PositionWithTabIsNoHeader", kFen + "\tcomment\n", {"1 " + kFen + "\tcomment"}, ""},
        CollectionCase{"HeaderOnlyOnTheFirstLine", kFen + "\nid\tfen\n", {"1 " + kFen, "2 id\tfen"}, ""},
        CollectionCase{"LongLine", std::string(5000, 'a') + "\n" + kFen + "\n",
                       {"1 !line of 5000 bytes, more than 4096", "2 " + kFen}, ""},
        CollectionCase{"EndlessLine", kFen + "\n" + std::string((std::size_t{1} << 20) + 1, 'z'), {"1 " + kFen},
                       "2: no line break in 1048576 bytes; the rest is not read"}),
    [](const testing::TestParamInfo<CollectionCase>& param) { return std::string(param.param.name); });

}  // namespace
