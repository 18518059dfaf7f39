#include "cli/input_lines.h"

#include <algorithm>
#include <string_view>

#include "problem/escaped_text.h"

namespace {

constexpr std::string_view kBlanks = " \t\r";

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

}  // namespace

InputLineReader::InputLineReader(ByteSource& source, std::string_view name)
    : source_(source), lines_(source), name_(name) {}

bool InputLineReader::Next(InputLine& line) {
    while (true) {
        const LineRead read = lines_.Next(raw_);
        if (read == LineRead::End) return false;
        ++number_;
        if (read == LineRead::Failed) {
            failure_ = EscapedText(name_) + ": cannot be read to its end: " + source_.Failure();
            return false;
        }
        if (read == LineRead::Endless) {
            failure_ = EscapedText(name_) + ':' + std::to_string(number_) + ": no line break in " +
                       std::to_string(kLongestSkippedLine) + " bytes; the rest is not read";
            return false;
        }
        const std::string_view text = raw_.text;
        const std::size_t start = text.find_first_not_of(kBlanks);
        if (start == std::string_view::npos || text[start] == '#') continue;

        const bool tooLong = raw_.length > kLongestLine;
        if (first_) {
            first_ = false;
            if (!tooLong && text.find('\t') != std::string_view::npos) {
                const std::vector<std::string_view> names = TabFields(text);
                if (const auto fen = std::ranges::find(names, "fen"); fen != names.end()) {
                    tsv_ = TsvColumns{.fen = static_cast<std::size_t>(fen - names.begin()), .id = std::nullopt};
                    if (const auto id = std::ranges::find(names, "id"); id != names.end()) {
                        tsv_->id = static_cast<std::size_t>(id - names.begin());
                    }
                    continue;
                }
            }
        }

        line.source = name_;
        line.number = number_;
        line.text.clear();
        line.id.clear();
        line.error.clear();
        if (tooLong) {
            line.error =
                "line of " + std::to_string(raw_.length) + " bytes, more than " + std::to_string(kLongestLine);
        } else if (!tsv_) {
            line.text = text;
        } else {
            const std::vector<std::string_view> fields = TabFields(text);
            if (tsv_->fen >= fields.size()) {
                line.error = "no fen column: " + std::to_string(fields.size()) + " columns";
            } else {
                line.text = fields[tsv_->fen];
                if (tsv_->id && *tsv_->id < fields.size()) line.id = fields[*tsv_->id];
            }
        }
        return true;
    }
}

bool ReadInputLines(std::istream& in, const std::string& source, std::vector<InputLine>& lines) {
    StreamSource bytes(in);
    InputLineReader reader(bytes, source);
    for (InputLine line; reader.Next(line);) lines.push_back(line);
    return reader.Failure().empty();
}
