/*
 * Holds the table of achievements, leaderboard and difficulty names that the engine's services
 * work from. It is built on the first call and shared by reference afterwards, so callers must not
 * expect a fresh copy.
 */
#include "content/ServiceCatalog.h"

#include "game/Core/Difficulty.h"
#include "game/Services/GPGSIds.h"

namespace content {

const engine::ServiceCatalog& GameServiceCatalog() {
    // The number closing an achievement is the count its text asks for, such as 50 for fifty
    // catches, and 0 for the one reached in a single game. The difficulty names come from the same
    // function the score facts use, so the two spell a level alike.
    static const engine::ServiceCatalog catalog{
        {
            {GPGSIds::achievement_alien_destroyer, "Holding the Line",
             "Shoot down 100 aliens, over as many games as it takes.", 100},
            {GPGSIds::achievement_alien_exterminator, "Wall of Fire", "Shoot down 1,000 aliens.",
             1000},
            {GPGSIds::achievement_alien_slayer, "Nothing Gets Through", "Shoot down 10,000 aliens.",
             10000},
            {GPGSIds::achievement_collector, "Scavenger", "Catch 50 falling power-ups.", 50},
            {GPGSIds::achievement_unyielding, "Close Shave",
             "Let 100 enemy shots graze past your ship.", 100},
            {GPGSIds::achievement_completionist, "Eleventh Hour",
             "Reach the eleventh wave in a single game.", 0},
        },
        {{GPGSIds::leaderboard_leaderboard, "Defenders of the Line"}},
        {Core::DifficultyName(Core::Difficulty::Easy),
         Core::DifficultyName(Core::Difficulty::Normal),
         Core::DifficultyName(Core::Difficulty::Hard)},
        Core::DifficultyName(Core::kDefaultDifficulty),
    };
    return catalog;
}

}  // namespace content
