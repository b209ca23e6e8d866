// The skill events of the play scene as it is loaded: what reaches the detector, what it
// announces, and what the score and the achievements make of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/GameAssets.h"
#include "content/Scenes.h"
#include "content/Templates.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/headless/SilentAudioDevice.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "game/Core/Alien.h"
#include "game/Core/AlienShootingController.h"
#include "game/Core/HealthComponent.h"
#include "game/Core/IntValue.h"
#include "game/Core/Projectile.h"
#include "game/Event/Records.h"
#include "game/Manager/SkillshotManager.h"
#include "game/Services/GPGSIds.h"
#include "game/Services/RecordingGameServices.h"
#include "game/Skillshot/SkillEvent.h"
#include "game/Skillshot/SkillmoveBase.h"
#include "game/Skillshot/SkillshotBase.h"
#include "game/Skillshot/SkillshotDancingWithBullets.h"
#include "support/CombatRecorder.h"
#include "support/EngineFixture.h"

namespace {

using engine::SceneObject;
using services_test::Request;

// Frames stepped after a shot is placed on its target, so that the hit and what it raises are over
// before anything is checked.
constexpr int kMeetingFrames = 3;

// What one announcement said, read while it was announced.
struct Heard {
    std::string label;
    int points = 0;
    engine::Vec3 position;
    // The offered record's sender was still in the physics world.
    bool senderInPhysics = false;
};

// Loads the play scene with game services that record their requests, silences the guns, and
// copies each announced skill event into a list. A test then makes a kill or a dodge by hand and
// compares the labels, the score or the recorded requests.
class SkillWiring : public testing_support::EngineFixture {
protected:
    SkillWiring()
        : services(engine.AddSystem(std::make_unique<services_test::RecordingGameServices>())) {
        engine.AddSystem(std::make_unique<engine::PhysicsWorld>());
        engine.AddSystem(engine::SilentAudioDevice::ForHeadlessRun());
        // This state is static and outlives a scene, so it is reset before the scene loads and
        // again in the destructor for the tests that come after.
        Skillshot::SkillshotDancingWithBullets::ResetSharedStateForTests();
        content::RegisterScenes(engine, {});
        engine.LoadSceneNow(content::kPlayScene);
        // The ship holds its fire: only the tests' shots kill.
        for (SceneObject* child : Named("SpaceShip").children()) {
            // Gives false for the weapon and true for every other child, so a child that was
            // inactive would be switched on here.
            child->SetActive(child->name() != "Weapon");
        }
        // The aliens hold their fire too, from the moment each appears: a shot of theirs passing
        // the ship would be a near miss of its own, beside the events a test makes.
        created.onRaise = [](const Event::GameEventArgsPtr& e) {
            // The controller is used without a check, so each object announced as created must
            // have one on itself or below it.
            e->sender->GetComponentInChildren<Core::AlienShootingController>()->AttemptsPerSecond =
                0;
        };
        announced.onRaise = [this](const Event::SkillshotEventArgsPtr& e) {
            // The values are copied at once, and the physics world is asked during the
            // announcement. Asked after the frame, it would no longer hold the dead alien and the
            // answer would be useless.
            heard.push_back({e->SkillEvent()->GetRepr(), e->SkillEvent()->GetPoints(),
                             e->Position(), InPhysicsAt(e->Position())});
        };
    }
    ~SkillWiring() override { Skillshot::SkillshotDancingWithBullets::ResetSharedStateForTests(); }

