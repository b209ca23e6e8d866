/*
 * Runs an endless demonstration of the inputs, started when the page is enabled and stopped by
 * Rest when it is disabled. Each step sets the scripted inputs and the caption that belongs to
 * them, so the two change in the same frame.
 */
#include "game/Tutorial/ControlsInstructions.h"

#include "engine/core/Required.h"

void ControlsInstructions::OnEnable() {
    PlaceShip();
    StartSequence(Demonstrate());
    SetCaptions(">> Powerups (2/2)", "");
    Link(PrevButton, nullptr, "PrevButton");
    Link(NextButton, &NextInstructionController, "NextButton");
}

engine::Sequence ControlsInstructions::Demonstrate() {
    engine::Text& right = engine::Required(MoveRightText, "MoveRightText");
    engine::Text& left = engine::Required(MoveLeftText, "MoveLeftText");
    engine::Text& shooting = engine::Required(ShootingText, "ShootingText");
    co_await engine::WaitSeconds{1};
    // A round takes 12 seconds: 3 of each input, then 1 at rest while its caption stays lit.
    while (true) {
        Shoot(false);
        Steer(+1);
        Highlight(right);
        left.color = kGrey;
        co_await engine::WaitSeconds{3};
        Steer(0);
        co_await engine::WaitSeconds{1};
        Steer(-1);
        Highlight(left);
        Dim(right);
        co_await engine::WaitSeconds{3};
        Steer(0);
        co_await engine::WaitSeconds{1};
        Dim(left);
        Shoot(true);
        Highlight(shooting);
        co_await engine::WaitSeconds{3};
        Shoot(false);
        co_await engine::WaitSeconds{1};
        Dim(shooting);
    }
}

void ControlsInstructions::OnDisable() {
    // Rest stops the demonstration first, which could otherwise light a caption again after the
    // loop below has greyed it.
    Rest();
    for (const engine::Ref<engine::Text>* text : {&ShootingText, &MoveLeftText, &MoveRightText}) {
        engine::Required(*text, "a caption of the controls page").color = kGrey;
    }
    Raise(ResetEvent, sceneObject());
    // The first loop has already put each of these texts through Required, so they are
    // dereferenced directly here.
    for (const engine::Ref<engine::Text>* text : {&ShootingText, &MoveLeftText, &MoveRightText}) {
        SetShrinking(**text, false);
    }
}
