#include "app/ini_value.h"

namespace {

constexpr std::string_view kBlanks = " \t\r";
// Some editors put it at the start of a UTF-8 file.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct Line {
    std::size_t offset;
    std::string_view text;  // without its '\n'
    bool ended;             // whether a '\n' follows it
};

// Calls visit(line) for each line in turn until it returns true.
template <typename Visit>
void ForEachLine(std::string_view ini, Visit visit) {
    std::size_t offset = ini.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    while (offset < ini.size()) {
        const std::size_t end = ini.find('\n', offset);
        const bool ended = end != std::string_view::npos;
        const std::size_t length = (ended ? end : ini.size()) - offset;
        if (visit(Line{offset, ini.substr(offset, length), ended})) return;
        offset += length + 1;
    }
}

std::size_t LeadingBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? text.size() : first;
}

std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(LeadingBlanks(text));
    const std::size_t last = text.find_last_not_of(kBlanks);
    return text.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

// The section a line opens, or nothing when it is no section header.
std::optional<std::string_view> SectionOf(std::string_view line) {
    const std::string_view text = Trimmed(line);
    if (text.size() < 2 || text.front() != '[' || text.back() != ']') return std::nullopt;
    return text.substr(1, text.size() - 2);
}

}  // namespace

std::optional<IniValueSpan> FindIniValue(std::string_view ini, std::string_view section, std::string_view key) {
    std::optional<IniValueSpan> found;
    bool inSection = false;
    ForEachLine(ini, [&](const Line& line) {
        if (const auto opened = SectionOf(line.text)) {
            inSection = *opened == section;
            return false;
        }
        const std::string_view text = Trimmed(line.text);
        if (!inSection || text.empty() || text.front() == ';' || text.front() == '#') return false;
        const std::size_t equals = line.text.find('=');
        if (equals == std::string_view::npos || Trimmed(line.text.substr(0, equals)) != key) return false;
        const std::string_view after = line.text.substr(equals + 1);
        const std::size_t start = LeadingBlanks(after);
        found = IniValueSpan{line.offset + equals + 1 + start, Trimmed(after).size()};
        return true;
    });
    return found;
}

std::string WithIniValue(std::string_view ini, std::string_view section, std::string_view key,
                         std::string_view value) {
    std::string result(ini);
    if (const auto span = FindIniValue(ini, section, key)) {
        result.replace(span->offset, span->length, value);
        return result;
    }
    const std::string keyLine = std::string(key) + "=" + std::string(value) + "\n";
    std::optional<Line> header;
    ForEachLine(ini, [&](const Line& line) {
        if (SectionOf(line.text) == section) header = line;
        return header.has_value();
    });
    if (header) {
        const std::size_t after = header->offset + header->text.size();
        result.insert(header->ended ? after + 1 : after, header->ended ? keyLine : "\n" + keyLine);
        return result;
    }
    if (!result.empty() && result.back() != '\n') result += '\n';
    result += "[" + std::string(section) + "]\n" + keyLine;
    return result;
}
