#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "model/game_fen.h"
#include "problem/admission.h"
#include "texts/refusal_texts.h"

using problem::Admit;
using problem::Problem;

using texts::EnglishText;
using texts::Language;
using texts::WindowText;

using model::ReadGameFen;
using model::ReadStipulation;
using model::Refusal;
using model::Rules;
using model::Stipulation;

namespace {

constexpr const char* kWhiteToMove = "8/8/7b/3n4/2pB4/2pk4/8/R1qNK3 w - - 0 1";
constexpr const char* kBlackToMove = "8/8/7b/3n4/2pB4/2pk4/8/R1qNK3 b - - 0 1";

Problem ProblemOf(const char* fen, const char* stipulation, Rules rules) {
    const model::GameFenReading reading = ReadGameFen(fen);
    EXPECT_EQ(reading.fault, std::nullopt) << fen;
    return Problem{.game = reading.position,
                   .rules = rules,
                   .stipulation = std::get<Stipulation>(ReadStipulation(stipulation)),
                   .name = {}};
}

// A problem and what Admit says of it, in the words of the command line and
// of the windows; all empty when it may be solved.
struct Admission {
    const char* fen;
    const char* stipulation;
    Rules rules;
    std::string_view english;
    std::string_view slovak;
    std::string_view hungarian;
};

void PrintTo(const Admission& c, std::ostream* os) { *os << c.stipulation << ' ' << c.fen; }

class AdmitTable : public testing::TestWithParam<Admission> {};

TEST_P(AdmitTable, GivesTheFirstReasonInTheCommandLinesAndTheWindowsWords) {
    const Admission& c = GetParam();
    const std::optional<Refusal> refusal = Admit(ProblemOf(c.fen, c.stipulation, c.rules));
    if (c.english.empty()) {
        EXPECT_EQ(refusal, std::nullopt) << EnglishText(*refusal);
        return;
    }
    ASSERT_TRUE(refusal);
    EXPECT_EQ(EnglishText(*refusal), c.english);
    EXPECT_EQ(WindowText(*refusal, Language::Slovak), c.slovak);
    EXPECT_EQ(WindowText(*refusal, Language::Hungarian), c.hungarian);
}

constexpr Rules kF = Rules::Full;
constexpr Rules kR = Rules::Restricted;

INSTANTIATE_TEST_SUITE_P(
    FirstMover, AdmitTable,
    testing::Values(
        Admission{kWhiteToMove, "#2", kF, {}, {}, {}},
        Admission{kBlackToMove, "h#2", kF, {}, {}, {}},
        Admission{kWhiteToMove, "h#2.5", kF, {}, {}, {}},
        Admission{kBlackToMove, "h#2", kR, {}, {}, {}},
        Admission{kBlackToMove, "s#2", kF, "the stipulation lets White move first, but Black is to move",
                  "podľa zadania ťahá prvý biely, ťah má však čierny",
                  "a feltétel szerint fehér kezd, de fekete van lépésen"},
        Admission{kBlackToMove, "#3", kR, "the stipulation lets White move first, but Black is to move",
                  "podľa zadania ťahá prvý biely, ťah má však čierny",
                  "a feltétel szerint fehér kezd, de fekete van lépésen"},
        Admission{kBlackToMove, "h#2.5", kF, "the stipulation lets White move first, but Black is to move",
                  "podľa zadania ťahá prvý biely, ťah má však čierny",
                  "a feltétel szerint fehér kezd, de fekete van lépésen"},
        Admission{kWhiteToMove, "h#2", kF, "the stipulation lets Black move first, but White is to move",
                  "podľa zadania ťahá prvý čierny, ťah má však biely",
                  "a feltétel szerint fekete kezd, de fehér van lépésen"},
        // A two-mover in its own words under either rules, which name no stipulation:
        // the main window has no stipulation field.
        Admission{kBlackToMove, "#2", kF, "Black to move; only White to move is solved",
                  "na ťahu je čierny; riešia sa len pozície s bielym na ťahu",
                  "fekete lép; csak olyan állás oldható meg, amelyben fehér lép"},
        Admission{kBlackToMove, "#2", kR, "Black to move; only White to move is solved",
                  "na ťahu je čierny; riešia sa len pozície s bielym na ťahu",
                  "fekete lép; csak olyan állás oldható meg, amelyben fehér lép"}));

// Who moves is judged before the pieces: a Black to move with two white
// queens is refused for the side to move.
INSTANTIATE_TEST_SUITE_P(
    Pieces, AdmitTable,
    testing::Values(
        Admission{"3qk3/8/8/8/8/8/8/2QQK3 w - - 0 1", "#2", kR, "white queens: 2, at most 1",
                  "Biely má viac ako jednu dámu", "Fehérnek egynél több királynője van"},
        Admission{"8/8/8/8/8/8/8/4K3 w - - 0 1", "#2", kR, "black kings: 0, must be 1", "Čierny nemá kráľa",
                  "Feketének nincs királya"},
        Admission{"3qk3/8/8/8/8/8/8/2QQK3 b - - 0 1", "#2", kR, "Black to move; only White to move is solved",
                  "na ťahu je čierny; riešia sa len pozície s bielym na ťahu",
                  "fekete lép; csak olyan állás oldható meg, amelyben fehér lép"},
        // The full rules allow a promoted queen, not a check on the side that waits.
        Admission{"3qk3/8/8/8/8/8/8/2QQK3 w - - 0 1", "#2", kF, {}, {}, {}},
        Admission{"4k3/8/8/8/8/8/8/4KQ2 b - - 0 1", "h#2", kF, {}, {}, {}},
        Admission{"4k3/8/8/8/8/8/8/4Q1K1 w - - 0 1", "#2", kF, "Black is in check although White is to move",
                  "Čierny je v šachu, hoci biely je na ťahu", "Fekete sakkban áll, pedig fehér lép"},
        Admission{"4k3/8/8/8/8/8/8/4Q1K1 w - - 0 1", "#2", kR, {}, {}, {}}));

}  // namespace
