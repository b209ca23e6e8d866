#pragma once

#include <memory>

#include "engine/core/Sequence.h"
#include "game/Tutorial/InstructionPage.h"

// The first page: the ship moves right, then left, then fires, each with its caption lit.
class ControlsInstructions : public InstructionPage {
public:
    engine::Ref<engine::Text> MoveRightText;
    engine::Ref<engine::Text> MoveLeftText;
    engine::Ref<engine::Text> ShootingText;
    // Raised as the page is left.
    std::shared_ptr<Event::GameEvent> ResetEvent;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Sequence Demonstrate();
};
