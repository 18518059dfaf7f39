#include "cli/position_line.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <vector>

#include "chess/solvable.h"
#include "model/fen_placement.h"
#include "model/game_fen.h"
#include "cli/escaped_text.h"
#include "cli/utf8_text.h"

namespace {

// Line breaks count as blanks, so that a --fen text ending in one reads as
// the same position and no message quotes a line break.
constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kOperationEnds = " \t\r\n;";

struct Field {
    std::string_view text;
    std::size_t end;  // offset just after it in the line
};

// The next blank-separated field from `from`, or nullopt at the end of the line.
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

std::string BrokenLimitText(const TallyLimit& limit, int count) {
    std::string text = std::string(limit.pieces) + ": " + std::to_string(count);
    if (limit.min == limit.max) return text + ", must be " + std::to_string(limit.min);
    if (count > limit.max) return text + ", at most " + std::to_string(limit.max);
    return text + ", at least " + std::to_string(limit.min);
}

// Up to ten bytes of the line from i, to show where it went wrong: never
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

std::string Quoted(std::string_view field) { return '\'' + EscapedText(field) + '\''; }

struct EpdOperations {
    std::string id;
    std::string error;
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
        if (opcode.empty() || !std::isalpha(static_cast<unsigned char>(opcode[0]))) {
            result.error = "EPD operation does not start with an opcode at '" + Fragment(text, i) + "'";
            return result;
        }
        i = opcodeEnd;
        std::vector<std::string> operands;
        while (i < text.size() && text[i] != ';') {
            if (kBlanks.find(text[i]) != std::string_view::npos) {
                ++i;
            } else if (text[i] == '"') {
                const std::size_t close = text.find('"', i + 1);
                if (close == std::string_view::npos) {
                    result.error = "EPD operation " + EscapedText(opcode) + " has a string without its closing '\"'";
                    return result;
                }
                operands.emplace_back(text.substr(i + 1, close - i - 1));
                i = close + 1;
            } else {
                const std::size_t end = std::min(text.find_first_of(kOperationEnds, i), text.size());
                operands.emplace_back(text.substr(i, end - i));
                i = end;
            }
        }
        if (i < text.size()) ++i;  // the ';'; the last one may be missing
        if (opcode == "id") {
            if (operands.size() != 1) {
                result.error = "EPD operation id needs one operand, not " + std::to_string(operands.size());
                return result;
            }
            result.id = operands.front();
        }
    }
}

// The line's fields as one six-field FEN, for the game-position reader to
// check the rights against the board: what the line leaves out is no
// en passant and the counters 0 1; a missing castling field is filled in
// later by the composers' convention.
void ReadFullRulesPosition(const std::array<Field, 6>& fields, std::size_t given, bool counts, PositionLine& result) {
    std::string fen(fields[0].text);
    fen += " w ";
    fen += given >= 3 ? fields[2].text : "-";
    fen += ' ';
    fen += given >= 4 ? fields[3].text : "-";
    fen += counts ? " " + std::string(fields[4].text) + " " + std::string(fields[5].text) : std::string(" 0 1");
    GameFenReading reading = ReadGameFen(fen);
    if (!reading.error.empty()) {
        result.error = std::move(reading.error);
        return;
    }
    result.game = reading.position;
    result.ignoredRights = false;
    if (given < 3) result.game.castling = CastlingByConvention(result.game);
    if (const std::optional<chess::Refusal> refusal = chess::FirstRefusal(result.game, Rules::Full)) {
        result.error = std::string(chess::EnglishText(*refusal));
    }
}

}  // namespace

PositionLine ReadPositionLine(std::string_view line, Rules rules) {
    PositionLine result;
    std::array<Field, 6> fields{};
    std::size_t given = 0;
    for (std::size_t end = 0; given < fields.size(); ++given) {
        const std::optional<Field> field = NextField(line, end);
        if (!field) break;
        fields[given] = *field;
        end = field->end;
    }
    if (given == 0) {
        result.error = "no piece placement";
        return result;
    }
    // A count after the fourth field starts the two counts of a FEN;
    // anything else there is EPD.
    const bool counts = given >= 5 && IsCount(fields[4].text);
    const std::size_t fenFields = counts ? given : std::min<std::size_t>(given, 4);
    const std::size_t fenEnd = fields[fenFields - 1].end;
    const std::size_t fenStart = line.find_first_not_of(kBlanks);
    result.fen = EscapedText(line.substr(fenStart, fenEnd - fenStart));
    if (!IsUtf8(line)) {
        result.error = "the line is not UTF-8 text";
        return result;
    }

    FenPlacement reading = ReadFenPlacement(fields[0].text);
    if (!reading.error.empty()) {
        result.error = std::move(reading.error);
        return result;
    }
    result.position = reading.position;

    if (given >= 2 && fields[1].text != "w") {
        result.error = fields[1].text == "b" ? "Black to move; only White to move is solved"
                                              : "side to move " + Quoted(fields[1].text) + " is not 'w'";
        return result;
    }
    if (given >= 3) {
        if (fields[2].text != "-" && !IsCastling(fields[2].text)) {
            result.error = "castling field " + Quoted(fields[2].text) + " is not '-' or made of KQkq";
            return result;
        }
        result.ignoredRights = fields[2].text != "-";
    }
    if (given >= 4) {
        if (fields[3].text != "-" && !IsEnPassantSquare(fields[3].text)) {
            result.error = "en-passant field " + Quoted(fields[3].text) + " is not '-' or a square on rank 3 or 6";
            return result;
        }
        result.ignoredRights = result.ignoredRights || fields[3].text != "-";
    }
    if (counts && fenFields == 5) {
        result.error = "the move number is missing after the halfmove clock " + Quoted(fields[4].text);
        return result;
    }
    if (counts && !IsCount(fields[5].text)) {
        result.error = "move number " + Quoted(fields[5].text) + " after the halfmove clock " +
                       Quoted(fields[4].text) + " is not a number";
        return result;
    }
    // After a whole FEN only EPD operations may follow, the last one ended
    // by its ';' too, so that stray text is not taken for one.
    const std::string_view rest = line.substr(fenEnd);
    const std::size_t restStart = rest.find_first_not_of(kBlanks);
    EpdOperations operations = ReadEpdOperations(rest);
    if (counts && restStart != std::string_view::npos &&
        (!operations.error.empty() || rest[rest.find_last_not_of(kBlanks)] != ';')) {
        result.error = "text after the six FEN fields is not an EPD operation: '" + Fragment(rest, restStart) + "'";
        return result;
    }
    if (!operations.error.empty()) {
        result.error = std::move(operations.error);
        return result;
    }
    result.id = std::move(operations.id);

    if (rules == Rules::Full) {
        ReadFullRulesPosition(fields, given, counts, result);
    } else if (result.position.CheckPosition() != 1) {
        const TallyLimit* limit = FirstBrokenLimit(result.position.tallies());
        result.error = BrokenLimitText(*limit, result.position.tallies().*limit->tally);
    }
    return result;
}
