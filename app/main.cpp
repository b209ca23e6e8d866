#include <string>
#include <vector>

#include "app/Game.h"
#include "app/Options.h"
#include "content/Scenes.h"

int main(int argc, char** argv) {
    app::Options options;
    if (auto exitCode = app::ParseOptions(argc, argv, options, content::SceneNames())) {
        return *exitCode;
    }
    app::Game game(options);
    int exitCode = game.Run();
    game.Next(std::vector<std::string>(argv + 1, argv + argc)).Start();
    return exitCode;
}
