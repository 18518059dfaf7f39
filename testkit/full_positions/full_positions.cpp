#include "testkit/full_positions/full_positions.h"

#include <array>
#include <optional>

#include "testkit/full_positions/placement.h"
#include "testkit/full_reference/fen.h"
#include "testkit/full_reference/legal_moves.h"

namespace full_positions {
namespace {

using full_reference::kNoSquare;
using full_reference::Opponent;

// Checks come often from men dropped at random; only some are kept, so that most positions have many moves.
bool KeepCheck(RandomSource& random, const Position& position) {
    return !full_reference::IsInCheck(position, position.toMove) || random.Percent(40);
}

// A double step needs its file free; a few files are tried.
void TryDoubleStep(RandomSource& random, Position& position, Colour mover, int onKingRankChance) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (PlayDoubleStep(random, position, mover, random.Percent(onKingRankChance))) return;
    }
}

std::optional<Position> RichPosition(RandomSource& random, Colour toMove) {
    Position position;
    PlaceKing(random, position, Colour::White, random.Percent(60));
    PlaceKing(random, position, Colour::Black, random.Percent(60));
    PlaceMen(random, position, Colour::White, 3 + random.Below(9), kNoSquare, 0, 20);
    PlaceMen(random, position, Colour::Black, 3 + random.Below(9), kNoSquare, 0, 20);
    if (random.Percent(50)) {
        const Colour victim = random.Percent(50) ? toMove : Opponent(toMove);
        AddLineAttack(random, position, victim, victim != toMove || random.Percent(50));
    }
    position.toMove = toMove;
    if (random.Percent(40)) TryDoubleStep(random, position, Opponent(toMove), 50);
    if (!IsAcceptable(position) || !KeepCheck(random, position)) return std::nullopt;
    return position;
}

std::optional<Position> MateInTwoDraft(RandomSource& random) {
    Position position;
    if (random.Percent(15)) {
        PlaceKing(random, position, Colour::Black, true);
    } else {
        PlaceMan(position, random.Percent(80) ? EdgeSquare(random) : random.Below(64), 'k');
    }
    PlaceKing(random, position, Colour::White, random.Percent(20));
    const int blackKing = KingSquare(position, Colour::Black);
    PlaceMen(random, position, Colour::White, 3 + random.Below(4), random.Percent(80) ? blackKing : kNoSquare, 3, 25);
    PlaceMen(random, position, Colour::Black, random.Below(6), random.Percent(50) ? blackKing : kNoSquare, 2, 10);
    position.toMove = Colour::White;
    if (random.Percent(25)) TryDoubleStep(random, position, Colour::Black, 20);
    if (!IsAcceptable(position)) return std::nullopt;
    return position;
}

// Besides the kings, 1 to whiteMost White men and 0 to blackMost Black ones.
std::optional<Position> FewMenDraft(RandomSource& random, Colour toMove, int whiteMost, int blackMost) {
    Position position;
    if (random.Percent(15)) {
        PlaceKing(random, position, Colour::Black, true);
    } else {
        PlaceMan(position, random.Percent(85) ? EdgeSquare(random) : random.Below(64), 'k');
    }
    PlaceKing(random, position, Colour::White, random.Percent(20));
    const int blackKing = KingSquare(position, Colour::Black);
    PlaceMen(random, position, Colour::White, 1 + random.Below(whiteMost), random.Percent(85) ? blackKing : kNoSquare, 3,
             30);
    PlaceMen(random, position, Colour::Black, random.Below(blackMost + 1), blackKing, 2, 20);
    position.toMove = toMove;
    if (random.Percent(25)) TryDoubleStep(random, position, Opponent(toMove), 20);
    if (!IsAcceptable(position)) return std::nullopt;
    return position;
}

