#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/platform/Preferences.h"
#include "engine/platform/local/SavedData.h"

namespace engine {

// The preferences as a table of the saved data. Values are read once at opening; Save writes
// the keys set since in one transaction.
class LocalPreferences : public Preferences {
public:
    explicit LocalPreferences(std::shared_ptr<SavedData> data);

    int GetInt(const std::string& key, int defaultValue = 0) const override;
    void SetInt(const std::string& key, int value) override;
    bool HasKey(const std::string& key) const override;
    void Save() override;
    // Every value as it stands, saved or not.
    const std::map<std::string, int>& values() const { return values_; }

private:
    std::shared_ptr<SavedData> data_;
    std::map<std::string, int> values_;
    std::set<std::string> unsaved_;
};

}  // namespace engine
