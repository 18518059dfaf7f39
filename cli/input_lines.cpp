#include "cli/input_lines.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

constexpr std::string_view kBlanks = " \t\r";

struct TsvColumns {
    std::size_t fen = 0;
    std::optional<std::size_t> id;
};

std::vector<std::string_view> TabFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos) return fields;
        start = tab + 1;
    }
}

std::optional<TsvColumns> HeaderColumns(std::string_view line) {
    if (line.find('\t') == std::string_view::npos) return std::nullopt;
    const std::vector<std::string_view> names = TabFields(line);
    const auto fen = std::ranges::find(names, "fen");
    if (fen == names.end()) return std::nullopt;
    TsvColumns columns;
    columns.fen = static_cast<std::size_t>(fen - names.begin());
    if (const auto id = std::ranges::find(names, "id"); id != names.end()) {
        columns.id = static_cast<std::size_t>(id - names.begin());
    }
    return columns;
}

}  // namespace

bool ReadInputLines(std::istream& in, const std::string& source, std::vector<InputLine>& lines) {
    std::optional<TsvColumns> tsv;
    bool first = true;
    std::string line;
    for (long number = 1; std::getline(in, line); ++number) {
        if (line.ends_with('\r')) line.pop_back();
        const std::size_t start = line.find_first_not_of(kBlanks);
        if (start == std::string::npos || line[start] == '#') continue;
        if (first) {
            first = false;
            tsv = HeaderColumns(line);
            if (tsv) continue;
        }

        InputLine& entry = lines.emplace_back();
        entry.source = source;
        entry.number = number;
        if (line.size() > kLongestLine) {
            entry.error = "line of " + std::to_string(line.size()) + " characters, more than " +
                          std::to_string(kLongestLine);
        } else if (!tsv) {
            entry.text = std::move(line);
        } else {
            const std::vector<std::string_view> fields = TabFields(line);
            if (tsv->fen >= fields.size()) {
                entry.error = "no fen column: " + std::to_string(fields.size()) + " columns";
                continue;
            }
            entry.text = fields[tsv->fen];
            if (tsv->id && *tsv->id < fields.size()) entry.id = fields[*tsv->id];
        }
    }
    return !in.bad();
}
