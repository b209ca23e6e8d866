/*
 * Keeps frame-time reports in a SQLite table reached through the shared SavedData. The constructor
 * issues the CREATE TABLE, Add inserts one row and Rows reads them back. Each hands SavedData a
 * label and a lambda that does the work on the database.
 */
#include "engine/platform/local/TelemetryTable.h"

#include <cstdint>

namespace engine {

TelemetryTable::TelemetryTable(std::shared_ptr<SavedData> data) : data_(std::move(data)) {
    data_->Write("creating the frame timings", [](SavedData& db) {
        db.Execute(
            "CREATE TABLE IF NOT EXISTS frame_timing ("
            " id INTEGER PRIMARY KEY AUTOINCREMENT,"
            " date TEXT NOT NULL,"
            " frames INTEGER NOT NULL,"
            " p50_ms REAL NOT NULL,"
            " p90_ms REAL NOT NULL,"
            " p99_ms REAL NOT NULL,"
            " worst_ms REAL NOT NULL)");
    });
}

bool TelemetryTable::Add(const FrameTimeStats& stats, const std::string& date) {
    return data_->Write("keeping a frame timing", [&](SavedData& db) {
        // The cast picks the integer Bind, since an unsigned size would fit the integer and double
        // overloads equally well and not compile.
        db.Prepare(
              "INSERT INTO frame_timing (date, frames, p50_ms, p90_ms, p99_ms, worst_ms)"
              " VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
            .Bind(1, date)
            .Bind(2, static_cast<std::int64_t>(stats.frames))
            .Bind(3, stats.p50)
            .Bind(4, stats.p90)
            .Bind(5, stats.p99)
            .Bind(6, stats.worst)
            .Run();
    });
}

std::vector<TelemetryTable::Row> TelemetryTable::Rows() const {
    std::vector<Row> rows;
    data_->Read("reading the frame timings", [&](SavedData& db) {
        // AUTOINCREMENT ids only grow, so this is the order of insertion, whatever the date
        // strings hold. The column numbers below follow this list, from 0.
        auto row = db.Prepare(
            "SELECT date, frames, p50_ms, p90_ms, p99_ms, worst_ms FROM frame_timing ORDER BY id");
        while (row.Step()) {
            rows.push_back({row.Text(0),
                            {static_cast<std::size_t>(row.Int(1)), row.Real(2), row.Real(3),
                             row.Real(4), row.Real(5)}});
        }
    });
    return rows;
}

}  // namespace engine
