#include "app/Game.h"
#include "app/Options.h"
#include "content/Scenes.h"

int main(int argc, char** argv) {
    app::Options options;
    if (auto exitCode = app::ParseOptions(argc, argv, options, content::SceneNames())) {
        return *exitCode;
    }
    return app::Game(options).Run();
}
