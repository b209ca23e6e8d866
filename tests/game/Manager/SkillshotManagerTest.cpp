// What the skill-event detector offers to which rule, and what it announces.
#include "game/Manager/SkillshotManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Core/Alien.h"
#include "game/Event/SkillshotEvent.h"
#include "game/Skillshot/SkillshotMultikill.h"
#include "game/Skillshot/SkillshotRegular.h"
#include "support/CombatRecorder.h"
#include "support/EngineFixture.h"

namespace {

using engine::SceneObject;
using Asked = std::shared_ptr<std::vector<std::string>>;

// A rule that writes down that it was asked and answers as scripted.
template <class Base>
class ScriptedRule : public Base {
public:
    // The label is stored as the rule's Repr, so the list of rules asked and the announced events
    // name a rule by the same string.
    ScriptedRule(std::string label, bool accepts, Asked asked)
        : accepts_(accepts), asked_(std::move(asked)) {
        // The base depends on the template parameter, so its members are found only through
        // this->.
        this->Repr = std::move(label);
    }

protected:
    bool Answer() {
        asked_->push_back(this->Repr);
        return accepts_;
    }

private:
    bool accepts_;
    // One list shared by all the rules of a test, which is what makes the order between different
    // rules visible.
    Asked asked_;
};

class ShotRule : public ScriptedRule<Skillshot::SkillshotBase> {
public:
    using ScriptedRule::ScriptedRule;
    bool IsSkillshot(const Event::GameEventArgsPtr&) override { return Answer(); }
};

class MoveRule : public ScriptedRule<Skillshot::SkillmoveBase> {
public:
    using ScriptedRule::ScriptedRule;
    bool IsSkillmove(const Event::GameEventArgsPtr&) override { return Answer(); }
};

// Three places show what the manager did with a record: asked lists the rules it consulted,
// announced holds the events raised on the channel, and holder keeps the last accepted rule. A
// test adds its rules to host, calls MakeManager and then offers records through OnKilled or
// OnMoved.
class SkillshotManagerTest : public testing_support::EngineFixture {
protected:
    // The manager goes on last: it collects the rules present when it is created.
    Manager::SkillshotManager& MakeManager(SceneObject& host) {
        auto& manager = host.AddComponent<Manager::SkillshotManager>();
        manager.SkillEventDoneEvent = skillEvents;
        manager.SkillEventHolder = &holder;
        return manager;
    }
    // The local announced is the Alien component and hides the fixture's recorder of that name.
    // The alien's channel is separate from the skill events, so nothing raised on it can end up
    // among the recorded announcements.
    SceneObject& AlienAt(engine::Vec3 at) {
        SceneObject& alien = Create("Alien");
        alien.setPosition(at);
        auto& announced = alien.AddComponent<Core::Alien>();
        announced.SpawnableCreatedEvent = spawnables;
        announced.SpawnableDestroyedEvent = spawnables;
        return alien;
    }
    // Takes the time as a parameter instead of reading the clock, so kills can be spaced exactly
    // without running frames.
    static Event::GameEventArgsPtr Record(SceneObject& sender, float time) {
        return std::make_shared<Event::GameEventArgs>(&sender, time);
    }
    // The labels of the announced events, read when they were announced.
    std::vector<std::string> AnnouncedLabels() const { return *labels; }

    std::shared_ptr<Event::GameEvent> spawnables = std::make_shared<Event::GameEvent>("Spawnables");
    std::shared_ptr<Event::SkillshotEvent> skillEvents =
        std::make_shared<Event::SkillshotEvent>("SkillEventDone");
    combat_test::CombatRecorder<Event::SkillshotEventArgs> announced{skillEvents};
    Asked labels = std::make_shared<std::vector<std::string>>();
    Core::SkillEventValue& holder = Create("Holder").AddComponent<Core::SkillEventValue>();
    Asked asked = std::make_shared<std::vector<std::string>>();
    SceneObject& host = Create("SkillshotManager");

