#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/local/FrameTimeStats.h"
#include "engine/platform/local/SavedData.h"

namespace engine {

// The frame-timing reports kept in the saved data, one row per report.
class TelemetryTable {
public:
    struct Row {
        std::string date;
        FrameTimeStats stats;
    };

    explicit TelemetryTable(std::shared_ptr<SavedData> data);

    bool Add(const FrameTimeStats& stats, const std::string& date);
    // Oldest first.
    std::vector<Row> Rows() const;

private:
    std::shared_ptr<SavedData> data_;
};

}  // namespace engine
