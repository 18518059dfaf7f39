#include "cli/line_problem.h"

#include <variant>

#include "problem/admission.h"
#include "problem/escaped_text.h"
#include "texts/collection_fault_texts.h"
#include "texts/read_fault_texts.h"
#include "texts/refusal_texts.h"
#include "texts/stipulation_texts.h"

using model::Genre;
using model::ReadStipulation;
using model::Rules;
using model::Stipulation;
using model::StipulationFault;

namespace {

std::string Reason(const ProblemReading& reading) {
    if (!reading.problem) return EnglishText(reading.fault);
    const std::optional<model::Refusal> refusal = Admit(*reading.problem);
    return refusal ? EnglishText(*refusal) : std::string();
}

}  // namespace

LineProblem ReadLineProblem(const CollectionLine& line, Rules rules, const Stipulation& runStipulation) {
    LineProblem result;
    if (line.fault) {
        result.reason = EnglishText(*line.fault);
        return result;
    }
    result.stipulation = runStipulation;
    std::string columnFault;
    if (!line.stipulation.empty()) {
        const auto read = ReadStipulation(line.stipulation);
        if (const auto* fault = std::get_if<StipulationFault>(&read)) {
            columnFault = "stipulation '" + EscapedText(line.stipulation) +
                          "': " + std::string(StipulationFaultTexts(*fault).english);
        } else {
            result.stipulation = std::get<Stipulation>(read);
        }
    }
    // Read even under a bad stipulation column, so that the answer shows the line's FEN.
    result.reading = ReadProblem(line.text, rules, result.stipulation);
    if (!columnFault.empty()) {
        result.reason = std::move(columnFault);
        return result;
    }
    if (result.reading.problem && result.reading.directMate) {
        const Stipulation direct{.genre = Genre::Direct, .moves = *result.reading.directMate, .half = false};
        if (!line.stipulation.empty() && direct != result.stipulation) {
            result.reason = "the EPD operation dm " + std::to_string(direct.moves) + " and the stipulation column '" +
                            EscapedText(line.stipulation) + "' disagree";
            return result;
        }
        // Read again: the stipulation decides who moves first.
        if (direct != result.stipulation) {
            result.stipulation = direct;
            result.reading = ReadProblem(line.text, rules, direct);
        }
    }
    result.reason = Reason(result.reading);
    return result;
}
