#include "problem/problem_reader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <vector>

#include "model/fen_placement.h"
#include "problem/escaped_text.h"
#include "problem/utf8_text.h"

using model::CastlingByConvention;
using model::CastlingPiecesAtHome;
using model::CastlingRight;
using model::GamePosition;
using model::kBlackLong;
using model::kBlackShort;
using model::kFenPieceLetters;
using model::kWhiteLong;
using model::kWhiteShort;
using model::MakePieceCode;
using model::MakeSquare;
using model::Pawn;
using model::PieceCode;
using model::ReadFault;
using model::ReadFaultCode;
using model::Rules;
using model::Side;
using model::Square;
using model::SquareName;
using model::SquareNamed;
using model::SquareRank;
using model::Stipulation;

namespace {

// Line breaks count as blanks, so that a text ending in one reads as the
// same position and no fault quotes a line break.
constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kOperationEnds = " \t\r\n;";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct Field {
    std::string_view text;
    std::size_t end;  // offset just after it in the line
};

std::optional<Field> NextField(std::string_view line, std::size_t from) {
    const std::size_t start = line.find_first_not_of(kBlanks, from);
    if (start == std::string_view::npos) return std::nullopt;
    const std::size_t end = std::min(line.find_first_of(kBlanks, start), line.size());
    return Field{line.substr(start, end - start), end};
}

bool IsCount(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool IsCastling(std::string_view text) {
    return !text.empty() && text.size() <= 4 && text.find_first_not_of("KQkq") == std::string_view::npos;
}

bool IsEnPassantSquare(std::string_view text) {
    return text.size() == 2 && text[0] >= 'a' && text[0] <= 'h' && (text[1] == '3' || text[1] == '6');
}

// Up to ten bytes of the text from i, to show where it went wrong: never
// past a line break, never into the middle of a UTF-8 sequence, escaped.
std::string Fragment(std::string_view text, std::size_t i) {
    std::string_view part = text.substr(i, text.find_first_of("\r\n", i) - i);
    if (part.size() > 10) {
        std::size_t cut = 10;
        while (cut > 0 && (static_cast<unsigned char>(part[cut]) & 0xC0) == 0x80) --cut;
        part = part.substr(0, cut);
    }
    return EscapedText(part);
}

ReadFault Fault(ReadFaultCode code, std::string_view field = {}) {
    ReadFault fault;
    fault.code = code;
    fault.field = EscapedText(field);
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

// A fault about the text that starts at i.
ReadFault TextFault(ReadFaultCode code, std::string_view text, std::size_t i) {
    ReadFault fault;
    fault.code = code;
    fault.field = Fragment(text, i);
    return fault;
}

std::optional<ReadFault> ReadPlacement(std::string_view placement, GamePosition& game) {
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
            game.pieces[MakeSquare(file - 1, rank - 1)] = static_cast<PieceCode>(letter + 1);
            ++file;
        } else {
            return PlacementFault(ReadFaultCode::NotPieceLetter, rank, column, 0, static_cast<unsigned char>(c));
        }
    }
    if (file != 9) return PlacementFault(ReadFaultCode::RankLength, rank, 0, file - 1);
    if (rank != 1) return PlacementFault(ReadFaultCode::TooFewRanks, 0, 0, 9 - rank);
    return std::nullopt;
}

struct EpdOperations {
    std::string id;
    std::optional<std::string> directMate;
    std::optional<ReadFault> fault;
};

// EPD operations: "opcode operand ...;" each, operands blank-separated,
// strings in double quotes (which may hold blanks and semicolons).
EpdOperations ReadEpdOperations(std::string_view text) {
    EpdOperations result;
    std::size_t i = 0;
    while (true) {
        i = text.find_first_not_of(kBlanks, i);
        if (i == std::string_view::npos) return result;
        const std::size_t opcodeEnd = std::min(text.find_first_of(kOperationEnds, i), text.size());
        const std::string_view opcode = text.substr(i, opcodeEnd - i);
        if (opcode.empty() || std::isalpha(static_cast<unsigned char>(opcode[0])) == 0) {
            result.fault = TextFault(ReadFaultCode::NoOpcode, text, i);
            return result;
        }
        i = opcodeEnd;
        std::vector<std::string_view> operands;
        while (i < text.size() && text[i] != ';') {
            if (kBlanks.find(text[i]) != std::string_view::npos) {
                ++i;
            } else if (text[i] == '"') {
                const std::size_t close = text.find('"', i + 1);
                if (close == std::string_view::npos) {
                    result.fault = Fault(ReadFaultCode::OpenString, opcode);
                    return result;
                }
                operands.push_back(text.substr(i + 1, close - i - 1));
                i = close + 1;
            } else {
                const std::size_t end = std::min(text.find_first_of(kOperationEnds, i), text.size());
                operands.push_back(text.substr(i, end - i));
                i = end;
            }
        }
        if (i < text.size()) ++i;  // the ';'; whether the last one is there is for the caller
        if (opcode == "id") {
            if (operands.size() != 1) {
                result.fault = PlacementFault(ReadFaultCode::IdOperands, 0, 0, static_cast<int>(operands.size()));
                return result;
            }
            result.id = std::string(operands.front());
        } else if (opcode == "dm") {
            std::string joined;
            for (const std::string_view operand : operands) {
                if (!joined.empty()) joined += ' ';
                joined += operand;
            }
            result.directMate = std::move(joined);
        }
    }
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
std::optional<ReadFault> ReadCastling(std::string_view field, GamePosition& game) {
    std::size_t next = 0;  // the first letter of the table that may still follow
    for (std::size_t i = 0; i < field.size(); ++i) {
        ReadFault fault = PlacementFault(ReadFaultCode::CastlingPieces, 0, static_cast<int>(i) + 1, 0,
                                         static_cast<unsigned char>(field[i]));
        fault.field = std::string(field);
        const auto letter = std::ranges::find(kCastlingLetters, field[i], &CastlingLetter::letter);
        const auto index = static_cast<std::size_t>(letter - kCastlingLetters.begin());
        if ((game.castling & letter->right) != 0) {
            fault.code = ReadFaultCode::CastlingRepeated;
        } else if (index < next) {
            fault.code = ReadFaultCode::CastlingOrder;
            fault.other = std::string(1, field[i - 1]);
        } else if (!CastlingPiecesAtHome(game, letter->right)) {
            fault.code = ReadFaultCode::CastlingPieces;
        } else {
            game.castling |= letter->right;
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
std::optional<ReadFault> ReadEnPassant(std::string_view field, GamePosition& game) {
    const Square square = *SquareNamed(field);
    ReadFault fault = Fault(ReadFaultCode::EnPassantRank, field);
    const bool white = game.toMove == Side::White;
    if (SquareRank(square) != (white ? 5 : 2)) {
        fault.code = ReadFaultCode::EnPassantRank;
        return fault;
    }
    const Square from = white ? square + 8 : square - 8;
    const Square pawn = white ? square - 8 : square + 8;
    if (game.pieces[square] != 0) {
        fault.code = ReadFaultCode::EnPassantNotEmpty;
        fault.other = SquareName(square);
    } else if (game.pieces[from] != 0) {
        fault.code = ReadFaultCode::EnPassantFromTaken;
        fault.other = SquareName(from);
    } else if (game.pieces[pawn] != MakePieceCode(white ? Side::Black : Side::White, Pawn)) {
        fault.code = ReadFaultCode::EnPassantNoPawn;
        fault.other = SquareName(pawn);
    } else {
        game.enPassant = square;
        return std::nullopt;
    }
    return fault;
}

// A count of digits only, as the caller has made sure.
bool ReadCount(std::string_view field, int& count) {
    return std::from_chars(field.data(), field.data() + field.size(), count).ec == std::errc{};
}

// The checks of the whole text, in the order a fault is told: the form of
// every field first, then what the rights and counts say.
std::optional<ReadFault> Read(std::string_view line, Rules rules, ProblemReading& reading, Problem& problem) {
    std::array<Field, 6> fields{};
    std::size_t given = 0;
    for (std::size_t end = 0; given < fields.size(); ++given) {
        const std::optional<Field> field = NextField(line, end);
        if (!field) break;
        fields[given] = *field;
        end = field->end;
    }
    if (given == 0) return Fault(ReadFaultCode::NoPlacement);
    // A count after the fourth field starts the two counts of a FEN;
    // anything else there is EPD.
    const bool counts = given >= 5 && IsCount(fields[4].text);
    const std::size_t fenFields = counts ? given : std::min<std::size_t>(given, 4);
    const std::size_t fenEnd = fields[fenFields - 1].end;
    const std::size_t fenStart = line.find_first_not_of(kBlanks);
    reading.fen = line.substr(fenStart, fenEnd - fenStart);
    if (!IsUtf8(line)) return Fault(ReadFaultCode::NotUtf8);

    GamePosition& game = problem.game;
    if (std::optional<ReadFault> fault = ReadPlacement(fields[0].text, game)) return fault;
    // Black moves first only in a helpmate in whole moves; the placement
    // alone has the side the stipulation lets move first.
    const bool blackFirst = problem.stipulation.FirstToMove() == Side::Black;
    if (given >= 2 && fields[1].text != "w" && !(blackFirst && fields[1].text == "b")) {
        return fields[1].text == "b" ? Fault(ReadFaultCode::BlackToMove)
                                     : Fault(ReadFaultCode::SideNotWhite, fields[1].text);
    }
    game.toMove = (given >= 2 ? fields[1].text == "b" : blackFirst) ? Side::Black : Side::White;
    const std::string_view castling = given >= 3 ? fields[2].text : "-";
    const std::string_view enPassant = given >= 4 ? fields[3].text : "-";
    if (castling != "-" && !IsCastling(castling)) return Fault(ReadFaultCode::CastlingNotKQkq, castling);
    if (enPassant != "-" && !IsEnPassantSquare(enPassant)) return Fault(ReadFaultCode::EnPassantField, enPassant);
    if (counts && fenFields == 5) {
        ReadFault fault = Fault(ReadFaultCode::MoveNumberMissing);
        fault.other = EscapedText(fields[4].text);
        return fault;
    }
    if (counts && !IsCount(fields[5].text)) {
        ReadFault fault = Fault(ReadFaultCode::MoveNumberNotCount, fields[5].text);
        fault.other = EscapedText(fields[4].text);
        return fault;
    }
    // Whatever follows the fields are EPD operations, the last one ended by
    // its ';' too, so that stray text is not taken for one.
    const std::string_view rest = line.substr(fenEnd);
    const std::size_t restStart = rest.find_first_not_of(kBlanks);
    EpdOperations operations = ReadEpdOperations(rest);
    const bool unended = restStart != std::string_view::npos && rest[rest.find_last_not_of(kBlanks)] != ';';
    if (counts && restStart != std::string_view::npos && (operations.fault || unended)) {
        return TextFault(ReadFaultCode::TextAfterSix, rest, restStart);
    }
    if (operations.fault) return operations.fault;
    if (unended) return TextFault(ReadFaultCode::TextAfterFour, rest, restStart);
    problem.name = std::move(operations.id);
    reading.directMate = std::move(operations.directMate);

    if (rules == Rules::Full) {
        if (castling != "-") {
            if (std::optional<ReadFault> fault = ReadCastling(castling, game)) return fault;
        } else if (given < 3) {
            game.castling = CastlingByConvention(game);
        }
        if (enPassant != "-") {
            if (std::optional<ReadFault> fault = ReadEnPassant(enPassant, game)) return fault;
        }
    } else {
        reading.ignoredRights = castling != "-" || enPassant != "-";
    }
    if (counts) {
        if (!ReadCount(fields[4].text, game.halfmoveClock)) {
            return Fault(ReadFaultCode::HalfmoveTooLarge, fields[4].text);
        }
        if (!ReadCount(fields[5].text, game.fullmoveNumber)) {
            return Fault(ReadFaultCode::MoveNumberTooLarge, fields[5].text);
        }
        if (game.fullmoveNumber == 0) return Fault(ReadFaultCode::MoveNumberZero);
    }
    return std::nullopt;
}

}  // namespace

ProblemReading ReadProblem(std::string_view text, Rules rules) { return ReadProblem(text, rules, Stipulation{}); }

ProblemReading ReadProblem(std::string_view text, Rules rules, const Stipulation& stipulation) {
    ProblemReading reading;
    Problem problem;
    problem.rules = rules;
    problem.stipulation = stipulation;
    if (std::optional<ReadFault> fault = Read(text, rules, reading, problem)) {
        reading.fault = std::move(*fault);
    } else {
        reading.problem = std::move(problem);
    }
    return reading;
}

std::string_view FirstProblemLine(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        const std::size_t start = line.find_first_not_of(kBlanks);
        if (start != std::string_view::npos && line[start] != '#') return line;
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return {};
}
