#include "chess/solvable.h"

#include <array>
#include <cstdint>

#include "chess/check_origin.h"
#include "chess/game_state.h"
#include "model/position.h"

using model::FirstBrokenLimit;
using model::PieceTallies;
using model::TalliesOf;
using model::TallyLimit;

namespace chess {

namespace {

using Tally = std::int16_t PieceTallies::*;

// The piece that each limit of the set-up position's table counts, and the
// reason when there are more of it than the limit allows. Only the kings
// have a least number, and having none of them is a reason of its own.
struct LimitReason {
    Tally tally;
    RefusalReason beyondLimit;
    Side side;
    PieceKindCode piece;
};

constexpr std::array<LimitReason, 14> kLimitReasons = {{
    {&PieceTallies::WhiteKings, RefusalReason::TwoKings, Side::White, King},
    {&PieceTallies::BlackKings, RefusalReason::TwoKings, Side::Black, King},
    {&PieceTallies::WhiteQueens, RefusalReason::TooManyQueens, Side::White, Queen},
    {&PieceTallies::BlackQueens, RefusalReason::TooManyQueens, Side::Black, Queen},
    {&PieceTallies::WhiteRooks, RefusalReason::TooManyRooks, Side::White, Rook},
    {&PieceTallies::BlackRooks, RefusalReason::TooManyRooks, Side::Black, Rook},
    {&PieceTallies::WhiteKnights, RefusalReason::TooManyKnights, Side::White, Knight},
    {&PieceTallies::BlackKnights, RefusalReason::TooManyKnights, Side::Black, Knight},
    {&PieceTallies::WhiteLightBishops, RefusalReason::TwoBishopsOnOneColour, Side::White, Bishop},
    {&PieceTallies::BlackLightBishops, RefusalReason::TwoBishopsOnOneColour, Side::Black, Bishop},
    {&PieceTallies::WhiteDarkBishops, RefusalReason::TwoBishopsOnOneColour, Side::White, Bishop},
    {&PieceTallies::BlackDarkBishops, RefusalReason::TwoBishopsOnOneColour, Side::Black, Bishop},
    {&PieceTallies::WhitePawns, RefusalReason::TooManyPawns, Side::White, Pawn},
    {&PieceTallies::BlackPawns, RefusalReason::TooManyPawns, Side::Black, Pawn},
}};

struct OfficerCount {
    Tally tally;
    int initial;  // in the initial set
    PieceKindCode piece;
};

struct SideTallies {
    Tally kings;
    Tally pawns;
    std::array<OfficerCount, 5> officers;
};

constexpr std::array<SideTallies, 2> kSideTallies = {{
    {&PieceTallies::WhiteKings,
     &PieceTallies::WhitePawns,
     {{{&PieceTallies::WhiteQueens, 1, Queen},
       {&PieceTallies::WhiteRooks, 2, Rook},
       {&PieceTallies::WhiteKnights, 2, Knight},
       {&PieceTallies::WhiteLightBishops, 1, Bishop},
       {&PieceTallies::WhiteDarkBishops, 1, Bishop}}}},
    {&PieceTallies::BlackKings,
     &PieceTallies::BlackPawns,
     {{{&PieceTallies::BlackQueens, 1, Queen},
       {&PieceTallies::BlackRooks, 2, Rook},
       {&PieceTallies::BlackKnights, 2, Knight},
       {&PieceTallies::BlackLightBishops, 1, Bishop},
       {&PieceTallies::BlackDarkBishops, 1, Bishop}}}},
}};

constexpr std::array<Side, 2> kSides = {Side::White, Side::Black};

std::optional<Refusal> RestrictedRefusal(const PieceTallies& tallies) {
    const TallyLimit* limit = FirstBrokenLimit(tallies);
    if (limit == nullptr) return std::nullopt;
    for (const LimitReason& entry : kLimitReasons) {
        if (entry.tally != limit->tally) continue;
        const bool none = tallies.*limit->tally < limit->min;
        return Refusal{none ? RefusalReason::NoKing : entry.beyondLimit, entry.side, entry.piece};
    }
    return std::nullopt;
}

bool PawnOnFirstOrLastRank(const GamePosition& position, Side side) {
    const PieceCode pawn = MakePieceCode(side, Pawn);
    for (int file = 0; file < 8; ++file) {
        if (position.pieces[MakeSquare(file, 0)] == pawn || position.pieces[MakeSquare(file, 7)] == pawn) return true;
    }
    return false;
}

// Each piece beyond the initial set stands for a promoted pawn; the first
// kind found beyond its initial number, or nothing while the missing pawns
// account for them all.
std::optional<PieceKindCode> UnaccountedPromotion(const PieceTallies& tallies, const SideTallies& side) {
    int promoted = 0;
    std::optional<PieceKindCode> first;
    for (const OfficerCount& officer : side.officers) {
        const int beyond = tallies.*officer.tally - officer.initial;
        if (beyond <= 0) continue;
        promoted += beyond;
        if (!first) first = officer.piece;
    }
    if (promoted <= 8 - tallies.*side.pawns) return std::nullopt;
    return first;
}

std::optional<Refusal> FullRefusal(const GamePosition& position, const PieceTallies& tallies) {
    for (const Side side : kSides) {
        const int kings = tallies.*kSideTallies[static_cast<int>(side)].kings;
        if (kings == 0) return Refusal{RefusalReason::NoKing, side, King};
        if (kings > 1) return Refusal{RefusalReason::TwoKings, side, King};
    }
    for (const Side side : kSides) {
        if (PawnOnFirstOrLastRank(position, side)) return Refusal{RefusalReason::PawnOnFirstOrLastRank, side, Pawn};
    }
    const Side waiting = Opponent(position.toMove);
    if (GameState(position).KingAttacked(waiting)) return Refusal{RefusalReason::InCheckNotToMove, waiting, King};
    if (const auto fault = CheckOriginFault(position)) return Refusal{*fault, position.toMove, King};
    for (const Side side : kSides) {
        if (tallies.*kSideTallies[static_cast<int>(side)].pawns > 8) {
            return Refusal{RefusalReason::TooManyPawns, side, Pawn};
        }
    }
    for (const Side side : kSides) {
        if (const auto piece = UnaccountedPromotion(tallies, kSideTallies[static_cast<int>(side)])) {
            return Refusal{RefusalReason::TooManyPromotedPieces, side, *piece};
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Refusal> FirstRefusal(const GamePosition& position, Rules rules) {
    const PieceTallies tallies = TalliesOf(position);
    return rules == Rules::Restricted ? RestrictedRefusal(tallies) : FullRefusal(position, tallies);
}

}  // namespace chess
