#include "engine/platform/local/SavedData.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/local/SqlError.h"
#include "engine/platform/local/UtcTime.h"

// The database keeps SQLite's rollback journal rather than a write-ahead log. The game writes a
// few small transactions per game from one connection, so a log's gains (readers beside the
// writer, fewer syncs) buy nothing here; and between transactions a journalled database is the
// one file, so setting a damaged one aside moves everything it holds, a copy of it is a whole
// backup, and it works in folders without shared memory (some network drives), where a log
// cannot. A journal left by a killed writer is rolled back by the next opening.

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr int kBusyMilliseconds = 2000;
// The files SQLite may keep beside a database; they belong to it and move with it.
constexpr const char* kCompanions[] = {"-journal", "-wal", "-shm"};

// Runs SQLite's integrity check; the text of the first problem, or nothing when it passes.
std::optional<std::string> IntegrityProblem(sqlite3* db) {
    SqlStatement check(db, "PRAGMA integrity_check");
    std::optional<std::string> problem;
    while (check.Step()) {
        std::string line = check.Text(0);
        if (line != "ok" && !problem) {
            problem = line;
        }
    }
    return problem;
}

struct Attempt {
    sqlite3* db = nullptr;
    std::string problem;
    // Another program holds the database: it is not damaged, only in use.
    bool busy = false;
};

Attempt OpenChecked(const std::string& path) {
    Attempt attempt;
    int code = sqlite3_open_v2(path.c_str(), &attempt.db,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    try {
        if (code != SQLITE_OK) {
            throw SqlError(
                code, attempt.db != nullptr ? sqlite3_errmsg(attempt.db) : sqlite3_errstr(code));
        }
        sqlite3_busy_timeout(attempt.db, kBusyMilliseconds);
        if (auto problem = IntegrityProblem(attempt.db)) {
            throw SqlError(SQLITE_CORRUPT, "integrity check: " + *problem);
        }
        return attempt;
    } catch (const SqlError& e) {
        sqlite3_close(attempt.db);
        attempt.db = nullptr;
        attempt.problem = e.what();
        attempt.busy = (e.code() & 0xff) == SQLITE_BUSY || (e.code() & 0xff) == SQLITE_LOCKED;
        return attempt;
    }
}

sqlite3* OpenInMemory() {
    sqlite3* db = nullptr;
    sqlite3_open(SavedData::kInMemory, &db);
    return db;
}

// A name beside `path` that nothing has yet.
std::string FreeAsideName(const std::string& path) {
    std::string base = fmt::format("{}.damaged-{}", path,
                                   FormatUtc(std::chrono::system_clock::now(), "%Y%m%d-%H%M%S"));
    std::string name = base;
    for (int n = 2; fs::exists(name); ++n) {
        name = fmt::format("{}-{}", base, n);
    }
    return name;
}

// Moves the database and its companions aside; the new name, or an empty one (with `error`
// set) when the database itself could not be moved.
std::string SetAside(const std::string& path, std::error_code& error) {
    std::string aside = FreeAsideName(path);
    fs::rename(path, aside, error);
    if (error) {
        return {};
    }
    for (const char* suffix : kCompanions) {
        std::error_code ignored;
        if (fs::exists(path + suffix, ignored)) {
            fs::rename(path + suffix, aside + suffix, ignored);
        }
    }
    return aside;
}

}  // namespace

std::shared_ptr<SavedData> SavedData::Open(const std::string& path) {
    auto make = [](sqlite3* db, std::string at, std::string aside) {
        return std::shared_ptr<SavedData>(new SavedData(db, std::move(at), std::move(aside)));
    };
    auto inMemory = [&](std::string_view why) {
        Log::Warning(
            fmt::format("Saved data {}: {}; this run keeps its data in memory", path, why));
        return make(OpenInMemory(), kInMemory, {});
    };
    if (path == kInMemory) {
        return make(OpenInMemory(), kInMemory, {});
    }
    Attempt first = OpenChecked(path);
    if (first.db != nullptr) {
        return make(first.db, path, {});
    }
    std::error_code error;
    if (first.busy || !fs::is_regular_file(path, error)) {
        return inMemory(first.problem);
    }
    std::string aside = SetAside(path, error);
    if (aside.empty()) {
        return inMemory(
            fmt::format("{}, and it cannot be set aside ({})", first.problem, error.message()));
    }
    Attempt fresh = OpenChecked(path);
    if (fresh.db == nullptr) {
        return inMemory(fmt::format("{}; set aside as {}, but no fresh one can be made ({})",
                                    first.problem, aside, fresh.problem));
    }
    Log::Warning(fmt::format("Saved data {}: {}; set aside as {} and started afresh", path,
                             first.problem, aside));
    return make(fresh.db, path, aside);
}

SavedData::SavedData(sqlite3* db, std::string path, std::string setAside)
    : db_(db), path_(std::move(path)), setAside_(std::move(setAside)) {}

SavedData::~SavedData() {
    sqlite3_close(db_);
}

bool SavedData::Write(std::string_view what, const std::function<void(SavedData&)>& change) {
    try {
        Execute("BEGIN IMMEDIATE");
        change(*this);
        Execute("COMMIT");
        return true;
    } catch (const SqlError& e) {
        RollBack();
        ReportFailure(what, e);
        return false;
    } catch (...) {
        RollBack();
        throw;
    }
}

bool SavedData::Read(std::string_view what, const std::function<void(SavedData&)>& query) {
    try {
        query(*this);
        return true;
    } catch (const SqlError& e) {
        ReportFailure(what, e);
        return false;
    }
}

SqlStatement SavedData::Prepare(std::string_view sql) {
    return SqlStatement(db_, sql);
}

void SavedData::Execute(std::string_view sql) {
    Prepare(sql).Run();
}

bool SavedData::IntegrityOk() {
    try {
        return !IntegrityProblem(db_).has_value();
    } catch (const SqlError&) {
        return false;
    }
}

void SavedData::RollBack() {
    if (sqlite3_get_autocommit(db_) == 0) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void SavedData::ReportFailure(std::string_view what, const std::exception& error) {
    if (failureReported_) {
        return;
    }
    failureReported_ = true;
    Log::Warning(fmt::format("Saved data {}: {} failed ({}); later failures go unreported", path_,
                             what, error.what()));
}

}  // namespace engine
