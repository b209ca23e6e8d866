#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/NextRun.h"
#include "app/Options.h"
#include "engine/core/Engine.h"
#include "engine/platform/GameServices.h"
#include "engine/platform/local/LocalAds.h"
#include "engine/platform/local/SavedData.h"
#include "engine/platform/replay/ReplayReader.h"
#include "engine/platform/replay/ReplayWriter.h"
#include "game/Diagnostics/RunCounts.h"

namespace engine {
class InputRecorder;
class LocalGameServices;
class ReplayPlayer;
class SdlWindow;
}  // namespace engine

namespace app {

// One run of the game: the engine with its systems and scenes, the main loop, and the summary.
// Every game is recorded as it is played, so that the best ones keep their replays; a run can
// also play a replay instead of a new game.
class Game {
public:
    explicit Game(const Options& options);

    // Opens the window (unless headless) and plays until the player quits, the asked length is
    // reached or the replay ends. Returns the process exit code.
    int Run();
    // What follows this run: a replay the player picked to watch, or the game again once a
    // replay watched in a window has ended.
    NextRun Next(std::vector<std::string> arguments) const;

private:
    std::optional<int> OpenLog();
    bool DataFolderUsable() const;
    std::optional<int> LoadReplay();
    std::optional<int> LoadReplayBytes(const std::string& bytes, const std::string& source);
    bool StartRecording();
    void ChooseSeed();
    bool AddSystems();
    bool AddWindow();
    void AddInputSource();
    void AddSavedDataSystems();
    bool AddPositionTrace();
    void ApplyPreferences();
    void OpenServiceViews();
    int PrintServices() const;
    void Loop();
    bool Finished();
    bool LengthReached() const;
    void TakeDueScreenshots();
    void PrintSummary(std::optional<int> game) const;
    void PrintTutorialSummary() const;

    Options options_;
    engine::Engine engine_;
    std::shared_ptr<engine::SavedData> savedData_;
    engine::GameServices* services_ = nullptr;
    // The local services, when the run has them: they keep the best games' replays.
    engine::LocalGameServices* local_ = nullptr;
    // Whether the services have answers still to give.
    std::function<bool()> answersPending_;
    engine::LocalAds* ads_ = nullptr;
    engine::SdlWindow* window_ = nullptr;
    engine::InputRecorder* recorder_ = nullptr;
    engine::ReplayPlayer* player_ = nullptr;
    std::optional<engine::ReplayReader::Result> replay_;
    // How a refusal names the replay: its file, or its place on the leaderboard.
    std::string replaySource_;
    std::shared_ptr<engine::ReplayWriter> recording_;
    std::optional<int> watchAsked_;
    bool replayEnded_ = false;
    int framesAfterQuit_ = 0;
    std::size_t screenshotsTaken_ = 0;
    int exitCode_ = 0;
    std::shared_ptr<Diagnostics::RunCounts> counts_ = std::make_shared<Diagnostics::RunCounts>();
};

}  // namespace app
