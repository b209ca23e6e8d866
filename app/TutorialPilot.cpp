/*
 * Plays the tutorial by pressing its buttons on a timer. Each BeginFrame finds the page on show
 * and passes it to Watch, which starts a clock when the page changes and, once CourseOf's time is
 * up, presses the button NextMove names. The path is controls, power-ups, skill page, power-ups,
 * menu; wentBack_ tells the two power-ups visits apart.
 */
#include "app/TutorialPilot.h"

#include "content/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/Tutorial/ControlsInstructions.h"
#include "game/Tutorial/PowerupInstructions.h"
#include "game/Tutorial/SkillshotInstructions.h"

namespace app {

namespace {

// The first enabled page in the scene's object order wins; null when none is on show.
const InstructionPage* ActivePage(const engine::Scene& scene) {
    for (const auto& object : scene.objects()) {
        auto* page = object->GetComponent<InstructionPage>();
        if (page != nullptr && page->isActiveAndEnabled()) {
            return page;
        }
    }
    return nullptr;
}

}  // namespace

void TutorialPilot::BeginFrame() {
    engine::Scene& scene = engine::Engine::Get().scene();
    if (scene.index() != content::kTutorialScene || scene.objects().empty()) {
        return;
    }
    // scene_ holds the scene's first object as a marker: once that is gone, the scene counts as
    // newly loaded and the round starts over.
    if (!scene_.exists()) {
        scene_ = scene.objects().front().get();
        page_ = nullptr;
        wentBack_ = false;
    }
    if (const InstructionPage* page = ActivePage(scene)) {
        Watch(*page);
    }
}

void TutorialPilot::Watch(const InstructionPage& page) {
    double now = engine::Time::timeAsDouble();
    if (page_.tryGet() != &page.sceneObject()) {
        page_ = &page.sceneObject();
        pageSince_ = now;
        return;
    }
    if (now - pageSince_ < CourseOf(page)) {
        return;
    }
    const char* move = NextMove(page);
    engine::SceneObject* control = engine::Engine::Get().scene().Find(move);
    engine::Button* button = control != nullptr ? control->GetComponent<engine::Button>() : nullptr;
    // pageSince_ is left alone, so the button is looked for again in the next frame.
    if (button == nullptr) {
        return;
    }
    // Set on leaving the skill page, so the next power-ups page leads to the menu and not back to
    // the skills.
    wentBack_ = wentBack_ || dynamic_cast<const SkillshotInstructions*>(&page) != nullptr;
    // Looked at again from now, should the press not have been heard.
    pageSince_ = now;
    button->Press();
}

const char* TutorialPilot::NextMove(const InstructionPage& page) const {
    if (dynamic_cast<const ControlsInstructions*>(&page) != nullptr) {
        return "NextButton";
    }
    if (dynamic_cast<const SkillshotInstructions*>(&page) != nullptr) {
        return "PrevButton";
    }
    return wentBack_ ? "MenuButton" : "SkillsButton";
}

double TutorialPilot::CourseOf(const InstructionPage& page) {
    if (dynamic_cast<const ControlsInstructions*>(&page) != nullptr) {
        return kControlsSeconds;
    }
    if (dynamic_cast<const PowerupInstructions*>(&page) != nullptr) {
        return kPowerupsSeconds;
    }
    // Any page of another type also gets the skill page's time.
    return kSkillshotsSeconds;
}

}  // namespace app
