#pragma once

namespace model {

// The move sets the core plays by. Restricted is the first version's: no
// castling, no en passant, no double step and no promotion, so a pawn that
// reaches the last rank stays a pawn. Full is the whole of chess.
enum class Rules { Restricted, Full };

}  // namespace model
