/*
 * Times the formation's steps and carries them out as sequences that run over several frames. The
 * event handlers count the aliens and set waveDelay, the interval between steps. When that
 * interval has passed, MoveAliens asks the movement state for its successor and starts a sideways
 * or a downward step to match. The sequences hold aliens through Ref and look them up again each
 * frame, because an alien may be destroyed while a step is suspended.
 */
#include "game/Core/AlienController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Required.h"
#include "engine/core/Time.h"
#include "game/Core/AlienMovementStateHorizontal.h"
#include "game/Core/DestroyByTime.h"
#include "game/Event/Records.h"

namespace Core {

namespace {
// The interval shrinks by this factor when half and again when a quarter of a wave is left.
constexpr float kSpeedUp = 0.66f;
// Seconds taken off Delay for each wave after the first, down to MinDelay.
constexpr float kWaveDelayStep = 0.1f;
}  // namespace

void AlienController::OnStart() {
    _movementState = AlienMovementStateHorizontal::MovingRight();
}

void AlienController::Update() {
    MoveAliens();
}

// Switching off stops a running step before it could publish that it stands still.
void AlienController::OnDisable() {
    if (AlienMockMovementController) {
        AlienMockMovementController->Direction = 0;
    }
}

// The creation calls of a wave have to come before this one, because the count reached here
// becomes the full size that OnAlienKilled measures against. With Delay 2 and MinDelay 1 the first
// wave steps every 2 s, the second every 1.9 s. Delay itself is lowered, so the gain carries over,
// while waveDelay starts afresh and drops the speed-ups of the last wave.
void AlienController::OnSpawnDone(const Event::GameEventArgsPtr& /*args*/) {
    nMaxAliens = nAliens;
    if (nWave > 0) {
        Delay = Delay - kWaveDelayStep;
        if (Delay < MinDelay) {
            Delay = MinDelay;
        }
    }
    nWave = nWave + 1;
    waveDelay = Delay;
    _movementState = AlienMovementStateHorizontal::MovingRight();
}

void AlienController::OnAlienCreated(const Event::GameEventArgsPtr& /*args*/) {
    nAliens = nAliens + 1;
}

void AlienController::OnAlienKilled(const Event::GameEventArgsPtr& /*args*/) {
    nAliens = nAliens - 1;
    // Truncation makes the marks whole numbers that the count can meet exactly: of 55 aliens, the
    // interval shrinks when 27 and when 13 are left, from 2 s to 1.32 s and then to about 0.87 s.
    if (nAliens == std::trunc(nMaxAliens * 0.5f) || nAliens == std::trunc(nMaxAliens * 0.25f)) {
        waveDelay = waveDelay * kSpeedUp;
    }
}

void AlienController::MoveAliens() {
    float now = engine::Time::time();
    if (now - lastStepTime < waveDelay) {
        return;
    }
    lastStepTime = now;
    // The state is advanced before the step starts, so the limit is tested against where the
    // aliens stand now and a turn takes effect in this very step.
    _movementState = _movementState->NextStep(*this);
    if (_movementState->GetDirection() == DIR_DOWN) {
        StartSequence(StartStep(HandleMovingVertically()));
    } else {
        StartSequence(StartStep(HandleMovingHorizontally()));
    }
}

// The step runs on by itself once started, so a slow step may overlap the next one.
engine::Sequence AlienController::StartStep(engine::Sequence step) {
    StartSequence(std::move(step));
    co_await engine::NextFrame{};
}

engine::Sequence AlienController::HandleMovingHorizontally() {
    AlienList enemies;
    if (!SortIntoColumns(enemies)) {
        co_return;
    }
    // Half the interval is spent moving and the other half standing still: with an interval of 2 s
    // and StepSize 1, the formation moves for 1 s at 1 unit per second.
    float timeToMove = waveDelay * 0.5f;
    float velocity = StepSize / timeToMove;
    float startTime = engine::Time::time();
    // Publishes the sideways direction, 1 for right, for as long as the step runs; the reset after
    // the loop tells that the formation stands still.
    Mock().Direction = _movementState->GetDirection().x;
    while (engine::Time::time() - startTime < timeToMove) {
        for (const engine::Ref<Alien>& enemy : enemies) {
            if (Alien* alien = enemy.tryGet()) {
                alien->Move(_movementState->GetDirection() * velocity * engine::Time::deltaTime());
            }
        }
        MoveDestroyByTimeObjects(_movementState->GetDirection() * velocity *
                                 engine::Time::deltaTime());
        co_await engine::NextFrame{};
    }
    Mock().Direction = 0;
}

engine::Sequence AlienController::HandleMovingVertically() {
    // Copied once, so a kill that shortens waveDelay during the descent does not change the pace
    // of the rows still to come.
    float tempDelay = waveDelay;
    std::array<AlienList, kRows> enemiesByRow;
    if (!SortIntoRows(enemiesByRow)) {
        co_return;
    }
    std::array<bool, kRows> rowAlive{};
    int nRowsAlive = 0;
    for (int row = 0; row < kRows; ++row) {
        rowAlive[row] = !enemiesByRow[row].empty();
        nRowsAlive += rowAlive[row] ? 1 : 0;
    }
    for (int i = kRows - 1; i >= 0; --i) {
        if (!rowAlive[i]) {
            continue;
        }
        const AlienList& alienRow = enemiesByRow[i];
        // Each row moves for one share and then waits for two, so the whole descent takes about
        // three quarters of the interval however many rows are left. With 2 s and 5 rows, a row
        // moves for 0.1 s and waits 0.2 s, 1.5 s in all.
        float timeToMove = tempDelay * 0.5f / static_cast<float>(2 * nRowsAlive);
        float velocity = StepSize / timeToMove;
        float startTime = engine::Time::time();
        // Has to be taken before the row moves, since it is measured from the current height.
        // Velocity times timeToMove is one StepSize.
        float targetY = TargetY(alienRow, velocity * timeToMove);
        while (engine::Time::time() - startTime < timeToMove) {
            MoveRowDown(alienRow, DIR_DOWN * velocity * engine::Time::deltaTime());
            co_await engine::NextFrame{};
        }
        // DIR_DOWN is only 0.75 long, so the frames above cover about three quarters of StepSize.
        // This sets the exact end height, which also removes frame time error and levels the row.
        PlaceRow(alienRow, targetY);
        co_await engine::WaitSeconds{2 * timeToMove};
    }
}

std::vector<Alien*> AlienController::AliensBelow() const {
    return sceneObject().GetComponentsInChildren<Alien>(false);
}

bool AlienController::SortIntoColumns(AlienList& enemies) const {
    std::array<AlienList, kColumns> columns;
    for (Alien* alien : AliensBelow()) {
        // One alien outside the grid rejects the whole list. Nothing has been added to enemies by
        // then, as the columns are joined only after the loop.
        if (alien->column < 0 || alien->column >= kColumns) {
            return false;
        }
        columns[alien->column].emplace_back(alien);
    }
    for (const AlienList& column : columns) {
        enemies.insert(enemies.end(), column.begin(), column.end());
    }
    return true;
}

bool AlienController::SortIntoRows(std::array<AlienList, kRows>& enemiesByRow) const {
    for (Alien* alien : AliensBelow()) {
        // Rows sorted before a bad one stay filled, so the result may be used only when this
        // returns true.
        if (alien->row < 0 || alien->row >= kRows) {
            return false;
        }
        enemiesByRow[alien->row].emplace_back(alien);
    }
    return true;
}

void AlienController::MoveDestroyByTimeObjects(engine::Vec3 delta) {
    // An object with two timers still moves once.
    std::vector<engine::SceneObject*> moved;
    for (DestroyByTime* timed : DestroyByTime::All()) {
        engine::SceneObject& object = timed->sceneObject();
        if (!IsBelow(object) || !object.activeInHierarchy() ||
            std::find(moved.begin(), moved.end(), &object) != moved.end()) {
            continue;
        }
        object.setPosition(object.position() + delta);
        moved.push_back(&object);
    }
}

bool AlienController::IsBelow(const engine::SceneObject& object) const {
    for (const engine::SceneObject* o = &object; o != nullptr; o = o->parent()) {
        if (o == &sceneObject()) {
            return true;
        }
    }
    return false;
}

void AlienController::MoveRowDown(const AlienList& alienRow, engine::Vec3 delta) {
    for (const engine::Ref<Alien>& enemy : alienRow) {
        Alien* alien = enemy.tryGet();
        if (alien == nullptr) {
            continue;
        }
        alien->Move(delta);
        if (AlienMovedDownEvent) {
            // Raised for each alien in each frame of the descent, after the move, so listeners
            // find the alien at its new height.
            AlienMovedDownEvent->Raise(Event::RecordNow(alien->sceneObject()));
        }
    }
}

float AlienController::TargetY(const AlienList& alienRow, float drop) {
    for (const engine::Ref<Alien>& enemy : alienRow) {
        if (Alien* alien = enemy.tryGet()) {
            return alien->sceneObject().position().y - drop;
        }
    }
    return 0;
}

void AlienController::PlaceRow(const AlienList& alienRow, float targetY) {
    // With no interval yet a row has no time to move and hence no target: it stays put.
    if (!std::isfinite(targetY)) {
        return;
    }
    for (const engine::Ref<Alien>& enemy : alienRow) {
        if (Alien* alien = enemy.tryGet()) {
            engine::Vec3 position = alien->sceneObject().position();
            // Only the height is set; x and z stay as they are.
            alien->sceneObject().setPosition({position.x, targetY, position.z});
        }
    }
}

MockMovementController& AlienController::Mock() const {
    return engine::Required(AlienMockMovementController, "AlienMockMovementController");
}

}  // namespace Core
