/*
 * Drives an AlienController through steps and waves and checks where aliens end up, when they move
 * and which direction is published. The fixture builds a formation with far-off limits and wires
 * event channels to the controller; a test places aliens, usually calls StartWave, then advances
 * time with helpers such as RunStep or MeasureInterval. Births, deaths and wave starts go in
 * through channels, and moved-down records come out and are stored. A sideways step moves by speed
 * and frame time, so it is compared loosely; a step down ends in an exact placement.
 */
#include "game/Core/AlienController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/Core/Alien.h"
#include "game/Core/DestroyByTime.h"
#include "game/Core/MockMovementController.h"
#include "game/Event/GameEvent.h"
#include "game/Event/GameEventListener.h"
#include "game/Event/Records.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace {

using Core::Alien;
using Core::AlienController;
using engine::SceneObject;
using engine::Vec3;

// Positions are sums of float steps.
constexpr float kEps = 1e-4f;
// From the first frame of a step to the last look at it, short of the next step (2 s on).
constexpr double kStepSeconds = 1.9;
// Longer than any step or wave these tests wait for.
constexpr double kGiveUp = 8;

// Turning at a limit costs a Down step of its own; the formation travels the other way in the step
// after it.
enum class Step { Right, Left, Down };

// One step as seen from one alien: its displacement and the published direction per frame.
struct StepTrace {
    Vec3 displacement;
    // Seconds since the step's first move, paired with the direction: 1 for right, -1 for left, 0
    // at rest or on the way down.
    std::vector<std::pair<float, float>> directionBySecond;
};

// Values are copied out when the event is raised, so later movement or the alien's destruction
// does not alter a record.
struct MovedDown {
    std::uint64_t senderId;
    float time;
    float y;
};

class AlienControllerTest : public testing_support::EngineFixture {
protected:
    AlienControllerTest() {
        // Far enough away that the formation does not turn unless a test brings a limit closer.
        leftLimit.setPosition({-100, 0, 0});
        rightLimit.setPosition({100, 0, 0});
        controller.AlienMockMovementController = movement;
        controller.LeftLimit = &leftLimit;
        controller.RightLimit = &rightLimit;
        controller.AlienMovedDownEvent = movedDown;
        SceneObject& wiring = Create("Wiring");
        // The listeners are added while their object is inactive, so none goes live before its
        // channel and response are set.
        wiring.SetActive(false);
        Listen(wiring, spawnDone).Add(&controller, &AlienController::OnSpawnDone);
        Listen(wiring, created).Add(&controller, &AlienController::OnAlienCreated);
        Listen(wiring, killed).Add(&controller, &AlienController::OnAlienKilled);
        Listen(wiring, movedDown).Add([this](const Event::GameEventArgsPtr& args) {
            movedDownRecords.push_back({args->senderId, args->time, args->sender->position().y});
        });
        wiring.SetActive(true);
    }

    // Adds a listener for the channel and returns its response list, so the caller can attach
    // either a controller method or a lambda.
    static engine::ResponseList<const Event::GameEventArgsPtr&>& Listen(
        SceneObject& object, const std::shared_ptr<Event::GameEvent>& channel) {
        auto& listener = object.AddComponent<Event::GameEventListener>();
        listener.Event = channel;
        return listener.Response;
    }

    // Row and column are independent of the position, so tests can give cells outside the grid or
    // add columns out of order. The position is in world space even under another parent. The
    // fields are filled in before StartWave runs the frame in which the alien announces itself.
    Alien& AddAlien(int row, int column, Vec3 position, SceneObject* parent = nullptr) {
        SceneObject& object = Create("Alien", parent != nullptr ? parent : &formation);
        object.setPosition(position);
        auto& alien = object.AddComponent<Alien>();
        alien.row = row;
        alien.column = column;
        alien.SpawnableCreatedEvent = created;
        alien.SpawnableDestroyedEvent = killed;
        return alien;
    }

