#include "game/SpawnEffect/ColumnAppearStrategy.h"

#include "engine/core/Required.h"
#include "game/Core/Alien.h"

namespace SpawnEffect {

AppearStrategy::AlienList ColumnAppearStrategy::BuildOrder(AlienList aliens) {
    // Sorting by the slot number column * 5 + (4 - row) gives the slot order of a full grid of
    // 5 rows, and stays in range for waves with fewer rows, whose slot numbers would run past
    // the number of aliens if they indexed an array.
    std::vector<double> keys;
    keys.reserve(aliens.size());
    for (const auto& alien : aliens) {
        const auto& slot = engine::Required(engine::Ref(alien->GetComponent<Core::Alien>()),
                                            "the alien's Alien component");
        keys.push_back(slot.column * 5 + (4 - slot.row));
    }
    return SortedByKeys(aliens, keys);
}

}  // namespace SpawnEffect
