#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "chess/flight_sieve.h"
#include "chess/move_generation.h"
#include "testkit/full_positions/full_positions.h"
#include "tests/chess/chess_fixtures.h"
#include "tests/full_reference/build_speed.h"

using analysis::CoordinateText;

using model::Rules;
using model::Side;

// The sieve before a helpmate's last move but one against playing every
// helping move and every reply: it may let through moves after which there
// is no mate, never hold back one after which there is.
namespace {

struct Tally {
    int judged = 0;    // helping moves
    int mating = 0;    // of those, the ones after which the mater mates at once
    int held = 0;      // the ones the sieve holds back
    int without = 0;   // positions where the sieve lets no move through
};

bool MateAtOnce(chess::GameState& state, Rules rules) {
    for (const chess::Move& reply : LegalMoves(state, rules)) {
        const chess::Undo undo = state.Make(reply);
        const bool mate = chess::IsCheckmate(state, rules);
        state.Unmake(reply, undo);
        if (mate) return true;
    }
    return false;
}

template <Rules R, Side Helper>
void Judge(chess::GameState& state, Tally& tally) {
    chess::legal::FlightSieve<R, Helper> sieve(state);
    bool anyMating = false;
    for (const chess::Move& move : LegalMoves(state, R)) {
        const chess::Undo undo = state.Make(move);
        const bool mating = MateAtOnce(state, R);
        state.Unmake(move, undo);
        const bool passes = sieve.MayLetMate(move);
        ++tally.judged;
        tally.mating += mating ? 1 : 0;
        tally.held += passes ? 0 : 1;
        anyMating = anyMating || mating;
        EXPECT_TRUE(passes || !mating) << FenOf(state) << " " << CoordinateText(move);
    }
    chess::legal::FlightSieve<R, Helper> fresh(state);
    const bool any = fresh.AnyMayLetMate();
    tally.without += any ? 0 : 1;
    EXPECT_TRUE(any || !anyMating) << FenOf(state);
}

template <Rules R>
void JudgeEither(chess::GameState& state, Tally& tally) {
    if (state.Pieces(state.ToMove(), model::King) == 0) return;
    if (state.ToMove() == Side::White) {
        Judge<R, Side::White>(state, tally);
    } else {
        Judge<R, Side::Black>(state, tally);
    }
}

// A pawn blocks by the king, and only the mater's castling mates: its
// king on c1 (c8) takes the last square.
constexpr const char* kCastlingMates[] = {
    "8/8/8/8/2ppp3/2pk2N1/8/R3K3 b Q - 0 1",
    "r3k3/8/2PK2n1/2PPP3/8/8/8/8 w q - 0 1",
};

// Those, the drawn positions and those one move on, where the mater has
// often just checked or the helping side just castled or stepped twice.
std::vector<std::string> Positions() {
    const int count = kOptimisedBuild ? 600 : 40;
    std::vector<std::string> fens(std::begin(kCastlingMates), std::end(kCastlingMates));
    for (const std::string& fen : full_positions::FewMenPositions(full_positions::kTestSeed + 31, count, true)) {
        fens.push_back(fen);
    }
    for (const std::string& fen : full_positions::FewMenPositions(full_positions::kTestSeed + 32, count, false)) {
        fens.push_back(fen);
        chess::GameState state = StateOf(fen);
        for (const chess::Move& move : LegalMoves(state, Rules::Full)) {
            const chess::Undo undo = state.Make(move);
            if (chess::HasLegalMove(state, Rules::Full)) fens.push_back(FenOf(state));
            state.Unmake(move, undo);
        }
    }
    for (const std::string& fen : full_positions::EitherSideToMovePositions(full_positions::kTestSeed + 33, count)) {
        fens.push_back(fen);
    }
    return fens;
}

TEST(FlightSieve, NeverHoldsBackAMoveAfterWhichTheMaterMatesAtOnce) {
    Tally full;
    Tally restricted;
    for (const std::string& fen : Positions()) {
        chess::GameState state = StateOf(fen);
        JudgeEither<Rules::Full>(state, full);
        JudgeEither<Rules::Restricted>(state, restricted);
    }
    const int least = kOptimisedBuild ? 200 : 20;
    for (const Tally* tally : {&full, &restricted}) {
        // The cases are there, and the sieve does hold back most moves.
        EXPECT_GT(tally->mating, least);
        EXPECT_GT(tally->without, least);
        EXPECT_GT(tally->held, tally->judged / 2);
    }
}

}  // namespace
