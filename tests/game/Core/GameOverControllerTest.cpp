/*
 * Checks when `GameOverController` raises its game-over event: for a moved-down record whose
 * sender stands below the line object, and for any ship death. The fixture wires the controller as
 * a scene would, with one listener object per incoming channel, and `RaiseLog` collects what comes
 * out along with the frame of each raise. The controller remembers nothing between records, so
 * repeated causes give repeated raises.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "RaiseLog.h"
#include "engine/core/Time.h"
#include "game/Core/GameOverController.h"
#include "game/Event/GameEventListener.h"
#include "game/Event/Records.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace {

using movement_test::RaiseLog;

constexpr float kLine = -4;

// Descends at a fixed speed and announces every frame of it, as the formation does in a
// vertical step.
class Descender : public engine::Component {
public:
    Descender(std::shared_ptr<Event::GameEvent> channel, float speed)
        : channel_(std::move(channel)), speed_(speed) {}

protected:
    // Moves first and raises afterwards, so a handler that reads the sender's position sees this
    // frame's height and a crossing counts in the frame it happens.
    void Update() override {
        engine::SceneObject& self = sceneObject();
        self.setPosition(self.position() - engine::Vec3{0, speed_ * engine::Time::deltaTime(), 0});
        channel_->Raise(Event::RecordNow(self));
    }

private:
    std::shared_ptr<Event::GameEvent> channel_;
    float speed_;
};

class GameOverFixture : public testing_support::EngineFixture {
protected:
    GameOverFixture() {
        engine::SceneObject& line = Create("GameOverPosition");
        // The line stands at x = 3 while the aliens are created at x = 0, so height alone can
        // decide.
        line.setPosition({3, kLine, 0});
        engine::SceneObject& scene = Create("GameOver");
        controller = &scene.AddComponent<Core::GameOverController>();
        controller->GameOverEvent = gameOver;
        controller->GameOverPosition = &line;
        Listen(movedDown, &Core::GameOverController::OnAlienMoved);
        Listen(shipDied, &Core::GameOverController::OnSpaceShipKilled);
    }

    // The wiring of the play scene: a listener per channel, bound to the controller's handler.
    void Listen(const std::shared_ptr<Event::GameEvent>& channel,
                void (Core::GameOverController::*handler)(const Event::GameEventArgsPtr&)) {
        engine::SceneObject& ear = Create(channel->name() + " listener");
        // Wired while inactive, so the listener already has its channel and response when it is
        // enabled. `controller` must be set before this is called, as the constructor does.
        ear.SetActive(false);
        auto& listener = ear.AddComponent<Event::GameEventListener>();
        listener.Event = channel;
        listener.Response.Add(controller, handler);
        ear.SetActive(true);
    }

    engine::SceneObject& Alien(float y) {
        engine::SceneObject& alien = Create("Alien");
        alien.setPosition({0, y, 0});
        return alien;
    }

    std::shared_ptr<Event::GameEvent> gameOver = std::make_shared<Event::GameEvent>("gameOver");
    std::shared_ptr<Event::GameEvent> movedDown = std::make_shared<Event::GameEvent>("movedDown");
    std::shared_ptr<Event::GameEvent> shipDied = std::make_shared<Event::GameEvent>("shipDied");
    Core::GameOverController* controller = nullptr;
    // Has to stay below `gameOver`, which it is built from; members are initialised in declaration
    // order.
    RaiseLog raises{gameOver};
};

struct LineCase {
    std::string name;
    float alienY;
    std::size_t raises;
};

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class GameOverControllerLine : public GameOverFixture,
                               public ::testing::WithParamInterface<LineCase> {};

TEST_P(GameOverControllerLine, OneMovedDownRecord) {
    const LineCase& c = GetParam();
    movedDown->Raise(Event::RecordNow(Alien(c.alienY)));
    EXPECT_EQ(raises.size(), c.raises);
}

// The comparison is strict: an alien at exactly -4 raises nothing, while -4.001 is enough.
INSTANTIATE_TEST_SUITE_P(Cases, GameOverControllerLine,
                         ::testing::Values(LineCase{"Above", -3.9f, 0},
                                           LineCase{"ExactlyOnTheLine", kLine, 0},
                                           LineCase{"JustBelow", -4.001f, 1},
                                           LineCase{"FarBelow", -40, 1}),
                         testing_support::CaseName());

class GameOverControllerTest : public GameOverFixture {};

TEST_F(GameOverControllerTest, RecordNamesItselfAndTheMomentOfTheRaise) {
    // Moves the clock away from zero, so a record that left its time unset would not match.
    Frames(3);
    movedDown->Raise(Event::RecordNow(Alien(-5)));
    ASSERT_EQ(raises.size(), 1u);
    const auto& record = raises.raises[0].record;
    // The record names the controller's object, not the alien, and does not carry the alien's
    // record as its trigger.
    EXPECT_EQ(record->sender.tryGet(), &controller->sceneObject());
    EXPECT_FLOAT_EQ(record->time, engine::Time::time());
    EXPECT_EQ(record->triggerEvent, nullptr);
}

TEST_F(GameOverControllerTest, DescentEndsTheGameAtOnceAndEveryFrameBelow) {
    // Chosen so that no frame lands exactly on the line: steps of 0.02 give -3.99 after 25 frames
    // and -4.01 after 26. Starting from -3.5 would reach -4 itself, where float rounding would
    // decide the result.
    engine::SceneObject& alien = Alien(-3.49f);
    alien.AddComponent<Descender>(movedDown, 1.0f);

    Frames(50);

    ASSERT_FALSE(raises.raises.empty());
    // Below the line from the 26th frame on (y = -4.01): the first raise comes in that frame, then
    // one in every frame after it, with nothing remembered.
    EXPECT_EQ(raises.raises.front().frame, engine::Time::frameCount() - 24);
    // Frames 26 to 50 inclusive make 25 raises, which also puts the first one 24 frames before the
    // last.
    EXPECT_EQ(raises.size(), 25u);
    EXPECT_LT(alien.position().y, kLine);
}

TEST_F(GameOverControllerTest, TwoAliensBelowInOneFrameRaiseTwice) {
    // A single step takes each of these two from -3.99 to -4.01. The third alien announces its
    // move as well but stays far above the line, so two raises are expected, not three.
    Alien(-3.99f).AddComponent<Descender>(movedDown, 1.0f);
    Alien(-3.99f).AddComponent<Descender>(movedDown, 1.0f);
    Alien(0).AddComponent<Descender>(movedDown, 1.0f);

    Frames(1);

    EXPECT_EQ(raises.CountInFrame(engine::Time::frameCount()), 2u);
}

TEST_F(GameOverControllerTest, ShipDeathEndsTheGameWhereverTheAliensAre) {
    engine::SceneObject& ship = Create("Ship");
    for (float alienY : {10.0f, kLine, -10.0f}) {
        SCOPED_TRACE(alienY);
        // Cleared so each pass counts its own two raises. Aliens from earlier passes remain, but
        // they send no records.
        raises.raises.clear();
        Alien(alienY);
        shipDied->Raise(Event::RecordNow(ship));
        shipDied->Raise(Event::RecordNow(ship));
        EXPECT_EQ(raises.size(), 2u);
    }
}

TEST_F(GameOverControllerTest, DeathRecordIsNotRead) {
    // A null record must be harmless here: the ship's death alone ends the game, so the handler
    // has no need to look at its argument.
    shipDied->Raise(nullptr);
    EXPECT_EQ(raises.size(), 1u);
}

TEST_F(GameOverControllerTest, WithoutChannelNothingIsRaisedOrReported) {
    controller->GameOverEvent = nullptr;
    // Both causes would raise with a channel set, so the silence comes from the missing channel.
    movedDown->Raise(Event::RecordNow(Alien(-10)));
    shipDied->Raise(Event::RecordNow(Create("Ship")));
    EXPECT_EQ(raises.size(), 0u);
    EXPECT_EQ(log.count(engine::LogKind::Error), 0);
}

}  // namespace
