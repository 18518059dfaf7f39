#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "model/game_position.h"
#include "model/read_fault.h"

namespace model {

// The FEN's piece letters; the index of a letter, plus one, is its PieceCode.
inline constexpr std::string_view kFenPieceLetters = "KQRNBPkqrnbp";

// The FEN fields at the start of a line: the placement alone up to all six.
// A count after the fourth field starts the two counts; anything else there
// is left for the caller, as is whatever follows the move number.
struct FenFields {
    std::array<std::string_view, 6> text{};
    std::size_t given = 0;   // 0 when the line is blank
    bool counts = false;     // the halfmove clock (and maybe the move number) follow
    std::string_view fen;    // the fields as written, blanks between them included
    std::string_view rest;   // the text after them
};

// Splits the line at blanks; line breaks count as blanks.
FenFields SplitFen(std::string_view line);

// The form of each field, the placement put on the position and the side to
// move set as the text says (sideWhenNone without a side field): castling
// made of KQkq, en passant '-' or a square on rank 3 or 6, a move number
// after a halfmove clock. The board, the rights and the counts' values are
// not looked at here.
std::optional<ReadFault> ReadFenForm(const FenFields& fen, Side sideWhenNone, GamePosition& position);

// The castling rights, each with its king and rook at home, and the
// en-passant square, one that a pawn of the side not to move has just
// passed over. A text without a castling field gives no rights.
std::optional<ReadFault> ReadFenRights(const FenFields& fen, GamePosition& position);

// The halfmove clock and the move number, counted from 1.
std::optional<ReadFault> ReadFenCounts(const FenFields& fen, GamePosition& position);

}  // namespace model
