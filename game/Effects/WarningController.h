#pragma once

#include "engine/core/Component.h"

// The danger zone: its pulse runs for as long as at least one alien stands inside the zone's
// trigger area. The count starts when the controller is made.
class WarningController : public engine::Component {
protected:
    void OnOverlapEnter(engine::SceneObject& other) override;
    void OnOverlapExit(engine::SceneObject& other) override;

private:
    void SetPulsing(bool pulsing);

    int nAliens = 0;
};
