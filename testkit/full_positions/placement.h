#pragma once

#include "testkit/full_positions/random_source.h"
#include "testkit/full_reference/position.h"

// The steps of drawing a position: kings, men, lines through a king and a
// double step just played. Each leaves the position as it was where a square
// it needs is taken.
namespace full_positions {

using full_reference::Colour;
using full_reference::Position;

// Puts the man there when the square is empty and, for a pawn, not on the first or last rank.
bool PlaceMan(Position& position, int square, char man);

// Where the king of the colour stands, or kNoSquare.
int KingSquare(const Position& position, Colour colour);

// The king at home (with each of its rooks and the castling right now and
// then), or on any empty square.
void PlaceKing(RandomSource& random, Position& position, Colour colour, bool atHome);

// A king square on the edge or one in from it.
int EdgeSquare(RandomSource& random);

// Men on random squares, or within `reach` files and ranks of `centre` when it
// is a square; a pawn goes one step from promotion with the given chance.
void PlaceMen(RandomSource& random, Position& position, Colour colour, int count, int centre, int reach,
              int promotionChance);

// A line piece of the other side aimed at the king of `victim`: with `pin`, a
// man of the victim's stands between.
void AddLineAttack(RandomSource& random, Position& position, Colour victim, bool pin);

// Sets up a pawn of `mover` on its start rank with a pawn of the other side
// beside its landing square, and plays the double step from a legal position
// with `mover` to move, leaving the other side to move with the en-passant
// square. With `onKingRank` the other side's king and a rook or queen of the
// mover's join the two pawns on their rank. False where that does not work out.
bool PlayDoubleStep(RandomSource& random, Position& position, Colour mover, bool onKingRank);

// One king each, no pawn on the first or last rank, castling rights only with
// king and rook at home, and the side not to move not in check.
bool IsAcceptable(const Position& position);

}  // namespace full_positions
