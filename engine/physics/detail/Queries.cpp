#include "engine/physics/detail/Queries.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/detail/UserData.h"

namespace engine::detail {

namespace {

b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}

struct FixtureHit {
    b2Fixture* fixture;
    b2Vec2 point;
    float fraction;
};

// Takes every hit: returning 1 lets the ray go on at full length, in tree order.
class RayCollector : public b2RayCastCallback {
public:
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2&,
                        float fraction) override {
        hits.push_back({fixture, point, fraction});
        return 1;
    }
    std::vector<FixtureHit> hits;
};

class AabbCollector : public b2QueryCallback {
public:
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        return true;
    }
    std::vector<b2Fixture*> found;
};

std::vector<b2Fixture*> InBox(const b2World& world, b2Vec2 lower, b2Vec2 upper) {
    AabbCollector collector;
    b2AABB box;
    box.lowerBound = lower;
    box.upperBound = upper;
    world.QueryAABB(&collector, box);
    return collector.found;
}

// Box2D's ray ignores shapes that contain its origin; we find those ourselves.
std::vector<b2Fixture*> Containing(const b2World& world, b2Vec2 point) {
    b2Vec2 margin(b2_epsilon, b2_epsilon);
    std::vector<b2Fixture*> found = InBox(world, point - margin, point + margin);
    std::erase_if(found, [&](b2Fixture* f) { return !f->TestPoint(point); });
    return found;
}

}  // namespace

std::vector<RaycastHit> CastRay(const b2World& world, Vec2 origin, Vec2 direction, float length,
                                RayStart start) {
    Vec2 unit = direction.normalized();
    if (unit == Vec2{} || length <= 0) {
        return {};
    }
    b2Vec2 from = ToB2(origin);
    std::vector<b2Fixture*> inside = Containing(world, from);
    RayCollector collector;
    world.RayCast(&collector, from, ToB2(origin + unit * length));
    std::erase_if(collector.hits, [&](const FixtureHit& h) {
        return std::find(inside.begin(), inside.end(), h.fixture) != inside.end();
    });
    // Tree order differs from distance order.
    std::stable_sort(
        collector.hits.begin(), collector.hits.end(),
        [](const FixtureHit& a, const FixtureHit& b) { return a.fraction < b.fraction; });
    std::vector<RaycastHit> hits;
    auto add = [&](b2Fixture* fixture, b2Vec2 point, float distance) {
        Collider* collider = ColliderOf(*fixture);
        hits.push_back({collider, &collider->sceneObject(), {point.x, point.y}, distance});
    };
    if (start == RayStart::HitsContaining) {
        for (b2Fixture* fixture : inside) {
            add(fixture, from, 0);
        }
    }
    for (const FixtureHit& h : collector.hits) {
        add(h.fixture, h.point, h.fraction * length);
    }
    return hits;
}

std::vector<Collider*> OverlapCircle(const b2World& world, Vec2 center, float radius) {
    if (radius < 0) {
        return {};
    }
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform at(ToB2(center), b2Rot(0));
    b2Vec2 reach(radius, radius);
    std::vector<Collider*> found;
    for (b2Fixture* fixture : InBox(world, at.p - reach, at.p + reach)) {
        if (b2TestOverlap(&circle, 0, fixture->GetShape(), 0, at,
                          fixture->GetBody()->GetTransform())) {
            found.push_back(ColliderOf(*fixture));
        }
    }
    return found;
}

}  // namespace engine::detail
