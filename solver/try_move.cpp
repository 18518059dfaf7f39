#include "solver/attack_tests.h"
#include "solver/mate_in_two_solver.h"
#include "solver/move_tables.h"

void MateInTwoSolver::TryMove(std::int16_t side, std::int16_t entry, std::int16_t direction, std::int16_t step) {
    PieceEntry& piece = position_.Pieces[side][entry];
    const Direction& d = DirTable[piece.Kind][direction];
    const std::int16_t opponent = OtherSide(side);
    auto& map = position_.SquareMap;
    const int tx = piece.X + step * d.Dx;
    const int ty = piece.Y + step * d.Dy;

    if (map[tx][ty] == side || piece.Alive != 1) return;
    ++movesMade_;

    // The only undo information: which opposing entry this move took.
    const std::int16_t captured = map[tx][ty] == opponent ? position_.SquareEntry[tx][ty] : std::int16_t{0};
    if (captured > 0) position_.Pieces[opponent][captured].Alive = 0;

    auto& entries = position_.SquareEntry;
    auto& kinds = position_.SquareKind;
    map[piece.X][piece.Y] = kEmptySquare;
    entries[piece.X][piece.Y] = 0;
    kinds[piece.X][piece.Y] = 0;
    piece.X = static_cast<std::int16_t>(tx);
    piece.Y = static_cast<std::int16_t>(ty);
    map[tx][ty] = side;
    entries[tx][ty] = entry;
    kinds[tx][ty] = piece.Kind;
    ++depth_;

    if (depth_ == 4) {
        // Black's answer is only tested: one legal answer spoils the mate.
        if (!KingAttacked(position_, side)) mateFlag_ = false;
        plyMark_ = 4;
    } else if (!KingAttacked(position_, side)) {
        if (depth_ == 3) {
            mateFlag_ = KingAttacked(position_, kBlackSide);
        } else if (depth_ == 2) {
            mateFlag_ = false;
            ++legalReplies_;
        }
        SearchReplies(opponent);
        if (depth_ == 3 && mateFlag_) ++matedReplies_;
    }

    --depth_;
    if (captured > 0) {
        PieceEntry& victim = position_.Pieces[opponent][captured];
        victim.Alive = 1;
        map[tx][ty] = opponent;
        entries[tx][ty] = captured;
        kinds[tx][ty] = victim.Kind;
    } else {
        map[tx][ty] = kEmptySquare;
        entries[tx][ty] = 0;
        kinds[tx][ty] = 0;
    }
    piece.X = static_cast<std::int16_t>(tx - step * d.Dx);
    piece.Y = static_cast<std::int16_t>(ty - step * d.Dy);
    map[piece.X][piece.Y] = side;
    entries[piece.X][piece.Y] = entry;
    kinds[piece.X][piece.Y] = piece.Kind;
}

// Each level stops as soon as its question is answered.
bool MateInTwoSolver::CutHolds() const {
    switch (depth_) {
        case 1: return matedReplies_ != legalReplies_;  // a reply escapes the mate
        case 2: return mateFlag_;                        // this reply is mated
        case 3: return !mateFlag_;                       // Black escapes, or no check
        default: return false;
    }
}

void MateInTwoSolver::SearchReplies(std::int16_t replier) {
    const std::int16_t mover = OtherSide(replier);
    const auto& map = position_.SquareMap;
    for (std::int16_t n = 1; n <= position_.PieceCount[replier]; ++n) {
        // Captured entries are walked too; TryMove refuses their moves.
        const PieceEntry& piece = position_.Pieces[replier][n];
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
                        TryMove(replier, n, d, s);
                        if (CutHolds()) return;
                        if (map[ux][uy] == mover) break;
                    }
                    break;
                case Step:
                    if (OnBoard(x, y)) TryMove(replier, n, d, 1);
                    break;
                case PawnCapture:
                    if (OnBoard(x, y) && map[x][y] == mover) TryMove(replier, n, d, 1);
                    break;
                case PawnAdvance:
                    if (OnBoard(x, y) && map[x][y] == kEmptySquare) TryMove(replier, n, d, 1);
                    break;
                default:
                    break;
            }
            if (CutHolds()) return;
        }
    }
}
