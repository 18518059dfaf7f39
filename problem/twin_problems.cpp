#include "problem/twin_problems.h"

#include "model/square.h"
#include "problem/admission.h"
#include "texts/refusal_texts.h"
#include "texts/twin_texts.h"

namespace problem {

using texts::ContinuedFromRefusedTexts;
using texts::EnglishText;
using texts::Language;
using texts::RefusalTexts;
using texts::TwinFaultTexts;
using texts::TwinRefusalTexts;
using texts::WindowText;

using model::ComposedProblem;
using model::TwinFault;
using model::TwinnedPosition;

namespace {

struct Reason {
    std::string english;
    std::string slovak;
    std::string hungarian;
};

std::string Filled(std::string_view pattern, const std::string& first, const std::string& second = {}) {
    std::string text(pattern);
    for (const auto& [mark, value] : {std::pair{std::string_view("%1"), &first}, std::pair{std::string_view("%2"), &second}}) {
        if (const std::size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), *value);
    }
    return text;
}

Reason FaultReason(const TwinFault& fault) {
    const RefusalTexts& texts = TwinFaultTexts(fault.code);
    const std::string square = model::SquareName(fault.square);
    return {Filled(texts.english, square), Filled(texts.slovak, square), Filled(texts.hungarian, square)};
}

Reason ValidityReason(const model::Refusal& refusal) {
    return {EnglishText(refusal), std::string(WindowText(refusal, Language::Slovak)),
            std::string(WindowText(refusal, Language::Hungarian))};
}

TwinProblem Refused(char letter, const Reason& reason, bool twin) {
    if (!twin) return {letter, std::nullopt, reason.english, reason.slovak, reason.hungarian};
    const RefusalTexts& named = TwinRefusalTexts();
    const std::string name(1, letter);
    return {letter, std::nullopt, Filled(named.english, reason.english, name), Filled(named.slovak, reason.slovak, name),
            Filled(named.hungarian, reason.hungarian, name)};
}

Problem ProblemOf(const TwinnedPosition& position, const std::string& name, char letter) {
    return {position.game, position.rules, position.stipulation, name + ' ' + letter + ')'};
}

}  // namespace

std::vector<TwinProblem> TwinProblems(const ComposedProblem& composed, const std::string& name) {
    std::vector<TwinProblem> problems;
    std::optional<TwinnedPosition> before = composed.diagram;
    const auto add = [&](const TwinnedPosition& position, char letter, bool twin) {
        const Problem problem = ProblemOf(position, name, letter);
        if (const std::optional<model::Refusal> refusal = Admit(problem)) {
            problems.push_back(Refused(letter, ValidityReason(*refusal), twin));
        } else {
            problems.push_back({letter, problem, {}, {}, {}});
        }
    };
    add(composed.diagram, 'a', false);
    for (std::size_t i = 0; i < composed.twins.size(); ++i) {
        const model::Twin& twin = composed.twins[i];
        const char letter = model::TwinLetter(static_cast<int>(i));
        const std::optional<TwinnedPosition> base = twin.continued ? before : composed.diagram;
        if (!base) {
            const RefusalTexts& continued = ContinuedFromRefusedTexts();
            problems.push_back(Refused(letter, {std::string(continued.english), std::string(continued.slovak),
                                                std::string(continued.hungarian)},
                                       true));
            continue;
        }
        const auto result = model::ApplyTwin(*base, twin);
        if (const auto* fault = std::get_if<TwinFault>(&result)) {
            problems.push_back(Refused(letter, FaultReason(*fault), true));
            before.reset();
            continue;
        }
        before = std::get<TwinnedPosition>(result);
        add(*before, letter, true);
    }
    return problems;
}

}  // namespace problem
