#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/game_fen.h"
#include "problem/file_kind.h"
#include "problem/problem_file.h"
#include "problem/twin_problems.h"
#include "problem/yaml_problems.h"

using problem::FileKind;
using problem::KindOfFile;
using problem::ProblemFileEntry;
using problem::ReadProblemFile;
using problem::ReadYamlProblems;
using problem::TwinProblem;
using problem::TwinProblems;
using problem::WriteYamlProblems;
using problem::YamlEntry;

using model::ComposedProblem;

namespace {

// wK d5, wS c3, bK e8, bP e4, bP b3, as in the problem files' tests; the
// twins out of their letters' order, as a map may hold them.
const std::string kEntry = R"(---
authors:
  - Novák, Ján
  - Kiss, Sándor
source:
  name: Šachová skladba
  issue: 12
  date:
    year: 1985
    month: 3
distinction: 1st Prize
comments:
  - after a game
algebraic:
  white: [Kd5, Sc3]
  black: [Ke8, Pe4, Pb3]
stipulation: "#2"
options:
  - SetPlay
  - Defence 2
  - Intelligent
twins:
  c: Continued Remove b3
  b: Move d5 c5
  d: Exchange d5 e4
  e: Add black qa1
  f: Rotate 90
  g: Mirror a1<-->h1
  h: Shift a2 a1
  i: Polish Stipulation h#2
  j: Remove h1
solution: |
  1.Sd1! ...
keywords: [Twins]
)";

TEST(YamlProblems, AnEntryGivesItsTwinsAsTheTypedPositions) {
    const std::vector<YamlEntry> entries = ReadYamlProblems(kEntry);
    ASSERT_EQ(entries.size(), 1U);
    ASSERT_TRUE(entries[0].problem) << entries[0].refusal;
    std::vector<std::string> problems;
    for (const TwinProblem& twin : TwinProblems(*entries[0].problem, "p")) {
        problems.push_back(twin.problem ? model::WriteGameFen(twin.problem->game) : twin.refusal);
    }
    const std::vector<std::string> typed = {
        "4k3/8/8/3K4/4p3/1pN5/8/8 w - - 0 1", "4k3/8/8/2K5/4p3/1pN5/8/8 w - - 0 1",
        "4k3/8/8/2K5/4p3/2N5/8/8 w - - 0 1",  "4k3/8/8/3p4/4K3/1pN5/8/8 w - - 0 1",
        "4k3/8/8/3K4/4p3/1pN5/8/q7 w - - 0 1", "8/2p5/2N5/4K3/3p3k/8/8/8 w - - 0 1",
        "3k4/8/8/4K3/3p4/5Np1/8/8 w - - 0 1",  "8/4k3/8/8/3K4/4p3/1pN5/8 w - - 0 1",
        "4K3/8/8/3k4/4P3/1Pn5/8/8 b - - 0 1",  "twin j): no piece on h1 to remove",
    };
    EXPECT_EQ(problems, typed);
}

TEST(YamlProblems, AnEntryGivesTheComposersDataAndTheSolution) {
    const std::vector<YamlEntry> entries = ReadYamlProblems(kEntry);
    ASSERT_EQ(entries.size(), 1U);
    ASSERT_TRUE(entries[0].problem);
    const model::ComposerData& composer = entries[0].problem->composer;
    EXPECT_EQ(composer.authors, (std::vector<std::string>{"Novák, Ján", "Kiss, Sándor"}));
    EXPECT_EQ(composer.source, (model::ProblemSource{"Šachová skladba", "12", "1985-03"}));
    EXPECT_EQ(composer.distinction, "1st Prize");
    EXPECT_EQ(composer.remarks, std::vector<std::string>{"after a game"});
    EXPECT_EQ(entries[0].problem->options, (model::SolvingOptions{2, true, false, std::nullopt}));
    EXPECT_EQ(entries[0].solution, "1.Sd1! ...\n");
    EXPECT_EQ(entries[0].notes,
              (std::vector<std::string>{"field 'keywords' left aside", "option 'Intelligent' left aside"}));
}

const std::string kList = R"(
- algebraic: {white: [Kd5, Gd4], black: [Ke8]}
  stipulation: "#2"
- algebraic: {white: [Kd5], black: [Ke8], neutral: [Pe4]}
  stipulation: "#2"
- algebraic: {white: [Kd5], black: [Ke8]}
  stipulation: "ser-r#2"
- algebraic: {white: [Kd5], black: [Ke8]}
  stipulation: "#2"
  twins: {b: Turn 90}
- just a text
- source: Die Schwalbe
  algebraic: {white: [Kd5, Qa1], black: [Ke8]}
  stipulation: "#2"
)";

