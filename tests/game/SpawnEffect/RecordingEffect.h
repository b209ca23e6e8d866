#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "game/SpawnEffect/IAppearEffect.h"

namespace appear_test {

// An effect that records every alien handed to it. It reports each alien after
// `framesToAppear` frames, or, when `holdReports` is set, keeps the reports for the test to make.
class RecordingEffect : public engine::Component, public SpawnEffect::IAppearEffect {
public:
    struct Call {
        engine::Ref<engine::SceneObject> alien;
        float time;
        double handedOutAt;
    };

    engine::Sequence Apply(engine::Ref<engine::SceneObject> alien, float time,
                           std::function<void()> doneCallback) override {
        calls.push_back({alien, time, engine::Time::timeAsDouble()});
        if (holdReports) {
            heldReports.push_back(doneCallback);
        }
        return Appear(holdReports ? std::function<void()>{} : std::move(doneCallback),
                      framesToAppear);
    }

    int framesToAppear = 0;
    bool holdReports = false;
    std::vector<Call> calls;
    std::vector<std::function<void()>> heldReports;

private:
    static engine::Sequence Appear(std::function<void()> doneCallback, int frames) {
        for (int i = 0; i < frames; ++i) {
            co_await engine::NextFrame{};
        }
        if (doneCallback) {
            doneCallback();
        }
    }
};

}  // namespace appear_test
