#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "analysis/solution_move.h"
#include "texts/language_texts.h"

// The piece letters of short algebraic notation.
enum class Notation { Slovak, Hungarian, English, Figurine };

// "sk", "hu", "en" or "figurine", or nothing.
std::optional<Notation> NotationNamed(std::string_view name);
// The letters of a language's own notation.
Notation NotationOf(Language language);

// A piece's letter in a notation, empty for a pawn; UTF-8.
std::string_view PieceLetter(PieceKindCode kind, Notation notation);

// Short algebraic form: "Dd8", "Jbd7", "exd6 e.p.+", "e8=D", "0-0-0", "Vxd8#".
std::string MoveText(const SolutionMove& move, Notation notation);
// Coordinate form: "d1d8", "e1g1" for castling, "c7c8n" for a promotion.
std::string CoordinateText(const SolutionMove& move);
