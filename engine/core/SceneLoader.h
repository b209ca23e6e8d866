#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace engine {

class Scene;

// The scenes by index with what builds each, and a load asked for during a frame.
class SceneLoader {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    void Register(int index, std::string name, SceneBuilder builder);
    bool Has(int index) const { return scenes_.count(index) != 0; }
    const std::string& NameOf(int index) const { return scenes_.at(index).first; }
    // Every registered scene's name, by index.
    std::map<int, std::string> Names() const;

    // Remembered for the end of the frame; a later ask replaces an earlier one.
    void Request(int index) { requested_ = index; }
    std::optional<int> TakeRequest() { return std::exchange(requested_, std::nullopt); }

    // Runs the scene's builder. The caller holds the lifecycle back meanwhile, so that the whole
    // scene stands before any of its hooks runs.
    void Build(Scene& scene) const;
    // Loads the scene's assets, then brings its objects to life in hierarchy order.
    static void Activate(Scene& scene);

private:
    std::map<int, std::pair<std::string, SceneBuilder>> scenes_;
    std::optional<int> requested_;
};

}  // namespace engine
