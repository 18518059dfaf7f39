#include "cli/output_format.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <cstdio>

#include "cli/board_diagram.h"
#include "cli/json_line.h"
#include "problem/escaped_text.h"
#include "cli/tree_format.h"

using model::StipulationText;

namespace {

constexpr std::string_view kStatusNames[] = {"solved", "unsolved", "invalid"};

constexpr std::string_view kColumns = "position\tfen\tstatus\tkey\tsolution\tshort_mates\treason";
constexpr std::string_view kStatsColumns = "\tmoves\tcandidates\tms";

std::string Joined(const std::vector<std::string>& parts, std::size_t count) {
    std::string joined;
    for (std::size_t n = 0; n < count && n < parts.size(); ++n) {
        if (n > 0) joined += ';';
        joined += parts[n];
    }
    return joined;
}

std::string Milliseconds(const KeySearch& search) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", search.time.count());
    return text;
}

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QJsonValue FirstOrNull(const std::vector<std::string>& values) {
    return values.empty() ? QJsonValue(QJsonValue::Null) : QJsonValue(Utf8(values.front()));
}

QJsonArray Array(const std::vector<std::string>& values) {
    QJsonArray array;
    for (const std::string& value : values) array.append(Utf8(value));
    return array;
}

std::string TsvRecord(const PositionRecord& record, const OutputChoice& choice) {
    const std::size_t shown = choice.allKeys ? record.search.keys.size() : 1;
    // The fen is escaped already, with the escapes of a TSV field.
    std::string line = EscapedText(record.name) + '\t' + record.fen + '\t' + std::string(StatusName(record.status)) +
                       '\t' + Joined(record.search.keys, shown) + '\t' +
                       EscapedText(Joined(record.search.solutions, shown)) + '\t' +
                       Joined(record.shortMates, record.shortMates.size()) + '\t' +
                       EscapedText(record.reason);
    if (choice.stats) {
        const bool searched = record.status != PositionStatus::Invalid;
        const bool counted = searched && record.search.movesCounted;
        line += '\t' + (counted ? std::to_string(record.search.moves) : std::string()) + '\t' +
                (searched ? std::to_string(record.search.candidates) : std::string()) + '\t' +
                (searched ? Milliseconds(record.search) : std::string());
    }
    return line + '\n';
}

std::string JsonRecord(const PositionRecord& record, const OutputChoice& choice) {
    QJsonObject object{
        {"position", Utf8(JsonSafeText(record.name))},
        {"fen", Utf8(record.fen)},
        {"status", Utf8(StatusName(record.status))},
        {"stipulation", Utf8(StipulationText(record.stipulation))},
        {"key", FirstOrNull(record.search.keys)},
        {"solution", FirstOrNull(record.search.solutions)},
    };
    if (record.status == PositionStatus::Invalid) {
        object.insert("reason", Utf8(record.reason));
    } else {
        object.insert("short_mates", Array(record.shortMates));
    }
    if (choice.allKeys) {
        object.insert("keys", Array(record.search.keys));
        object.insert("solutions", Array(record.search.solutions));
    }
    if (choice.stats && record.status != PositionStatus::Invalid) {
        object.insert("moves", record.search.movesCounted ? QJsonValue(static_cast<qint64>(record.search.moves))
                                                          : QJsonValue(QJsonValue::Null));
        object.insert("candidates", static_cast<qint64>(record.search.candidates));
        object.insert("ms", record.search.time.count());
    }
    return JsonLine(object);
}

std::string StatsLine(const PositionRecord& record, const OutputChoice& choice) {
    const StatsTexts& words = *choice.statsTexts;
    std::string line = std::string(words.heading) + ' ';
    if (record.search.movesCounted) line += std::string(words.moves) + ' ' + std::to_string(record.search.moves) + ", ";
    return line + std::string(words.candidates) + ' ' + std::to_string(record.search.candidates) + ", " +
           Milliseconds(record.search) + " ms\n";
}

std::string TextRecord(const PositionRecord& record, const OutputChoice& choice) {
    const std::string name = choice.named ? EscapedText(record.name) + ": " : std::string();
    std::string lines;
    switch (record.status) {
        case PositionStatus::Invalid:
            return choice.named ? EscapedText(record.where) + ": " + record.reason + '\n' : std::string();
        case PositionStatus::Unsolved:
            lines = name + std::string(choice.texts->unsolved) + '\n';
            break;
        case PositionStatus::Solved: {
            const std::size_t shown = choice.allKeys ? record.search.solutions.size() : 1;
            for (std::size_t n = 0; n < shown; ++n) {
                lines += name + std::string(choice.texts->solved) + record.search.solutions[n] + '\n';
            }
            break;
        }
    }
    if (choice.stats) lines += name + StatsLine(record, choice);
    return lines;
}

}  // namespace

std::string_view StatusName(PositionStatus status) { return kStatusNames[static_cast<int>(status)]; }

std::string OutputHeader(const OutputChoice& choice) {
    if (choice.format != OutputFormat::Tsv) return {};
    if (choice.tree) return std::string(kTreeColumns) + '\n';
    return std::string(kColumns) + (choice.stats ? std::string(kStatsColumns) : std::string()) + '\n';
}

std::string FormatRecord(const PositionRecord& record, const OutputChoice& choice) {
    if (choice.board && choice.format == OutputFormat::Text && record.status != PositionStatus::Invalid) {
        OutputChoice without = choice;
        without.board = false;
        return BoardDiagram(record.fen.substr(0, record.fen.find(' '))) + FormatRecord(record, without);
    }
    if (choice.tree) return FormatTreeRecord(record, choice.format, *choice.tree, choice.named);
    switch (choice.format) {
        case OutputFormat::Tsv:
            return TsvRecord(record, choice);
        case OutputFormat::Jsonl:
            return JsonRecord(record, choice);
        case OutputFormat::Text:
            break;
    }
    return TextRecord(record, choice);
}
