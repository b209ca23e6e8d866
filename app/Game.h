#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/Options.h"
#include "engine/core/Engine.h"
#include "engine/platform/GameServices.h"
#include "engine/platform/local/LocalAds.h"
#include "engine/platform/local/SavedData.h"
#include "game/Diagnostics/RunCounts.h"

namespace app {

// One run of the game: the engine with its systems and scenes, the main loop, and the summary.
class Game {
public:
    explicit Game(const Options& options);

    // Opens the window (unless headless) and plays until the player quits or the asked length
    // is reached. Returns the process exit code.
    int Run();

private:
    bool AddSystems();
    void AddSavedDataSystems();
    void ApplyPreferences();
    void OpenServiceViews();
    int PrintServices() const;
    void Loop();
    bool Finished();
    bool LengthReached() const;
    void TakeDueScreenshots();
    void PrintSummary(std::optional<int> game) const;

    Options options_;
    engine::Engine engine_;
    std::shared_ptr<engine::SavedData> savedData_;
    engine::GameServices* services_ = nullptr;
    // Whether the services have answers still to give.
    std::function<bool()> answersPending_;
    engine::LocalAds* ads_ = nullptr;
    int framesAfterQuit_ = 0;
    std::size_t screenshotsTaken_ = 0;
    int exitCode_ = 0;
    std::shared_ptr<Diagnostics::RunCounts> counts_ = std::make_shared<Diagnostics::RunCounts>();
};

}  // namespace app
