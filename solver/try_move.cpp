#include "solver/attack_tests.h"
#include "solver/mate_in_two_solver.h"
#include "solver/move_tables.h"
#include "solver/move_walk.h"

void MateInTwoSolver::TryMove(std::int16_t side, std::int16_t entry, std::int16_t direction, std::int16_t step) {
    TryMove(side, entry, direction, step, KingChecks(position_, side));
}

void MateInTwoSolver::TryMove(std::int16_t side, std::int16_t entry, std::int16_t direction, std::int16_t step,
                              const KingCheck& moverCheck) {
    PieceEntry& piece = position_.Pieces[side][entry];
    const Direction& d = DirTable[piece.Kind][direction];
    const std::int16_t opponent = OtherSide(side);
    auto& map = position_.SquareMap;
    const int fx = piece.X;
    const int fy = piece.Y;
    const int tx = fx + step * d.Dx;
    const int ty = fy + step * d.Dy;

    if (map[tx][ty] == side || piece.Alive != 1) return;
    ++movesMade_;

    // The only undo information: which opposing entry this move took.
    const std::int16_t captured = map[tx][ty] == opponent ? position_.SquareEntry[tx][ty] : std::int16_t{0};
    if (captured > 0) position_.Pieces[opponent][captured].Alive = 0;

    auto& entries = position_.SquareEntry;
    auto& framed = position_.Framed;
    const int from = FramedIndex(fx, fy);
    const int to = FramedIndex(tx, ty);
    const std::uint8_t code = framed[from];
    const std::uint8_t targetCode = framed[to];
    map[fx][fy] = kEmptySquare;
    entries[fx][fy] = 0;
    framed[from] = kFramedEmpty;
    piece.X = static_cast<std::int16_t>(tx);
    piece.Y = static_cast<std::int16_t>(ty);
    map[tx][ty] = side;
    entries[tx][ty] = entry;
    framed[to] = code;
    ++depth_;

    // A move of another piece can uncover the king only along the line
    // through the square it left, and must end a check that stood.
    const bool illegal = piece.Kind == KingKind ? KingAttacked(position_, side)
                         : LineAttacked(position_, side, fx, fy) ||
                             (moverCheck.count > 0 && !CheckEnded(position_, side, moverCheck, tx, ty));
    if (!illegal) {
        // From the reply on, the opponent's king was safe before this move,
        // since the opponent's own last move was legal.
        const KingCheck opponentCheck = depth_ == 1 ? KingChecks(position_, opponent)
                                                    : MoveChecks(position_, side, fx, fy, tx, ty);
        const bool opponentAttacked = opponentCheck.count > 0;
        if (depth_ == 3) {
            mateFlag_ = opponentAttacked;
        } else if (depth_ == 2) {
            mateFlag_ = false;
            ++legalReplies_;
        }
        if (depth_ < 3) {
            SearchReplies(opponent, opponentCheck);
        } else if (mateFlag_) {
            SearchAnswers(opponentCheck);
        } else {
            MakeFirstAnswerOnly();
        }
        if (depth_ == 3 && mateFlag_) ++matedReplies_;
    }

    --depth_;
    if (captured > 0) {
        PieceEntry& victim = position_.Pieces[opponent][captured];
        victim.Alive = 1;
        map[tx][ty] = opponent;
        entries[tx][ty] = captured;
    } else {
        map[tx][ty] = kEmptySquare;
        entries[tx][ty] = 0;
    }
    framed[to] = targetCode;
    piece.X = static_cast<std::int16_t>(tx - step * d.Dx);
    piece.Y = static_cast<std::int16_t>(ty - step * d.Dy);
    map[piece.X][piece.Y] = side;
    entries[piece.X][piece.Y] = entry;
    framed[from] = code;
}

// Each level stops as soon as its question is answered.
bool MateInTwoSolver::CutHolds() const {
    switch (depth_) {
        case 1: return matedReplies_ != legalReplies_;  // a reply escapes the mate
        case 2: return mateFlag_;                        // this reply is mated
        default: return false;
    }
}

// The cut cannot hold before the first attempt here, since the one level
// where it could (no check at depth 3) never comes this way; so leaving out
// the attempts TryMove would refuse changes nothing.
void MateInTwoSolver::SearchReplies(std::int16_t replier, const KingCheck& replierCheck) {
    WalkMoves(position_, replier, [&](std::int16_t n, std::int16_t d, std::int16_t s, int, int) {
        TryMove(replier, n, d, s, replierCheck);
        return CutHolds();
    });
}
