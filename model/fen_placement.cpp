#include "model/fen_placement.h"

#include <cstdio>

namespace model {

namespace {

// Non-printing and non-ASCII bytes are named by value so that the message
// stays one readable line.
std::string Shown(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte > ' ' && byte < 0x7f) return std::string{'\'', c, '\''};
    char hex[16];
    std::snprintf(hex, sizeof hex, "byte 0x%02X", byte);
    return hex;
}

std::string RankText(int rank) { return "rank " + std::to_string(rank); }

std::string TooLong(int rank, std::size_t column) {
    return RankText(rank) + " has more than 8 squares (character " + std::to_string(column) + ")";
}

std::string WrongLength(int rank, int squares) {
    return RankText(rank) + " has " + std::to_string(squares) + " squares, not 8";
}

}  // namespace

FenPlacement ReadFenPlacement(std::string_view fen) {
    FenPlacement result;
    const std::string_view placement = fen.substr(0, fen.find_first_of(" \t"));
    if (placement.empty()) {
        result.error = "no piece placement";
        return result;
    }

    int rank = 8;
    int file = 1;
    for (std::size_t i = 0; i < placement.size(); ++i) {
        const char c = placement[i];
        const std::size_t column = i + 1;
        if (c == '/') {
            if (file != 9) {
                result.error = WrongLength(rank, file - 1);
                return result;
            }
            if (rank == 1) {
                result.error = "more than 8 ranks (character " + std::to_string(column) + ")";
                return result;
            }
            --rank;
            file = 1;
        } else if (c >= '1' && c <= '8') {
            file += c - '0';
            if (file > 9) {
                result.error = TooLong(rank, column);
                return result;
            }
        } else if (const std::size_t letter = kFenPieceLetters.find(c); letter != std::string_view::npos) {
            if (file > 8) {
                result.error = TooLong(rank, column);
                return result;
            }
            result.position.PlaceCode(MakeSquare(file - 1, rank - 1), static_cast<PieceCode>(letter + 1));
            ++file;
        } else {
            result.error = RankText(rank) + ": " + Shown(c) + " at character " + std::to_string(column) +
                           " is not a piece letter, a digit 1-8 or '/'";
            return result;
        }
    }
    if (file != 9) {
        result.error = WrongLength(rank, file - 1);
    } else if (rank != 1) {
        result.error = "only " + std::to_string(9 - rank) + " ranks, not 8";
    }
    return result;
}

}  // namespace model
