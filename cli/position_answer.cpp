#include "cli/position_answer.h"

#include "cli/line_problem.h"
#include "problem/escaped_text.h"
#include "problem/short_mates.h"
#include "problem/solve.h"

using model::Genre;
using model::Stipulation;

namespace {

std::string Where(const CollectionLine& input) { return std::string(input.source) + ':' + std::to_string(input.number); }

// The whole solution, and its keys as the other modes name them.
void SolveTree(const Problem& problem, const OutputChoice& choice, PositionRecord& record) {
    const AnalysisOptions options{.rules = problem.rules, .maxRefutations = choice.tree->refutations, .onProgress = {}};
    record.tree = Analyse(problem, options);
    for (const FirstMovePlay& key : record.tree->keys) record.search.keys.push_back(CoordinateText(key.move));
}

std::string MessageLine(std::string_view text) { return std::string(kProgram) + ": " + std::string(text) + '\n'; }

}  // namespace

Answer AnswerFor(const ReadItem& item, KeySearcher& searcher, LazyStipulationSolver& solver,
                 const OutputChoice& choice) {
    Answer answer;
    answer.consumed = item.consumed;
    if (!item.failure.empty()) {
        answer.sourceFailed = true;
        answer.message = MessageLine(item.failure);
        return answer;
    }
    const CollectionLine& input = item.line;
    answer.source = input.source;
    const LineProblem line = ReadLineProblem(input, choice.rules, choice.stipulation);
    const ProblemReading& reading = line.reading;
    PositionRecord record;
    record.where = Where(input);
    record.name = input.id.empty() ? record.where : input.id;
    record.fen = reading.fen;
    record.stipulation = line.stipulation;
    record.fault = line.fault;
    if (!record.fault) {
        const Problem& problem = *reading.problem;
        if (!problem.name.empty()) record.name = problem.name;
        if (line.stipulation != Stipulation{}) {
            SolveStipulation(problem, choice, solver, record);
        } else if (choice.tree) {
            SolveTree(problem, choice, record);
        } else {
            record.search = searcher.Search(problem, choice.allKeys);
        }
        if (!choice.tree && line.stipulation == Stipulation{}) record.shortMates = ShortMates(problem);
        record.status = record.search.keys.empty() ? PositionStatus::Unsolved : PositionStatus::Solved;
        answer.ignoredRights = reading.ignoredRights;
    } else {
        answer.message = MessageLine(EscapedText(record.where) + ": " + ReasonText(record));
    }
    answer.status = record.status;
    // A helpmate's several solutions are the composer's intention, no cook.
    answer.severalKeys = record.stipulation.genre != Genre::Help && record.search.keys.size() > 1;
    answer.mateInOne = record.tree ? !record.tree->shortMates.empty() : !record.shortMates.empty();
    answer.out = FormatRecord(record, choice);
    return answer;
}
