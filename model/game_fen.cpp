#include "model/game_fen.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <vector>

#include "model/fen_placement.h"

namespace model {

namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";

std::vector<std::string_view> Fields(std::string_view text) {
    std::vector<std::string_view> fields;
    std::size_t start = text.find_first_not_of(kBlanks);
    while (start != std::string_view::npos) {
        const std::size_t end = std::min(text.find_first_of(kBlanks, start), text.size());
        fields.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(kBlanks, end);
    }
    return fields;
}

// Bytes other than printable ASCII are shown by value, so that the message
// stays one readable line whatever the text held.
std::string Quoted(std::string_view text) {
    std::string quoted = "'";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte > ' ' && byte < 0x7f) {
            quoted += c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            quoted += hex;
        }
    }
    return quoted + "'";
}

// What the text lacks when it ends after so many fields.
constexpr std::array<std::string_view, 6> kMissingAfter = {
    "", "", "no castling field", "no en-passant field", "no halfmove clock or move number",
    "the move number is missing",
};

std::string ReadSide(std::string_view field, Side& side) {
    if (field == "w" || field == "b") {
        side = field == "w" ? Side::White : Side::Black;
        return {};
    }
    return "side to move " + Quoted(field) + " is not 'w' or 'b'";
}

struct CastlingLetter {
    char letter;
    CastlingRight right;
    std::string_view pieces;  // what the right needs at home
};

// In the order the field lists them.
constexpr std::array<CastlingLetter, 4> kCastlingLetters = {{
    {'K', kWhiteShort, "the white king on e1 and a white rook on h1"},
    {'Q', kWhiteLong, "the white king on e1 and a white rook on a1"},
    {'k', kBlackShort, "the black king on e8 and a black rook on h8"},
    {'q', kBlackLong, "the black king on e8 and a black rook on a8"},
}};

std::string ReadCastling(std::string_view field, GamePosition& position) {
    if (field == "-") return {};
    const std::string name = "castling field " + Quoted(field) + ": ";
    std::size_t next = 0;  // the first letter of the table that may still follow
    for (std::size_t i = 0; i < field.size(); ++i) {
        const std::string at = Quoted(field.substr(i, 1)) + " at character " + std::to_string(i + 1);
        const auto letter = std::ranges::find(kCastlingLetters, field[i], &CastlingLetter::letter);
        if (letter == kCastlingLetters.end()) return name + at + " is not K, Q, k or q";
        if ((position.castling & letter->right) != 0) return name + at + " is repeated";
        const auto index = static_cast<std::size_t>(letter - kCastlingLetters.begin());
        if (index < next) return name + at + " comes after " + Quoted(field.substr(i - 1, 1)) + ", not in the order KQkq";
        if (!CastlingPiecesAtHome(position, letter->right)) return name + at + " needs " + std::string(letter->pieces);
        position.castling |= letter->right;
        next = index + 1;
    }
    return {};
}

// The square a double step of the side not to move has just passed over:
// empty, as is the square the pawn came from, and the pawn in front of it.
std::string ReadEnPassant(std::string_view field, GamePosition& position) {
    if (field == "-") return {};
    const std::string name = "en-passant field " + Quoted(field);
    const std::optional<Square> square = SquareNamed(field);
    if (!square) return name + " is not '-' or a square";
    const bool whiteToMove = position.toMove == Side::White;
    if (SquareRank(*square) != (whiteToMove ? 5 : 2)) {
        return name + (whiteToMove ? ": with White to move it must be on rank 6" : ": with Black to move it must be on rank 3");
    }
    const Square from = *square + (whiteToMove ? 8 : -8);
    const Square to = *square - (whiteToMove ? 8 : -8);
    if (position.pieces[*square] != 0) return name + ": " + SquareName(*square) + " is not empty";
    if (position.pieces[from] != 0) return name + ": " + SquareName(from) + ", where the pawn came from, is not empty";
    if (position.pieces[to] != MakePieceCode(whiteToMove ? Side::Black : Side::White, Pawn)) {
        return name + ": no " + (whiteToMove ? "black" : "white") + " pawn on " + SquareName(to);
    }
    position.enPassant = *square;
    return {};
}

bool AllDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

std::string ReadCount(std::string_view field, std::string_view name, int& count) {
    const std::string named = std::string(name) + " " + Quoted(field);
    if (field.starts_with('-') && AllDigits(field.substr(1))) return named + " is negative";
    if (!AllDigits(field)) return named + " is not a number";
    if (std::from_chars(field.data(), field.data() + field.size(), count).ec != std::errc{}) {
        return named + " is too large";
    }
    return {};
}

std::string ReadFields(const std::vector<std::string_view>& fields, GamePosition& position) {
    const FenPlacement placement = ReadFenPlacement(fields.empty() ? std::string_view{} : fields[0]);
    if (!placement.error.empty()) return placement.error;
    position = GamePositionOf(placement.position.board());
    if (fields.size() == 1) return {};

    std::string error = ReadSide(fields[1], position.toMove);
    if (error.empty() && fields.size() > 2) error = ReadCastling(fields[2], position);
    if (error.empty() && fields.size() > 3) error = ReadEnPassant(fields[3], position);
    if (error.empty() && fields.size() > 4) error = ReadCount(fields[4], "halfmove clock", position.halfmoveClock);
    if (error.empty() && fields.size() > 5) {
        error = ReadCount(fields[5], "move number", position.fullmoveNumber);
        if (error.empty() && position.fullmoveNumber == 0) error = "move number '0': the first move is number 1";
    }
    if (!error.empty()) return error;
    if (fields.size() < 6) return std::string(kMissingAfter[fields.size()]);
    if (fields.size() > 6) return "more than six fields: " + Quoted(fields[6]) + " follows the move number";
    return {};
}

}  // namespace

GameFenReading ReadGameFen(std::string_view text) {
    GameFenReading result;
    const std::vector<std::string_view> fields = Fields(text);
    result.fields = static_cast<int>(fields.size());
    result.error = ReadFields(fields, result.position);
    if (!result.error.empty()) result.position = GamePosition{};
    return result;
}

std::string WriteGameFen(const GamePosition& position) {
    std::string fen;
    for (int rank = 7; rank >= 0; --rank) {
        int empty = 0;
        for (int file = 0; file < 8; ++file) {
            const PieceCode code = position.pieces[MakeSquare(file, rank)];
            if (code == 0) {
                ++empty;
                continue;
            }
            if (empty > 0) fen += static_cast<char>('0' + empty);
            empty = 0;
            fen += kFenPieceLetters[static_cast<std::size_t>(code - 1)];
        }
        if (empty > 0) fen += static_cast<char>('0' + empty);
        if (rank > 0) fen += '/';
    }
    fen += position.toMove == Side::White ? " w " : " b ";
    const std::size_t castlingStart = fen.size();
    for (const CastlingLetter& letter : kCastlingLetters) {
        if ((position.castling & letter.right) != 0) fen += letter.letter;
    }
    if (fen.size() == castlingStart) fen += '-';
    // Appended piece by piece: GCC 12 at -O3 warns wrongly about the temporaries of one long sum.
    for (const std::string& field :
         {SquareName(position.enPassant), std::to_string(position.halfmoveClock), std::to_string(position.fullmoveNumber)}) {
        fen += ' ';
        fen += field;
    }
    return fen;
}

}  // namespace model
