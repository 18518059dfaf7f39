#include "testkit/full_reference/attacks.h"

#include <algorithm>

#include "testkit/full_reference/pieces.h"
#include "testkit/full_reference/steps.h"

namespace full_reference {
namespace {

char At(const Position& position, int file, int rank) {
    return position.squares[static_cast<std::size_t>(SquareAt(file, rank))];
}

bool LeaperAt(const Position& position, int file, int rank, Step step, char man) {
    return OnBoard(file + step.file, rank + step.rank) && At(position, file + step.file, rank + step.rank) == man;
}

// The first man met from the square along the line, or kEmpty at the edge.
char FirstAlong(const Position& position, int file, int rank, Step line) {
    for (int f = file + line.file, r = rank + line.rank; OnBoard(f, r); f += line.file, r += line.rank) {
        if (IsMan(At(position, f, r))) return At(position, f, r);
    }
    return kEmpty;
}

}  // namespace

bool IsAttacked(const Position& position, int square, Colour by) {
    const int file = FileOf(square);
    const int rank = RankOf(square);
    const bool white = by == Colour::White;
    // A pawn attacking the square stands one rank behind it, seen from its own side.
    for (const int side : {-1, 1}) {
        if (LeaperAt(position, file, rank, {side, -Forward(white)}, ManOf(by, 'p'))) return true;
    }
    for (const Step step : kKnightSteps) {
        if (LeaperAt(position, file, rank, step, ManOf(by, 'n'))) return true;
    }
    for (const Step step : kKingSteps) {
        if (LeaperAt(position, file, rank, step, ManOf(by, 'k'))) return true;
    }
    for (const Step line : kRookLines) {
        const char man = FirstAlong(position, file, rank, line);
        if (man == ManOf(by, 'r') || man == ManOf(by, 'q')) return true;
    }
    for (const Step line : kBishopLines) {
        const char man = FirstAlong(position, file, rank, line);
        if (man == ManOf(by, 'b') || man == ManOf(by, 'q')) return true;
    }
    return false;
}

bool InCheck(const Position& position, Colour colour) {
    const auto begin = position.squares.begin();
    const auto end = position.squares.end();
    for (auto king = std::find(begin, end, ManOf(colour, 'k')); king != end;
         king = std::find(king + 1, end, ManOf(colour, 'k'))) {
        if (IsAttacked(position, static_cast<int>(king - begin), Opponent(colour))) return true;
    }
    return false;
}

}  // namespace full_reference
