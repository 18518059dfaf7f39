#include "model/fen_placement.h"

namespace model {

FenPlacement ReadFenPlacement(std::string_view fen) {
    FenPlacement result;
    GamePosition game;
    const FenFields placement = SplitFen(fen.substr(0, fen.find_first_of(" \t\r\n")));
    result.fault = ReadFenForm(placement, Side::White, game);
    if (result.fault) return result;
    for (const Square square : kAllSquares) {
        if (game.pieces[square] != 0) result.position.PlaceCode(square, game.pieces[square]);
    }
    return result;
}

}  // namespace model
