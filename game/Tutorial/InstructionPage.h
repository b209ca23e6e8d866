#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/MockMovementController.h"
#include "game/Core/MockShootingController.h"
#include "game/Event/GameEvent.h"

// What every page of the tutorial has: the captions and buttons that lead to the pages beside
// it, and the ship it flies through the scripted inputs. Exactly one page is active at a time;
// a button leaves a page by deactivating its object and activating the other page's.
class InstructionPage : public engine::Component {
public:
    static constexpr float kNormalReload = 0.25f;
    static constexpr float kRestingHealth = 3;
    static constexpr engine::Vec3 kShipStart{-5, -6, 0};
    static constexpr engine::Color kWhite{1, 1, 1, 1};
    static constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

    engine::Ref<engine::Text> NextText;
    engine::Ref<engine::Text> PrevText;
    engine::Ref<engine::Button> NextButton;
    engine::Ref<engine::Button> PrevButton;
    engine::Ref<engine::SceneObject> NextInstructionController;
    std::shared_ptr<Core::MockMovementController> MovementController;
    engine::Ref<Core::MockShootingController> ShootingController;
    // Carries a HealthComponent and a child "Weapon" whose DisableComponent is the reload.
    engine::Ref<engine::SceneObject> SpaceShip;

protected:
    void SetCaptions(const std::string& next, const std::string& prev);
    // Takes every click handler off `button`; with a target, a click then leaves for it.
    void Link(const engine::Ref<engine::Button>& button,
              const engine::Ref<engine::SceneObject>* target, const char* what);
    // Stops the page's sequences and puts the scripted inputs at rest; the ship's trigger only
    // while the ship is there.
    void Rest();
    void Steer(float direction);
    void Shoot(bool shoot);
    void PlaceShip();
    void SetReload(float seconds);
    // The weapon's normal reload and full health.
    void ResetShip();
    // The same, when the ship is still there: not while the scene is being unloaded.
    void RestoreShip();

    // White with its ShrinkEffect running.
    static void Highlight(engine::Text& text);
    // Grey, still, and at its own size again: a shrink cut short would otherwise become the
    // size it starts from next time.
    static void Dim(engine::Text& text);
    static void SetShrinking(engine::Text& text, bool shrinking);
    // A reset channel left unset has no listeners to tell.
    static void Raise(const std::shared_ptr<Event::GameEvent>& channel,
                      engine::SceneObject& sender);

private:
    void Leave(engine::SceneObject& target);
};
