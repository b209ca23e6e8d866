#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector.h"
#include "game/Core/Alien.h"
#include "game/Core/MockMovementController.h"
#include "game/Event/GameEvent.h"
#include "game/Event/GameEventArgs.h"

namespace Core {

// Marches every active alien below its object in steps: sideways until one of them stands at
// the side limit it moves towards, then one step down, row by row from the bottom, then
// sideways the other way. Steps come faster as a wave thins out and with every new wave.
class AlienController : public engine::Component {
public:
    class DirectionCondition;
    class ConditionRight;
    class ConditionLeft;
    class AlienMovementState;
    class AlienMovementStateHorizontal;
    class AlienMovementStateVertical;

    static constexpr engine::Vec3 DIR_RIGHT{1, 0, 0};
    static constexpr engine::Vec3 DIR_DOWN{0, -0.75f, 0};

    float StepSize = 1;
    float Delay = 2;
    std::shared_ptr<MockMovementController> AlienMockMovementController;
    float MinDelay = 1;
    engine::Ref<engine::SceneObject> LeftLimit;
    engine::Ref<engine::SceneObject> RightLimit;
    // Optional: heard by the invasion line while a row descends.
    std::shared_ptr<Event::GameEvent> AlienMovedDownEvent;

    // A wave stands in place: it marches right, a little faster than the wave before.
    void OnSpawnDone(const Event::GameEventArgsPtr& args);
    void OnAlienCreated(const Event::GameEventArgsPtr& args);
    void OnAlienKilled(const Event::GameEventArgsPtr& args);

protected:
    void OnStart() override;
    void Update() override;
    void OnDisable() override;

private:
    static constexpr int kColumns = 11;
    static constexpr int kRows = 5;
    using AlienList = std::vector<engine::Ref<Alien>>;

    // The active aliens on this object and below it, in hierarchy order.
    std::vector<Alien*> AliensBelow() const;

    void MoveAliens();
    engine::Sequence StartStep(engine::Sequence step);
    engine::Sequence HandleMovingHorizontally();
    engine::Sequence HandleMovingVertically();
    // False when an alien stands outside the grid: the step then has nothing to move.
    bool SortIntoColumns(AlienList& enemies) const;
    bool SortIntoRows(std::array<AlienList, kRows>& enemiesByRow) const;
    // Timed objects below the formation (explosions left where aliens died) march with it.
    void MoveDestroyByTimeObjects(engine::Vec3 delta);
    // On this object or anywhere below it.
    bool IsBelow(const engine::SceneObject& object) const;
    void MoveRowDown(const AlienList& alienRow, engine::Vec3 delta);
    // One drop below the first alien of the row that still exists; 0 when none does.
    static float TargetY(const AlienList& alienRow, float drop);
    static void PlaceRow(const AlienList& alienRow, float targetY);
    MockMovementController& Mock() const;

    float waveDelay = 0;
    float lastStepTime = 0;
    std::shared_ptr<AlienMovementState> _movementState;
    int nWave = 0;
    float nAliens = 0;
    float nMaxAliens = 0;
};

}  // namespace Core
