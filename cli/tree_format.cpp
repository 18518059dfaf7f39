#include "cli/tree_format.h"

#include <optional>
#include <vector>

#include "analysis/column_text.h"
#include "cli/stipulation_tree.h"
#include "cli/tree_json.h"
#include "problem/escaped_text.h"

namespace {

constexpr std::string_view kVerdictNames[] = {"sound", "cooked", "short", "unsolved"};
// The columns from verdict to tries, left empty for an invalid line.
constexpr std::size_t kTreeFields = 9;

std::vector<SolutionMove> KeyMoves(const WholeSolution& solution) {
    std::vector<SolutionMove> keys;
    keys.reserve(solution.keys.size());
    for (const FirstMovePlay& key : solution.keys) keys.push_back(key.move);
    return keys;
}

std::string TsvRecord(const PositionRecord& record, const TreeChoice& choice) {
    std::string line = EscapedText(record.name) + '\t' + EscapedText(record.fen) + '\t' + std::string(StatusName(record.status));
    if (record.solution) {
        const WholeSolution& solution = *record.solution;
        const std::vector<SolutionMove> keys = KeyMoves(solution);
        const std::vector<SolutionMove> threat =
            solution.keys.empty() ? std::vector<SolutionMove>{} : solution.keys.front().threat;
        line += '\t' + std::string(VerdictName(solution.verdict)) + '\t' + Joined(keys) + '\t' +
                Joined(keys, choice.notation) + '\t' + Joined(threat) + '\t' + Joined(threat, choice.notation) + '\t' +
                Joined(solution.shortMates) + '\t' + std::to_string(solution.counts.variations) + '\t' +
                std::to_string(solution.counts.duals) + '\t' + std::to_string(solution.counts.tries) + '\t';
    } else {
        line += std::string(kTreeFields + 1, '\t') + EscapedText(record.reason);
    }
    return line + '\n';
}

std::string TextRecord(const PositionRecord& record, const TreeChoice& choice, bool named) {
    if (!record.solution) return named ? EscapedText(record.where) + ": " + record.reason + '\n' : std::string();
    WholeSolution shown = *record.solution;
    if (choice.noThreat) {
        for (FirstMovePlay& key : shown.keys) key.threat.clear();
        for (FirstMovePlay& attempt : shown.tries) attempt.threat.clear();
    }
    if (choice.noTries) shown.tries.clear();
    if (choice.noSetPlay) shown.setPlay.clear();
    return EscapedText(record.name) + ": " + VerdictLine(shown.verdict, shown.counts, *choice.texts) + '\n' +
           ColumnText(shown, choice.notation, *choice.texts) + '\n';
}

}  // namespace

std::string Joined(const std::vector<SolutionMove>& moves, std::optional<Notation> notation) {
    std::string joined;
    for (const SolutionMove& move : moves) {
        if (!joined.empty()) joined += ';';
        joined += notation ? MoveText(move, *notation) : CoordinateText(move);
    }
    return joined;
}


std::string_view VerdictName(Verdict verdict) { return kVerdictNames[static_cast<int>(verdict)]; }

const std::string_view kTreeColumns =
    "position\tfen\tstatus\tverdict\tkeys\tkeys_text\tthreat\tthreat_text\tshort_mates\tvariations\tduals\ttries\t"
    "reason";

std::string FormatTreeRecord(const PositionRecord& record, OutputFormat format, const TreeChoice& choice,
                             bool named) {
    if (record.forcing || record.help) {
        switch (format) {
            case OutputFormat::Tsv:
                return StipulationTreeTsv(record, choice);
            case OutputFormat::Jsonl:
                return TreeJsonRecord(record, choice);
            case OutputFormat::Text:
                break;
        }
        return StipulationTreeText(record, choice);
    }
    switch (format) {
        case OutputFormat::Tsv:
            return TsvRecord(record, choice);
        case OutputFormat::Jsonl:
            return TreeJsonRecord(record, choice);
        case OutputFormat::Text:
            break;
    }
    return TextRecord(record, choice, named);
}
