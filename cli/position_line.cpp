#include "cli/position_line.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "model/fen_placement.h"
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
// past a line break and never into the middle of a UTF-8 sequence.
std::string Fragment(std::string_view text, std::size_t i) {
    std::string_view part = text.substr(i, text.find_first_of("\r\n", i) - i);
    if (part.size() > 10) {
        std::size_t cut = 10;
        while (cut > 0 && (static_cast<unsigned char>(part[cut]) & 0xC0) == 0x80) --cut;
        part = part.substr(0, cut);
    }
    return std::string(part);
}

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
                    result.error = "EPD operation " + std::string(opcode) + " has a string without its closing '\"'";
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

}  // namespace

PositionLine ReadPositionLine(std::string_view line) {
    PositionLine result;
    if (!IsUtf8(line)) {
        result.fen = RepairedUtf8(line.substr(0, line.find_first_of(kBlanks)));
        result.error = "the line is not UTF-8 text";
        return result;
    }

    std::vector<Field> fields;
    std::size_t end = 0;
    while (fields.size() < 6) {
        const std::optional<Field> field = NextField(line, end);
        if (!field) break;
        fields.push_back(*field);
        end = field->end;
    }
    // Two counts after the fourth field make a FEN; anything else there is EPD.
    std::size_t fenFields = std::min<std::size_t>(fields.size(), 4);
    if (fields.size() == 6 && IsCount(fields[4].text) && IsCount(fields[5].text)) fenFields = 6;
    if (fields.empty()) {
        result.error = "no piece placement";
        return result;
    }
    const std::size_t fenEnd = fields[fenFields - 1].end;
    const std::size_t fenStart = line.find_first_not_of(kBlanks);
    result.fen = std::string(line.substr(fenStart, fenEnd - fenStart));

    FenPlacement reading = ReadFenPlacement(fields[0].text);
    if (!reading.error.empty()) {
        result.error = std::move(reading.error);
        return result;
    }
    result.position = reading.position;

    if (fields.size() >= 2 && fields[1].text != "w") {
        result.error = fields[1].text == "b" ? "Black to move; only White to move is solved"
                                              : "side to move '" + std::string(fields[1].text) + "' is not 'w'";
        return result;
    }
    if (fields.size() >= 3) {
        if (fields[2].text != "-" && !IsCastling(fields[2].text)) {
            result.error = "castling field '" + std::string(fields[2].text) + "' is not '-' or made of KQkq";
            return result;
        }
        result.ignoredRights = fields[2].text != "-";
    }
    if (fields.size() >= 4) {
        if (fields[3].text != "-" && !IsEnPassantSquare(fields[3].text)) {
            result.error = "en-passant field '" + std::string(fields[3].text) + "' is not '-' or a square on rank 3 or 6";
            return result;
        }
        result.ignoredRights = result.ignoredRights || fields[3].text != "-";
    }
    if (fenFields == 4) {
        EpdOperations operations = ReadEpdOperations(line.substr(fenEnd));
        if (!operations.error.empty()) {
            result.error = std::move(operations.error);
            return result;
        }
        result.id = std::move(operations.id);
    }

    if (result.position.CheckPosition() != 1) {
        const TallyLimit* limit = FirstBrokenLimit(result.position.tallies());
        result.error = BrokenLimitText(*limit, result.position.tallies().*limit->tally);
    }
    return result;
}
