#include <gtest/gtest.h>

#include <string>

#include "analysis/column_text.h"

using analysis::ColumnText;
using analysis::ColumnWords;
using analysis::FirstMovePlay;
using analysis::HelpLineText;
using analysis::Notation;
using analysis::PlayContinuation;
using analysis::PlayKind;
using analysis::PlayTree;
using analysis::PlayVariation;
using analysis::SolutionMove;

using texts::SolutionTexts;
using texts::WorkbenchTexts;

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

const ColumnWords& English() {
    static const SolutionTexts shared = [] {
        SolutionTexts words{};
        words.zugzwang = "zugzwang";
        words.dual = "dual";
        return words;
    }();
    static const WorkbenchTexts own = [] {
        WorkbenchTexts words{};
        words.keys = {"Key", "Keys"};
        words.tries = {"Try", "Tries"};
        words.shortMates = {"Short mate", "Short mates"};
        words.solutions = {"Solution", "Solutions"};
        words.shortSolutions = {"Short solution", "Short solutions"};
        return words;
    }();
    static const ColumnWords words{.shared = shared, .own = own};
    return words;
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
// 2.Bc4+ Kd4 3.Qe5#, 1...Kd4 by two mates at once (a dual), 1...Re3 by
// 2.Qc4+ with two king moves after it, and 1...a6 defends nothing.
PlayTree ThreeMover() {
    FirstMovePlay key;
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
        Defence(Move(model::Pawn, "a7", "a6"), {Continuation(Move(Queen, "e2", "e4")), Continuation(Move(Queen, "e2", "c4"))}),
    };
    key.variations.back().defends = false;
    PlayTree solution;
    solution.stipulation = Stipulation{Genre::Direct, 3, false};
    solution.keys = {key};
    FirstMovePlay attempt;
    attempt.move = Move(Queen, "d1", "d3", true);
    attempt.refutations = {Move(King, "d5", "c5")};
    solution.tries = {attempt};
    return solution;
}

// The key play before the tries; mates at once joined on their defence's
// line; the reply that defends nothing left out.
TEST(PlayText, AThreeMoversColumn) {
    EXPECT_EQ(ColumnText(ThreeMover(), Notation::English, English()),
              "Key:\n"
              "1.Qe2! (2.Qe4 ~ 3.Qxf5#)\n"
              "    1...Rd3 2.Bc4+ Kd4 3.Qe5#\n"
              "    1...Kd4 2.Qe3#, 2.Qd2# (dual)\n"
              "    1...Re8 2.Qc4+\n"
              "        2...Ke5 3.Qd4#\n"
              "        2...Kd6 3.Qd4#\n"
              "Try:\n"
              "1.Qd3+?\n"
              "    1...Kc5!\n");
}

TEST(PlayText, ASelfmatesMatingRepliesEndTheirLines) {
    FirstMovePlay key;
    key.move = Move(Queen, "g5", "g4", true);
    key.mateIn = 1;
    key.variations = {Defence(Move(Queen, "f5", "g4", false, true, true), {}, true)};
    PlayTree solution;
    solution.stipulation = Stipulation{Genre::Self, 2, false};
    solution.keys = {key};
    EXPECT_EQ(ColumnText(solution, Notation::English, English()), "Key:\n1.Qg4+!\n    1...Qxg4#\n");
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
    PlayTree solution;
    solution.play = PlayKind::Help;
    solution.lines = {{Move(King, "e1", "f2"), Move(Queen, "d1", "h5", false, true)}};
    EXPECT_EQ(ColumnText(solution, Notation::English, English()), "Solution:\n1.Kf2 Qh5#\n");
    solution.lines.push_back({Move(King, "e1", "d2"), Move(Queen, "d1", "h5", false, true)});
    solution.shortLines = {{Move(Queen, "d1", "h5", false, true)}};
    EXPECT_EQ(ColumnText(solution, Notation::English, English()),
              "Solutions:\n1.Kf2 Qh5#\n1.Kd2 Qh5#\nShort solution:\n1...Qh5#\n");
}

}  // namespace
