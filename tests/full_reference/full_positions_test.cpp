/*
 * Draws FENs from each position generator with a fixed seed and judges them by the reference move
 * rules. One test looks for faults that no game could produce, one checks that the seed decides
 * the output, and two count special moves and mate-in-two play to see that the mix stays rich. The
 * table of modes drives the first three tests; the last calls the mate-in-two generator directly.
 * Each FEN whose contents are examined is parsed by At before Fault, Tally or the solver sees it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "testkit/full_positions/full_positions.h"
#include "testkit/full_reference/fen.h"
#include "testkit/full_reference/legal_moves.h"
#include "testkit/full_reference/whole_solution.h"
#include "tests/full_reference/build_speed.h"

namespace {

using full_reference::Colour;
using full_reference::IsInCheck;
using full_reference::Position;

// The floors further down, such as 20 castlings or 100 promotions, are absolute counts, so a
// smaller number here makes them harder to reach.
constexpr int kCount = 300;

// A FEN that does not parse is reported, yet the caller goes on with a default Position, so one
// bad FEN can bring further failures. ASSERT_TRUE cannot be used here, because it needs a function
// that returns void.
Position At(const std::string& fen) {
    const auto position = full_reference::ParseFen(fen);
    EXPECT_TRUE(position) << fen;
    return position.value_or(Position{});
}

// File and rank count from 0, so (4, 0) is e1 and (4, 7) is e8.
char Square(const Position& position, int file, int rank) {
    return position.squares[static_cast<std::size_t>(full_reference::SquareAt(file, rank))];
}

// The case of the letter carries the colour. An empty square, '.', also gives false, so a caller
// must rule it out before taking false to mean Black.
bool IsWhiteMan(char man) { return man >= 'A' && man <= 'Z'; }

// Why the position could not arise in a game, or "" when it could.
std::string Fault(const Position& position) {
    const auto count = [&](char man) { return std::count(position.squares.begin(), position.squares.end(), man); };
    // Returning here means that the check test below meets exactly one king of each colour.
    if (count('K') != 1 || count('k') != 1) return "not one king each";
    for (int file = 0; file < 8; ++file) {
        for (const int rank : {0, 7}) {
            if (Square(position, file, rank) == 'P' || Square(position, file, rank) == 'p') return "pawn on an end rank";
        }
    }
    // The side that has just moved may not leave its own king attacked, so this would make the
    // last move illegal.
    if (IsInCheck(position, full_reference::Opponent(position.toMove))) return "side not to move in check";
    const auto& rights = position.castling;
    const auto home = [&](int file, int rank, char man) { return Square(position, file, rank) == man; };
    // A right says that king and rook have not moved yet, so both must stand at home: file 4 for
    // the king, 7 and 0 for the rooks.
    if ((rights.whiteKingside && !(home(4, 0, 'K') && home(7, 0, 'R'))) ||
        (rights.whiteQueenside && !(home(4, 0, 'K') && home(0, 0, 'R'))) ||
        (rights.blackKingside && !(home(4, 7, 'k') && home(7, 7, 'r'))) ||
        (rights.blackQueenside && !(home(4, 7, 'k') && home(0, 7, 'r')))) {
        return "castling right without king and rook at home";
    }
    if (position.enPassant != full_reference::kNoSquare) {
        // The double step was made by the side not to move. With Black to move and the square e3,
        // file is 4, passed is 2 and forward is 1: a white pawn must stand on e4, while e3 and e2
        // must be empty because it has just crossed them.
        const bool whiteStepped = position.toMove == Colour::Black;
        const int file = full_reference::FileOf(position.enPassant);
        const int passed = full_reference::RankOf(position.enPassant);
        const int forward = whiteStepped ? 1 : -1;
        if (Square(position, file, passed + forward) != (whiteStepped ? 'P' : 'p') ||
            Square(position, file, passed) != '.' || Square(position, file, passed - forward) != '.') {
            return "en-passant square without the double step";
        }
    }
    return "";
}

struct Mode {
    const char* name;
    std::function<std::vector<std::string>(std::uint32_t, int)> draw;
    bool whiteAlways;
};

// SpecialCasesAreFrequent takes the first two entries by index, so a mode put in front of them
// changes what that test covers.
const std::vector<Mode> kModes = {
    {"white to move", full_positions::WhiteToMovePositions, true},
    {"either side to move", full_positions::EitherSideToMovePositions, false},
    {"mate in two", full_positions::MateInTwoPositions, true},
};

TEST(FullPositions, EveryPositionCouldAriseInAGame) {
    for (const Mode& mode : kModes) {
        const std::vector<std::string> fens = mode.draw(full_positions::kTestSeed, kCount);
        ASSERT_EQ(fens.size(), static_cast<std::size_t>(kCount)) << mode.name;
        int blackToMove = 0;
        for (const std::string& fen : fens) {
            const Position position = At(fen);
            // The text must survive parsing and writing unchanged, which holds a generator to the
            // same six-field form that ToFen writes.
            EXPECT_EQ(full_reference::ToFen(position), fen);
            EXPECT_EQ(Fault(position), "") << mode.name << ": " << fen;
            if (position.toMove == Colour::Black) ++blackToMove;
        }
        if (mode.whiteAlways) {
            EXPECT_EQ(blackToMove, 0) << mode.name;
        } else {
            // With 300 positions Black must be to move in 101 to 199 of them.
            EXPECT_GT(blackToMove, kCount / 3) << mode.name;
            EXPECT_LT(blackToMove, 2 * kCount / 3) << mode.name;
        }
    }
}

// A generator that carried random state from one call to the next would fail the first comparison,
// and one that ignored its seed the second.
TEST(FullPositions, TheSeedFixesThePositions) {
    for (const Mode& mode : kModes) {
        const std::vector<std::string> first = mode.draw(full_positions::kTestSeed, 50);
        EXPECT_EQ(mode.draw(full_positions::kTestSeed, 50), first) << mode.name;
        EXPECT_NE(mode.draw(full_positions::kTestSeed + 1, 50), first) << mode.name;
    }
}

// What a move list can show of the special cases.
struct SpecialCases {
    // Castlings and promotions count moves, so one position can add several. En-passant counts go
    // by capturing pawn, up to two a position, while checks and pins rise by one at most.
    int castlings = 0;
    int enPassantCaptures = 0;
    int enPassantForbidden = 0;  // a pawn stands ready to take, yet may not
    int promotions = 0;
    int checks = 0;
    int pins = 0;
};

// Lifts the man off the board and asks whether its own king is then attacked. This means a pin
// only if the king was not in check before and the man is not the king itself; Tally sees to both.
bool Pinned(const Position& position, int square) {
    Position without = position;
    without.squares[static_cast<std::size_t>(square)] = '.';
    return IsInCheck(without, position.toMove);
}

void Tally(const Position& position, SpecialCases& cases) {
    const std::vector<std::string> moves = full_reference::LegalMoves(position);
    const bool white = position.toMove == Colour::White;
    const bool inCheck = IsInCheck(position, position.toMove);
    if (inCheck) ++cases.checks;
    // In check the loop is skipped, since lifting almost any man would leave the king attacked and
    // look like a pin. The first pinned man ends the search.
    for (int square = 0; square < 64 && !inCheck; ++square) {
        const char man = position.squares[static_cast<std::size_t>(square)];
        if (man != '.' && man != 'K' && man != 'k' && IsWhiteMan(man) == white && Pinned(position, square)) {
            ++cases.pins;
            break;
        }
    }
    for (const std::string& move : moves) {
        const char man = Square(position, move[0] - 'a', move[1] - '1');
        // Castling is written as the king's move, and no other king move spans two files: e1g1
        // gives 'g' - 'e' = 2.
        if ((man == 'K' || man == 'k') && std::abs(move[2] - move[0]) == 2) ++cases.castlings;
        // Only a promotion has a fifth character, the new man's letter, so a pawn with four
        // choices counts four times.
        if (move.size() == 5) ++cases.promotions;
    }
    if (position.enPassant == full_reference::kNoSquare) return;
    const int file = full_reference::FileOf(position.enPassant);
    // The capturing pawn stands beside the pawn that stepped, not beside the square passed. For
    // White and d6 the file is 3 and the rank 5 - 1 = 4, so c5 and e5 are searched for a white
    // pawn, and one on e5 gives the move e5d6.
    const int rank = full_reference::RankOf(position.enPassant) + (white ? -1 : 1);
    for (const int side : {-1, 1}) {
        // The file bounds come first, so that Square is not asked for a file off the board when
        // the square lies on the a- or h-file.
        if (file + side < 0 || file + side > 7 || Square(position, file + side, rank) != (white ? 'P' : 'p')) continue;
        const std::string capture = {static_cast<char>('a' + file + side), static_cast<char>('1' + rank),
                                     static_cast<char>('a' + file),
                                     static_cast<char>('1' + full_reference::RankOf(position.enPassant))};
        const bool legal = std::find(moves.begin(), moves.end(), capture) != moves.end();
        ++(legal ? cases.enPassantCaptures : cases.enPassantForbidden);
    }
}

TEST(FullPositions, SpecialCasesAreFrequent) {
    for (const Mode& mode : {kModes[0], kModes[1]}) {
        // Starts from zero for each mode, so both must reach the floors by themselves.
        SpecialCases cases;
        for (const std::string& fen : mode.draw(full_positions::kTestSeed, kCount)) Tally(At(fen), cases);
        EXPECT_GE(cases.castlings, 20) << mode.name;
        EXPECT_GE(cases.enPassantCaptures, 20) << mode.name;
        EXPECT_GE(cases.enPassantForbidden, 5) << mode.name;
        EXPECT_GE(cases.promotions, 100) << mode.name;
        EXPECT_GE(cases.checks, 20) << mode.name;
        EXPECT_GE(cases.pins, 5) << mode.name;
    }
}

// The mix is a property of the generator and the seed alone, so one build
// checks it; solving a few hundred positions is too slow without optimisation.
TEST(FullPositions, MateInTwoPositionsShowEveryKindOfPlay) {
    if (!kOptimisedBuild) GTEST_SKIP() << "solving the positions takes too long in an unoptimised build";
    // Threats, zugzwangs, checking keys and duals count key plays, so a position with two keys can
    // add two. The other five rise at most once for a position.
    int keys = 0, threats = 0, zugzwangs = 0, checkingKeys = 0, duals = 0, tries = 0, setPlay = 0, cooks = 0,
        shortMates = 0;
    for (const std::string& fen : full_positions::MateInTwoPositions(full_positions::kTestSeed, kCount)) {
        const full_reference::WholeSolution solution = full_reference::Solve(At(fen), full_reference::Rules::Full, 3);
        if (!solution.keys.empty()) ++keys;
        if (solution.keys.size() > 1) ++cooks;
        if (!solution.mateInOneKeys.empty()) ++shortMates;
        if (!solution.tries.empty()) ++tries;
        // A null set play and an empty one both count as none, and the same goes for threats
        // below.
        if (solution.setPlay && !solution.setPlay->empty()) ++setPlay;
        for (const full_reference::KeyPlay& play : solution.keyPlay) {
            if (play.check) ++checkingKeys;
            if (play.zugzwang) ++zugzwangs;
            if (play.threat && !play.threat->empty()) ++threats;
            if (std::any_of(play.variations.begin(), play.variations.end(), [](const auto& v) { return v.dual; })) {
                ++duals;
            }
        }
    }
    EXPECT_GE(keys, 20);
    // At least half of the positions must have no key, so the set also covers problems without a
    // solution.
    EXPECT_LE(keys, kCount / 2);
    EXPECT_GE(threats, 10);
    EXPECT_GE(zugzwangs, 3);
    EXPECT_GE(checkingKeys, 10);
    EXPECT_GE(duals, 10);
    EXPECT_GE(tries, 50);
    EXPECT_GE(setPlay, 10);
    EXPECT_GE(cooks, 5);
    EXPECT_GE(shortMates, 5);
}

}  // namespace
