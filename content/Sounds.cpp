/*
 * Loads the game's clips once, on the first call to Get, and shares them through reference-counted
 * pointers. A scene that plays them passes them through UseIn, which hands each clip to the scene.
 */
#include "content/Sounds.h"

#include "engine/platform/AudioAssets.h"

namespace content {

const Sounds& Sounds::Get() {
    static const Sounds sounds = [] {
        using engine::AudioAssets;
        Sounds s;
        s.playerShot = AudioAssets::Clip("player_shot");
        s.alienShot = AudioAssets::Clip("alien_shot");
        // An alien's death and the explosion template ask for the same clip name.
        s.alienDeath = AudioAssets::Clip("explosion");
        s.shipHit = AudioAssets::Clip("hit");
        s.powerUpCaught = AudioAssets::Clip("powerup");
        s.bonusAlien = AudioAssets::Clip("bonus_alien");
        s.meteor = AudioAssets::Clip("meteor");
        s.skillEvent = AudioAssets::Clip("skill_event");
        s.gameOver = AudioAssets::Clip("game_over");
        s.menuFocus = AudioAssets::Clip("menu_focus");
        s.menuPress = AudioAssets::Clip("menu_press");
        // The order here is the order of the pieces in the music list.
        for (const char* piece : {"music_1", "music_2", "music_3", "music_4"}) {
            s.music.push_back(AudioAssets::Clip(piece));
        }
        return s;
    }();
    return sounds;
}

void Sounds::UseIn(engine::Scene& scene) const {
    // A clip field added to the struct has to be named here as well as in Get, or scenes will not
    // take it into use; a new music piece needs only the list in Get.
    for (const Clip& clip : {playerShot, alienShot, alienDeath, shipHit, powerUpCaught, bonusAlien,
                             meteor, skillEvent, gameOver, menuFocus, menuPress}) {
        scene.Use(clip);
    }
    for (const Clip& clip : music) {
        scene.Use(clip);
    }
}

}  // namespace content