    SceneObject& Named(const std::string& name) {
        SceneObject* object = engine.scene().Find(name);
        if (object == nullptr) {
            throw std::runtime_error("the play scene has no " + name);
        }
        return *object;
    }
    // Whether an alien's collider covers the point.
    static bool InPhysicsAt(engine::Vec3 where) {
        // The tiny radius makes the circle practically a point. Other colliders may lie there too,
        // such as the shot's, so only objects with an alien component count.
        auto near = engine::PhysicsWorld::Current().OverlapCircleAll(where.xy(), 0.01f);
        return std::any_of(near.begin(), near.end(), [](const engine::Collider* c) {
            return c->sceneObject().GetComponent<Core::Alien>() != nullptr;
        });
    }
    // The first wave's aliens once they stand in place, leftmost first.
    std::vector<SceneObject*> StandingAliens() {
        combat_test::CombatRecorder<Event::GameEventArgs> spawnDone{assets.spawnDone};
        // The limit of 1000 frames keeps a wave that never finishes from hanging the test.
        for (int i = 0; i < 1000 && spawnDone.records.empty(); ++i) {
            Frames(1);
        }
        std::vector<SceneObject*> aliens;
        for (auto* alien : Named("Formation").GetComponentsInChildren<Core::Alien>()) {
            aliens.push_back(&alien->sceneObject());
        }
        if (aliens.empty()) {
            throw std::runtime_error("the first wave never stood in place");
        }
        // Scene order says nothing about places. Sorting by x lets the tests take front and back
        // as the outermost aliens. The pointers are good only while their aliens live.
        std::sort(aliens.begin(), aliens.end(),
                  [](auto* a, auto* b) { return a->position().x < b->position().x; });
        return aliens;
    }
    engine::Ref<SceneObject> ShootAt(const std::shared_ptr<engine::Template>& shot,
                                     engine::Vec3 where, SceneObject* gun = nullptr) {
        SceneObject& copy = engine.Instantiate(*shot, where, engine::Quat::Identity());
        // Set before any frame runs, so the first collision already finds the owner. Without a gun
        // the shot belongs to nobody.
        copy.GetComponent<Core::Projectile>()->Owner = gun;
        return &copy;
    }
    // Keeps the order of the announcements and repeated labels, so comparing with a list of one
    // also shows that nothing else was announced.
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (const Heard& h : heard) {
            labels.push_back(h.label);
        }
        return labels;
    }
    void KillShip() {
        // One life left, so a single shot is enough however many the ship had.
        Named("SpaceShip").GetComponent<Core::HealthComponent>()->SetHealth(1);
        ShootAt(templates.enemyProjectile, Named("SpaceShip").position());
        Frames(kMeetingFrames);
    }

    services_test::RecordingGameServices& services;
    const content::GameAssets& assets = content::GameAssets::Get();
    const content::Templates& templates = content::Templates::Get();
    // The recorders read the assets when they are built, and members are built in the order they
    // are declared, so they have to stay below that member.
    combat_test::CombatRecorder<Event::GameEventArgs> created{assets.alienCreated};
    combat_test::CombatRecorder<Event::SkillshotEventArgs> announced{assets.skillEventDone};
    std::vector<Heard> heard;
};

TEST_F(SkillWiring, TheDetectorAsksEveryRuleAndTheRegularKillLast) {
    SceneObject& detector = Named("SkillshotManager");
    ASSERT_NE(detector.GetComponent<Manager::SkillshotManager>(), nullptr);
    std::vector<std::string> kills;
    for (auto* rule : detector.GetComponentsInChildren<Skillshot::SkillshotBase>()) {
        kills.push_back(rule->sceneObject().name());
    }
    std::vector<std::string> dodges;
    for (auto* rule : detector.GetComponentsInChildren<Skillshot::SkillmoveBase>()) {
        dodges.push_back(rule->sceneObject().name());
    }
    // The whole list is compared in order, so a rule that is added, missing or moved fails the
    // test. The regular kill has to stay behind the special ones.
    EXPECT_EQ(kills, (std::vector<std::string>{"Bonus", "Revenge", "BallisticDefense", "Multikill",
                                               "CloseCall", "Snipe", "Regular"}));
    EXPECT_EQ(dodges, (std::vector<std::string>{"Dance", "NearMiss"}));
    auto* nearMiss = Named("NearMiss").GetComponent<Skillshot::SkillEvent>();
    EXPECT_EQ(nearMiss->GetRepr(), "Near miss!");
}

