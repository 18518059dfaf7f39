#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Generated test positions as six-field FENs, the same ones for a given seed on
// every machine: the men are drawn from std::mt19937 seeded with the seed, taking
// remainders rather than the standard library's distributions, which differ
// between libraries.
//
// Every position is legal: each side has exactly one king, the side not to move
// is not in check, no pawn stands on the first or last rank, a castling right is
// only given while its king and rook stand at home, and an en-passant square
// is only set by the double step just played. The special cases are frequent:
// castling rights, en passant (now and then with both pawns on the rank of the
// capturing side's king, so that taking may uncover a check), pawns about to
// promote, pinned men and checks.
namespace full_positions {

// The seed the project's tests use unless they need a second set.
inline constexpr std::uint32_t kTestSeed = 20240611;

// White to move, men all over the board.
std::vector<std::string> WhiteToMovePositions(std::uint32_t seed, int count);

// Either side to move, for comparing move lists and perft counts.
std::vector<std::string> EitherSideToMovePositions(std::uint32_t seed, int count);

// White to move, Black's king mostly near an edge and White's men near it, so
// that among a few hundred positions there are keys, threats, zugzwangs,
// checking keys, duals, tries, set play, cooks and short mates.
std::vector<std::string> MateInTwoPositions(std::uint32_t seed, int count);

// Few men, Black's king mostly near an edge and White's men near it, so that
// short problems of every genre have solutions among a few dozen positions
// and a plain brute force solves them quickly. With blackToMove, Black is to
// move (White's double step just played now and then), else White.
std::vector<std::string> FewMenPositions(std::uint32_t seed, int count, bool blackToMove);

// As FewMenPositions with at most two White men and one Black one besides the
// kings (and a pawn pair when a double step was just played): few enough for
// a plain brute force to play four or five moves of each side.
std::vector<std::string> SparsePositions(std::uint32_t seed, int count, bool blackToMove);

// White to move, both kings near an edge, Black's few men near White's king
// and White's near Black's: selfmates in one and two are frequent.
std::vector<std::string> SelfmatePositions(std::uint32_t seed, int count);

// White to move, its king in a corner and its pawns blocked, Black's few
// men anywhere: self-stalemates in one and two are frequent.
std::vector<std::string> BlockedKingPositions(std::uint32_t seed, int count);

}  // namespace full_positions
