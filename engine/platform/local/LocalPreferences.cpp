/*
 * Keeps integer settings in memory and copies changes to a table on request. The constructor
 * creates the table if needed and loads every row, so lookups never touch the database. Changes
 * are lost unless Save runs after them.
 */
#include "engine/platform/local/LocalPreferences.h"

namespace engine {

LocalPreferences::LocalPreferences(std::shared_ptr<SavedData> data) : data_(std::move(data)) {
    data_->Write("creating the preferences", [](SavedData& db) {
        db.Execute(
            "CREATE TABLE IF NOT EXISTS preferences ("
            " key TEXT PRIMARY KEY NOT NULL,"
            " value INTEGER NOT NULL)");
    });
    data_->Read("reading the preferences", [this](SavedData& db) {
        auto rows = db.Prepare("SELECT key, value FROM preferences");
        while (rows.Step()) {
            values_[rows.Text(0)] = static_cast<int>(rows.Int(1));
        }
    });
}

int LocalPreferences::GetInt(const std::string& key, int defaultValue) const {
    auto found = values_.find(key);
    return found == values_.end() ? defaultValue : found->second;
}

void LocalPreferences::SetInt(const std::string& key, int value) {
    values_[key] = value;
    unsaved_.insert(key);
}

bool LocalPreferences::HasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

void LocalPreferences::Save() {
    if (unsaved_.empty()) {
        return;
    }
    bool saved = data_->Write("saving the preferences", [this](SavedData& db) {
        auto upsert = db.Prepare(
            "INSERT INTO preferences (key, value) VALUES (?1, ?2)"
            " ON CONFLICT (key) DO UPDATE SET value = excluded.value");
        // Each unsaved key was also put in values_, so at() finds it. A key set three times is
        // written once, with its last value. Reset readies the statement for the next key.
        for (const std::string& key : unsaved_) {
            upsert.Bind(1, key).Bind(2, std::int64_t{values_.at(key)}).Run();
            upsert.Reset();
        }
    });
    // After a failed write the keys stay marked, so the next Save tries them again.
    if (saved) {
        unsaved_.clear();
    }
}

}  // namespace engine
