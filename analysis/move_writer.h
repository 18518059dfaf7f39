#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "analysis/solution_move.h"
#include "chess/move.h"
#include "texts/language_texts.h"

namespace analysis {

// Every move text the program writes: the answer to the problem, short and
// long algebraic notation and the coordinate form.

// The piece letters of short algebraic notation, or long algebraic
// notation with English letters ("Qd1-d8", "Nf6xh5").
enum class Notation { Slovak, Hungarian, English, Figurine, Long };

// "sk", "hu", "en", "figurine" or "long", or nothing.
std::optional<Notation> NotationNamed(std::string_view name);
// The letters of a language's own notation.
Notation NotationOf(texts::Language language);

// A piece's letter in a notation, empty for a pawn; UTF-8.
std::string_view PieceLetter(model::PieceKindCode kind, Notation notation);

// Short algebraic form: "Dd8", "Jbd7", "exd6 e.p.+", "e8=D", "0-0-0", "Vxd8#";
// in long algebraic form "Qd1-d8", "e5xd6 e.p.+", "e7-e8=Q", "0-0-0".
std::string MoveText(const SolutionMove& move, Notation notation);

// Coordinate form: "d1d8", "e1g1" for castling, "c7c8n" for a promotion.
std::string CoordinateText(const SolutionMove& move);
std::string CoordinateText(const chess::Move& move);

// The program's answer for a key of White's, in the words of the texts: the
// first version's " 1.  Dd8  (z pozície d1)", grown only where the full rules
// need it: " 1.  Pc8=J  (z pozície c7)", " 1.  0-0", " 1.  0-0-0",
// " 1.  Pd6 e.p.  (z pozície e5)". Only the piece, the squares, the
// promotion and whether it castles or takes en passant are looked at.
std::string AnswerText(const SolutionMove& key, const texts::MessageTexts& texts);

}  // namespace analysis
