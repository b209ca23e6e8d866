#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/local/SqlStatement.h"

struct sqlite3;

namespace engine {

// The one SQLite database of everything the player keeps. A database that does not open or
// fails SQLite's integrity check is set aside beside it (renamed with a time stamp, never
// deleted) and a fresh one made; where no file can be made the data lives in memory for this
// run. Either way it is said once in the log and the game goes on.
class SavedData {
public:
    static constexpr const char* kInMemory = ":memory:";

    static std::shared_ptr<SavedData> Open(const std::string& path);
    SavedData(const SavedData&) = delete;
    SavedData& operator=(const SavedData&) = delete;
    ~SavedData();

    // The file in use, or kInMemory.
    const std::string& path() const { return path_; }
    // Where a damaged database was moved at opening; empty when none was.
    const std::string& setAsidePath() const { return setAside_; }

    // Runs `change` as one transaction: all of it is kept or none. A failure is logged (the
    // first only, so that a full disk does not flood the log) and answered with false.
    bool Write(std::string_view what, const std::function<void(SavedData&)>& change);
    // Runs `query`; a failure is logged and answered with false.
    bool Read(std::string_view what, const std::function<void(SavedData&)>& query);

    // For use inside Write and Read; failures throw SqlError.
    SqlStatement Prepare(std::string_view sql);
    void Execute(std::string_view sql);
    bool IntegrityOk();

private:
    SavedData(sqlite3* db, std::string path, std::string setAside);
    void RollBack();
    void ReportFailure(std::string_view what, const std::exception& error);

    sqlite3* db_;
    std::string path_;
    std::string setAside_;
    bool failureReported_ = false;
};

}  // namespace engine