std::optional<Position> SelfmateDraft(RandomSource& random) {
    Position position;
    PlaceMan(position, EdgeSquare(random), 'K');
    PlaceMan(position, EdgeSquare(random), 'k');
    const int whiteKing = KingSquare(position, Colour::White);
    const int blackKing = KingSquare(position, Colour::Black);
    if (whiteKing == kNoSquare || blackKing == kNoSquare) return std::nullopt;
    PlaceMen(random, position, Colour::Black, 1 + random.Below(2), whiteKing, 3, 10);
    PlaceMen(random, position, Colour::White, 2 + random.Below(3), blackKing, 2, 20);
    PlaceMen(random, position, Colour::White, 1 + random.Below(3), whiteKing, 1, 0);
    position.toMove = Colour::Black;
    // Black must have few moves for White to force its hand.
    if (!IsAcceptable(position) || full_reference::LegalMoves(position).size() > 3) return std::nullopt;
    position.toMove = Colour::White;
    if (!IsAcceptable(position)) return std::nullopt;
    return position;
}

// White's king in a corner, White's pawns each blocked by a Black pawn, a
// White piece now and then and Black's few men anywhere: White has few
// moves, so that Black's forcing White's stalemate is frequent.
std::optional<Position> BlockedKingDraft(RandomSource& random) {
    Position position;
    PlaceMan(position, full_reference::SquareAt(7 * random.Below(2), 7 * random.Below(2)), 'K');
    for (int pawns = 1 + random.Below(2); pawns > 0; --pawns) {
        const int square = full_reference::SquareAt(random.Below(8), 1 + random.Below(5));
        if (PlaceMan(position, square, 'P')) PlaceMan(position, square + 8, 'p');
    }
    PlaceMan(position, random.Below(64), 'k');
    if (KingSquare(position, Colour::Black) == kNoSquare) return std::nullopt;
    static constexpr std::array<char, 5> kBlackMen = {'q', 'r', 'b', 'n', 'p'};
    for (int men = 1 + random.Below(2); men > 0; --men) PlaceMan(position, random.Below(64), random.Pick(kBlackMen));
    static constexpr std::array<char, 4> kWhitePieces = {'Q', 'R', 'B', 'N'};
    if (random.Percent(70)) PlaceMan(position, random.Below(64), random.Pick(kWhitePieces));
    position.toMove = Colour::White;
    if (!IsAcceptable(position)) return std::nullopt;
    return position;
}

template <typename Draw>
std::vector<std::string> Draws(std::uint32_t seed, int count, Draw draw) {
    RandomSource random(seed);
    std::vector<std::string> fens;
    while (static_cast<int>(fens.size()) < count) {
        if (const std::optional<Position> position = draw(random)) fens.push_back(full_reference::ToFen(*position));
    }
    return fens;
}

}  // namespace

std::vector<std::string> SelfmatePositions(std::uint32_t seed, int count) {
    return Draws(seed, count, SelfmateDraft);
}

std::vector<std::string> BlockedKingPositions(std::uint32_t seed, int count) {
    return Draws(seed, count, BlockedKingDraft);
}

std::vector<std::string> FewMenPositions(std::uint32_t seed, int count, bool blackToMove) {
    return Draws(seed, count, [blackToMove](RandomSource& random) {
        return FewMenDraft(random, blackToMove ? Colour::Black : Colour::White, 3, 2);
    });
}

std::vector<std::string> SparsePositions(std::uint32_t seed, int count, bool blackToMove) {
    return Draws(seed, count, [blackToMove](RandomSource& random) {
        return FewMenDraft(random, blackToMove ? Colour::Black : Colour::White, 2, 1);
    });
}

std::vector<std::string> WhiteToMovePositions(std::uint32_t seed, int count) {
    return Draws(seed, count, [](RandomSource& random) { return RichPosition(random, Colour::White); });
}

std::vector<std::string> EitherSideToMovePositions(std::uint32_t seed, int count) {
    return Draws(seed, count, [](RandomSource& random) {
        return RichPosition(random, random.Percent(50) ? Colour::White : Colour::Black);
    });
}

std::vector<std::string> MateInTwoPositions(std::uint32_t seed, int count) {
    return Draws(seed, count, MateInTwoDraft);
}

}  // namespace full_positions
