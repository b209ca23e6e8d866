#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class InstructionPage;

namespace app {

// Pages through the tutorial as a curious player would: it watches each page's demonstration
// run its course, then goes on (controls, power-ups, skill events), goes back once to the
// power-ups, and at the end returns to the main menu. It acts only in the tutorial scene, and
// afresh each time that scene is loaded.
class TutorialPilot : public engine::EngineSystem {
public:
    // How long each page's demonstration takes, in seconds of game time: the controls' lead-in
    // second and one cycle, one cycle of the power-ups, and three sweeps of the skill page.
    static constexpr double kControlsSeconds = 13;
    static constexpr double kPowerupsSeconds = 14;
    static constexpr double kSkillshotsSeconds = 14;

    void BeginFrame() override;

private:
    void Watch(const InstructionPage& page);
    // The button, by the name of its object, to press when `page` has run its course.
    const char* NextMove(const InstructionPage& page) const;
    static double CourseOf(const InstructionPage& page);

    // An object of the tutorial scene being flown, and the page on show since when.
    engine::Ref<engine::SceneObject> scene_;
    engine::Ref<engine::SceneObject> page_;
    double pageSince_ = 0;
    bool wentBack_ = false;
};

}  // namespace app
