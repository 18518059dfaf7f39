#include "solver/attack_tests.h"
#include "solver/mate_in_two_solver.h"
#include "solver/move_tables.h"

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
    if (depth_ == 4) {
        // Black's answer is only tested: one legal answer spoils the mate.
        if (!illegal) mateFlag_ = false;
        plyMark_ = 4;
    } else if (!illegal) {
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
        if (depth_ == 3 && !mateFlag_) {
            MakeFirstAnswerOnly();
        } else {
            SearchReplies(opponent, opponentCheck);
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

// After a second move that gives no check, the cut lets Black's answers make
// one attempt only: entry 1 in its first direction. Whether that answer is
// legal no longer matters, since MateFlag is already false; what remains of
// it is the move it makes and the PlyMark it sets.
void MateInTwoSolver::MakeFirstAnswerOnly() {
    const PieceEntry& first = position_.Pieces[kBlackSide][1];
    const Direction& d = DirTable[first.Kind][1];
    const int x = first.X + d.Dx;
    const int y = first.Y + d.Dy;
    if (first.Alive != 1 || !OnBoard(x, y)) return;
    const std::int16_t target = position_.SquareMap[x][y];
    switch (d.Move) {
        case PawnCapture:
            if (target != kWhiteSide) return;
            break;
        case PawnAdvance:
            if (target != kEmptySquare) return;
            break;
        default:
            if (target == kBlackSide) return;
            break;
    }
    ++movesMade_;
    plyMark_ = 4;
}

// Each level stops as soon as its question is answered.
bool MateInTwoSolver::CutHolds() const {
    switch (depth_) {
        case 1: return matedReplies_ != legalReplies_;  // a reply escapes the mate
        case 2: return mateFlag_;                        // this reply is mated
        case 3: return !mateFlag_;                       // Black escapes
        default: return false;
    }
}

// Captured entries are skipped: TryMove would refuse each of their moves,
// and the cut cannot hold before the first attempt here, since the one level
// where it could (no check at depth 3) never comes this way.
void MateInTwoSolver::SearchReplies(std::int16_t replier, const KingCheck& replierCheck) {
    const std::int16_t mover = OtherSide(replier);
    const auto& map = position_.SquareMap;
    for (std::int16_t n = 1; n <= position_.PieceCount[replier]; ++n) {
        const PieceEntry& piece = position_.Pieces[replier][n];
        if (piece.Alive != 1) continue;
        const std::int16_t kind = piece.Kind;
        for (std::int16_t d = 1; d <= DirCount[kind]; ++d) {
            const Direction& dir = DirTable[kind][d];
            const int x = piece.X + dir.Dx;
            const int y = piece.Y + dir.Dy;
            switch (dir.Move) {
                case Slide:
                    for (std::int16_t s = 1;; ++s) {
                        const int ux = piece.X + s * dir.Dx;
                        const int uy = piece.Y + s * dir.Dy;
                        if (!OnBoard(ux, uy) || map[ux][uy] == replier) break;
                        TryMove(replier, n, d, s, replierCheck);
                        if (CutHolds()) return;
                        if (map[ux][uy] == mover) break;
                    }
                    break;
                case Step:
                    if (OnBoard(x, y)) TryMove(replier, n, d, 1, replierCheck);
                    break;
                case PawnCapture:
                    if (OnBoard(x, y) && map[x][y] == mover) TryMove(replier, n, d, 1, replierCheck);
                    break;
                case PawnAdvance:
                    if (OnBoard(x, y) && map[x][y] == kEmptySquare) TryMove(replier, n, d, 1, replierCheck);
                    break;
                default:
                    break;
            }
            if (CutHolds()) return;
        }
    }
}
