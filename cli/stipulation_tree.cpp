#include "cli/stipulation_tree.h"

#include "analysis/column_text.h"
#include "analysis/play_text.h"
#include "cli/tree_format.h"
#include "problem/escaped_text.h"

namespace {

std::string ForcingTsv(const ForcingSolution& solution, const TreeChoice& choice) {
    std::vector<SolutionMove> keys;
    keys.reserve(solution.keys.size());
    for (const ForcingPlay& key : solution.keys) keys.push_back(key.move);
    const std::vector<SolutionMove> threat = solution.keys.empty() ? std::vector<SolutionMove>{}
                                                                   : solution.keys.front().threat;
    return std::string(VerdictName(solution.verdict)) + '\t' + Joined(keys) + '\t' + Joined(keys, choice.notation) +
           '\t' + Joined(threat) + '\t' + Joined(threat, choice.notation) + '\t' + Joined(solution.shortMates) + '\t' +
           std::to_string(solution.counts.variations) + '\t' + std::to_string(solution.counts.duals) + '\t' +
           std::to_string(solution.counts.tries) + '\t';
}

std::string HelpTsv(const HelpSolution& solution, const TreeChoice& choice) {
    std::string lines;
    std::string texts;
    for (const HelpLine& line : solution.solutions) {
        if (!lines.empty()) {
            lines += ';';
            texts += ';';
        }
        for (std::size_t n = 0; n < line.size(); ++n) {
            if (n > 0) lines += ' ';
            lines += CoordinateText(line[n]);
        }
        texts += SolutionLineText(solution.stipulation, line, choice.notation);
    }
    // No threat, short mates, variations, duals or tries in a helpmate.
    return std::string(VerdictName(solution.verdict)) + '\t' + lines + '\t' + EscapedText(texts) + "\t\t\t\t\t\t\t";
}

}  // namespace

std::string StipulationTreeText(const PositionRecord& record, const TreeChoice& choice) {
    const std::string name = EscapedText(record.name) + ": ";
    if (record.help) {
        const HelpSolution& solution = *record.help;
        return name + std::string(VerdictWords(solution.verdict, *choice.texts)) + ". " +
               std::string(choice.helpTexts->solutions.For(static_cast<int>(solution.solutions.size()))) + ": " +
               std::to_string(solution.solutions.size()) + '\n' +
               HelpColumnText(solution, choice.notation, choice.helpTexts->solutions.many,
                              choice.helpTexts->shortSolutions.many) +
               '\n';
    }
    ForcingSolution shown = *record.forcing;
    if (choice.noThreat) {
        for (ForcingPlay& key : shown.keys) {
            key.threat.clear();
            key.threatLines.clear();
        }
        for (ForcingPlay& attempt : shown.tries) {
            attempt.threat.clear();
            attempt.threatLines.clear();
        }
    }
    if (choice.noTries) shown.tries.clear();
    return name + VerdictLine(shown.verdict, shown.counts, *choice.texts) + '\n' +
           ForcingColumnText(shown, choice.notation, *choice.texts) + '\n';
}

std::string StipulationTreeTsv(const PositionRecord& record, const TreeChoice& choice) {
    // The fen is escaped already, with the escapes of a TSV field.
    return EscapedText(record.name) + '\t' + record.fen + '\t' + std::string(StatusName(record.status)) + '\t' +
           (record.help ? HelpTsv(*record.help, choice) : ForcingTsv(*record.forcing, choice)) + '\n';
}
