#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineFixture.h"

// The game builds against these headers without Box2D on its include path.
#ifdef B2_API
#error "a public physics header includes Box2D"
#endif

namespace physics_test {

// "receiver event other", e.g. "Zone overlapExit Alien".
struct Note {
    std::string text;
    long frame = 0;
    bool otherDestroyed = false;
};
using Notes = std::shared_ptr<std::vector<Note>>;

// Writes down every physics notification its object hears.
class Recorder : public engine::Component {
public:
    explicit Recorder(Notes notes) : notes_(std::move(notes)) {}

protected:
    void OnOverlapEnter(engine::SceneObject& other) override { Write("overlapEnter", other); }
    void OnOverlapExit(engine::SceneObject& other) override { Write("overlapExit", other); }
    void OnContactEnter(engine::SceneObject& other) override { Write("contactEnter", other); }
    void OnContactExit(engine::SceneObject& other) override { Write("contactExit", other); }

private:
    void Write(const std::string& event, engine::SceneObject& other) {
        notes_->push_back({sceneObject().name() + " " + event + " " + other.name(),
                           engine::Time::frameCount(), other.isDestroyed()});
    }
    Notes notes_;
};

// No Rigidbody means the collider gets a static body of its own.
enum class Kind { None, Dynamic, Kinematic, Static };

struct Side {
    Kind kind = Kind::Dynamic;
    bool sensor = false;
    // The collider sits on a child "<name>.part" of the object with the Rigidbody.
    bool childCollider = false;
};

class PhysicsFixture : public testing_support::EngineFixture {
protected:
    PhysicsFixture() { engine.AddSystem(std::make_unique<engine::PhysicsWorld>()); }

    engine::PhysicsWorld& world() { return *engine.GetSystem<engine::PhysicsWorld>(); }

    // A 1 x 1 box at `at`, with recorders on the body's object and on the collider's.
    engine::SceneObject& Make(const std::string& name, Side side, engine::Vec2 at = {},
                              engine::SceneObject* parent = nullptr) {
        engine::SceneObject& object = Create(name, parent);
        object.setPosition({at.x, at.y, 0});
        object.AddComponent<Recorder>(notes);
        if (side.kind != Kind::None) {
            auto& body = object.AddComponent<engine::Rigidbody>();
            body.setType(TypeOf(side.kind));
            body.setGravityScale(0);
        }
        engine::SceneObject& holder = side.childCollider ? Create(name + ".part", &object) : object;
        if (side.childCollider) {
            holder.AddComponent<Recorder>(notes);
        }
        holder.AddComponent<engine::BoxCollider>().setIsSensor(side.sensor);
        return object;
    }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Note& n : *notes) {
            texts.push_back(n.text);
        }
        return texts;
    }

    std::vector<std::string> NamesAt(engine::Vec2 center, float radius) {
        std::vector<std::string> names;
        for (engine::Collider* c : world().OverlapCircleAll(center, radius)) {
            names.push_back(c->sceneObject().name());
        }
        return names;
    }

    Notes notes = std::make_shared<std::vector<Note>>();

private:
    static engine::BodyType TypeOf(Kind kind) {
        switch (kind) {
            case Kind::Kinematic:
                return engine::BodyType::Kinematic;
            case Kind::Static:
                return engine::BodyType::Static;
            default:
                return engine::BodyType::Dynamic;
        }
    }
};

}  // namespace physics_test
