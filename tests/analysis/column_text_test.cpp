#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "analysis/column_text.h"
#include "analysis/solution_search.h"
#include "model/game_fen.h"

using analysis::AnalyseSolution;
using analysis::ColumnText;
using analysis::ColumnWords;
using analysis::Notation;
using analysis::PlayKind;
using analysis::PlayTree;
using analysis::VerdictLine;

using texts::Language;
using texts::SolutionTextsFor;
using texts::WorkbenchTextsFor;

using model::GameFenReading;
using model::ReadGameFen;
using model::Rules;

// Whole solutions written out as a problem column, with one refutation for a
// try, in each notation. The solutions are those of the shared corpus.
namespace {

struct ColumnCase {
    const char* what;
    const char* fen;
    Notation notation;
    Language language;
    const char8_t* text;  // the verdict line, then the column
};

void PrintTo(const ColumnCase& c, std::ostream* out) { *out << c.what; }

// A checking key; the king's flight to g8 allows two mates.
constexpr const char* kDual = "4r3/p2r1p1k/3q1Bpp/4P3/1PppR3/P5P1/5P1P/2Q3K1 w - - 0 1";
// The key takes en passant; set play, waiting tries and a checking one, a promotion.
constexpr const char* kEnPassant = "7R/7p/5P1k/4PKpP/8/8/8/8 w - g6 0 1";
// Every reply lets the threat through, so none is shown.
constexpr const char* kThreat = "nk6/brpp2p1/brp4p/1p6/8/8/8/4K2R w - - 0 1";
// 1.Nc7 mates at once.
constexpr const char* kShortMate = "k3N3/P7/K6p/8/8/8/8/8 w - - 0 1";

const ColumnCase kCases[] = {
    {"dual, Slovak", kDual, Notation::Slovak, Language::Slovak,
     u8"Úloha je korektná. Varianty: 2, Duál: 1, Zvodnenia: 0\n"
     u8"Kľúčový ťah:\n"
     u8"1.Dxh6+!\n"
     u8"    1...Kxh6 2.Vh4#\n"
     u8"    1...Kg8 2.Dg7#, 2.Dh8# (Duál)\n"},
    {"dual, Hungarian", kDual, Notation::Hungarian, Language::Hungarian,
     u8"A feladat korrekt. Változatok: 2, Duál: 1, Cselek: 0\n"
     u8"Kulcslépés:\n"
     u8"1.Vxh6+!\n"
     u8"    1...Kxh6 2.Bh4#\n"
     u8"    1...Kg8 2.Vg7#, 2.Vh8# (Duál)\n"},
    {"dual, English", kDual, Notation::English, Language::Slovak,
     u8"Úloha je korektná. Varianty: 2, Duál: 1, Zvodnenia: 0\n"
     u8"Kľúčový ťah:\n"
     u8"1.Qxh6+!\n"
     u8"    1...Kxh6 2.Rh4#\n"
     u8"    1...Kg8 2.Qg7#, 2.Qh8# (Duál)\n"},
    {"dual, figurines", kDual, Notation::Figurine, Language::Hungarian,
     u8"A feladat korrekt. Változatok: 2, Duál: 1, Cselek: 0\n"
     u8"Kulcslépés:\n"
     u8"1.♕xh6+!\n"
     u8"    1...♔xh6 2.♖h4#\n"
     u8"    1...♔g8 2.♕g7#, 2.♕h8# (Duál)\n"},

    {"en passant, Slovak", kEnPassant, Notation::Slovak, Language::Slovak,
     u8"Úloha je korektná. Varianty: 0, Duály: 0, Zvodnenia: 3\n"
     u8"Kľúčový ťah:\n"
     u8"1.hxg6 e.p.! (2.Vxh7#)\n"
     u8"Zvodnenia:\n"
     u8"1.e6? (Nevýhoda ťahu)\n"
     u8"    1...Kxh5 2.Vxh7#\n"
     u8"    1...g4!\n"
     u8"1.f7? (Nevýhoda ťahu)\n"
     u8"    1...Kxh5 2.Vxh7#\n"
     u8"    1...Kg7 2.f8=D#\n"
     u8"    1...g4!\n"
     u8"1.Vxh7+?\n"
     u8"    1...Kxh7!\n"
     u8"Zdanlivá hra:\n"
     u8"    1...Kxh5 2.Vxh7#\n"},
    {"en passant, Hungarian", kEnPassant, Notation::Hungarian, Language::Hungarian,
     u8"A feladat korrekt. Változatok: 0, Duálok: 0, Cselek: 3\n"
     u8"Kulcslépés:\n"
     u8"1.hxg6 e.p.! (2.Bxh7#)\n"
     u8"Cselek:\n"
     u8"1.e6? (Lépéskényszer)\n"
     u8"    1...Kxh5 2.Bxh7#\n"
     u8"    1...g4!\n"
     u8"1.f7? (Lépéskényszer)\n"
     u8"    1...Kxh5 2.Bxh7#\n"
     u8"    1...Kg7 2.f8=V#\n"
     u8"    1...g4!\n"
     u8"1.Bxh7+?\n"
     u8"    1...Kxh7!\n"
     u8"Látszatjáték:\n"
     u8"    1...Kxh5 2.Bxh7#\n"},
    {"en passant, English", kEnPassant, Notation::English, Language::Slovak,
     u8"Úloha je korektná. Varianty: 0, Duály: 0, Zvodnenia: 3\n"
     u8"Kľúčový ťah:\n"
     u8"1.hxg6 e.p.! (2.Rxh7#)\n"
     u8"Zvodnenia:\n"
     u8"1.e6? (Nevýhoda ťahu)\n"
     u8"    1...Kxh5 2.Rxh7#\n"
     u8"    1...g4!\n"
     u8"1.f7? (Nevýhoda ťahu)\n"
     u8"    1...Kxh5 2.Rxh7#\n"
     u8"    1...Kg7 2.f8=Q#\n"
     u8"    1...g4!\n"
     u8"1.Rxh7+?\n"
     u8"    1...Kxh7!\n"
     u8"Zdanlivá hra:\n"
     u8"    1...Kxh5 2.Rxh7#\n"},
    {"en passant, figurines", kEnPassant, Notation::Figurine, Language::Hungarian,
     u8"A feladat korrekt. Változatok: 0, Duálok: 0, Cselek: 3\n"
     u8"Kulcslépés:\n"
     u8"1.hxg6 e.p.! (2.♖xh7#)\n"
     u8"Cselek:\n"
     u8"1.e6? (Lépéskényszer)\n"
     u8"    1...♔xh5 2.♖xh7#\n"
     u8"    1...g4!\n"
     u8"1.f7? (Lépéskényszer)\n"
     u8"    1...♔xh5 2.♖xh7#\n"
     u8"    1...♔g7 2.f8=♕#\n"
     u8"    1...g4!\n"
     u8"1.♖xh7+?\n"
     u8"    1...♔xh7!\n"
     u8"Látszatjáték:\n"
     u8"    1...♔xh5 2.♖xh7#\n"},

    {"threat, Slovak", kThreat, Notation::Slovak, Language::Slovak,
     u8"Úloha je korektná. Varianty: 0, Duály: 0, Zvodnenie: 1\n"
     u8"Kľúčový ťah:\n"
     u8"1.Vf1! (2.Vf8#)\n"
     u8"Zvodnenie:\n"
     u8"1.Vxh6? (2.Vh8#)\n"
     u8"    1...gxh6!\n"},
    {"threat, Hungarian", kThreat, Notation::Hungarian, Language::Hungarian,
     u8"A feladat korrekt. Változatok: 0, Duálok: 0, Csel: 1\n"
     u8"Kulcslépés:\n"
     u8"1.Bf1! (2.Bf8#)\n"
     u8"Csel:\n"
     u8"1.Bxh6? (2.Bh8#)\n"
     u8"    1...gxh6!\n"},
    {"threat, English", kThreat, Notation::English, Language::Slovak,
     u8"Úloha je korektná. Varianty: 0, Duály: 0, Zvodnenie: 1\n"
     u8"Kľúčový ťah:\n"
     u8"1.Rf1! (2.Rf8#)\n"
     u8"Zvodnenie:\n"
     u8"1.Rxh6? (2.Rh8#)\n"
     u8"    1...gxh6!\n"},
    {"threat, figurines", kThreat, Notation::Figurine, Language::Slovak,
     u8"Úloha je korektná. Varianty: 0, Duály: 0, Zvodnenie: 1\n"
     u8"Kľúčový ťah:\n"
     u8"1.♖f1! (2.♖f8#)\n"
     u8"Zvodnenie:\n"
     u8"1.♖xh6? (2.♖h8#)\n"
     u8"    1...gxh6!\n"},

    {"short mate, Slovak", kShortMate, Notation::Slovak, Language::Slovak,
     u8"Skorší mat. Varianty: 0, Duály: 0, Zvodnenia: 3\n"
     u8"Kľúčový ťah:\n"
     u8"1.Kb6! (2.Jc7#)\n"
     u8"Skorší mat:\n"
     u8"1.Jc7#\n"
     u8"Zvodnenia:\n"
     u8"1.Jg7? (Nevýhoda ťahu)\n"
     u8"    1...h5!\n"
     u8"1.Jf6? (Nevýhoda ťahu)\n"
     u8"    1...h5!\n"
     u8"1.Jd6? (Nevýhoda ťahu)\n"
     u8"    1...h5!\n"
     u8"Zdanlivá hra:\n"
     u8"    1...h5 2.Jc7#\n"},
    {"short mate, Hungarian", kShortMate, Notation::Hungarian, Language::Hungarian,
     u8"Rövidebb matt. Változatok: 0, Duálok: 0, Cselek: 3\n"
     u8"Kulcslépés:\n"
     u8"1.Kb6! (2.Hc7#)\n"
     u8"Rövidebb matt:\n"
     u8"1.Hc7#\n"
     u8"Cselek:\n"
     u8"1.Hg7? (Lépéskényszer)\n"
     u8"    1...h5!\n"
     u8"1.Hf6? (Lépéskényszer)\n"
     u8"    1...h5!\n"
     u8"1.Hd6? (Lépéskényszer)\n"
     u8"    1...h5!\n"
     u8"Látszatjáték:\n"
     u8"    1...h5 2.Hc7#\n"},
    {"short mate, English", kShortMate, Notation::English, Language::Slovak,
     u8"Skorší mat. Varianty: 0, Duály: 0, Zvodnenia: 3\n"
     u8"Kľúčový ťah:\n"
     u8"1.Kb6! (2.Nc7#)\n"
     u8"Skorší mat:\n"
     u8"1.Nc7#\n"
     u8"Zvodnenia:\n"
     u8"1.Ng7? (Nevýhoda ťahu)\n"
     u8"    1...h5!\n"
     u8"1.Nf6? (Nevýhoda ťahu)\n"
     u8"    1...h5!\n"
     u8"1.Nd6? (Nevýhoda ťahu)\n"
     u8"    1...h5!\n"
     u8"Zdanlivá hra:\n"
     u8"    1...h5 2.Nc7#\n"},
    {"short mate, figurines", kShortMate, Notation::Figurine, Language::Hungarian,
     u8"Rövidebb matt. Változatok: 0, Duálok: 0, Cselek: 3\n"
     u8"Kulcslépés:\n"
     u8"1.♔b6! (2.♘c7#)\n"
     u8"Rövidebb matt:\n"
     u8"1.♘c7#\n"
     u8"Cselek:\n"
     u8"1.♘g7? (Lépéskényszer)\n"
     u8"    1...h5!\n"
     u8"1.♘f6? (Lépéskényszer)\n"
     u8"    1...h5!\n"
     u8"1.♘d6? (Lépéskényszer)\n"
     u8"    1...h5!\n"
     u8"Látszatjáték:\n"
     u8"    1...h5 2.♘c7#\n"},
};

class ColumnTextTest : public testing::TestWithParam<ColumnCase> {};

TEST_P(ColumnTextTest, WritesTheKnownSolution) {
    const ColumnCase& c = GetParam();
    const GameFenReading reading = ReadGameFen(c.fen);
    ASSERT_EQ(reading.fault, std::nullopt);
    const std::optional<PlayTree> solution =
        AnalyseSolution(reading.position, {.rules = Rules::Full, .maxRefutations = 1, .onProgress = {}});
    ASSERT_TRUE(solution);
    const ColumnWords words{.shared = SolutionTextsFor(c.language), .own = WorkbenchTextsFor(c.language)};
    EXPECT_EQ(VerdictLine(*solution, words) + '\n' + ColumnText(*solution, c.notation, words),
              reinterpret_cast<const char*>(c.text));
}

INSTANTIATE_TEST_SUITE_P(Positions, ColumnTextTest, testing::ValuesIn(kCases));

// Each word of the verdict line in the number of its count, in both languages.
struct VerdictCase {
    Language language;
    PlayKind play;
    int count;  // of the variations, duals and tries alike, or of the lines
    const char8_t* line;
};

const VerdictCase kVerdictCases[] = {
    {Language::Slovak, PlayKind::Forcing, 0, u8"Úloha nemá riešenie. Varianty: 0, Duály: 0, Zvodnenia: 0"},
    {Language::Slovak, PlayKind::Forcing, 1, u8"Úloha nemá riešenie. Variant: 1, Duál: 1, Zvodnenie: 1"},
    {Language::Slovak, PlayKind::Forcing, 2, u8"Úloha nemá riešenie. Varianty: 2, Duály: 2, Zvodnenia: 2"},
    {Language::Slovak, PlayKind::Forcing, 5, u8"Úloha nemá riešenie. Varianty: 5, Duály: 5, Zvodnenia: 5"},
    {Language::Hungarian, PlayKind::Forcing, 0, u8"A feladatnak nincs megoldása. Változatok: 0, Duálok: 0, Cselek: 0"},
    {Language::Hungarian, PlayKind::Forcing, 1, u8"A feladatnak nincs megoldása. Változat: 1, Duál: 1, Csel: 1"},
    {Language::Hungarian, PlayKind::Forcing, 2, u8"A feladatnak nincs megoldása. Változatok: 2, Duálok: 2, Cselek: 2"},
    {Language::Slovak, PlayKind::Help, 1, u8"Úloha nemá riešenie. Riešenie: 1"},
    {Language::Slovak, PlayKind::Help, 3, u8"Úloha nemá riešenie. Riešenia: 3"},
    {Language::Hungarian, PlayKind::Help, 1, u8"A feladatnak nincs megoldása. Megoldás: 1"},
    {Language::Hungarian, PlayKind::Help, 0, u8"A feladatnak nincs megoldása. Megoldások: 0"},
};

TEST(VerdictLine, EachCountTakesItsWordsNumber) {
    for (const VerdictCase& c : kVerdictCases) {
        PlayTree tree;
        tree.play = c.play;
        tree.counts = {.variations = c.count, .duals = c.count, .tries = c.count};
        tree.lines.resize(static_cast<std::size_t>(c.count));
        const ColumnWords words{.shared = SolutionTextsFor(c.language), .own = WorkbenchTextsFor(c.language)};
        EXPECT_EQ(VerdictLine(tree, words), reinterpret_cast<const char*>(c.line)) << c.count;
    }
}

}  // namespace
