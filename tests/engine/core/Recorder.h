#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "support/EngineFixture.h"

namespace core_test {

// Hook calls in the order they happened, as "label:Hook".
using Journal = std::vector<std::string>;

inline long Count(const Journal& journal, const std::string& entry) {
    return std::count(journal.begin(), journal.end(), entry);
}

// Only the entries of one hook, as their labels, in order.
inline std::vector<std::string> Labels(const Journal& journal, const std::string& hook) {
    std::vector<std::string> labels;
    std::string suffix = ":" + hook;
    for (const auto& entry : journal) {
        if (entry.size() > suffix.size() && entry.ends_with(suffix)) {
            labels.push_back(entry.substr(0, entry.size() - suffix.size()));
        }
    }
    return labels;
}

// Writes every hook it receives to a journal; a test can hang extra behaviour on a hook.
class Recorder : public engine::Component {
public:
    using Action = std::function<void(Recorder&)>;

    Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    const std::string& label() const { return label_; }

    Action onEnable;
    Action onStart;
    Action onUpdate;
    Action onDisable;
    Action onDestroy;

protected:
    void OnCreate() override { Note("OnCreate", nullptr); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void OnStart() override { Note("OnStart", onStart); }
    void Update() override { Note("Update", onUpdate); }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }

private:
    void Note(const char* hook, const Action& action) {
        journal_.push_back(label_ + ":" + hook);
        if (action) {
            action(*this);
        }
    }

    Journal& journal_;
    std::string label_;
};

// Holds the journal so that it is built before the engine and outlives it: the engine's
// teardown still writes the last hooks.
struct JournalHolder {
    Journal journal;
};

class RecordingFixture : protected JournalHolder, public testing_support::EngineFixture {};

}  // namespace core_test
