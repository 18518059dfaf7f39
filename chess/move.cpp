#include "chess/move.h"

#include "model/board.h"

namespace chess {

std::string CoordinateName(const Move& move) {
    std::string name = SquareName(move.from);
    name.append(SquareName(move.to));
    switch (move.promotion) {
        case Queen: name += 'q'; break;
        case Rook: name += 'r'; break;
        case Bishop: name += 'b'; break;
        case Knight: name += 'n'; break;
        default: break;
    }
    return name;
}

}  // namespace chess
