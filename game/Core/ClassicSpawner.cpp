/*
 * Builds an enemy wave from a row of kind numbers. SpawnAliens draws the appear logic, parses the
 * pattern chosen by the wave counter, lets CreateAliens fill the grid, and starts the strategy's
 * sequence with InvokeSpawnDone as its callback. A failed check is logged through Fail and ends
 * the request before the sequence starts and the counter advances, so the next request meets the
 * same pattern again.
 */
#include "game/Core/ClassicSpawner.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Quoted.h"
#include "game/Core/Alien.h"
#include "game/Core/AlienShootingController.h"
#include "game/Core/WavePattern.h"
#include "game/Event/Records.h"

namespace Core {

namespace {

template <class I>
std::vector<engine::Ref<I>> FindBelow(engine::SceneObject& root) {
    // The cast crosses from the interface to the engine object behind it, and the Ref is given
    // both.
    std::vector<engine::Ref<I>> found;
    for (I* logic : root.GetComponentsInChildren<I>(false)) {
        found.emplace_back(dynamic_cast<engine::Object*>(logic), logic);
    }
    return found;
}

// Needs a list that is not empty; SpawnAliens checks that before each draw.
template <class I>
engine::Ref<I> Draw(const std::vector<engine::Ref<I>>& choices, engine::RandomGenerator& rnd) {
    return choices[static_cast<std::size_t>(rnd.Next(0, static_cast<int>(choices.size())))];
}

}  // namespace

// Rows run downwards and z is always 0: row 2, column 3 from (0, 5) stands at (3.6, 3.2).
engine::Vec3 ClassicSpawner::GridPosition(engine::Vec3 spawnPoint, int row, int column) {
    return {spawnPoint.x + 1.2f * static_cast<float>(column),
            spawnPoint.y - 0.9f * static_cast<float>(row), 0};
}

void ClassicSpawner::SpawnAliens() {
    FindAppearLogic();
    // Raised ahead of the checks, so listeners hear of a start even when the request then stops.
    if (SpawnStartedEvent) {
        SpawnStartedEvent->Raise(Event::RecordNow(sceneObject()));
    }
    if (appearStrategies->empty()) {
        return Fail("no appear strategy below the spawner");
    }
    engine::Ref<SpawnEffect::IAppearStrategy> strategy = Draw(*appearStrategies, _rnd);
    if (appearEffects->empty()) {
        return Fail("no appear effect below the spawner");
    }
    engine::Ref<SpawnEffect::IAppearEffect> effect = Draw(*appearEffects, _rnd);
    if (Pattern.empty()) {
        return Fail("no wave pattern");
    }
    // Patterns repeat once used up: with three of them, wave 4 takes index 1.
    std::size_t index = static_cast<std::size_t>(wave) % Pattern.size();
    WavePattern::Result parsed = WavePattern::Parse(Pattern[index]);
    if (parsed.badToken) {
        return Fail(fmt::format("wave pattern {} {}: token {} is not a whole number", index,
                                engine::Quoted(Pattern[index]), engine::Quoted(*parsed.badToken)));
    }
    // Starting from 0.01, the first wave gets 0.012 and the fifth reaches the ceiling of 0.02. The
    // value must be set before CreateAliens, which copies it into each gun.
    AlienShootProbability = std::min(AlienShootProbability + 0.002f, 0.02f);
    std::vector<engine::Ref<engine::SceneObject>> aliens;
    if (!CreateAliens(parsed.tokens, aliens)) {
        return;
    }
    // The strategy was drawn before the aliens were created, so it is checked again before it is
    // used.
    if (!strategy.exists()) {
        return Fail("the drawn appear strategy is gone");
    }
    // Must be read before the list is moved into the call below. At a Delay of 0.05, 55 aliens
    // give 2.75 seconds.
    float maxTime = Delay * static_cast<float>(aliens.size());
    StartSequence(
        strategy->EmergeAliens(std::move(aliens), maxTime, effect, [this] { InvokeSpawnDone(); }));
    ++wave;
}

// The tokens describe one row and are used again for each row, so a column holds a single alien
// kind. Tokens beyond the last column are ignored; too few stop the wave.
bool ClassicSpawner::CreateAliens(const std::vector<int>& tokens,
                                  std::vector<engine::Ref<engine::SceneObject>>& aliens) {
    std::size_t index = static_cast<std::size_t>(wave) % Pattern.size();
    engine::Vec3 origin = SpawnPoint->position();
    engine::Engine& engine = engine::Engine::Get();
    for (int i = 0; i < y; ++i) {
        for (int j = 0; j < x; ++j) {
            if (static_cast<std::size_t>(j) >= tokens.size()) {
                Fail(fmt::format("wave pattern {} {}: {} tokens for {} columns", index,
                                 engine::Quoted(Pattern[index]), tokens.size(), x));
                return false;
            }
            int kind = tokens[static_cast<std::size_t>(j)];
            // An empty template slot is refused just like a number out of range.
            if (kind < 0 || static_cast<std::size_t>(kind) >= AlienTemplates.size() ||
                !AlienTemplates[static_cast<std::size_t>(kind)]) {
                Fail(fmt::format("wave pattern {} {}: token {} ({}) names no alien kind", index,
                                 engine::Quoted(Pattern[index]), j, kind));
                return false;
            }
            engine::SceneObject& alien =
                engine.Instantiate(*AlienTemplates[static_cast<std::size_t>(kind)],
                                   GridPosition(origin, i, j), engine::Quat::Identity());
            Alien* slot = alien.GetComponent<Alien>();
            if (slot == nullptr) {
                Fail(fmt::format("alien kind {} carries no Alien component", kind));
                return false;
            }
            slot->row = i;
            slot->column = j;
            alien.SetParent(AlienParent.get(), true);
            alien.SetActive(false);
            auto* gun = alien.GetComponentInChildren<AlienShootingController>(true);
            if (gun == nullptr) {
                Fail(fmt::format("alien kind {} carries no AlienShootingController", kind));
                return false;
            }
            // Only a starting value: the gun's own OnSpawnDone raises it further.
            gun->Probability = AlienShootProbability;
            aliens.emplace_back(&alien);
        }
    }
    return true;
}

void ClassicSpawner::InvokeSpawnDone() {
    if (SpawnDoneEvent) {
        SpawnDoneEvent->Raise(Event::RecordNow(sceneObject()));
    }
}

void ClassicSpawner::FindAppearLogic() {
    // The search runs once, so appear logic added below the spawner later is not picked up.
    if (appearStrategies && appearEffects) {
        return;
    }
    appearStrategies = FindBelow<SpawnEffect::IAppearStrategy>(sceneObject());
    appearEffects = FindBelow<SpawnEffect::IAppearEffect>(sceneObject());
}

void ClassicSpawner::Fail(const std::string& why) const {
    engine::Log::Error(fmt::format("{}: spawn request stopped: {}", Describe(), why));
}

}  // namespace Core
