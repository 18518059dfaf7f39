#include "testkit/reference/no_key_positions.h"

#include "testkit/reference/mate_in_two.h"
#include "testkit/reference/random_positions.h"

using model::Board;

namespace reference {

std::vector<Board> NoKeyPositions(std::uint32_t seed, int drawn) {
    std::vector<Board> positions;
    for (const Board& board : RandomPositions(seed, drawn)) {
        if (MateInTwoKeys(board).empty()) positions.push_back(board);
    }
    return positions;
}

}  // namespace reference
