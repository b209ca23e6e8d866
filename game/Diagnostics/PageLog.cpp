/*
 * Looks each frame for the first active page in Pages order and records its name when it differs
 * from the last one recorded.
 */
#include "game/Diagnostics/PageLog.h"

#include "engine/core/Required.h"

namespace Diagnostics {

void PageLog::Update() {
    for (const engine::Ref<engine::SceneObject>& page : Pages) {
        engine::SceneObject* object = page.tryGet();
        if (object == nullptr || !object->activeInHierarchy()) {
            continue;
        }
        // shown is kept while no page is active, so the same page returning after a gap is not
        // recorded twice.
        if (shown.tryGet() != object) {
            shown = object;
            engine::Required(Counts, "Counts").pagesShown.push_back(object->name());
        }
        return;
    }
}

}  // namespace Diagnostics
