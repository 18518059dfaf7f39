#include "testkit/full_reference/fen.h"

#include <array>
#include <charconv>
#include <sstream>
#include <vector>

#include "testkit/full_reference/pieces.h"

namespace full_reference {
namespace {

std::vector<std::string> Fields(std::string_view text) {
    std::istringstream stream{std::string(text)};
    std::vector<std::string> fields;
    for (std::string field; stream >> field;) fields.push_back(field);
    return fields;
}

// The placement runs from rank 8 down to rank 1, each rank from the a-file.
bool ReadPlacement(const std::string& placement, Position& position) {
    int file = 0;
    int rank = 7;
    for (const char c : placement) {
        if (c == '/') {
            if (file != 8 || rank == 0) return false;
            file = 0;
            --rank;
        } else if (c >= '1' && c <= '8') {
            file += c - '0';
            if (file > 8) return false;
        } else if (IsManLetter(c)) {
            if (file > 7) return false;
            position.squares[static_cast<std::size_t>(SquareAt(file, rank))] = c;
            ++file;
        } else {
            return false;
        }
    }
    return file == 8 && rank == 0;
}

// Each of K Q k q at most once and in that order, or "-" for none.
bool ReadCastling(const std::string& field, CastlingRights& rights) {
    if (field == "-") return true;
    const std::array<std::pair<char, bool*>, 4> letters = {{{'K', &rights.whiteKingside},
                                                            {'Q', &rights.whiteQueenside},
                                                            {'k', &rights.blackKingside},
                                                            {'q', &rights.blackQueenside}}};
    std::size_t next = 0;
    for (const char c : field) {
        while (next < letters.size() && letters[next].first != c) ++next;
        if (next == letters.size()) return false;
        *letters[next].second = true;
        ++next;
    }
    return !field.empty();
}

// The square just passed lies on rank 6 when White is to move, on rank 3 when Black is.
bool ReadEnPassant(const std::string& field, Colour toMove, int& square) {
    if (field == "-") return true;
    const char passedRank = toMove == Colour::White ? '6' : '3';
    if (field.size() != 2 || field[0] < 'a' || field[0] > 'h' || field[1] != passedRank) return false;
    square = SquareAt(field[0] - 'a', field[1] - '1');
    return true;
}

bool ReadCount(const std::string& field, int& count) {
    if (field.empty() || field.size() > 6) return false;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), count);
    return error == std::errc() && end == field.data() + field.size() && count >= 0;
}

std::string Placement(const Position& position) {
    std::string text;
    for (int rank = 7; rank >= 0; --rank) {
        int emptyRun = 0;
        for (int file = 0; file < 8; ++file) {
            const char square = position.squares[static_cast<std::size_t>(SquareAt(file, rank))];
            if (!IsMan(square)) {
                ++emptyRun;
                continue;
            }
            if (emptyRun > 0) text += static_cast<char>('0' + emptyRun);
            emptyRun = 0;
            text += square;
        }
        if (emptyRun > 0) text += static_cast<char>('0' + emptyRun);
        if (rank > 0) text += '/';
    }
    return text;
}

std::string CastlingField(const CastlingRights& rights) {
    std::string text;
    if (rights.whiteKingside) text += 'K';
    if (rights.whiteQueenside) text += 'Q';
    if (rights.blackKingside) text += 'k';
    if (rights.blackQueenside) text += 'q';
    return text.empty() ? "-" : text;
}

}  // namespace

std::optional<Position> ParseFen(std::string_view fen) {
    const std::vector<std::string> fields = Fields(fen);
    if (fields.size() != 1 && fields.size() != 6) return std::nullopt;
    Position position;
    if (!ReadPlacement(fields[0], position)) return std::nullopt;
    if (fields.size() == 1) return position;

    if (fields[1] != "w" && fields[1] != "b") return std::nullopt;
    position.toMove = fields[1] == "w" ? Colour::White : Colour::Black;
    if (!ReadCastling(fields[2], position.castling) || !ReadEnPassant(fields[3], position.toMove, position.enPassant) ||
        !ReadCount(fields[4], position.halfmoveClock) || !ReadCount(fields[5], position.fullmoveNumber)) {
        return std::nullopt;
    }
    return position;
}

std::string ToFen(const Position& position) {
    std::string fen = Placement(position);
    fen += position.toMove == Colour::White ? " w " : " b ";
    fen += CastlingField(position.castling);
    fen += ' ';
    if (position.enPassant != kNoSquare) {
        fen += static_cast<char>('a' + FileOf(position.enPassant));
        fen += static_cast<char>('1' + RankOf(position.enPassant));
    } else {
        fen += '-';
    }
    // Appended piece by piece: GCC 12 at -O3 warns wrongly about the temporaries of one long sum.
    fen += ' ';
    fen += std::to_string(position.halfmoveClock);
    fen += ' ';
    fen += std::to_string(position.fullmoveNumber);
    return fen;
}

}  // namespace full_reference