    // Aliens one unit apart, row 0 at y 0 and lower rows below it.
    std::vector<Alien*> AddGrid(int rows, int columns) {
        std::vector<Alien*> aliens;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                // Stored row by row, so the alien at a row and column has index row * columns +
                // column: in a grid of 5 x 2, index 8 opens the bottom row.
                aliens.push_back(&AddAlien(row, column, {float(column), -float(row), 0}));
            }
        }
        return aliens;
    }

    // A timed object riding along with the formation, which lives far longer than any test.
    SceneObject& AddProbe(SceneObject* parent, int timers = 1) {
        SceneObject& probe = Create("Probe", parent);
        // Held inactive until the timers have their long lifetime, so that none starts with its
        // default.
        probe.SetActive(false);
        for (int i = 0; i < timers; ++i) {
            probe.AddComponent<Core::DestroyByTime>().timeToDestroy = 1e6f;
        }
        probe.SetActive(true);
        return probe;
    }

    // Lets the aliens announce themselves, then declares the wave in place.
    void StartWave() {
        Frames(1);
        spawnDone->Raise(Event::RecordNow(formation));
    }

    // The top row moves last in a step down; it has landed once it stands a step below where it
    // stood, which its gliding alone never reaches.
    bool Landed(const Alien& topRowAlien, float fromY) const {
        return topRowAlien.sceneObject().position().y <= fromY - controller.StepSize + kEps;
    }

    // Runs the next step, which begins in the first frame in which `watched` moves.
    StepTrace RunStep(const Alien& watched) {
        // `watched` has to be among the first to move: any alien for a sideways step, but one of
        // the bottom row for a step down. With a higher row the window would open late and could
        // reach into the next step. The window of 1.9 s is made for the first wave's interval of 2
        // s.
        const SceneObject& object = watched.sceneObject();
        Vec3 before = object.position();
        StepTrace trace;
        RunUntil([&] { return object.position() != before; }, kGiveUp, "a step's first move");
        float start = engine::Time::time();
        auto look = [&] {
            trace.directionBySecond.emplace_back(engine::Time::time() - start, movement->Direction);
        };
        // Takes in the frame that ended the wait, which would otherwise be missing from the trace.
        look();
        RunFor(kStepSeconds, look);
        trace.displacement = object.position() - before;
        return trace;
    }

    // The step interval in force, read from the speed of a probe during the next step.
    float MeasureInterval(const SceneObject& probe) {
        // Waiting for rest first makes sure that the step measured is a new one; a step already
        // running may still have the old speed. Only sideways steps publish a direction, so a step
        // down is waited out as well.
        RunUntil([&] { return movement->Direction == 0; }, kGiveUp, "the end of a step");
        RunUntil([&] { return movement->Direction != 0; }, kGiveUp, "the next step");
        float x = probe.position().x;
        Frames(1);
        float dx = std::fabs(probe.position().x - x);
        // A sideways step covers StepSize in half the interval, so dx = 2 * StepSize * delta /
        // interval, solved here for the interval. With a step of 1 and a frame of 0.02 s, a dx of
        // 0.02 means 2 s.
        return 2 * controller.StepSize * engine::Time::deltaTime() / dx;
    }

    // Expects the speed and timing given by Delay, so it fits only while no kills have shortened
    // the interval, which leaves Delay as it was.
    void ExpectStep(const StepTrace& trace, Step expected) {
        float stepSize = controller.StepSize;
        // The distance covered in one frame. Sideways movement adds up speed times frame time, so
        // a step can end this much too far or too short: 0.02 for a step of 1, a Delay of 2 and
        // frames of 0.02 s.
        float oneFrame = 2 * stepSize * kDelta / controller.Delay;
        switch (expected) {
            case Step::Down:
                EXPECT_NEAR(trace.displacement.x, 0, kEps);
                EXPECT_NEAR(trace.displacement.y, -stepSize, kEps);
                break;
            case Step::Right:
            case Step::Left: {
                float sign = expected == Step::Right ? 1.0f : -1.0f;
                EXPECT_NEAR(trace.displacement.x, sign * stepSize, oneFrame + kEps);
                // Compared exactly, as a sideways step must not touch the height at all.
                EXPECT_EQ(trace.displacement.y, 0);
                break;
            }
        }
        ExpectDirections(trace, expected);
    }

    void ExpectDirections(const StepTrace& trace, Step expected) {
        float sign = expected == Step::Right ? 1.0f : (expected == Step::Left ? -1.0f : 0.0f);
        // The direction is published while the formation moves, which is the first half of the
        // interval, and is 0 for the rest. Frames within about one delta of the change are not
        // judged: with a Delay of 2 and frames of 0.02 s, those between 0.98 and 1.02 s.
        float half = controller.Delay * 0.5f;
        for (auto [second, direction] : trace.directionBySecond) {
            if (second < half - kDelta + kTimeTolerance) {
                EXPECT_EQ(direction, sign) << "at " << second << " s";
            } else if (second > half + kDelta - kTimeTolerance) {
                EXPECT_EQ(direction, 0) << "at " << second << " s";
            }
        }
    }

    // Keeps the order in which the records came in, so front() is the start of the alien's descent
    // and back() its last frame.
    std::vector<MovedDown> RecordsOf(const Alien& alien) const {
        std::vector<MovedDown> found;
        for (const MovedDown& record : movedDownRecords) {
            if (record.senderId == alien.sceneObject().id()) {
                found.push_back(record);
            }
        }
        return found;
    }

    std::shared_ptr<Event::GameEvent> spawnDone = std::make_shared<Event::GameEvent>("SpawnDone");
    std::shared_ptr<Event::GameEvent> created = std::make_shared<Event::GameEvent>("Created");
    std::shared_ptr<Event::GameEvent> killed = std::make_shared<Event::GameEvent>("Killed");
    std::shared_ptr<Event::GameEvent> movedDown = std::make_shared<Event::GameEvent>("MovedDown");
    std::shared_ptr<Core::MockMovementController> movement =
        std::make_shared<Core::MockMovementController>("AlienMovement");
    SceneObject& leftLimit = Create("LeftLimit");
    SceneObject& rightLimit = Create("RightLimit");
    SceneObject& formation = Create("Formation");
    // Members are initialised in the order they are declared, so formation has to stay above this
    // line.
    AlienController& controller = formation.AddComponent<AlienController>();
    std::vector<MovedDown> movedDownRecords;
};

