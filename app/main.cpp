#include <malloc.h>

#include <string>
#include <vector>

#include "app/Game.h"
#include "app/Options.h"
#include "content/Scenes.h"

int main(int argc, char** argv) {
    // One heap for every thread: the sound thread's few small allocations would otherwise get
    // an arena of their own, whose pages stay resident for a couple of kilobytes in use.
    mallopt(M_ARENA_MAX, 1);
    app::Options options;
    if (auto exitCode = app::ParseOptions(argc, argv, options, content::SceneNames())) {
        return *exitCode;
    }
    app::Game game(options);
    int exitCode = game.Run();
    game.Next(std::vector<std::string>(argv + 1, argv + argc)).Start();
    return exitCode;
}
