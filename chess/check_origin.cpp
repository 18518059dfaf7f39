#include "chess/check_origin.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

namespace chess {

namespace {

struct Spot {
    int file;
    int rank;
    friend bool operator==(const Spot&, const Spot&) = default;
};

bool OnBoard(Spot spot) { return spot.file >= 0 && spot.file < 8 && spot.rank >= 0 && spot.rank < 8; }

PieceCode At(const GamePosition& position, Spot spot) { return position.pieces[MakeSquare(spot.file, spot.rank)]; }

int Sign(int value) { return (value > 0) - (value < 0); }

// The step from one spot towards another on a rank, file or diagonal; false
// when they share none.
bool LineStep(Spot from, Spot to, Spot& step) {
    const int df = to.file - from.file;
    const int dr = to.rank - from.rank;
    if ((df == 0 && dr == 0) || (df != 0 && dr != 0 && std::abs(df) != std::abs(dr))) return false;
    step = {Sign(df), Sign(dr)};
    return true;
}

bool Diagonal(Spot step) { return step.file != 0 && step.rank != 0; }

// Whether every spot strictly between the two on their line is empty.
bool ClearBetween(const GamePosition& position, Spot from, Spot to) {
    Spot step{};
    if (!LineStep(from, to, step)) return false;
    for (Spot at{from.file + step.file, from.rank + step.rank}; at != to;
         at = {at.file + step.file, at.rank + step.rank}) {
        if (At(position, at) != 0) return false;
    }
    return true;
}

bool StrictlyBetween(Spot spot, Spot from, Spot to) {
    Spot step{};
    if (!LineStep(from, to, step)) return false;
    for (Spot at{from.file + step.file, from.rank + step.rank}; at != to;
         at = {at.file + step.file, at.rank + step.rank}) {
        if (at == spot) return true;
    }
    return false;
}

bool KnightJump(Spot from, Spot to) {
    const int df = std::abs(to.file - from.file);
    const int dr = std::abs(to.rank - from.rank);
    return (df == 1 && dr == 2) || (df == 2 && dr == 1);
}

// Whether a piece of the kind on `from` attacks `to` on this board.
bool Attacks(const GamePosition& position, int kind, Side side, Spot from, Spot to) {
    Spot step{};
    switch (kind) {
        case Pawn:
            return std::abs(to.file - from.file) == 1 && to.rank - from.rank == (side == Side::White ? 1 : -1);
        case Knight:
            return KnightJump(from, to);
        case King:
            return std::abs(to.file - from.file) <= 1 && std::abs(to.rank - from.rank) <= 1 && from != to;
        default:
            if (!LineStep(from, to, step)) return false;
            if (kind == Rook && Diagonal(step)) return false;
            if (kind == Bishop && !Diagonal(step)) return false;
            return ClearBetween(position, from, to);
    }
}

struct Checker {
    Spot spot;
    int kind;
};

bool IsSlider(int kind) { return kind == Queen || kind == Rook || kind == Bishop; }

// Whether each checker is the piece that moved to `moved` or a line piece
// whose line to the king runs over a square the move left.
bool Explains(const std::vector<Checker>& checkers, Spot king, const std::vector<Spot>& left,
              std::optional<Spot> moved) {
    for (const Checker& checker : checkers) {
        if (moved && checker.spot == *moved) continue;
        bool uncovered = false;
        for (const Spot spot : left) uncovered = uncovered || StrictlyBetween(spot, checker.spot, king);
        if (!IsSlider(checker.kind) || !uncovered) return false;
    }
    return true;
}

// The squares from which a piece of the kind, of a side whose pawns step
// `forward`, can have come to `to` in one move (promotion included), as far
// as the board now tells: the path of a line move must be empty.
std::vector<Spot> Origins(const GamePosition& position, int kind, int forward, Spot to) {
    std::vector<Spot> origins;
    const auto add = [&](Spot from) {
        if (OnBoard(from) && At(position, from) == 0) origins.push_back(from);
    };
    const int lastRank = forward > 0 ? 7 : 0;
    if (kind == Pawn || (to.rank == lastRank && kind != King)) {
        add({to.file, to.rank - forward});
        add({to.file - 1, to.rank - forward});
        add({to.file + 1, to.rank - forward});
        const int doubleRank = forward > 0 ? 3 : 4;
        if (kind == Pawn && to.rank == doubleRank && At(position, {to.file, to.rank - forward}) == 0) {
            add({to.file, to.rank - 2 * forward});
        }
    }
    if (kind == Knight) {
        for (const Spot jump : {Spot{1, 2}, Spot{2, 1}, Spot{2, -1}, Spot{1, -2}, Spot{-1, -2}, Spot{-2, -1},
                                Spot{-2, 1}, Spot{-1, 2}}) {
            add({to.file + jump.file, to.rank + jump.rank});
        }
    }
    if (IsSlider(kind) || kind == King) {
        for (int df = -1; df <= 1; ++df) {
            for (int dr = -1; dr <= 1; ++dr) {
                const Spot step{df, dr};
                if ((df == 0 && dr == 0) || (kind == Rook && Diagonal(step)) || (kind == Bishop && !Diagonal(step))) {
                    continue;
                }
                for (Spot at{to.file + df, to.rank + dr}; OnBoard(at) && At(position, at) == 0;
                     at = {at.file + df, at.rank + dr}) {
                    origins.push_back(at);
                    if (kind == King) break;
                }
            }
        }
    }
    return origins;
}

// Whether one move of the side that just moved can give all these checks.
bool OneMoveGivesThem(const GamePosition& position, const std::vector<Checker>& checkers, Spot king, Side mover) {
    const int forward = mover == Side::White ? 1 : -1;
    for (const Square square : kAllSquares) {
        const PieceCode code = position.pieces[square];
        if (code == 0 || ColourOf(code) != mover) continue;
        const Spot to{SquareFile(square), SquareRank(square)};
        const int kind = KindOf(code);
        for (const Spot from : Origins(position, kind, forward, to)) {
            if (Explains(checkers, king, {from}, to)) return true;
        }
        // En passant leaves two squares: the capturer's and the captured pawn's.
        const int landing = mover == Side::White ? 5 : 2;
        const Spot captured{to.file, to.rank - forward};
        if (kind == Pawn && to.rank == landing && At(position, captured) == 0) {
            for (const int side : {-1, 1}) {
                const Spot from{to.file + side, to.rank - forward};
                if (OnBoard(from) && At(position, from) == 0 && Explains(checkers, king, {from, captured}, to)) {
                    return true;
                }
            }
        }
    }
    // Castling leaves the king's and the rook's home squares.
    const int home = mover == Side::White ? 0 : 7;
    const PieceCode kingCode = MakePieceCode(mover, King);
    const PieceCode rookCode = MakePieceCode(mover, Rook);
    for (const auto& [kingTo, rookTo, rookFrom] : {std::array<int, 3>{6, 5, 7}, std::array<int, 3>{2, 3, 0}}) {
        if (At(position, {kingTo, home}) != kingCode || At(position, {rookTo, home}) != rookCode) continue;
        if (At(position, {4, home}) != 0 || At(position, {rookFrom, home}) != 0) continue;
        if (Explains(checkers, king, {Spot{4, home}, Spot{rookFrom, home}}, Spot{rookTo, home})) return true;
    }
    return false;
}

}  // namespace

std::optional<RefusalReason> CheckOriginFault(const GamePosition& position) {
    const Side moving = position.toMove;
    const Side mover = Opponent(moving);
    std::optional<Spot> king;
    for (const Square square : kAllSquares) {
        if (position.pieces[square] == MakePieceCode(moving, King)) king = Spot{SquareFile(square), SquareRank(square)};
    }
    if (!king) return std::nullopt;
    std::vector<Checker> checkers;
    for (const Square square : kAllSquares) {
        const PieceCode code = position.pieces[square];
        if (code == 0 || ColourOf(code) != mover) continue;
        const Spot spot{SquareFile(square), SquareRank(square)};
        if (Attacks(position, KindOf(code), mover, spot, *king)) checkers.push_back({spot, KindOf(code)});
    }
    if (checkers.empty()) return std::nullopt;
    if (checkers.size() > 2) return RefusalReason::TooManyCheckers;
    if (position.enPassant != kNoSquare) {
        // The double step went from behind the passed square to before it.
        const int forward = mover == Side::White ? 1 : -1;
        const Spot passed{SquareFile(position.enPassant), SquareRank(position.enPassant)};
        const Spot from{passed.file, passed.rank - forward};
        const Spot to{passed.file, passed.rank + forward};
        if (!Explains(checkers, *king, {from}, to)) return RefusalReason::CheckBeforeEnPassant;
        return std::nullopt;
    }
    if (checkers.size() == 2 && !OneMoveGivesThem(position, checkers, *king, mover)) {
        return RefusalReason::ImpossibleDoubleCheck;
    }
    return std::nullopt;
}

}  // namespace chess
