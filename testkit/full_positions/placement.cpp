#include "testkit/full_positions/placement.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "testkit/full_reference/legal_moves.h"

namespace full_positions {
namespace {

using full_reference::FileOf;
using full_reference::kEmpty;
using full_reference::OnBoard;
using full_reference::RankOf;
using full_reference::SquareAt;

// Pawns drawn most often, as in play.
constexpr std::array<char, 10> kKindDraw = {'p', 'p', 'p', 'n', 'n', 'b', 'b', 'r', 'r', 'q'};

struct Line {
    int file;
    int rank;
};
constexpr std::array<Line, 8> kLines = {{{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};

char& At(Position& position, int square) { return position.squares[static_cast<std::size_t>(square)]; }
char At(const Position& position, int square) { return position.squares[static_cast<std::size_t>(square)]; }

char Man(Colour colour, char kind) {
    return colour == Colour::White ? static_cast<char>(std::toupper(static_cast<unsigned char>(kind))) : kind;
}

bool PawnRankAllowed(char man, int square) {
    return (man != 'p' && man != 'P') || (RankOf(square) != 0 && RankOf(square) != 7);
}

int Count(const Position& position, char man) {
    return static_cast<int>(std::count(position.squares.begin(), position.squares.end(), man));
}

int SquareNear(RandomSource& random, int centre, int reach) {
    const int file = std::clamp(FileOf(centre) + random.Below(2 * reach + 1) - reach, 0, 7);
    const int rank = std::clamp(RankOf(centre) + random.Below(2 * reach + 1) - reach, 0, 7);
    return SquareAt(file, rank);
}

// A random empty square on the rank between the two files, both included, or kNoSquare.
int EmptySquareOnRank(RandomSource& random, const Position& position, int rank, int firstFile, int lastFile) {
    std::vector<int> empty;
    for (int file = firstFile; file <= lastFile; ++file) {
        if (At(position, SquareAt(file, rank)) == kEmpty) empty.push_back(SquareAt(file, rank));
    }
    return empty.empty() ? full_reference::kNoSquare
                         : empty[static_cast<std::size_t>(random.Below(static_cast<int>(empty.size())))];
}

void ClearCastling(Position& position, Colour colour) {
    if (colour == Colour::White) {
        position.castling.whiteKingside = position.castling.whiteQueenside = false;
    } else {
        position.castling.blackKingside = position.castling.blackQueenside = false;
    }
}

// The capturing side's king on one side of the two pawns (files first to
// last) and a rook or queen of the other side beyond them, so that taking
// en passant may open the rank onto the king.
bool LineUpOnRank(RandomSource& random, Position& position, Colour capturer, int rank, int first, int last) {
    const bool kingLeft = random.Percent(50);
    const int kingFrom = KingSquare(position, capturer);
    const int kingTo = kingLeft ? EmptySquareOnRank(random, position, rank, 0, first - 1)
                                : EmptySquareOnRank(random, position, rank, last + 1, 7);
    const int pieceAt = kingLeft ? EmptySquareOnRank(random, position, rank, last + 1, 7)
                                 : EmptySquareOnRank(random, position, rank, 0, first - 1);
    if (kingFrom == full_reference::kNoSquare || kingTo == full_reference::kNoSquare ||
        pieceAt == full_reference::kNoSquare) {
        return false;
    }
    At(position, kingFrom) = kEmpty;
    At(position, kingTo) = Man(capturer, 'k');
    ClearCastling(position, capturer);
    At(position, pieceAt) = Man(full_reference::Opponent(capturer), random.Percent(50) ? 'r' : 'q');
    return true;
}

}  // namespace

bool PlaceMan(Position& position, int square, char man) {
    if (At(position, square) != kEmpty || !PawnRankAllowed(man, square)) return false;
    At(position, square) = man;
    return true;
}

int KingSquare(const Position& position, Colour colour) {
    const auto found = std::find(position.squares.begin(), position.squares.end(), Man(colour, 'k'));
    return found == position.squares.end() ? full_reference::kNoSquare
                                           : static_cast<int>(found - position.squares.begin());
}

void PlaceKing(RandomSource& random, Position& position, Colour colour, bool atHome) {
    if (!atHome) {
        while (!PlaceMan(position, random.Below(64), Man(colour, 'k'))) {
        }
        return;
    }
    const int homeRank = colour == Colour::White ? 0 : 7;
    PlaceMan(position, SquareAt(4, homeRank), Man(colour, 'k'));
    const bool kingside = random.Percent(60) && PlaceMan(position, SquareAt(7, homeRank), Man(colour, 'r'));
    const bool queenside = random.Percent(60) && PlaceMan(position, SquareAt(0, homeRank), Man(colour, 'r'));
    if (colour == Colour::White) {
        position.castling.whiteKingside = kingside;
        position.castling.whiteQueenside = queenside;
    } else {
        position.castling.blackKingside = kingside;
        position.castling.blackQueenside = queenside;
    }
}

int EdgeSquare(RandomSource& random) {
    const int along = random.Below(8);
    const int across = random.Below(3) == 0 ? 1 : 0;
    switch (random.Below(4)) {
        case 0: return SquareAt(along, across);
        case 1: return SquareAt(along, 7 - across);
        case 2: return SquareAt(across, along);
        default: return SquareAt(7 - across, along);
    }
}

void PlaceMen(RandomSource& random, Position& position, Colour colour, int count, int centre, int reach,
              int promotionChance) {
    for (int n = 0; n < count; ++n) {
        int square = centre == full_reference::kNoSquare ? random.Below(64) : SquareNear(random, centre, reach);
        const char kind = random.Pick(kKindDraw);
        if (kind == 'p' && random.Percent(promotionChance))
            square = SquareAt(FileOf(square), colour == Colour::White ? 6 : 1);
        PlaceMan(position, square, Man(colour, kind));
    }
}

void AddLineAttack(RandomSource& random, Position& position, Colour victim, bool pin) {
    const int king = KingSquare(position, victim);
    if (king == full_reference::kNoSquare) return;
    const Line line = random.Pick(kLines);
    const bool straight = line.file == 0 || line.rank == 0;
    const char attacker = Man(full_reference::Opponent(victim), random.Percent(30) ? 'q' : straight ? 'r' : 'b');
    const int gapBefore = random.Below(2);
    const int gapAfter = random.Below(3);
    int file = FileOf(king);
    int rank = RankOf(king);
    const auto advance = [&](int steps) {
        for (int s = 0; s < steps; ++s) {
            file += line.file;
            rank += line.rank;
            if (!OnBoard(file, rank) || At(position, SquareAt(file, rank)) != kEmpty) return false;
        }
        return true;
    };
    if (!advance(gapBefore + 1)) return;
    const int between = SquareAt(file, rank);
    if (pin && (!advance(gapAfter + 1) || !PlaceMan(position, between, Man(victim, random.Pick(kKindDraw))))) return;
    PlaceMan(position, SquareAt(file, rank), attacker);
}

bool PlayDoubleStep(RandomSource& random, Position& position, Colour mover, bool onKingRank) {
    const bool white = mover == Colour::White;
    const int file = random.Below(8);
    const int side = file == 0 ? 1 : file == 7 ? -1 : (random.Percent(50) ? 1 : -1);
    const int from = SquareAt(file, white ? 1 : 6);
    const int passed = SquareAt(file, white ? 2 : 5);
    const int to = SquareAt(file, white ? 3 : 4);
    const int beside = SquareAt(file + side, RankOf(to));
    Position before = position;
    if (At(before, passed) != kEmpty || At(before, to) != kEmpty || !PlaceMan(before, from, Man(mover, 'p')) ||
        !PlaceMan(before, beside, Man(full_reference::Opponent(mover), 'p'))) {
        return false;
    }
    if (onKingRank && !LineUpOnRank(random, before, full_reference::Opponent(mover), RankOf(to),
                                    std::min(file, file + side), std::max(file, file + side))) {
        return false;
    }
    before.toMove = mover;
    before.enPassant = full_reference::kNoSquare;
    if (full_reference::IsInCheck(before, full_reference::Opponent(mover))) return false;
    const std::string step = {char('a' + file), char('1' + RankOf(from)), char('a' + file), char('1' + RankOf(to))};
    const std::vector<std::string> legal = full_reference::LegalMoves(before);
    if (std::find(legal.begin(), legal.end(), step) == legal.end()) return false;
    position = full_reference::Play(before, step);
    return true;
}

bool IsAcceptable(const Position& position) {
    for (int square = 0; square < 64; ++square) {
        if (!PawnRankAllowed(At(position, square), square)) return false;
    }
    const auto home = [&](int square, char man) { return At(position, square) == man; };
    const full_reference::CastlingRights& rights = position.castling;
    const bool rightsAtHome = (!rights.whiteKingside || (home(4, 'K') && home(7, 'R'))) &&
                              (!rights.whiteQueenside || (home(4, 'K') && home(0, 'R'))) &&
                              (!rights.blackKingside || (home(60, 'k') && home(63, 'r'))) &&
                              (!rights.blackQueenside || (home(60, 'k') && home(56, 'r')));
    return Count(position, 'K') == 1 && Count(position, 'k') == 1 && rightsAtHome &&
           !full_reference::IsInCheck(position, full_reference::Opponent(position.toMove));
}

}  // namespace full_positions
