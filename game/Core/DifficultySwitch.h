#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Core {

// The menu's choice of the level of play: its label names the level kept in the preferences
// store, and each press steps to the next one, kept at once. The next game plays at it.
class DifficultySwitch : public engine::Component {
public:
    engine::Ref<engine::Text> label;

    void Cycle();

protected:
    void OnCreate() override;

private:
    void Show() const;
};

}  // namespace Core
