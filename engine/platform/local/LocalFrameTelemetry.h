#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/platform/FrameTelemetry.h"
#include "engine/platform/local/FrameTimeStats.h"
#include "engine/platform/local/SavedData.h"
#include "engine/platform/local/TelemetryTable.h"

namespace engine {

// Frame timing of our own: once started, it takes the wall-clock time between the starts of
// consecutive frames, and every kReportSeconds and when it goes (at quit) it writes the 50th,
// 90th and 99th percentile and the worst frame of the frames since the last report to the log
// and, when it has saved data, to its frame-timing table. Add it to the engine after the window,
// whose pacing is part of a frame's time.
class LocalFrameTelemetry : public FrameTelemetry {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    using DateClock = std::function<std::chrono::system_clock::time_point()>;
    static constexpr double kReportSeconds = 60;

    explicit LocalFrameTelemetry(std::shared_ptr<SavedData> data,
                                 Clock clock = std::chrono::steady_clock::now,
                                 DateClock dateClock = std::chrono::system_clock::now);
    LocalFrameTelemetry(const LocalFrameTelemetry&) = delete;
    LocalFrameTelemetry& operator=(const LocalFrameTelemetry&) = delete;
    ~LocalFrameTelemetry() override;

    TelemetryStart Start() override;
    bool started() const override { return started_; }

    void BeginFrame() override;
    // Reports the frames recorded since the last report, if any.
    void Report();

    std::size_t framesSinceReport() const { return milliseconds_.size(); }

private:
    std::shared_ptr<SavedData> data_;
    std::optional<TelemetryTable> table_;
    Clock clock_;
    DateClock dateClock_;
    bool started_ = false;
    std::optional<std::chrono::steady_clock::time_point> lastFrame_;
    std::chrono::steady_clock::time_point lastReport_;
    std::vector<double> milliseconds_;
};

}  // namespace engine
