#include "chess/key_text.h"

#include <array>

#include "model/square.h"
#include "solver/move_tables.h"

namespace chess {
namespace {

// By PieceKindCode; the Slovak initials serve both languages, as in the rest of the answer.
constexpr std::array<char, 6> kPromotionLetter = {'K', 'D', 'V', 'J', 'S', 'P'};

}  // namespace

std::string KeySolutionText(PieceCode mover, const Move& key, const SolutionWords& words) {
    if (key.Is(kCastling)) return SquareFile(key.to) > SquareFile(key.from) ? " 1.  0-0" : " 1.  0-0-0";
    std::string text = SolutionText(kKindOfCode.at(static_cast<std::size_t>(mover)), BoardX(key.from),
                                    BoardY(key.from), BoardX(key.to), BoardY(key.to), words);
    // What the full rules add stands after the target square, before the start square.
    const std::size_t afterTarget = text.find("  (");
    if (key.promotion != 0) {
        text.insert(afterTarget, std::string{'=', kPromotionLetter.at(key.promotion)});
    } else if (key.Is(kEnPassant)) {
        text.insert(afterTarget, " e.p.");
    }
    return text;
}

}  // namespace chess