    void SetUp() override {
        // An event refers to the live rule, and a multikill changes its label with the next kill.
        // The text is copied during the raise; read afterwards, "Multi x2" would already have
        // become "Multi x3".
        announced.onRaise = [this](const Event::SkillshotEventArgsPtr& e) {
            labels->push_back(e->SkillEvent()->GetRepr());
        };
    }
};

TEST_F(SkillshotManagerTest, AsksTheRulesInHierarchyOrderSkippingInactiveObjectsOnly) {
    host.AddComponent<ShotRule>("own", false, asked);
    SceneObject& child = Create("Child", &host);
    child.AddComponent<ShotRule>("child", false, asked);
    Create("Grandchild", &child).AddComponent<ShotRule>("grandchild", false, asked);
    SceneObject& hidden = Create("Hidden", &host);
    hidden.AddComponent<ShotRule>("inactive", false, asked);
    hidden.SetActive(false);
    // A disabled component on an active object is still asked. It comes last because its object
    // was created after Child.
    Create("Sibling", &host).AddComponent<ShotRule>("disabled", false, asked).SetEnabled(false);
    // Added after the children but asked before them: an object's own rules come first, then those
    // of the objects below it, depth first.
    host.AddComponent<ShotRule>("own second", false, asked);
    Manager::SkillshotManager& manager = MakeManager(host);
    // The set of rules is fixed once the manager has been added. Neither this rule nor the one on
    // the hidden object, activated next, joins it.
    host.AddComponent<ShotRule>("too late", false, asked);
    hidden.SetActive(true);

    manager.OnKilled(Record(AlienAt({}), 1));

    EXPECT_EQ(*asked,
              (std::vector<std::string>{"own", "own second", "child", "grandchild", "disabled"}));
    EXPECT_TRUE(announced.records.empty());
    EXPECT_EQ(holder.Value(), nullptr);
}

TEST_F(SkillshotManagerTest, TheFirstAcceptingRuleIsAnnouncedAndTheRestAreNotAsked) {
    host.AddComponent<ShotRule>("declines", false, asked);
    auto& first = host.AddComponent<ShotRule>("accepts", true, asked);
    host.AddComponent<ShotRule>("accepts too", true, asked);
    Manager::SkillshotManager& manager = MakeManager(host);
    SceneObject& alien = AlienAt({1, 2, 0});
    Event::GameEventArgsPtr kill = Record(alien, 3.5f);
    // Where the sender stands when the kill is offered, not where it stood when recorded.
    alien.setPosition({4, 5, 0});
    // The clock moves on too, to about 1 s, so the 3.5 expected below can only come from the kill
    // record.
    RunFor(1);

    manager.OnKilled(kill);

    EXPECT_EQ(*asked, (std::vector<std::string>{"declines", "accepts"}));
    ASSERT_EQ(announced.records.size(), 1u);
    const Event::SkillshotEventArgs& event = *announced.records[0];
    // The event carries the accepting rule itself, the manager's object as sender and the kill's
    // time. Of the alien only the position is passed on, and no link to the kill record is kept in
    // triggerEvent.
    EXPECT_EQ(event.SkillEvent().get(), &first);
    EXPECT_EQ(event.sender.tryGet(), &host);
    EXPECT_FLOAT_EQ(event.time, 3.5f);
    EXPECT_EQ(event.Position(), (engine::Vec3{4, 5, 0}));
    EXPECT_EQ(event.triggerEvent, nullptr);
    EXPECT_EQ(holder.Value().get(), &first);
}

TEST_F(SkillshotManagerTest, WithoutAChannelTheEventIsStillHeldAndEndsTheSearch) {
    host.AddComponent<ShotRule>("accepts", true, asked);
    host.AddComponent<ShotRule>("never asked", true, asked);
    Manager::SkillshotManager& manager = MakeManager(host);
    // Only the manager loses the channel. The channel and its recorder live on, so the empty
    // record list below shows that nothing was raised there.
    manager.SkillEventDoneEvent = nullptr;

    manager.OnKilled(Record(AlienAt({}), 1));

    EXPECT_EQ(*asked, std::vector<std::string>{"accepts"});
    EXPECT_EQ(holder.Value()->GetRepr(), "accepts");
    EXPECT_TRUE(announced.records.empty());
}

TEST_F(SkillshotManagerTest, KillsGoToTheSkillshotsAndStepsToTheSkillmoves) {
    host.AddComponent<ShotRule>("shot", false, asked);
    host.AddComponent<MoveRule>("move", false, asked);
    Manager::SkillshotManager& manager = MakeManager(host);
    // A bare object without an Alien component: the manager offers records to the rules whatever
    // their sender is.
    SceneObject& projectile = Create("Projectile");

    manager.OnKilled(Record(projectile, 1));
    manager.OnMoved(Record(projectile, 1));
    // A second step by the same projectile 0.02 s later is offered again, so "move" appears twice
    // in the list.
    manager.OnMoved(Record(projectile, 1.02f));

    EXPECT_EQ(*asked, (std::vector<std::string>{"shot", "move", "move"}));
    EXPECT_TRUE(announced.records.empty());
}

TEST_F(SkillshotManagerTest, WithoutRulesNothingHappens) {
    Manager::SkillshotManager& manager = MakeManager(host);
    // With no rules collected, both handlers have to run through an empty list and leave the
    // channel and the holder untouched.
    manager.OnKilled(Record(AlienAt({}), 1));
    manager.OnMoved(Record(AlienAt({}), 1));
    EXPECT_TRUE(announced.records.empty());
    EXPECT_EQ(holder.Value(), nullptr);
}

struct OrderCase {
    const char* name;
    bool regularFirst;
    std::vector<std::string> labels;
};

class RuleOrder : public SkillshotManagerTest, public ::testing::WithParamInterface<OrderCase> {};

// Listeners read the multikill's label as the very offer left it.
TEST_P(RuleOrder, ARegularRuleFirstHidesEveryAlienKillFromTheRulesAfterIt) {
    // Both rules sit on the same object, so the order in which they are added is the order in
    // which they are asked.
    if (GetParam().regularFirst) {
        host.AddComponent<Skillshot::SkillshotRegular>().Repr = "Hit";
        host.AddComponent<Skillshot::SkillshotMultikill>();
    } else {
        host.AddComponent<Skillshot::SkillshotMultikill>();
        host.AddComponent<Skillshot::SkillshotRegular>().Repr = "Hit";
    }
    Manager::SkillshotManager& manager = MakeManager(host);
    // With the multikill first, the kill at 1.0 is declined as a single one and falls through to
    // "Hit"; those at 1.25 and 1.5 become x2 and x3. With the regular rule first, each kill is
    // accepted at once and the multikill is never asked.
    for (float time : {1.0f, 1.25f, 1.5f}) {
        manager.OnKilled(Record(AlienAt({}), time));
    }
    EXPECT_EQ(AnnouncedLabels(), GetParam().labels);
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores, without spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, RuleOrder,
    ::testing::Values(OrderCase{"RegularFirst", true, {"Hit", "Hit", "Hit"}},
                      OrderCase{"RegularLast", false, {"Hit", "Multi x2", "Multi x3"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
