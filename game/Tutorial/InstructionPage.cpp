/*
 * Holds the steps the tutorial pages share: linking buttons, driving the scripted inputs,
 * restoring the ship and lighting captions. A page sets itself up in OnEnable and cleans up in
 * OnDisable, and a click moves on by switching the two pages' objects. References go through
 * Required at the moment they are used.
 */
#include "game/Tutorial/InstructionPage.h"

#include "engine/core/Required.h"
#include "game/Core/DisableComponent.h"
#include "game/Core/HealthComponent.h"
#include "game/Effects/ShrinkEffect.h"
#include "game/Event/Records.h"

void InstructionPage::SetCaptions(const std::string& next, const std::string& prev) {
    engine::Required(NextText, "NextText").text = next;
    engine::Required(PrevText, "PrevText").text = prev;
}

void InstructionPage::Link(const engine::Ref<engine::Button>& button,
                           const engine::Ref<engine::SceneObject>* target, const char* what) {
    engine::Button& control = engine::Required(button, what);
    // Handlers from an earlier visit or another page are dropped first; otherwise one click could
    // run several of them.
    control.onClick.Clear();
    if (target != nullptr) {
        // The handler keeps the pointer and resolves the reference at the click, so target must
        // point to something that outlives it, such as a page's own field.
        control.onClick.Add(
            this, [this, target] { Leave(engine::Required(*target, "the page to go to")); });
    }
}

void InstructionPage::Leave(engine::SceneObject& target) {
    // Off before on: pages can share a ship and its inputs, and this page's cleanup would
    // otherwise undo the next page's setup.
    sceneObject().SetActive(false);
    target.SetActive(true);
}

void InstructionPage::Rest() {
    // Sequences stop first, so that none steers or fires again once the inputs are at rest.
    StopAllSequences();
    // The trigger is on the ship's weapon: a page left after the ship went (as the scene is
    // unloaded) leaves it alone with the ship.
    if (ShootingController.exists() || SpaceShip.exists()) {
        Shoot(false);
    }
    Steer(0);
}

void InstructionPage::Steer(float direction) {
    engine::Required(MovementController, "MovementController").Direction = direction;
}

void InstructionPage::Shoot(bool shoot) {
    engine::Required(ShootingController, "ShootingController").ShouldShoot = shoot;
}

void InstructionPage::PlaceShip() {
    engine::Required(SpaceShip, "SpaceShip").setPosition(kShipStart);
}

void InstructionPage::SetReload(float seconds) {
    engine::SceneObject& ship = engine::Required(SpaceShip, "SpaceShip");
    // If several children bear the name, the last one is used. A ship with no such child and a
    // weapon with no reload both end in the same Required below.
    engine::SceneObject* weapon = nullptr;
    for (engine::SceneObject* child : ship.children()) {
        if (child->name() == "Weapon") {
            weapon = child;
        }
    }
    engine::Ref<Core::DisableComponent> reload =
        weapon != nullptr ? weapon->GetComponent<Core::DisableComponent>() : nullptr;
    engine::Required(reload, "the ship's Weapon reload").TimeToDisable = seconds;
}

void InstructionPage::RestoreShip() {
    if (SpaceShip.exists()) {
        ResetShip();
    }
}

void InstructionPage::ResetShip() {
    SetReload(kNormalReload);
    // SetReload has already required SpaceShip, which is why it is dereferenced here without a
    // check.
    engine::Ref<Core::HealthComponent> health = SpaceShip->GetComponent<Core::HealthComponent>();
    engine::Required(health, "the ship's HealthComponent").SetHealth(kRestingHealth);
}

void InstructionPage::Highlight(engine::Text& text) {
    text.color = kWhite;
    SetShrinking(text, true);
}

void InstructionPage::Dim(engine::Text& text) {
    text.color = kGrey;
    SetShrinking(text, false);
}

void InstructionPage::SetShrinking(engine::Text& text, bool shrinking) {
    engine::Ref<ShrinkEffect> shrink = text.sceneObject().GetComponent<ShrinkEffect>();
    engine::Required(shrink, "the text's ShrinkEffect").SetEnabled(shrinking);
    // The scale is put back only on stopping; starting leaves the text at the size it has.
    if (!shrinking) {
        text.sceneObject().setLocalScale({1, 1, 1});
    }
}

void InstructionPage::Raise(const std::shared_ptr<Event::GameEvent>& channel,
                            engine::SceneObject& sender) {
    if (channel) {
        channel->Raise(Event::RecordNow(sender));
    }
}
