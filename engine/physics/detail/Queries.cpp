#include "engine/physics/detail/Queries.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/detail/B2Vec.h"
#include "engine/physics/detail/UserData.h"

namespace engine::detail {

namespace {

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

// Keeps the nearest accepted hit: returning its fraction shortens the ray, so the tree is only
// searched up to it, and -1 lets the ray pass through what is not accepted. Of hits at the same
// distance the first in tree order stays, as the stable sort of every hit would have it.
class NearestAccepted : public b2RayCastCallback {
public:
    NearestAccepted(const std::vector<b2Fixture*>& skipped,
                    const std::function<bool(const Collider&)>& accepts)
        : skipped_(skipped), accepts_(accepts) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2&,
                        float fraction) override {
        if (std::find(skipped_.begin(), skipped_.end(), fixture) != skipped_.end() ||
            !accepts_(*ColliderOf(*fixture))) {
            return -1;
        }
        if (!nearest || fraction < nearest->fraction) {
            nearest = FixtureHit{fixture, point, fraction};
        }
        return nearest->fraction;
    }
    std::optional<FixtureHit> nearest;

private:
    const std::vector<b2Fixture*>& skipped_;
    const std::function<bool(const Collider&)>& accepts_;
};

// The first stretch of a ray, looked at through the colliders whose boxes reach into it: those
// containing the origin (the first accepted one is the answer when they count), and the nearest
// accepted one the stretch meets. Both in tree order, as a ray and a point query visit it.
class NearStart : public b2QueryCallback {
public:
    NearStart(b2Vec2 from, b2Vec2 to, RayStart start,
              const std::function<bool(const Collider&)>& accepts)
        : start_(start), accepts_(accepts) {
        input_.p1 = from;
        input_.p2 = to;
        input_.maxFraction = 1;
    }

    b2Vec2 from() const { return input_.p1; }
    b2Vec2 to() const { return input_.p2; }

    bool ReportFixture(b2Fixture* fixture) override {
        if (fixture->TestPoint(input_.p1)) {
            inside.push_back(fixture);
            if (start_ == RayStart::HitsContaining && accepts_(*ColliderOf(*fixture))) {
                containingHit = fixture;
                return false;
            }
            return true;
        }
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            b2RayCastOutput output;
            if (fixture->RayCast(&output, input_, child) &&
                (!nearest || output.fraction < nearest->fraction) &&
                accepts_(*ColliderOf(*fixture))) {
                b2Vec2 point = (1.0f - output.fraction) * input_.p1 + output.fraction * input_.p2;
                nearest = FixtureHit{fixture, point, output.fraction};
            }
        }
        return true;
    }

    std::vector<b2Fixture*> inside;
    b2Fixture* containingHit = nullptr;
    std::optional<FixtureHit> nearest;

private:
    b2RayCastInput input_;
    RayStart start_;
    const std::function<bool(const Collider&)>& accepts_;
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

RaycastHit Hit(b2Fixture& fixture, b2Vec2 point, float distance) {
    Collider* collider = ColliderOf(fixture);
    return {collider, &collider->sceneObject(), {point.x, point.y}, distance};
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
    if (start == RayStart::HitsContaining) {
        for (b2Fixture* fixture : inside) {
            hits.push_back(Hit(*fixture, from, 0));
        }
    }
    for (const FixtureHit& h : collector.hits) {
        hits.push_back(Hit(*h.fixture, h.point, h.fraction * length));
    }
    return hits;
}

std::optional<RaycastHit> CastRayFirst(const b2World& world, Vec2 origin, Vec2 direction,
                                       float length, RayStart start,
                                       const std::function<bool(const Collider&)>& accepts) {
    Vec2 unit = direction.normalized();
    if (unit == Vec2{} || length <= 0) {
        return std::nullopt;
    }
    // The tree is searched in no particular order along a ray, so a long ray through a crowd
    // visits much of it before it is cut short. The answer usually lies near the origin: one
    // look at the tree around the first stretch finds the colliders containing the origin and
    // the nearest one the stretch meets; longer rays follow only when that finds nothing.
    constexpr float kFirstReach = 1;
    constexpr float kGrowth = 8;
    b2Vec2 from = ToB2(origin);
    float reach = std::min(kFirstReach, length);
    NearStart near(from, ToB2(origin + unit * reach), start, accepts);
    b2AABB stretch;
    stretch.lowerBound = b2Min(near.from(), near.to());
    stretch.upperBound = b2Max(near.from(), near.to());
    world.QueryAABB(&near, stretch);
    if (near.containingHit != nullptr) {
        return Hit(*near.containingHit, from, 0);
    }
    if (near.nearest) {
        return Hit(*near.nearest->fixture, near.nearest->point, near.nearest->fraction * reach);
    }
    while (reach < length) {
        reach = std::min(reach * kGrowth, length);
        NearestAccepted callback(near.inside, accepts);
        world.RayCast(&callback, from, ToB2(origin + unit * reach));
        if (callback.nearest) {
            return Hit(*callback.nearest->fixture, callback.nearest->point,
                       callback.nearest->fraction * reach);
        }
    }
    return std::nullopt;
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