struct SideLimitCase {
    const char* name;
    float leftLimit;
    float rightLimit;
    std::vector<Step> steps;
};

class AlienSideLimitTest : public AlienControllerTest,
                           public ::testing::WithParamInterface<SideLimitCase> {};

// One row at x 0, 1 and 2: the limits decide when the formation turns.
TEST_P(AlienSideLimitTest, TurnsAtTheLimitTowardsWhichItMoves) {
    leftLimit.setPosition({GetParam().leftLimit, 0, 0});
    rightLimit.setPosition({GetParam().rightLimit, 0, 0});
    std::vector<Alien*> row = AddGrid(1, 3);
    StartWave();
    for (std::size_t i = 0; i < GetParam().steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        // RunStep stops shortly before the next step begins, so repeated calls see consecutive
        // steps with none skipped.
        ExpectStep(RunStep(*row[0]), GetParam().steps[i]);
    }
}

// Only the limit ahead is tested: after "RightmostAtRightLimit" steps down, its last alien is
// still at 2 but the row goes left. In "OneStepShort" 2 is below 2.9, so one step right brings it
// to about 3 and the next goes down. The limits 2.9 and -0.9 stand a tenth before whole steps,
// since a sideways step may fall short by a frame's distance.
INSTANTIATE_TEST_SUITE_P(
    Steps, AlienSideLimitTest,
    ::testing::Values(
        SideLimitCase{"RightmostAtRightLimit", -100, 2, {Step::Down, Step::Left, Step::Left}},
        SideLimitCase{"RightmostBeyondRightLimit", -100, 1.5f, {Step::Down, Step::Left}},
        SideLimitCase{"OneStepShort", -100, 2.9f, {Step::Right, Step::Down, Step::Left}},
        SideLimitCase{
            "BackAtLeftLimit", -0.9f, 2, {Step::Down, Step::Left, Step::Down, Step::Right}},
        SideLimitCase{"FarFromBoth", -100, 100, {Step::Right, Step::Right, Step::Right}}),
    testing_support::CaseName());

// Fine frames, so that the frame grid blurs the timing by a millisecond at most.
TEST_F(AlienControllerTest, VerticalStepMovesRowsBottomFirstInEqualSlices) {
    SetFrameDelta(0.001f);
    std::vector<Alien*> aliens = AddGrid(5, 2);
    // Puts the right column on the limit, so the very first step goes down.
    rightLimit.setPosition({1, 0, 0});
    StartWave();
    ASSERT_TRUE(RunUntil([&] { return !movedDownRecords.empty(); }, kGiveUp));
    float start = movedDownRecords.front().time;
    ASSERT_TRUE(RunUntil([&] { return Landed(*aliens[0], 0); }, kGiveUp, "the top row's landing"));
    float end = engine::Time::time();

    // Set one turn early, so that the bottom row passes the same check as the rows above it.
    float previousStart = start - 0.3f;
    for (int row = 4; row >= 0; --row) {
        SCOPED_TRACE("row " + std::to_string(row));
        std::vector<MovedDown> records = RecordsOf(*aliens[row * 2]);
        ASSERT_FALSE(records.empty());
        float rowStart = records.front().time;
        float rowLast = records.back().time;
        // Each row begins one movement and one wait (0.1 s + 0.2 s) after the row below it.
        EXPECT_GE(rowStart - previousStart, 0.3 - kTimeTolerance);
        EXPECT_LE(rowStart - previousStart, 0.3 + 2 * frameDelta() + kTimeTolerance);
        // A row's records span its movement of 0.1 s, less up to one frame, as the first and last
        // record each fall on a frame.
        EXPECT_LT(rowLast - rowStart, 0.1 + kTimeTolerance);
        EXPECT_GE(rowLast - rowStart, 0.1 - frameDelta() - kTimeTolerance);
        previousStart = rowStart;
    }
    // Index 8 is row 4, column 0: the bottom row leads, so that no row moves into the one below
    // it.
    EXPECT_EQ(movedDownRecords.front().senderId, aliens[8]->sceneObject().id());
    // Four rows of a movement and a wait (0.3 s) each, then the top row's movement (0.1 s).
    EXPECT_GE(end - start, 1.3 - kTimeTolerance);
    EXPECT_LE(end - start, 1.3 + 10 * frameDelta() + kTimeTolerance);
}

