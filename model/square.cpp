#include "model/square.h"

namespace model {

std::string SquareName(Square square) {
    if (square == kNoSquare) return "-";
    return {static_cast<char>('a' + SquareFile(square)), static_cast<char>('1' + SquareRank(square))};
}

std::optional<Square> SquareNamed(std::string_view name) {
    if (name.size() != 2 || name[0] < 'a' || name[0] > 'h' || name[1] < '1' || name[1] > '8') return std::nullopt;
    return MakeSquare(name[0] - 'a', name[1] - '1');
}

}  // namespace model
