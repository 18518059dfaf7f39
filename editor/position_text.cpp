#include "editor/position_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "model/game_fen.h"

namespace {

constexpr std::string_view kBlanks = " \t\r\n\v\f";

struct Field {
    std::string_view text;
    std::size_t end;  // just after it in the line
};

std::vector<Field> Fields(std::string_view line, std::size_t most) {
    std::vector<Field> fields;
    std::size_t start = line.find_first_not_of(kBlanks);
    while (start != std::string_view::npos && fields.size() < most) {
        const std::size_t end = std::min(line.find_first_of(kBlanks, start), line.size());
        fields.push_back({line.substr(start, end - start), end});
        start = line.find_first_not_of(kBlanks, end);
    }
    return fields;
}

bool IsCount(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// EPD operations, "opcode operand ...;" each, with strings in double quotes:
// what is wrong with them, or nothing.
std::string OperationsFault(std::string_view text) {
    std::size_t i = 0;
    while ((i = text.find_first_not_of(kBlanks, i)) != std::string_view::npos) {
        if (std::isalpha(static_cast<unsigned char>(text[i])) == 0) {
            return "EPD operation does not start with an opcode at '" + std::string(text.substr(i, 10)) + "'";
        }
        while (i < text.size() && text[i] != ';') {
            if (text[i] == '"') {
                const std::size_t close = text.find('"', i + 1);
                if (close == std::string_view::npos) return "an EPD operation has a string without its closing '\"'";
                i = close;
            }
            ++i;
        }
        ++i;
    }
    return {};
}

// What the fields after the placement are, when some are left out.
constexpr std::array<std::string_view, 4> kDefaultFields = {"", "w", "-", "-"};

}  // namespace

std::string_view FirstPositionLine(std::string_view text) {
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        const std::size_t start = line.find_first_not_of(kBlanks);
        if (start != std::string_view::npos && line[start] != '#') return line;
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return {};
}

PositionTextReading ReadPositionText(std::string_view line) {
    const std::vector<Field> fields = Fields(line, 6);
    if (fields.empty()) return {GamePosition{}, "no piece placement"};
    const bool fen = fields.size() == 6 && IsCount(fields[4].text) && IsCount(fields[5].text);
    std::string text;
    if (fen) {
        text = std::string(line.substr(0, fields[5].end));
    } else {
        // The placement's first fields as given, the rest as a bare placement
        // means them; whatever follows the fourth field is EPD operations.
        const std::size_t given = std::min<std::size_t>(fields.size(), 4);
        for (std::size_t i = 0; i < 4; ++i) {
            text += i < given ? std::string(fields[i].text) : std::string(kDefaultFields[i]);
            text += ' ';
        }
        text += "0 1";
        if (fields.size() > 4) {
            std::string fault = OperationsFault(line.substr(fields[3].end));
            if (!fault.empty()) return {GamePosition{}, std::move(fault)};
        }
    }
    GameFenReading reading = ReadGameFen(text);
    if (!reading.error.empty()) return {GamePosition{}, std::move(reading.error)};
    if (reading.position.toMove != Side::White) {
        return {GamePosition{}, "Black to move; only White to move is solved"};
    }
    // Without a castling field the composers' convention gives the rights.
    if (fields.size() < 3) reading.position.castling = CastlingByConvention(reading.position);
    return {reading.position, {}};
}