TEST(YamlProblems, ARefusedEntryNamesItsFaultAndTheOthersAreRead) {
    const std::vector<YamlEntry> entries = ReadYamlProblems(kList);
    const std::vector<std::string> refusals = {
        "fairy piece 'g' in 'Gd4'; only orthodox problems are read",
        "algebraic 'neutral': only orthodox problems are read",
        "stipulation 'ser-r#2': a reflexmate and a help-selfmate have no stalemate and no series form (r#n, hs#n only)",
        "a twin without a change",
        "an entry is a map of fields",
        "",
    };
    ASSERT_EQ(entries.size(), refusals.size());
    for (std::size_t i = 0; i < refusals.size(); ++i) {
        EXPECT_EQ(entries[i].index, static_cast<int>(i));
        EXPECT_EQ(entries[i].refusal, refusals[i]) << i;
    }
    ASSERT_TRUE(entries.back().problem);
    EXPECT_EQ(entries.back().problem->composer.source.name, "Die Schwalbe");
}

TEST(YamlProblems, AFileThatIsNoYamlIsOneRefusal) {
    const std::vector<YamlEntry> entries = ReadYamlProblems("algebraic: {white: [Kd5\n");
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_FALSE(entries[0].problem);
    EXPECT_EQ(entries[0].refusal.rfind("YAML: ", 0), 0U) << entries[0].refusal;
}

TEST(YamlProblems, WrittenEntriesReadBackToTheSameProblems) {
    std::vector<ComposedProblem> problems;
    for (const YamlEntry& entry : ReadYamlProblems(kEntry)) problems.push_back(*entry.problem);
    for (const ProblemFileEntry& entry : ReadProblemFile(
             "beginproblem author A. Composer\nremark one\npieces white ke1 ra1h1 black ke8 ra8h8 pd5 pe5 "
             "stipulation h#3 option whitetoplay nocastling h1 e8 maxsolutions 2 nothreat try "
             "twin continued mirror a8<-->h1 twin shift h8 g7 twin stipulation s#2 endproblem")) {
        ASSERT_TRUE(entry.problem) << entry.refusal;
        problems.push_back(*entry.problem);
    }
    problems.back().composer.source = {"Magazine", "7", "2001-12-24"};
    problems.back().diagram.game.enPassant = model::Square::d6;
    const std::string written = WriteYamlProblems(problems);
    const std::vector<YamlEntry> again = ReadYamlProblems(written);
    ASSERT_EQ(again.size(), problems.size()) << written;
    for (std::size_t i = 0; i < problems.size(); ++i) {
        ASSERT_TRUE(again[i].problem) << again[i].refusal << "\n" << written;
        EXPECT_TRUE(*again[i].problem == problems[i]) << i << "\n" << written;
        EXPECT_TRUE(again[i].notes.empty()) << i;
    }
}

}  // namespace

namespace {

struct KindCase {
    const char* name;
    std::string text;
    FileKind kind;
    friend void PrintTo(const KindCase& c, std::ostream* out) { *out << c.name; }
};

const KindCase kKinds[] = {
    {"a FEN", "8/8/8/8/8/8/8/K1k5 w - - 0 1\n", FileKind::Positions},
    {"an EPD with an id", "8/8/8/8/8/8/8/K1k5 w - - id \"a: b\";\n", FileKind::Positions},
    {"a TSV header", "id\tfen\nx\t8/8/8/8/8/8/8/K1k5\n", FileKind::Positions},
    {"comments, then a problem file", "# problems\n\n  BeginProblem\npieces white ke1\n", FileKind::ProblemFile},
    {"German, abbreviated", "\xEF\xBB\xBF" "anfang\n", FileKind::ProblemFile},
    {"French", "debutprobleme", FileKind::ProblemFile},
    {"a YAML document", "---\nauthors: [A]\n", FileKind::Yaml},
    {"a YAML list", "# a list\n- algebraic: {white: [Kd5]}\n", FileKind::Yaml},
    {"a YAML entry", "stipulation: \"#2\"\n", FileKind::Yaml},
    {"a word with a colon", "beginning: no\n", FileKind::Yaml},
    {"an empty file", "\n\n", FileKind::Positions},
    {"two letters", "be\n", FileKind::Positions},
};

class FileKinds : public testing::TestWithParam<KindCase> {};

TEST_P(FileKinds, AreToldByTheFirstLine) { EXPECT_EQ(KindOfFile(GetParam().text), GetParam().kind); }

INSTANTIATE_TEST_SUITE_P(Contents, FileKinds, testing::ValuesIn(kKinds));

}  // namespace
