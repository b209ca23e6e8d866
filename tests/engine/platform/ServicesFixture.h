#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/platform/local/LocalGameServices.h"
#include "engine/platform/local/SavedData.h"
#include "support/EngineFixture.h"

namespace platform_test {

inline engine::ServiceCatalog TestCatalog() {
    return {{{"killer", "Killer", "Kill 100.", 100}, {"finisher", "Finisher", "Reach the end.", 0}},
            {{"board", "The Board"}}};
}

// Every answer of the game services, in the order heard, with the frame it came in.
struct Answers {
    struct Answer {
        bool success;
        long frame;
    };
    std::vector<Answer> heard;

    engine::GameServices::ResultCallback Record() {
        return [this](bool success) { heard.push_back({success, engine::Time::frameCount()}); };
    }
};

// A headless engine with local game services over a database in a folder of the test's own,
// and a clock the test sets.
class ServicesFixture : public testing_support::EngineFixture {
protected:
    ServicesFixture() : services(engine.AddSystem(Open(TestCatalog()))) {}

    std::string path() const { return folder.File("saved.db"); }
    // As the next run of the game finds them: the same file, other services.
    std::unique_ptr<engine::LocalGameServices> Open(engine::ServiceCatalog catalog) {
        return std::make_unique<engine::LocalGameServices>(
            engine::SavedData::Open(path()), std::move(catalog), [this] { return now; });
    }
    std::unique_ptr<engine::LocalGameServices> Reopened() { return Open(TestCatalog()); }

    TempFolder folder;
    std::chrono::system_clock::time_point now =
        std::chrono::sys_days{std::chrono::year{2031} / 5 / 17} + std::chrono::hours{9};
    engine::LocalGameServices& services;
    Answers answers;
};

}  // namespace platform_test
