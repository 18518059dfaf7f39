#include "cli/position_answer.h"

#include "analysis/solution_search.h"
#include "cli/escaped_text.h"
#include "cli/key_search.h"
#include "cli/position_line.h"

namespace {

std::string Where(const CollectionLine& input) { return EscapedText(input.source) + ':' + std::to_string(input.number); }

// The whole solution, and its keys as the other modes name them.
void SolveTree(const PositionLine& line, const OutputChoice& choice, PositionRecord& record) {
    const GamePosition position = choice.rules == Rules::Full ? line.game : GamePositionOf(line.position.board());
    const AnalysisOptions options{.rules = choice.rules, .maxRefutations = choice.tree->refutations, .onProgress = {}};
    record.solution = AnalyseSolution(position, options);
    for (const FirstMovePlay& key : record.solution->keys) record.search.keys.push_back(CoordinateText(key.move));
}

std::string MessageLine(std::string_view text) { return std::string(kProgram) + ": " + std::string(text) + '\n'; }

}  // namespace

Answer AnswerFor(const ReadItem& item, MateInTwoSolver& solver, const OutputChoice& choice) {
    Answer answer;
    answer.consumed = item.consumed;
    if (!item.failure.empty()) {
        answer.sourceFailed = true;
        answer.message = MessageLine(item.failure);
        return answer;
    }
    const CollectionLine& input = item.line;
    const PositionLine line = input.error.empty() ? ReadPositionLine(input.text, choice.rules) : PositionLine{};
    PositionRecord record;
    record.name = input.id.empty() ? Where(input) : input.id;
    record.fen = line.fen;
    record.reason = input.error.empty() ? line.error : input.error;
    if (record.reason.empty()) {
        if (!line.id.empty()) record.name = line.id;
        if (choice.tree) {
            SolveTree(line, choice, record);
        } else if (choice.rules == Rules::Full) {
            record.search = SearchFullRulesKeys(line.game, {choice.texts->TxtFromBefore, choice.texts->TxtFromAfter});
        } else {
            record.search = SearchKeys(solver, line.position.board(), choice.allKeys);
        }
        record.status = record.search.keys.empty() ? PositionStatus::Unsolved : PositionStatus::Solved;
        answer.ignoredRights = line.ignoredRights;
    } else {
        answer.message = MessageLine(Where(input) + ": " + record.reason);
    }
    answer.status = record.status;
    answer.severalKeys = record.search.keys.size() > 1;
    answer.out = FormatRecord(record, choice);
    return answer;
}
