/*
 * Runs the components' hooks in creation order, keeping a separate roster for starting, updating
 * and stepping so that idle components cost nothing per frame. A new component joins all three
 * rosters; each pass then drops those that are finished with it or no longer live, and Revive puts
 * back the ones still concerned. The order number given in Add keeps every roster sorted, which
 * both the reinsertion and the cut-off for newcomers rely on.
 */
#include "engine/core/ComponentList.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Guard.h"
#include "engine/core/SceneObject.h"

namespace engine {

// Each roster is tied to the flag in Component that says whether it lists that component, so
// membership is known without a search.
ComponentList::ComponentList()
    : unstarted_(&Component::inUnstarted_),
      updating_(&Component::inUpdating_),
      stepping_(&Component::inStepping_) {}

void ComponentList::Add(Component& component) {
    component.order_ = nextOrder_++;
    components_.push_back(&component);
    for (Roster* roster : {&unstarted_, &updating_, &stepping_}) {
        roster->items.push_back(&component);
        component.*roster->listed = true;
    }
}

void ComponentList::Revive(Component& component) {
    // A component that has started stays off this roster for good, which is how OnStart runs only
    // once however often it goes live.
    if (!component.started_) {
        Rejoin(unstarted_, component);
    }
    if (!component.updateLeftAlone_) {
        Rejoin(updating_, component);
    }
    if (!component.physicsUpdateLeftAlone_) {
        Rejoin(stepping_, component);
    }
}

void ComponentList::Rejoin(Roster& roster, Component& component) {
    if (component.*roster.listed) {
        return;
    }
    // The search needs rising orders, which Add ensures by appending. With orders 2, 5 and 9
    // listed, a component of order 7 goes in at index 2, before the 9.
    auto at =
        std::lower_bound(roster.items.begin(), roster.items.end(), component.order_,
                         [](const Component* c, std::uint64_t order) { return c->order_ < order; });
    auto index = static_cast<std::size_t>(at - roster.items.begin());
    roster.items.insert(at, &component);
    component.*roster.listed = true;
    // Behind the running pass it would have been passed already; ahead, it is met in its turn.
    if (roster.passing && index <= roster.cursor) {
        // With the cursor at 4 and the insertion at 2, the component being called moves to 5; a
        // cursor left at 4 would reach it a second time.
        ++roster.cursor;
    }
}

void ComponentList::ForgetRemoved() {
    auto removed = [](Component* c) { return c->owner_->removed_; };
    std::erase_if(components_, removed);
    for (Roster* roster : {&unstarted_, &updating_, &stepping_}) {
        // No cursor is corrected here, so this belongs between passes, not inside one.
        std::erase_if(roster->items, removed);
    }
}

template <class F>
void ComponentList::ForEachLive(const char* hook, F&& f) {
    // The count taken first keeps components added by a hook out of this walk; the second test
    // covers a list that has become shorter meanwhile.
    std::size_t count = components_.size();
    for (std::size_t i = 0; i < count && i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c->live_) {
            Guarded(c, hook, [&] { f(*c); });
        }
    }
}

template <class Call, class Done>
void ComponentList::Pass(Roster& roster, const char* hook, Call call, Done done) {
    // Components added from here on come after this order, and wait for the next pass.
    const std::uint64_t limit = nextOrder_;
    bool anyLeaving = false;
    roster.passing = true;
    for (roster.cursor = 0; roster.cursor < roster.items.size(); ++roster.cursor) {
        Component* c = roster.items[roster.cursor];
        // The roster is sorted, so the first newcomer ends the pass. If nextOrder_ was 10 at the
        // start, a component added by a hook gets 10 and waits.
        if (c->order_ >= limit) {
            break;
        }
        if (c->live_) {
            Guarded(c, hook, [&] { call(*c); });
        }
        // Once something is leaving, `done` is no longer asked here; the sweep below asks it
        // again, so it must bear being called twice for one component.
        anyLeaving = anyLeaving || done(*c) || !c->live_;
    }
    roster.passing = false;
    if (!anyLeaving) {
        return;
    }
    std::erase_if(roster.items, [&](Component* c) {
        // Newcomers stay even when not live yet, as they have not had their turn. Clearing the
        // flag of those that leave is what lets Rejoin list them again.
        bool leaves = c->order_ < limit && (done(*c) || !c->live_);
        if (leaves) {
            c->*roster.listed = false;
        }
        return leaves;
    });
}

// A class leaves a hook alone for all its components once one of them has said so: those not
// started yet (inactive ones, kept in pools) need not wait for their own first call to go.
bool ComponentList::LeftAlone(Component& c, bool& said, std::unordered_set<const void*>& types) {
    const void* type = &typeid(c);
    if (said) {
        types.insert(type);
        return true;
    }
    // `said` refers to the component's own flag, so setting it also keeps Revive from listing the
    // component here later.
    if (!c.started_ && types.count(type) != 0) {
        said = true;
    }
    return said;
}

void ComponentList::PhysicsUpdate() {
    Pass(
        stepping_, "PhysicsUpdate",
        [](Component& c) {
            // A live component still waiting for its OnStart is skipped but keeps its place for
            // later passes.
            if (c.started_) {
                c.PhysicsUpdate();
            }
        },
        [this](Component& c) {
            return LeftAlone(c, c.physicsUpdateLeftAlone_, physicsUpdateLeftAloneBy_);
        });
}

void ComponentList::Start() {
    Pass(
        unstarted_, "OnStart",
        [](Component& c) {
            if (!c.started_) {
                // Set before the call, so that a hook that throws is not run again on the next
                // pass.
                c.started_ = true;
                c.OnStart();
            }
        },
        [](Component& c) { return c.started_; });
}

void ComponentList::Update() {
    Pass(
        updating_, "Update",
        [](Component& c) {
            if (c.started_) {
                c.Update();
            }
        },
        [this](Component& c) { return LeftAlone(c, c.updateLeftAlone_, updateLeftAloneBy_); });
}

void ComponentList::FocusChanged(bool focused) {
    ForEachLive("OnFocusChanged", [focused](Component& c) { c.OnFocusChanged(focused); });
}

void ComponentList::Quit() {
    ForEachLive("OnQuit", [](Component& c) { c.OnQuit(); });
}

}  // namespace engine