struct StepSizeCase {
    const char* name;
    float size;
};

class AlienRowPlacementTest : public AlienControllerTest,
                              public ::testing::WithParamInterface<StepSizeCase> {};

// Rows with uneven heights: each lands one step below its first alien, the others in line.
TEST_P(AlienRowPlacementTest, EveryAlienOfARowEndsOneStepBelowTheFirst) {
    controller.StepSize = GetParam().size;
    std::vector<std::vector<Alien*>> rows(3);
    for (int row = 0; row < 3; ++row) {
        float top = -2.0f * float(row);
        // "First" means first added and not lowest column: the alien in column 3 sets the height
        // for its row.
        rows[row].push_back(&AddAlien(row, 3, {3, top, 0}));
        rows[row].push_back(&AddAlien(row, 0, {0, top + 0.3f, 0}));
        rows[row].push_back(&AddAlien(row, 1, {1, top - 0.2f, 0}));
    }
    rightLimit.setPosition({3, 0, 0});
    std::map<const Alien*, Vec3> start;
    for (auto& row : rows) {
        for (Alien* alien : row) {
            start[alien] = alien->sceneObject().position();
        }
    }
    StartWave();
    // Three rows take 0.3 + 0.3 + 0.1 = 0.7 s, so all have landed well within the window.
    RunStep(*rows[2][0]);
    for (auto& row : rows) {
        // With a step of 0.5, row 1 starts at -2, -1.7 and -2.2 and ends at -2.5 throughout, so
        // its aliens travel 0.5, 0.8 and 0.3.
        float target = start[row.front()].y - GetParam().size;
        for (Alien* alien : row) {
            EXPECT_FLOAT_EQ(alien->sceneObject().position().y, target);
            EXPECT_EQ(alien->sceneObject().position().x, start[alien].x);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(StepSizes, AlienRowPlacementTest,
                         ::testing::Values(StepSizeCase{"OneUnit", 1.0f},
                                           StepSizeCase{"HalfAUnit", 0.5f},
                                           StepSizeCase{"TwoAndAHalfUnits", 2.5f}),
                         testing_support::CaseName());

// Moving-down records: one per existing alien of the moving row per frame, none for the
// placement that completes the drop.
TEST_F(AlienControllerTest, MovedDownIsRaisedPerAlienPerFrameOfTheDescent) {
    std::vector<Alien*> aliens = AddGrid(3, 3);
    rightLimit.setPosition({2, 0, 0});
    StartWave();
    RunStep(*aliens[6]);

    std::map<float, std::set<std::uint64_t>> sendersByFrame;
    for (const MovedDown& record : movedDownRecords) {
        // insert reports false for an id already present, which would mean two records for one
        // alien in one frame. Records of one frame hold the same time value, so a float works as
        // the key.
        EXPECT_TRUE(sendersByFrame[record.time].insert(record.senderId).second);
    }
    for (auto& [time, senders] : sendersByFrame) {
        // Exactly one row's aliens in each frame, so the descents of two rows do not overlap.
        EXPECT_EQ(senders.size(), 3u) << "at " << time;
    }
    for (int row = 0; row < 3; ++row) {
        std::size_t frames = RecordsOf(*aliens[row * 3]).size();
        // A movement of 0.1 s at 0.02 s a frame.
        EXPECT_GE(frames, 5u);
        for (int column = 0; column < 3; ++column) {
            const Alien& alien = *aliens[row * 3 + column];
            std::vector<MovedDown> records = RecordsOf(alien);
            EXPECT_EQ(records.size(), frames);
            for (const MovedDown& record : records) {
                // Even the last record is taken clearly above the landing height, so the final
                // placement raises none.
                EXPECT_GT(record.y, alien.sceneObject().position().y + 0.05f);
            }
        }
    }
}

TEST_F(AlienControllerTest, RowsMoveWithoutAMovedDownChannel) {
    // The channel is optional. The listener stays connected, so the empty list at the end shows
    // that nothing was raised on the old one.
    controller.AlienMovedDownEvent = nullptr;
    std::vector<Alien*> aliens = AddGrid(2, 2);
    rightLimit.setPosition({1, 0, 0});
    StartWave();
    ExpectStep(RunStep(*aliens[2]), Step::Down);
    EXPECT_FLOAT_EQ(aliens[0]->sceneObject().position().y, -1);
    EXPECT_TRUE(movedDownRecords.empty());
}

struct SpeedUpCase {
    int waveSize;
    int kills;
    int speedUps;
};

class AlienSpeedUpTest : public AlienControllerTest,
                         public ::testing::WithParamInterface<SpeedUpCase> {};

// The interval shrinks when half and when a quarter of the wave is left; a probe shows it even
// when no alien is left to move.
TEST_P(AlienSpeedUpTest, IntervalShrinksAtHalfAndQuarter) {
    std::vector<Alien*> aliens = AddGrid(5, 11);
    // These are switched off before they can announce themselves, so they do not count towards the
    // size of the wave.
    for (std::size_t i = GetParam().waveSize; i < aliens.size(); ++i) {
        aliens[i]->sceneObject().SetActive(false);
    }
    SceneObject& probe = AddProbe(&formation);
    StartWave();
    for (int i = 0; i < GetParam().kills; ++i) {
        aliens[i]->Destroy();
    }
    float expected = controller.Delay;
    for (int i = 0; i < GetParam().speedUps; ++i) {
        // Each speed-up multiplies the interval in force: 2 s become 1.32 s and then 0.8712 s.
        expected *= 0.66f;
    }
    EXPECT_NEAR(MeasureInterval(probe), expected, 1e-3f);
    // Speed-ups change only the interval in force. Delay is kept, as the next wave is worked out
    // from it.
    EXPECT_EQ(controller.Delay, 2);
}

// The marks are reached when the aliens left are at most a half or a quarter of the wave. Of 55,
// 27 kills leave 28, above 27.5, and the 28th kill speeds up; 41 leave 14, above 13.75, and the
// 42nd speeds up again. A single kill brings one speed-up at most: in a wave of one it passes both
// marks and counts once.
INSTANTIATE_TEST_SUITE_P(Waves, AlienSpeedUpTest,
                         ::testing::Values(SpeedUpCase{55, 0, 0}, SpeedUpCase{55, 27, 0},
                                           SpeedUpCase{55, 28, 1}, SpeedUpCase{55, 41, 1},
                                           SpeedUpCase{55, 42, 2}, SpeedUpCase{55, 54, 2},
                                           SpeedUpCase{1, 1, 1}, SpeedUpCase{2, 1, 1},
                                           SpeedUpCase{2, 2, 2}, SpeedUpCase{4, 2, 1},
                                           SpeedUpCase{4, 3, 2}),
                         [](const auto& info) {
                             return std::to_string(info.param.kills) + "Of" +
                                    std::to_string(info.param.waveSize) + "Killed";
                         });

TEST_F(AlienControllerTest, NextWaveStartsAtItsDelayAfterSpeedUps) {
    std::vector<Alien*> aliens = AddGrid(5, 11);
    SceneObject& probe = AddProbe(&formation);
    StartWave();
    for (int i = 0; i < 42; ++i) {
        aliens[i]->Destroy();
    }
    EXPECT_NEAR(MeasureInterval(probe), 2 * 0.66f * 0.66f, 1e-3f);
    spawnDone->Raise(Event::RecordNow(formation));
    // 2 - 0.1, taken from Delay and not from the shortened 0.8712 s.
    EXPECT_NEAR(MeasureInterval(probe), 1.9f, 1e-3f);
}

TEST_F(AlienControllerTest, EachWaveStartsATenthFasterDownToTheFloor) {
    // There are no aliens in this test, so only the probe can show the speed.
    SceneObject& probe = AddProbe(&formation);
    Frames(1);
    for (int wave = 1; wave <= 12; ++wave) {
        SCOPED_TRACE("wave " + std::to_string(wave));
        spawnDone->Raise(Event::RecordNow(formation));
        // Wave 1 has 2 s, wave 10 has 1.1 s, and wave 11 reaches the floor of 1 s, where it stays.
        double decimal = wave <= 10 ? 2.0 - 0.1 * (wave - 1) : 1.0;
        if (wave == 1 || wave > 10) {
            // The first wave uses Delay as it was set and the floor is assigned as it is, so both
            // are exact.
            EXPECT_EQ(controller.Delay, static_cast<float>(decimal));
        } else {
            // Single precision: each lands a hair below its decimal value.
            EXPECT_LT(static_cast<double>(controller.Delay), decimal);
            EXPECT_NEAR(controller.Delay, decimal, 1e-5);
        }
        EXPECT_NEAR(MeasureInterval(probe), decimal, 1e-3);
    }
}

struct FloorCase {
    const char* name;
    float delay;
    float minDelay;
    float firstWave;
    float secondWave;
};

class AlienDelayFloorTest : public AlienControllerTest,
                            public ::testing::WithParamInterface<FloorCase> {};

TEST_P(AlienDelayFloorTest, DelayNeverDropsBelowMinDelayAfterTheFirstWave) {
    controller.Delay = GetParam().delay;
    controller.MinDelay = GetParam().minDelay;
    StartWave();
    EXPECT_FLOAT_EQ(controller.Delay, GetParam().firstWave);
    spawnDone->Raise(Event::RecordNow(formation));
    EXPECT_FLOAT_EQ(controller.Delay, GetParam().secondWave);
}

// The first wave takes Delay unchanged even when it is below the floor, as with 0.5. From the
// second wave on, 0.1 is taken off and the result raised to MinDelay if needed: 1.05 would give
// 0.95 and becomes 1, and 0.5 goes up to 1.
INSTANTIATE_TEST_SUITE_P(Floors, AlienDelayFloorTest,
                         ::testing::Values(FloorCase{"TenthFasterAboveTheFloor", 2, 1, 2, 1.9f},
                                           FloorCase{"StopsAtTheFloor", 1.05f, 1, 1.05f, 1},
                                           FloorCase{"StaysOnTheFloor", 1, 1, 1, 1},
                                           FloorCase{"FirstWaveBelowTheFloor", 0.5f, 1, 0.5f, 1},
                                           FloorCase{"LowerFloor", 3, 0.5f, 3, 2.9f}),
                         testing_support::CaseName());

TEST_F(AlienControllerTest, EveryNewWaveStartsMovingRight) {
    std::vector<Alien*> row = AddGrid(1, 3);
    rightLimit.setPosition({2, 0, 0});
    StartWave();
    ExpectStep(RunStep(*row[0]), Step::Down);
    ExpectStep(RunStep(*row[0]), Step::Left);
    // The row was last travelling left and has plenty of room there, so a step to the right can
    // only come from the new wave resetting the direction.
    spawnDone->Raise(Event::RecordNow(formation));
    ExpectStep(RunStep(*row[0]), Step::Right);
}

struct InactiveCase {
    const char* name;
    bool parentInactive;
    int row;
    int column;
    Vec3 position;
};

class InactiveAlienTest : public AlienControllerTest,
                          public ::testing::WithParamInterface<InactiveCase> {};

// An inactive alien far past the limit or outside the grid would change the steps if it counted.
TEST_P(InactiveAlienTest, IsNeitherMovedNorTested) {
    std::vector<Alien*> row = AddGrid(1, 3);
    // The visible row goes right once, from 2 to about 3, and then down. An alien counted at x 50
    // would make the first step a Down, and one counted outside the grid would stall a step.
    rightLimit.setPosition({2.9f, 0, 0});
    SceneObject& holder = Create("Holder", &formation);
    // Placed under a holder so that either the alien or just its parent can be switched off; in
    // the second case the alien's own flag stays on.
    Alien& hidden = AddAlien(GetParam().row, GetParam().column, GetParam().position, &holder);
    (GetParam().parentInactive ? holder : hidden.sceneObject()).SetActive(false);
    StartWave();
    ExpectStep(RunStep(*row[0]), Step::Right);
    ExpectStep(RunStep(*row[0]), Step::Down);
    // It hangs below the formation, so this also shows that a step moves aliens one by one and not
    // through their common parent.
    EXPECT_EQ(hidden.sceneObject().position(), GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(Aliens, InactiveAlienTest,
                         ::testing::Values(InactiveCase{"PastRightLimit", false, 0, 0, {50, 0, 0}},
                                           InactiveCase{
                                               "UnderInactiveParent", true, 0, 0, {50, 0, 0}},
                                           InactiveCase{"OutsideGrid", false, 9, 20, {0, -3, 0}}),
                         testing_support::CaseName());

struct OutOfGridCase {
    const char* name;
    int row;
    int column;
    float rightLimit;
    float secondStepX;
};

class AlienOutOfGridTest : public AlienControllerTest,
                           public ::testing::WithParamInterface<OutOfGridCase> {};

// A bad column stalls the sideways steps, a bad row the steps down; the direction still turns.
TEST_P(AlienOutOfGridTest, StallsOnlyTheStepThatSortsByIt) {
    std::vector<Alien*> row = AddGrid(1, 3);
    AddAlien(GetParam().row, GetParam().column, {-5, 0, 0});
    rightLimit.setPosition({GetParam().rightLimit, 0, 0});
    StartWave();
    float x0 = row[0]->sceneObject().position().x;
    std::set<float> directions;
    auto look = [&] { directions.insert(movement->Direction); };
    // Steps are 2 s apart. By 3.9 s the first has had its turn and the second has not begun; 2 s
    // more take in the whole movement of the second.
    RunFor(3.9, look);
    EXPECT_EQ(row[0]->sceneObject().position(), (Vec3{x0, 0, 0}));
    RunFor(2, look);
    EXPECT_NEAR(row[0]->sceneObject().position().x, x0 + GetParam().secondStepX, 2 * kDelta + kEps);
    EXPECT_EQ(row[0]->sceneObject().position().y, 0);
    std::set<float> expected{0.0f};
    if (GetParam().secondStepX != 0) {
        // After a stalled step down the row still turns and goes left, so -1 is published. Stalled
        // sideways steps publish nothing but 0.
        expected.insert(-1.0f);
    }
    EXPECT_EQ(directions, expected);
    // A cell outside the grid is passed over without a word in the log.
    EXPECT_EQ(log.count(engine::LogKind::Error), 0);
}

// The grid has 5 rows and 11 columns counted from 0, so row 5 and column 11 are the first ones
// outside. The right limit picks the kind of first step: 100 leaves it sideways and 2 makes it a
// step down.
INSTANTIATE_TEST_SUITE_P(Grid, AlienOutOfGridTest,
                         ::testing::Values(OutOfGridCase{"ColumnPastGrid", 0, 11, 100, 0},
                                           OutOfGridCase{"NegativeColumn", 0, -1, 100, 0},
                                           OutOfGridCase{"RowPastGrid", 5, 0, 2, -1},
                                           OutOfGridCase{"NegativeRow", -1, 0, 2, -1}),
                         testing_support::CaseName());

// Before the first wave the interval is 0: a step begins every frame and has no time to move,
// even with an alien at the limit, which makes every other step a step down.
TEST_F(AlienControllerTest, StepsBeforeTheFirstWaveMoveNothing) {
    std::vector<Alien*> row = AddGrid(2, 3);
    rightLimit.setPosition({2, 0, 0});
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        EXPECT_EQ(movement->Direction, 0);
    }
    for (std::size_t i = 0; i < row.size(); ++i) {
        // Turns the index back into the cell AddGrid used: 4 is column 1 of row 1, at x 1 and y
        // -1.
        EXPECT_EQ(row[i]->sceneObject().position(), (Vec3{float(i % 3), -float(i / 3), 0}));
    }
    EXPECT_TRUE(movedDownRecords.empty());
}

// The play scene switches the formation off while a wave appears, often in the middle of a step.
TEST_F(AlienControllerTest, SwitchedOffMidStepItPublishesNoDirectionUntilItStepsAgain) {
    std::vector<Alien*> row = AddGrid(1, 3);
    StartWave();
    ASSERT_TRUE(RunUntil([&] { return movement->Direction != 0; }, kGiveUp, "a step"));
    Vec3 stoppedAt = row[0]->sceneObject().position();

    controller.SetEnabled(false);
    // No frame runs in between: switching off has to publish the 0 itself, since the interrupted
    // step no longer gets to its end and the direction would stay as it was.
    EXPECT_EQ(movement->Direction, 0);
    // Two whole intervals, long enough for a step to show if one still ran.
    RunFor(2 * controller.Delay);
    EXPECT_EQ(row[0]->sceneObject().position(), stoppedAt);
    EXPECT_EQ(movement->Direction, 0);

    controller.SetEnabled(true);
    EXPECT_TRUE(RunUntil([&] { return movement->Direction != 0; }, kGiveUp, "the next step"));
}

TEST_F(AlienControllerTest, TimedObjectsBelowTheFormationMoveOnlySideways) {
    std::vector<Alien*> row = AddGrid(1, 3);
    rightLimit.setPosition({2.9f, 0, 0});
    SceneObject& nested = Create("Nested", &formation);
    // Sits two levels down, so the search for timed objects must go deeper than the formation's
    // direct children.
    SceneObject& below = AddProbe(&nested);
    // An object with two timers is still one object and moves once.
    SceneObject& twoTimers = AddProbe(&formation, 2);
    SceneObject& outside = AddProbe(nullptr);
    StartWave();
    for (Step step : {Step::Right, Step::Down, Step::Left}) {
        std::vector<SceneObject*> probes{&below, &twoTimers};
        std::vector<Vec3> before;
        for (SceneObject* probe : probes) {
            before.push_back(probe->position());
        }
        StepTrace trace = RunStep(*row[0]);
        for (std::size_t i = 0; i < probes.size(); ++i) {
            Vec3 moved = probes[i]->position() - before[i];
            // The probes get the same movement per frame as the aliens. If the movement went by
            // timer, the one with two would cover twice the distance.
            EXPECT_NEAR(moved.x, trace.displacement.x, kEps) << "probe " << i;
            EXPECT_EQ(moved.y, 0);
            if (step == Step::Down) {
                EXPECT_EQ(moved.x, 0);
            }
        }
    }
    // Has a timer but no place below the formation, so it stays where it was made.
    EXPECT_EQ(outside.position(), Vec3{});
}

TEST_F(AlienControllerTest, AliensDestroyedDuringASidewaysStepAreSkipped) {
    // Eight aliens: losing two does not yet shorten the interval.
    std::vector<Alien*> row = AddGrid(1, 8);
    StartWave();
    ASSERT_TRUE(RunUntil([&] { return movement->Direction != 0; }, kGiveUp));
    RunFor(0.2);
    // Destroyed 0.2 s into a movement that lasts 1 s, so the controller is still working through
    // its list of aliens.
    row[1]->Destroy();
    row[2]->Destroy();
    RunFor(kStepSeconds - 0.2);
    for (int i : {0, 7}) {
        // The survivors on both sides of the gap finish the step in full.
        EXPECT_NEAR(row[i]->sceneObject().position().x, float(i) + controller.StepSize,
                    kDelta + kEps);
    }
    ExpectStep(RunStep(*row[0]), Step::Right);
    // The outer aliens started 7 apart and must stay so, which shows that none missed a frame of
    // movement.
    EXPECT_NEAR(row[7]->sceneObject().position().x - row[0]->sceneObject().position().x, 7, kEps);
}

// Row 4 loses an alien while it moves, row 3 goes entirely before its turn, row 2 loses the
// alien whose height would have set the row's target.
TEST_F(AlienControllerTest, AliensDestroyedDuringAStepDownAreSkipped) {
    // Fine frames leave room to destroy aliens within the 0.1 s in which row 4 moves.
    SetFrameDelta(0.001f);
    std::vector<Alien*> aliens;
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Raises the first alien of row 2 to -1.6. Were it still to set the target, its row
            // would land at -2.6 and not at -3.
            float y = -float(row) + (row == 2 && column == 0 ? 0.4f : 0.0f);
            aliens.push_back(&AddAlien(row, column, {float(column), y, 0}));
        }
    }
    rightLimit.setPosition({2, 0, 0});
    StartWave();
    ASSERT_TRUE(RunUntil([&] { return !movedDownRecords.empty(); }, kGiveUp));
    float start = movedDownRecords.front().time;
    Frames(1);
    std::set<std::uint64_t> destroyed;
    // With three to a row, 13 is the middle of row 4, 9 to 11 are all of row 3, and 6 is the first
    // of row 2.
    for (int i : {13, 9, 10, 11, 6}) {
        // Ids are gathered before the call, since the alien must not be looked at once it is
        // destroyed.
        destroyed.insert(aliens[i]->sceneObject().id());
        aliens[i]->Destroy();
    }
    Frames(1);
    // Records up to the end of this frame are accepted; only later ones from a destroyed alien
    // count as a failure.
    float destroyedAt = engine::Time::time();
    ASSERT_TRUE(RunUntil([&] { return Landed(*aliens[0], 0); }, kGiveUp, "the top row's landing"));

    for (const MovedDown& record : movedDownRecords) {
        EXPECT_FALSE(destroyed.count(record.senderId) != 0 && record.time > destroyedAt);
    }
    EXPECT_FLOAT_EQ(aliens[12]->sceneObject().position().y, -5);
    EXPECT_FLOAT_EQ(aliens[14]->sceneObject().position().y, -5);
    // Row 2 takes its height from the first alien still there, at -2.
    EXPECT_FLOAT_EQ(aliens[7]->sceneObject().position().y, -3);
    EXPECT_FLOAT_EQ(aliens[8]->sceneObject().position().y, -3);
    // The emptied row still takes its turn, so row 2 begins two turns after row 4.
    float row2Start = RecordsOf(*aliens[7]).front().time;
    EXPECT_GE(row2Start - start, 0.6 - kTimeTolerance);
    EXPECT_LE(row2Start - start, 0.6 + 4 * frameDelta() + kTimeTolerance);
}

class AlienFrozenTimeTest : public AlienControllerTest,
                            public ::testing::WithParamInterface<Step> {};

TEST_P(AlienFrozenTimeTest, TimeScaleZeroHoldsARunningStepAndStartsNoOther) {
    std::vector<Alien*> row = AddGrid(1, 3);
    // A limit of 2 is where the last alien stands, so the step goes down; with 100 it goes right.
    rightLimit.setPosition({GetParam() == Step::Down ? 2.0f : 100.0f, 0, 0});
    StartWave();
    Vec3 before = row[0]->sceneObject().position();
    ASSERT_TRUE(RunUntil([&] { return row[0]->sceneObject().position() != before; }, kGiveUp));
    RunFor(0.1);
    Vec3 held = row[0]->sceneObject().position();
    float direction = movement->Direction;
    engine::Time::setTimeScale(0);
    // Held for several intervals' worth of frames. Position and direction are compared exactly, as
    // a time step of 0 must add nothing.
    for (int frame = 0; frame < 300; ++frame) {
        Frames(1);
        ASSERT_EQ(row[0]->sceneObject().position(), held);
        ASSERT_EQ(movement->Direction, direction);
    }
    engine::Time::setTimeScale(1);
    // Together with the 0.1 s before the freeze this makes 1.9 s of game time: long enough to
    // finish the step, too short for the next one to begin.
    RunFor(kStepSeconds - 0.1);
    Vec3 moved = row[0]->sceneObject().position() - before;
    if (GetParam() == Step::Down) {
        EXPECT_FLOAT_EQ(moved.y, -controller.StepSize);
    } else {
        EXPECT_NEAR(moved.x, controller.StepSize, 2 * kDelta + kEps);
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, AlienFrozenTimeTest, ::testing::Values(Step::Right, Step::Down),
                         [](const auto& info) {
                             return info.param == Step::Down ? "Down" : "Right";
                         });

}  // namespace