TEST_F(SkillWiring, AnAlienKillIsOfferedWhileTheAlienIsStillThereAndScores) {
    std::vector<SceneObject*> aliens = StandingAliens();
    // The middle one in the sorted row; of five aliens it would be index 2.
    SceneObject& target = *aliens[aliens.size() / 2];
    engine::Vec3 where = target.position();
    ShootAt(templates.playerProjectile, where);
    Frames(kMeetingFrames);

    // Exactly one label is required, which also makes it valid to read the first entry below.
    ASSERT_EQ(Labels(), std::vector<std::string>{"Hit"});
    EXPECT_TRUE(heard[0].senderInPhysics);
    // The formation may move a little in the frames before the hit, so the place is compared with
    // a margin.
    EXPECT_NEAR(heard[0].position.x, where.x, 0.2f);
    EXPECT_NEAR(heard[0].position.y, where.y, 0.2f);
    // The score equals the points of the one event, so it must have started at 0 and been added to
    // once.
    EXPECT_EQ(Named("Score").GetComponent<Core::IntValue>()->Value(), heard[0].points);
    std::string points = std::to_string(heard[0].points);
    EXPECT_EQ(Named("PointsText").GetComponent<engine::Text>()->text, "POINTS: " + points);
    // The screen floats the event's label where the alien died.
    SceneObject& label = Named("SkillshotText(Clone)");
    // The same number appears in two forms: a hit worth 10 would read POINTS: 10 in the score and
    // Hit +10 on the label.
    EXPECT_EQ(label.GetComponent<engine::Text>()->text, "Hit +" + points);
    EXPECT_EQ(label.parent(), &Named("Canvas"));
}

TEST_F(SkillWiring, AShotDownEnemyShotIsOneBallisticDefense) {
    // Away from the ship and the formation, so the two shots meet only each other. Two shots are
    // removed, yet only one event may be announced.
    constexpr engine::Vec3 kMeeting{-11, 0, 0};
    ShootAt(templates.playerProjectile, kMeeting);
    ShootAt(templates.enemyProjectile, kMeeting);
    Frames(kMeetingFrames);
    EXPECT_EQ(Labels(), std::vector<std::string>{"Shot down!"});
}

TEST_F(SkillWiring, AnEnemyShotFallingPastTheShipIsANearMiss) {
    engine::Vec3 ship = Named("SpaceShip").position();
    // Starts 0.8 to the side of the ship and 1.5 above it, so that it falls past closely without
    // touching. The second that follows gives it time to pass.
    ShootAt(templates.enemyProjectile, ship + engine::Vec3{0.8f, 1.5f, 0});
    RunFor(1);
    EXPECT_EQ(Labels(), std::vector<std::string>{"Near miss!"});
}

TEST_F(SkillWiring, TheAlienThatHitTheShipFlashesRedUntilItIsPaidBack) {
    std::vector<SceneObject*> aliens = StandingAliens();
    SceneObject& attacker = *aliens.front();
    SceneObject* gun = attacker.children().front();
    // The hit is traced through the gun that owns the shot, so the test makes sure that the first
    // child really is the gun.
    ASSERT_EQ(gun->name(), "Gun");
    auto* sprite = attacker.GetComponent<engine::Sprite>();
    // Read before the hit, since the flash is measured against the alien's normal colour.
    engine::Color base = attacker.GetComponent<Core::Alien>()->CurrentBaseColor;

    // The gun is passed as owner; without it the hit could not be laid to this alien.
    ShootAt(templates.enemyProjectile, Named("SpaceShip").position(), gun);
    float reddest = 1;
    for (int frame = 0; frame < 100; ++frame) {
        Frames(1);
        // Keeps the smallest share of the normal green seen over all the frames, because a flash
        // comes and goes and a single look could miss it. With a base of 0.8 and a green of 0.2
        // the share is 0.25, below the 0.5 asked for. The lower bound on the base prevents a
        // division by zero.
        reddest = std::min(reddest, sprite->color.g / std::max(base.g, 1e-3f));
    }
    EXPECT_LT(reddest, 0.5f) << "its green fades as it turns red";
    ShootAt(templates.playerProjectile, attacker.position());
    Frames(kMeetingFrames);
    // The attacker's end is the payback.
    std::vector<std::string> labels = Labels();
    // Searches the list rather than comparing it whole, as the frames before the payback may bring
    // other events. The list is printed if the label is missing.
    EXPECT_NE(std::find(labels.begin(), labels.end(), "Payback!"), labels.end())
        << ::testing::PrintToString(labels);
}

