#include "model/fen_placement.h"

namespace model {

FenPlacement ReadFenPlacement(std::string_view fen) {
    FenPlacement result;
    GamePosition game;
    // The placement is the text up to the first blank or tab, as one field:
    // a line break in it is a character of the placement, not a field's end.
    FenFields placement;
    placement.text[0] = fen.substr(0, fen.find_first_of(" \t"));
    placement.given = placement.text[0].empty() ? 0 : 1;
    result.fault = ReadFenForm(placement, Side::White, game);
    if (result.fault) return result;
    for (const Square square : kAllSquares) {
        if (game.pieces[square] != 0) result.position.PlaceCode(square, game.pieces[square]);
    }
    return result;
}

}  // namespace model
