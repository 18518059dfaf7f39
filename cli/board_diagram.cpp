#include "cli/board_diagram.h"

#include <array>
#include <cctype>

namespace {

using Rank = std::array<char, 8>;

// The eight squares of one rank of a placement; false when it has not eight.
bool ReadRank(std::string_view text, Rank& rank) {
    std::size_t file = 0;
    for (const char c : text) {
        if (c >= '1' && c <= '8') {
            for (int n = c - '0'; n > 0; --n) {
                if (file == rank.size()) return false;
                rank[file++] = '.';
            }
        } else {
            if (file == rank.size()) return false;
            rank[file++] = c;
        }
    }
    return file == rank.size();
}

}  // namespace

std::string BoardDiagram(std::string_view placement) {
    std::array<Rank, 8> ranks{};
    std::size_t count = 0;
    for (std::size_t start = 0; start <= placement.size(); ++count) {
        std::size_t end = placement.find('/', start);
        if (end == std::string_view::npos) end = placement.size();
        if (count == ranks.size() || !ReadRank(placement.substr(start, end - start), ranks[count])) return {};
        start = end + 1;
    }
    if (count != ranks.size()) return {};
    std::string diagram;
    int white = 0;
    int black = 0;
    for (std::size_t row = 0; row < ranks.size(); ++row) {
        diagram += static_cast<char>('8' - row);
        for (const char square : ranks[row]) {
            diagram += ' ';
            diagram += square;
            if (std::isupper(static_cast<unsigned char>(square))) ++white;
            if (std::islower(static_cast<unsigned char>(square))) ++black;
        }
        diagram += '\n';
    }
    return diagram + "  a b c d e f g h\n(" + std::to_string(white) + '+' + std::to_string(black) + ")\n";
}
