#include "problem/collection.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace problem {

using model::CollectionFault;
using model::CollectionFaultCode;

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

bool IsColumnName(std::string_view field, std::string_view name) {
    const std::size_t start = field.find_first_not_of(' ');
    if (start == std::string_view::npos) return false;
    field = field.substr(start, field.find_last_not_of(' ') + 1 - start);
    return std::ranges::equal(field, name, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
    });
}

std::optional<std::size_t> ColumnOf(const std::vector<std::string_view>& names, std::string_view name) {
    const auto found = std::ranges::find_if(names, [name](std::string_view field) { return IsColumnName(field, name); });
    if (found == names.end()) return std::nullopt;
    return static_cast<std::size_t>(found - names.begin());
}

}  // namespace

CollectionReader::CollectionReader(ByteSource& source, std::string_view name)
    : source_(source), lines_(source), name_(name) {}

bool CollectionReader::TakeHeader(std::string_view text) {
    const std::vector<std::string_view> names = TabFields(text);
    const std::optional<std::size_t> fen = ColumnOf(names, "fen");
    if (!fen) return false;
    tsv_ = TsvColumns{.fen = *fen, .id = ColumnOf(names, "id"), .stipulation = ColumnOf(names, "stipulation")};
    return true;
}

bool CollectionReader::Next(CollectionLine& line) {
    while (true) {
        const LineRead read = lines_.Next(raw_);
        if (read == LineRead::End) return false;
        ++number_;
        if (read == LineRead::Failed) {
            failure_ = CollectionFailure{
                .line = 0,
                .fault = {.code = CollectionFaultCode::Unreadable, .number = 0, .limit = 0, .detail = source_.Failure()}};
            return false;
        }
        if (read == LineRead::Endless) {
            failure_ = CollectionFailure{
                .line = number_,
                .fault = {.code = CollectionFaultCode::NoLineBreak, .number = 0, .limit = kLongestSkippedLine, .detail = {}}};
            return false;
        }
        const std::string_view text = raw_.text;
        const std::size_t start = text.find_first_not_of(kBlanks);
        if (start == std::string_view::npos || text[start] == '#') continue;

        const bool tooLong = raw_.length > kLongestLine;
        if (first_) {
            first_ = false;
            // A placement always holds a '/', a column name never.
            if (!tooLong && text.find('/') == std::string_view::npos) {
                if (TakeHeader(text)) continue;
                if (text.find('\t') != std::string_view::npos) {
                    failure_ = CollectionFailure{
                        .line = number_,
                        .fault = {.code = CollectionFaultCode::HeaderWithoutFen, .number = 0, .limit = 0, .detail = {}}};
                    return false;
                }
            }
        }

        line.source = name_;
        line.number = number_;
        line.text.clear();
        line.id.clear();
        line.stipulation.clear();
        line.fault.reset();
        if (tooLong) {
            line.fault = CollectionFault{
                .code = CollectionFaultCode::LineTooLong, .number = raw_.length, .limit = kLongestLine, .detail = {}};
        } else if (!tsv_) {
            line.text = text;
        } else {
            const std::vector<std::string_view> fields = TabFields(text);
            if (tsv_->fen >= fields.size()) {
                line.fault = CollectionFault{
                    .code = CollectionFaultCode::NoFenColumn, .number = fields.size(), .limit = 0, .detail = {}};
            } else {
                line.text = fields[tsv_->fen];
                if (tsv_->id && *tsv_->id < fields.size()) line.id = fields[*tsv_->id];
                if (tsv_->stipulation && *tsv_->stipulation < fields.size()) {
                    line.stipulation = fields[*tsv_->stipulation];
                }
            }
        }
        return true;
    }
}

Collection ReadCollection(std::istream& in, std::string_view name) {
    StreamSource bytes(in);
    CollectionReader reader(bytes, name);
    Collection collection;
    for (CollectionLine line; reader.Next(line);) collection.lines.push_back(line);
    collection.failure = reader.Failure();
    return collection;
}

}  // namespace problem
