/*
 * Collects the time between frame starts and periodically turns it into percentiles. BeginFrame
 * records nothing until Start has run, then Report hands the collected times to the statistics,
 * logs them and adds a table row if there is saved data. The destructor reports whatever is left.
 */
#include "engine/platform/local/LocalFrameTelemetry.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/local/UtcTime.h"

namespace engine {

LocalFrameTelemetry::LocalFrameTelemetry(std::shared_ptr<SavedData> data, Clock clock,
                                         DateClock dateClock)
    : data_(std::move(data)), clock_(std::move(clock)), dateClock_(std::move(dateClock)) {
    if (data_) {
        table_.emplace(data_);
    }
}

LocalFrameTelemetry::~LocalFrameTelemetry() {
    Report();
}

TelemetryStart LocalFrameTelemetry::Start() {
    if (started_) {
        return TelemetryStart::AlreadyStarted;
    }
    started_ = true;
    lastReport_ = clock_();
    Log::Info("Frame timing started");
    return TelemetryStart::Started;
}

void LocalFrameTelemetry::BeginFrame() {
    if (!started_) {
        return;
    }
    auto now = clock_();
    // The first frame has no predecessor, so frames starting at 0, 16 and 33 ms record two times,
    // 16 and 17.
    if (lastFrame_) {
        milliseconds_.push_back(
            std::chrono::duration<double, std::milli>(now - *lastFrame_).count());
    }
    lastFrame_ = now;
    if (std::chrono::duration<double>(now - lastReport_).count() >= kReportSeconds) {
        Report();
        lastReport_ = now;
    }
}

void LocalFrameTelemetry::Report() {
    if (milliseconds_.empty()) {
        return;
    }
    FrameTimeStats stats = FrameTimeStats::Of(std::move(milliseconds_));
    // A moved-from vector has unspecified contents, so it is cleared before the next interval's
    // times are added.
    milliseconds_.clear();
    Log::Info(fmt::format(
        "Frame timing of {} frames: 50% within {:.2f} ms, 90% within {:.2f} ms, 99% within "
        "{:.2f} ms, worst {:.2f} ms",
        stats.frames, stats.p50, stats.p90, stats.p99, stats.worst));
    if (table_) {
        table_->Add(stats, FormatUtc(dateClock_(), "%Y-%m-%d %H:%M:%S"));
    }
}

}  // namespace engine
