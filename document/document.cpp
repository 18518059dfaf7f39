#include "document/document.h"

#include <variant>

namespace document {

using model::GamePosition;
using model::ReadStipulation;
using model::StipulationText;
using settings::kFullRules;
using settings::kStipulation;

namespace {

// A stored text that is no stipulation, edited by hand, counts as none.
model::Stipulation RememberedStipulation(const settings::ProgramSettings& settings) {
    const auto read = ReadStipulation(settings.Value(kStipulation).toStdString());
    return std::holds_alternative<model::Stipulation>(read) ? std::get<model::Stipulation>(read) : model::Stipulation{};
}

}  // namespace

Document::Document(settings::ProgramSettings settings, QObject* parent)
    : QObject(parent),
      settings_(std::move(settings)),
      rules_(settings_.Value(kFullRules) ? model::Rules::Full : model::Rules::Restricted),
      stipulation_(RememberedStipulation(settings_)) {}

void Document::SetPosition(const GamePosition& position) {
    if (position == position_) return;
    position_ = position;
    emit PositionChanged();
}

void Document::SetRules(model::Rules rules) {
    if (rules == rules_) return;
    rules_ = rules;
    settings_.SetValue(kFullRules, rules == model::Rules::Full);
    emit RulesChanged();
}

void Document::SetStipulation(const model::Stipulation& stipulation) {
    if (stipulation == stipulation_) return;
    stipulation_ = stipulation;
    settings_.SetValue(kStipulation, QString::fromStdString(StipulationText(stipulation)));
    emit StipulationChanged();
}

}  // namespace document
