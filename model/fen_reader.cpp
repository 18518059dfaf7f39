#include "model/fen_reader.h"

#include <algorithm>
#include <charconv>

namespace model {

namespace {

constexpr std::string_view kBlanks = " \t\r\n";

bool IsCount(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool IsCastling(std::string_view text) {
    return !text.empty() && text.size() <= 4 && text.find_first_not_of("KQkq") == std::string_view::npos;
}

bool IsEnPassantSquare(std::string_view text) {
    return text.size() == 2 && text[0] >= 'a' && text[0] <= 'h' && (text[1] == '3' || text[1] == '6');
}

ReadFault Fault(ReadFaultCode code, std::string_view field = {}) {
    ReadFault fault;
    fault.code = code;
    fault.field = std::string(field);
    return fault;
}

// A fault of the placement, at a rank and character of it.
ReadFault PlacementFault(ReadFaultCode code, int rank, int character, int number = 0, unsigned char byte = 0) {
    ReadFault fault;
    fault.code = code;
    fault.rank = rank;
    fault.character = character;
    fault.number = number;
    fault.byte = byte;
    return fault;
}

std::optional<ReadFault> ReadPlacement(std::string_view placement, GamePosition& position) {
    int rank = 8;
    int file = 1;
    for (std::size_t i = 0; i < placement.size(); ++i) {
        const char c = placement[i];
        const int column = static_cast<int>(i) + 1;
        if (c == '/') {
            if (file != 9) return PlacementFault(ReadFaultCode::RankLength, rank, 0, file - 1);
            if (rank == 1) return PlacementFault(ReadFaultCode::TooManyRanks, 0, column);
            --rank;
            file = 1;
        } else if (c >= '1' && c <= '8') {
            file += c - '0';
            if (file > 9) return PlacementFault(ReadFaultCode::RankTooLong, rank, column);
        } else if (const std::size_t letter = kFenPieceLetters.find(c); letter != std::string_view::npos) {
            if (file > 8) return PlacementFault(ReadFaultCode::RankTooLong, rank, column);
            position.pieces[MakeSquare(file - 1, rank - 1)] = static_cast<PieceCode>(letter + 1);
            ++file;
        } else {
            return PlacementFault(ReadFaultCode::NotPieceLetter, rank, column, 0, static_cast<unsigned char>(c));
        }
    }
    if (file != 9) return PlacementFault(ReadFaultCode::RankLength, rank, 0, file - 1);
    if (rank != 1) return PlacementFault(ReadFaultCode::TooFewRanks, 0, 0, 9 - rank);
    return std::nullopt;
}

struct CastlingLetter {
    char letter;
    CastlingRight right;
};

// In the order the field lists them.
constexpr std::array<CastlingLetter, 4> kCastlingLetters = {{
    {'K', kWhiteShort},
    {'Q', kWhiteLong},
    {'k', kBlackShort},
    {'q', kBlackLong},
}};

// The field is made of KQkq already; each letter needs its king and rook at home.
std::optional<ReadFault> ReadCastling(std::string_view field, GamePosition& position) {
    std::size_t next = 0;  // the first letter of the table that may still follow
    for (std::size_t i = 0; i < field.size(); ++i) {
        ReadFault fault = PlacementFault(ReadFaultCode::CastlingPieces, 0, static_cast<int>(i) + 1, 0,
                                         static_cast<unsigned char>(field[i]));
        fault.field = std::string(field);
        const auto letter = std::ranges::find(kCastlingLetters, field[i], &CastlingLetter::letter);
        const auto index = static_cast<std::size_t>(letter - kCastlingLetters.begin());
        if ((position.castling & letter->right) != 0) {
            fault.code = ReadFaultCode::CastlingRepeated;
        } else if (index < next) {
            fault.code = ReadFaultCode::CastlingOrder;
            fault.other = std::string(1, field[i - 1]);
        } else if (!CastlingPiecesAtHome(position, letter->right)) {
            fault.code = ReadFaultCode::CastlingPieces;
        } else {
            position.castling |= letter->right;
            next = index + 1;
            continue;
        }
        return fault;
    }
    return std::nullopt;
}

// The square is on rank 3 or 6 already; with White to move a black pawn has
// just passed over it from the seventh rank, with Black to move a white one
// from the second.
std::optional<ReadFault> ReadEnPassant(std::string_view field, GamePosition& position) {
    const Square square = *SquareNamed(field);
    const bool white = position.toMove == Side::White;
    ReadFault fault = Fault(white ? ReadFaultCode::EnPassantRankSix : ReadFaultCode::EnPassantRankThree, field);
    if (SquareRank(square) != (white ? 5 : 2)) return fault;
    const Square from = white ? square + 8 : square - 8;
    const Square pawn = white ? square - 8 : square + 8;
    if (position.pieces[square] != 0) {
        fault.code = ReadFaultCode::EnPassantNotEmpty;
        fault.other = SquareName(square);
    } else if (position.pieces[from] != 0) {
        fault.code = ReadFaultCode::EnPassantFromTaken;
        fault.other = SquareName(from);
    } else if (position.pieces[pawn] != MakePieceCode(white ? Side::Black : Side::White, Pawn)) {
        fault.code = white ? ReadFaultCode::EnPassantNoBlackPawn : ReadFaultCode::EnPassantNoWhitePawn;
        fault.other = SquareName(pawn);
    } else {
        position.enPassant = square;
        return std::nullopt;
    }
    return fault;
}

// A count of digits only, as the form has made sure.
bool ReadCount(std::string_view field, int& count) {
    return std::from_chars(field.data(), field.data() + field.size(), count).ec == std::errc{};
}

}  // namespace

FenFields SplitFen(std::string_view line) {
    FenFields fen;
    std::array<std::size_t, 6> ends{};
    for (std::size_t end = 0; fen.given < fen.text.size(); ++fen.given) {
        const std::size_t start = line.find_first_not_of(kBlanks, end);
        if (start == std::string_view::npos) break;
        end = std::min(line.find_first_of(kBlanks, start), line.size());
        fen.text[fen.given] = line.substr(start, end - start);
        ends[fen.given] = end;
    }
    if (fen.given == 0) {
        fen.rest = line;
        return fen;
    }
    fen.counts = fen.given >= 5 && IsCount(fen.text[4]);
    if (!fen.counts) fen.given = std::min<std::size_t>(fen.given, 4);
    for (std::size_t i = fen.given; i < fen.text.size(); ++i) fen.text[i] = {};
    const std::size_t start = line.find_first_not_of(kBlanks);
    const std::size_t end = ends[fen.given - 1];
    fen.fen = line.substr(start, end - start);
    fen.rest = line.substr(end);
    return fen;
}

std::optional<ReadFault> ReadFenForm(const FenFields& fen, Side sideWhenNone, GamePosition& position) {
    if (fen.given == 0) return Fault(ReadFaultCode::NoPlacement);
    if (std::optional<ReadFault> fault = ReadPlacement(fen.text[0], position)) return fault;
    const std::string_view side = fen.given >= 2 ? fen.text[1] : std::string_view{};
    if (fen.given >= 2 && side != "w" && side != "b") return Fault(ReadFaultCode::SideNotWOrB, side);
    position.toMove = side.empty() ? sideWhenNone : side == "b" ? Side::Black : Side::White;
    // A field left out reads as '-'.
    const std::string_view castling = fen.given >= 3 ? fen.text[2] : std::string_view("-");
    const std::string_view enPassant = fen.given >= 4 ? fen.text[3] : std::string_view("-");
    if (castling != "-" && !IsCastling(castling)) return Fault(ReadFaultCode::CastlingNotKQkq, castling);
    if (enPassant != "-" && !IsEnPassantSquare(enPassant)) return Fault(ReadFaultCode::EnPassantField, enPassant);
    if (fen.counts && fen.given == 5) {
        ReadFault fault = Fault(ReadFaultCode::MoveNumberMissing);
        fault.other = std::string(fen.text[4]);
        return fault;
    }
    if (fen.counts && !IsCount(fen.text[5])) {
        ReadFault fault = Fault(ReadFaultCode::MoveNumberNotCount, fen.text[5]);
        fault.other = std::string(fen.text[4]);
        return fault;
    }
    return std::nullopt;
}

std::optional<ReadFault> ReadFenRights(const FenFields& fen, GamePosition& position) {
    if (fen.given >= 3 && fen.text[2] != "-") {
        if (std::optional<ReadFault> fault = ReadCastling(fen.text[2], position)) return fault;
    }
    if (fen.given >= 4 && fen.text[3] != "-") return ReadEnPassant(fen.text[3], position);
    return std::nullopt;
}

std::optional<ReadFault> ReadFenCounts(const FenFields& fen, GamePosition& position) {
    if (!fen.counts) return std::nullopt;
    if (!ReadCount(fen.text[4], position.halfmoveClock)) return Fault(ReadFaultCode::HalfmoveTooLarge, fen.text[4]);
    if (!ReadCount(fen.text[5], position.fullmoveNumber)) return Fault(ReadFaultCode::MoveNumberTooLarge, fen.text[5]);
    if (position.fullmoveNumber == 0) return Fault(ReadFaultCode::MoveNumberZero);
    return std::nullopt;
}

}  // namespace model
