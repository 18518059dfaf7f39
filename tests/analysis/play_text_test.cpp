#include <gtest/gtest.h>

#include <string>

#include "analysis/play_text.h"

using model::Bishop;
using model::Genre;
using model::King;
using model::Knight;
using model::MakeSquare;
using model::PieceKindCode;
using model::Queen;
using model::Rook;
using model::Square;
using model::Stipulation;

// The play of longer problems and helpmates written out as problem columns,
// from hand-built solutions in English notation.
namespace {

Square At(const char* name) { return MakeSquare(name[0] - 'a', name[1] - '1'); }

SolutionMove Move(PieceKindCode piece, const char* from, const char* to, bool check = false, bool mate = false,
                  bool capture = false) {
    SolutionMove move;
    move.piece = piece;
    move.from = At(from);
    move.to = At(to);
    move.check = check || mate;
    move.mate = mate;
    move.capture = capture;
    return move;
}

const SolutionTexts& English() {
    static const SolutionTexts texts = [] {
        SolutionTexts words{};
        words.key = "Key";
        words.tries = "Tries";
        words.zugzwang = "zugzwang";
        words.dual = "dual";
        words.shortMate = "Short mate";
        return words;
    }();
    return texts;
}

PlayVariation Defence(const SolutionMove& defence, std::vector<PlayContinuation> continuations, bool mate = false) {
    PlayVariation variation;
    variation.defence = defence;
    variation.continuations = std::move(continuations);
    variation.mate = mate;
    return variation;
}

PlayContinuation Continuation(const SolutionMove& move, std::vector<PlayVariation> variations = {}) {
    PlayContinuation continuation;
    continuation.move = move;
    continuation.variations = std::move(variations);
    return continuation;
}

// A three-mover: 1.Qe2 threatens 2.Qe4 and 3.Qxf5#; 1...Rd3 is met by
// 2.Bc4+ Kd4 3.Qe5#, 1...Kd4 by two mates at once (a dual), and 1...Re3 by
// 2.Qc4+ with two king moves after it.
ForcingSolution ThreeMover() {
    ForcingPlay key;
    key.move = Move(Queen, "d1", "e2");
    key.mateIn = 3;
    key.threat = {Move(Queen, "e2", "e4")};
    key.threatIn = 2;
    key.threatLines = {{Move(Queen, "e2", "e4"), Move(Queen, "e4", "f5", false, true, true)}};
    key.variations = {
        Defence(Move(Rook, "d8", "d3"),
                {Continuation(Move(Bishop, "f1", "c4", true), {Defence(Move(King, "d5", "d4"), {Continuation(Move(Queen, "e2", "e5", false, true))})})}),
        Defence(Move(King, "d5", "d4"), {Continuation(Move(Queen, "e2", "e3", false, true)), Continuation(Move(Queen, "e2", "d2", false, true))}),
        Defence(Move(Rook, "d8", "e8"),
                {Continuation(Move(Queen, "e2", "c4", true),
                              {Defence(Move(King, "d5", "e5"), {Continuation(Move(Queen, "c4", "d4", false, true))}),
                               Defence(Move(King, "d5", "d6"), {Continuation(Move(Queen, "c4", "d4", false, true))})})}),
    };
    ForcingSolution solution;
    solution.stipulation = Stipulation{Genre::Direct, 3, false};
    solution.keys = {key};
    ForcingPlay attempt;
    attempt.move = Move(Queen, "d1", "d3", true);
    attempt.refutations = {Move(King, "d5", "c5")};
    solution.tries = {attempt};
    return solution;
}

TEST(PlayText, AThreeMoversColumn) {
    EXPECT_EQ(ForcingColumnText(ThreeMover(), Notation::English, English()),
              "Tries:\n"
              "1.Qd3+?\n"
              "    1...Kc5!\n"
              "Key:\n"
              "1.Qe2! (2.Qe4 ~ 3.Qxf5#)\n"
              "    1...Rd3 2.Bc4+ Kd4 3.Qe5#\n"
              "    1...Kd4 2.Qe3# (dual)\n"
              "    1...Kd4 2.Qd2# (dual)\n"
              "    1...Re8 2.Qc4+\n"
              "        2...Ke5 3.Qd4#\n"
              "        2...Kd6 3.Qd4#\n");
}

TEST(PlayText, ASelfmatesMatingRepliesEndTheirLines) {
    ForcingPlay key;
    key.move = Move(Queen, "g5", "g4", true);
    key.mateIn = 1;
    key.variations = {Defence(Move(Queen, "f5", "g4", false, true, true), {}, true)};
    ForcingSolution solution;
    solution.stipulation = Stipulation{Genre::Self, 2, false};
    solution.keys = {key};
    EXPECT_EQ(ForcingColumnText(solution, Notation::English, English()), "Key:\n1.Qg4+!\n    1...Qxg4#\n");
}

struct LineCase {
    std::vector<SolutionMove> line;
    const char* text;
};

TEST(PlayText, HelpmateLinesAreNumberedInPairsBlackFirst) {
    const LineCase cases[] = {
        {{Move(King, "e1", "f2"), Move(Knight, "e6", "g7"), Move(King, "f2", "e3", true),
          Move(Knight, "g7", "f5", false, true)},
         "1.Kf2 Ng7 2.Ke3+ Nf5#"},
        {{Move(Bishop, "b7", "c8"), Move(Rook, "h8", "h7"), Move(Rook, "a5", "a8"), Move(Rook, "h7", "e7"),
          Move(Bishop, "c8", "e6", false, true)},
         "1...Bc8 2.Rh7 Ra8 3.Re7 Be6#"},
        {{Move(Queen, "h8", "a1", false, true)}, "1...Qa1#"},
        {{}, ""},
    };
    for (const LineCase& test : cases) EXPECT_EQ(HelpLineText(test.line, Notation::English), test.text);
}

TEST(PlayText, HelpmateColumnKeepsTheShortSolutionsApart) {
    HelpSolution solution;
    solution.solutions = {{Move(King, "e1", "f2"), Move(Queen, "d1", "h5", false, true)}};
    solution.shortSolutions = {};
    EXPECT_EQ(HelpColumnText(solution, Notation::English, "Solutions", "Short"), "Solutions:\n1.Kf2 Qh5#\n");
    solution.shortSolutions = {{Move(Queen, "d1", "h5", false, true)}};
    EXPECT_EQ(HelpColumnText(solution, Notation::English, "Solutions", "Short"),
              "Solutions:\n1.Kf2 Qh5#\nShort:\n1...Qh5#\n");
}

}  // namespace
