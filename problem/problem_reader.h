#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/read_fault.h"
#include "problem/problem.h"

namespace problem {

struct ProblemReading {
    std::optional<Problem> problem;  // nothing when the text was not read
    model::ReadFault fault;                 // meaningful only when there is no problem
    // The FEN fields as given, without EPD operations; empty for a blank text.
    std::string_view fen;
    // Castling rights or an en-passant square that the restricted rules ignore.
    bool ignoredRights = false;
    // The N of an EPD operation "dm" (direct mate in N); the reader leaves
    // the stipulation as it was asked.
    std::optional<int> directMate;
};

// Reads "placement [side [castling [en-passant [halfmove fullmove]]]]
// [EPD operations]" as the text says it, the side to move included; a
// placement alone has the side that the stipulation lets move first (Black
// for h#n). EPD operations may follow the fourth field or the move number,
// each ended by its ';'; a string operand takes \" and \\ for a quote and a
// backslash; id and dm may each be given once. A move number is counted from 1.
// Under the restricted rules castling and en passant are read for their form
// only and left out of the position; under the full rules they are checked
// against the board, and a text without a castling field allows castling
// wherever king and rook stand at home (the composers' convention).
// Whether the problem may be solved is Admit's to say.
ProblemReading ReadProblem(std::string_view text, model::Rules rules, const model::Stipulation& stipulation);
ProblemReading ReadProblem(std::string_view text, model::Rules rules);  // as a two-mover

// The first line of a text that holds a problem: a byte order mark, blank
// lines and lines starting with '#' are passed over. Empty when there is none.
std::string_view FirstProblemLine(std::string_view text);

}  // namespace problem
