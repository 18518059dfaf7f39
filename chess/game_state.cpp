#include "chess/game_state.h"

#include "chess/line_attacks.h"
#include "chess/step_attacks.h"

namespace chess {
namespace {

// By piece code, so that the hot Make and Unmake need no division.
constexpr std::array<std::uint8_t, 13> kKindIndex = {0, 0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5};
constexpr std::array<std::uint8_t, 13> kSideIndex = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1};
static_assert(kKindIndex[12] == KindOf(12) && kSideIndex[7] == static_cast<int>(ColourOf(7)));

constexpr std::size_t SideIndex(std::uint8_t code) { return kSideIndex[code]; }
constexpr std::size_t KindIndex(std::uint8_t code) { return kKindIndex[code]; }

// The rights that stay when a move starts or ends on a square: a king's or
// a rook's first move, or a capture on a rook's home square, ends them.
constexpr std::array<std::uint8_t, 64> RightsKept() {
    std::array<std::uint8_t, 64> kept{};
    kept.fill(kWhiteShort | kWhiteLong | kBlackShort | kBlackLong);
    kept[MakeSquare(4, 0)] = kBlackShort | kBlackLong;
    kept[MakeSquare(7, 0)] = kWhiteLong | kBlackShort | kBlackLong;
    kept[MakeSquare(0, 0)] = kWhiteShort | kBlackShort | kBlackLong;
    kept[MakeSquare(4, 7)] = kWhiteShort | kWhiteLong;
    kept[MakeSquare(7, 7)] = kWhiteShort | kWhiteLong | kBlackLong;
    kept[MakeSquare(0, 7)] = kWhiteShort | kWhiteLong | kBlackShort;
    return kept;
}
constexpr std::array<std::uint8_t, 64> kRightsKept = RightsKept();

// Where the rook goes when the king castles to the square: {from, to}.
struct RookHop {
    Square from;
    Square to;
};
constexpr RookHop RookHopFor(Square kingTo) {
    const int rank = SquareRank(kingTo);
    return SquareFile(kingTo) == 6 ? RookHop{MakeSquare(7, rank), MakeSquare(5, rank)}
                                   : RookHop{MakeSquare(0, rank), MakeSquare(3, rank)};
}

}  // namespace

GameState::GameState(const GamePosition& position)
    : toMove_(position.toMove),
      castling_(position.castling),
      enPassant_(position.enPassant),
      halfmoveClock_(static_cast<std::uint32_t>(position.halfmoveClock)),
      fullmoveNumber_(static_cast<std::uint32_t>(position.fullmoveNumber)) {
    for (Square square = 0; square < 64; ++square) {
        const PieceCode code = position.pieces[square];
        if (code >= 1 && code <= 12) Put(square, static_cast<std::uint8_t>(code));
    }
}

GamePosition GameState::ToGamePosition() const {
    GamePosition position;
    for (Square square = 0; square < 64; ++square) position.pieces[square] = squares_[square];
    position.toMove = toMove_;
    position.castling = castling_;
    position.enPassant = enPassant_;
    position.halfmoveClock = static_cast<int>(halfmoveClock_);
    position.fullmoveNumber = static_cast<int>(fullmoveNumber_);
    return position;
}

Square GameState::KingSquare(Side side) const {
    const Bitboard king = Pieces(side, King);
    return king != 0 ? LowestSquare(king) : kNoSquare;
}

Bitboard GameState::AttackersBy(Side by, Square square, Bitboard occupied) const {
    const Bitboard straight = kinds_[Rook] | kinds_[Queen];
    const Bitboard diagonal = kinds_[Bishop] | kinds_[Queen];
    return Pieces(by) & ((PawnAttacks(Opponent(by), square) & kinds_[Pawn]) | (kKnightAttacks[square] & kinds_[Knight]) |
                         (kKingAttacks[square] & kinds_[King]) | (RookAttacks(square, occupied) & straight) |
                         (BishopAttacks(square, occupied) & diagonal));
}

bool GameState::KingAttacked(Side side) const {
    const Square king = KingSquare(side);
    return king != kNoSquare && AttackersBy(Opponent(side), king, Occupied()) != 0;
}

void GameState::Put(Square square, std::uint8_t code) {
    const Bitboard bit = SquareBit(square);
    sides_[SideIndex(code)] |= bit;
    kinds_[KindIndex(code)] |= bit;
    squares_[square] = code;
}

void GameState::Lift(Square square) {
    const std::uint8_t code = squares_[square];
    const Bitboard bit = SquareBit(square);
    sides_[SideIndex(code)] ^= bit;
    kinds_[KindIndex(code)] ^= bit;
    squares_[square] = 0;
}

namespace {

thread_local std::uint64_t movesMade = 0;

}  // namespace

std::uint64_t MovesMadeOnThisThread() { return movesMade; }

Undo GameState::Make(const Move& move) {
    ++movesMade;
    const Square from = move.from;
    const Square to = move.to;
    const std::uint8_t code = squares_[from];
    // The record is put together only at the end, from values in hand: filled
    // in field by field it went through memory on every move.
    const std::uint8_t castling = castling_;
    const Square enPassant = enPassant_;
    const std::uint32_t halfmoveClock = halfmoveClock_;
    std::uint8_t captured = 0;
    if (move.Is(kEnPassant)) {
        const Square taken = to ^ 8;  // the square beside the mover, on its rank
        captured = squares_[taken];
        Lift(taken);
    } else if (squares_[to] != 0) {
        captured = squares_[to];
        Lift(to);
    }
    Lift(from);
    Put(to, move.promotion != 0 ? static_cast<std::uint8_t>(MakePieceCode(ColourOf(code), move.promotion)) : code);
    if (move.Is(kCastling)) {
        const RookHop hop = RookHopFor(to);
        const std::uint8_t rook = squares_[hop.from];
        Lift(hop.from);
        Put(hop.to, rook);
    }
    castling_ &= kRightsKept[from] & kRightsKept[to];
    enPassant_ = move.Is(kDoubleStep) ? (from + to) / 2 : kNoSquare;
    halfmoveClock_ = KindIndex(code) == Pawn || captured != 0 ? 0 : halfmoveClock_ + 1;
    if (toMove_ == Side::Black) ++fullmoveNumber_;
    toMove_ = Opponent(toMove_);
    return Undo{captured, castling, static_cast<std::int8_t>(enPassant), halfmoveClock};
}

void GameState::Unmake(const Move& move, const Undo& undo) {
    toMove_ = Opponent(toMove_);
    if (toMove_ == Side::Black) --fullmoveNumber_;
    castling_ = undo.castling;
    enPassant_ = undo.enPassant;
    halfmoveClock_ = undo.halfmoveClock;
    if (move.Is(kCastling)) {
        const RookHop hop = RookHopFor(move.to);
        const std::uint8_t rook = squares_[hop.to];
        Lift(hop.to);
        Put(hop.from, rook);
    }
    const std::uint8_t moved = squares_[move.to];
    Lift(move.to);
    Put(move.from, move.promotion != 0 ? static_cast<std::uint8_t>(MakePieceCode(ColourOf(moved), Pawn)) : moved);
    if (undo.captured != 0) Put(move.Is(kEnPassant) ? move.to ^ 8 : move.to, undo.captured);
}

bool IsPlayable(const GameState& state) {
    return CountSquares(state.Pieces(Side::White, King)) == 1 && CountSquares(state.Pieces(Side::Black, King)) == 1 &&
           !state.KingAttacked(Opponent(state.ToMove()));
}

}  // namespace chess
