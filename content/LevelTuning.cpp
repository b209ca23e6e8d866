/*
 * Maps a difficulty to its constant tuning set; Normal, like any value without a case, gets the
 * normal set.
 */
#include "content/LevelTuning.h"

namespace content {

const tuning::LevelTuning& TuningFor(Core::Difficulty level) {
    switch (level) {
        case Core::Difficulty::Easy:
            return tuning::kEasy;
        case Core::Difficulty::Hard:
            return tuning::kHard;
        case Core::Difficulty::Normal:
            break;
    }
    return tuning::kNormal;
}

}  // namespace content
