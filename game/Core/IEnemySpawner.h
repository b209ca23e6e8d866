#pragma once

namespace Core {

// Something that can be asked for one wave of aliens.
class IEnemySpawner {
public:
    virtual ~IEnemySpawner() = default;
    virtual void SpawnAliens() = 0;
};

}  // namespace Core
