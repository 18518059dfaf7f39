#pragma once

#include <QObject>

#include "model/game_position.h"
#include "model/rules.h"
#include "model/stipulation.h"
#include "settings/program_settings.h"

namespace document {

// The problem both windows work on: the main window's position, the rules
// and the workbench's stipulation. Each window sets what the user changes in
// it and follows the others' changes through the signals, which come only
// when a value really changes. The rules and the stipulation are kept in the
// settings between runs.
class Document : public QObject {
    Q_OBJECT

public:
    explicit Document(settings::ProgramSettings settings = {}, QObject* parent = nullptr);

    const model::GamePosition& Position() const { return position_; }
    model::Rules Rules() const { return rules_; }
    const model::Stipulation& Stipulation() const { return stipulation_; }

    void SetPosition(const model::GamePosition& position);
    void SetRules(model::Rules rules);
    void SetStipulation(const model::Stipulation& stipulation);

signals:
    void PositionChanged();
    void RulesChanged();
    void StipulationChanged();

private:
    settings::ProgramSettings settings_;
    model::GamePosition position_;
    model::Rules rules_ = model::Rules::Restricted;
    model::Stipulation stipulation_;
};

}  // namespace document