TEST_F(SkillWiring, TheBonusAliensDeathIsABonus) {
    // A bare object takes the place of a real bonus alien, so no wait for one is needed. It
    // carries just the name and a health component that raises the aliens' death channel.
    SceneObject& bonus = engine.CreateObject("BonusAlien(Clone)");
    auto& health = bonus.AddComponent<Core::HealthComponent>();
    // With a maximum of 1 the single decrease below kills it, and the event has to be announced
    // within that call, since no frame follows.
    health.MaxHealth = 1;
    health.ObjectDiedEvent = assets.alienDied;
    health.DecreaseHealth();
    EXPECT_EQ(Labels(), std::vector<std::string>{"Bonus"});
    EXPECT_EQ(heard[0].points, 200);
}

TEST_F(SkillWiring, GameOverAndQuitReportTheAchievementsAndTheScore) {
    std::vector<SceneObject*> aliens = StandingAliens();
    for (SceneObject* alien : {aliens.front(), aliens.back()}) {
        // One alien after the other, each with its own frames, so the two kills stay separate
        // events.
        ShootAt(templates.playerProjectile, alien->position());
        Frames(kMeetingFrames);
    }
    // The number expected in the reports below rests on exactly two kills.
    ASSERT_EQ(heard.size(), 2u);
    KillShip();
    // Builds the expected requests in the order they are sent. Three achievements count the same
    // kills; the other two are reported with 0, as this test does nothing towards them.
    auto increments = [](std::int64_t aliens) {
        return std::vector<Request>{{"increment", GPGSIds::achievement_alien_destroyer, aliens},
                                    {"increment", GPGSIds::achievement_alien_exterminator, aliens},
                                    {"increment", GPGSIds::achievement_alien_slayer, aliens},
                                    {"increment", GPGSIds::achievement_collector, 0},
                                    {"increment", GPGSIds::achievement_unyielding, 0}};
    };
    EXPECT_EQ(services.Of("increment"), increments(2));
    int score = Named("Score").GetComponent<Core::IntValue>()->Value();
    EXPECT_EQ(services.Of("report"),
              (std::vector<Request>{{"report", GPGSIds::leaderboard_leaderboard, score}}));

    // Drops what the game over reported, so that only the requests made at shutdown are compared.
    // They must carry 0: the kills were already reported and must not be counted twice.
    services.requests.clear();
    engine.Shutdown();
    EXPECT_EQ(services.Of("increment"), increments(0));
}

TEST_F(SkillWiring, TheEleventhWaveStartUnlocksTheCompletionistOnce) {
    SceneObject& spawner = Named("AlienSpawner");
    // Only the wave announcements are raised, with no aliens spawned. The loop goes one past the
    // eleventh, so an unlock repeated on a later wave would show up as a second request.
    for (int wave = 1; wave <= 12; ++wave) {
        assets.spawnStarted->Raise(Event::RecordNow(spawner));
    }
    EXPECT_EQ(services.Of("unlock"),
              (std::vector<Request>{{"unlock", GPGSIds::achievement_completionist, 0}}));
}

}  // namespace
