#include "cli/line_problem.h"

#include <variant>

#include "problem/escaped_text.h"
#include "problem/stipulation_analysis.h"
#include "problem/validate.h"
#include "texts/read_fault_texts.h"
#include "texts/stipulation_texts.h"

using model::ReadFaultCode;
using model::ReadStipulation;
using model::Rules;
using model::Side;
using model::Stipulation;
using model::StipulationFault;

namespace {

// The stipulation read, or why it is none, after `label`: where and how it was given.
std::variant<Stipulation, std::string> StipulationIn(std::string_view text, const std::string& label) {
    const auto read = ReadStipulation(text);
    if (const auto* fault = std::get_if<StipulationFault>(&read)) {
        return label + ": " + std::string(StipulationFaultTexts(*fault).english);
    }
    return std::get<Stipulation>(read);
}

std::string Reason(const ProblemReading& reading, const Stipulation& stipulation) {
    if (!reading.problem) {
        // The reader speaks of the two-mover; any other stipulation that
        // White starts has its own words for a Black to move.
        if (reading.fault.code == ReadFaultCode::BlackToMove && stipulation != Stipulation{}) {
            return std::string(WrongFirstMoverTexts(Side::White).english);
        }
        return EnglishText(reading.fault);
    }
    if (const std::optional<RefusalTexts> refusal = FirstMoverRefusal(*reading.problem)) {
        return std::string(refusal->english);
    }
    const std::optional<ProblemRefusal> refusal = Validate(*reading.problem);
    return refusal ? EnglishText(*refusal) : std::string();
}

}  // namespace

LineProblem ReadLineProblem(const CollectionLine& line, Rules rules, const Stipulation& runStipulation) {
    LineProblem result;
    if (!line.error.empty()) {
        result.reason = line.error;
        return result;
    }
    result.stipulation = runStipulation;
    if (!line.stipulation.empty()) {
        auto read = StipulationIn(line.stipulation, "stipulation '" + EscapedText(line.stipulation) + "'");
        if (auto* reason = std::get_if<std::string>(&read)) {
            result.reason = std::move(*reason);
            return result;
        }
        result.stipulation = std::get<Stipulation>(read);
    }
    result.reading = ReadProblem(line.text, rules, result.stipulation);
    if (result.reading.problem && result.reading.directMate) {
        auto read = StipulationIn("#" + *result.reading.directMate, "dm '" + EscapedText(*result.reading.directMate) + "'");
        if (auto* reason = std::get_if<std::string>(&read)) {
            result.reason = std::move(*reason);
            return result;
        }
        // Read again: the stipulation decides who moves first.
        const Stipulation direct = std::get<Stipulation>(read);
        if (direct != result.stipulation) {
            result.stipulation = direct;
            result.reading = ReadProblem(line.text, rules, direct);
        }
    }
    result.reason = Reason(result.reading, result.stipulation);
    return result;
}
