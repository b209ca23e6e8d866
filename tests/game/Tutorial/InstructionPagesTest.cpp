// The tutorial's pages: which page a button leads to, what each page's script does to the ship's
// inputs, captions and spawners over time, and how leaving a page puts everything back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Core/RaiseLog.h"
#include "PageFixture.h"
#include "engine/core/Engine.h"
#include "support/CaseName.h"

namespace {

using engine::SceneObject;
using movement_test::RaiseLog;

class InstructionPagesTest : public tutorial_test::PageFixture {
protected:
    SceneObject& Page(const std::string& name) {
        if (name == "controls") {
            return *controlsPage;
        }
        // Any name other than "controls" and "powerups" gives the skill page, so a misspelt name
        // goes unnoticed.
        return name == "powerups" ? *powerupsPage : *skillshotsPage;
    }
    // Lists every active page, so comparing it with a single name also proves that the page left
    // behind was switched off.
    std::vector<std::string> ActivePages() const {
        std::vector<std::string> active;
        for (SceneObject* page : {controlsPage, powerupsPage, skillshotsPage}) {
            if (page->activeSelf()) {
                active.push_back(page->name());
            }
        }
        return active;
    }
};

// `start` is a key for Page, while `shown` is the name of the page's scene object. An empty
// caption means that no page lies in that direction.
struct LinkCase {
    const char* name;
    const char* start;
    bool forward;
    const char* shown;
    const char* nextCaption;
    const char* prevCaption;
};

class PageLinkTest : public InstructionPagesTest, public testing::WithParamInterface<LinkCase> {};

// The pages share both buttons and both captions, so a press has to be answered by the active page
// alone and the captions have to be rewritten by the page that comes up.
TEST_P(PageLinkTest, AButtonLeadsToItsPageOrNowhere) {
    const LinkCase& c = GetParam();
    Page(c.start).SetActive(true);
    Frames(1);
    (c.forward ? next : prev)->Press();
    Frames(1);
    EXPECT_EQ(ActivePages(), std::vector<std::string>{c.shown});
    EXPECT_EQ(nextText->text, c.nextCaption);
    EXPECT_EQ(prevText->text, c.prevCaption);
}

INSTANTIATE_TEST_SUITE_P(Pages, PageLinkTest,
                         testing::Values(LinkCase{"ControlsForwardToPowerups", "controls", true,
                                                  "PowerupsPage", "", "<< Controls (1/2)"},
                                         LinkCase{"ControlsBackDoesNothing", "controls", false,
                                                  "ControlsPage", ">> Powerups (2/2)", ""},
                                         LinkCase{"PowerupsBackToControls", "powerups", false,
                                                  "ControlsPage", ">> Powerups (2/2)", ""},
                                         LinkCase{"PowerupsForwardDoesNothing", "powerups", true,
                                                  "PowerupsPage", "", "<< Controls (1/2)"},
                                         LinkCase{"SkillshotsBackToPowerups", "skillshots", false,
                                                  "PowerupsPage", "", "<< Controls (1/2)"},
                                         LinkCase{"SkillshotsForwardDoesNothing", "skillshots",
                                                  true, "SkillshotsPage", "", "<< Powerups (2/2)"}),
                         testing_support::CaseName());

TEST_F(InstructionPagesTest, LeavingTheControlsOrPowerupPageRaisesItsResetAndTheSkillPageNone) {
    // The logs have to exist before the first page is activated, or a reset raised on entering
    // would be missed.
    RaiseLog controlsLog(controlsReset);
    RaiseLog powerupsLog(powerupsReset);
    controlsPage->SetActive(true);
    Frames(1);
    EXPECT_EQ(controlsLog.size(), 0u) << "entering is no reset";
    next->Press();
    // No frame passes after the press: the page is left, and its reset raised, inside Press.
    ASSERT_EQ(controlsLog.size(), 1u);
    EXPECT_EQ(controlsLog.raises[0].record->sender.tryGet(), controlsPage);
    EXPECT_EQ(powerupsLog.size(), 0u);
    // Pressing Next brought the powerup page up. It is switched off by hand because no button
    // leads from it to the skill page.
    powerupsPage->SetActive(false);
    skillshotsPage->SetActive(true);
    ASSERT_EQ(powerupsLog.size(), 1u);
    EXPECT_EQ(powerupsLog.raises[0].record->sender.tryGet(), powerupsPage);
    Frames(1);
    // Leaves the skill page for the powerup page. Neither log grows, since the first has no reset
    // event in this scene and the second is only being entered.
    prev->Press();
    EXPECT_EQ(controlsLog.size(), 1u);
    EXPECT_EQ(powerupsLog.size(), 1u);
}

// What the controls page shows at a moment of its first cycles, seconds after it came up.
struct ControlsMoment {
    double at;
    float direction;
    bool shooting;
    const char* lit;
};

TEST_F(InstructionPagesTest, TheControlsPageMovesRightThenLeftThenFiresEveryTwelveSeconds) {
    controlsPage->SetActive(true);
    EXPECT_EQ(ship->position(), InstructionPage::kShipStart);
    // The moments lie half a second off whole seconds, away from the changes between steps. A
    // caption stays lit after its action stops, as at 4.5 s. The second cycle starts at 12 s: 13.5
    // s matches 1.5 s of the first, but at 12.5 s the shooting caption is still lit, where at 0.5
    // s nothing was.
    const std::vector<ControlsMoment> moments = {
        {0.5, 0, false, ""},          {2.5, +1, false, "right"},  {4.5, 0, false, "right"},
        {6.5, -1, false, "left"},     {8.5, 0, false, "left"},    {10.5, 0, true, "shooting"},
        {12.5, 0, false, "shooting"}, {13.5, +1, false, "right"}, {18.5, -1, false, "left"},
    };
    double elapsed = 0;
    for (const ControlsMoment& m : moments) {
        // RunFor takes a span, so the time already run is subtracted: from 2.5 s to 4.5 s it runs
        // 2 s.
        RunFor(m.at - elapsed);
        elapsed = m.at;
        SCOPED_TRACE(testing::Message() << "at " << m.at << " s");
        EXPECT_EQ(Direction(), m.direction);
        EXPECT_EQ(Shooting(), m.shooting);
        // A std::string, so that the comparisons below compare text and not pointers.
        std::string lit = m.lit;
        EXPECT_EQ(White(*controls->MoveRightText), lit == "right");
        EXPECT_EQ(Shrinking(*controls->MoveRightText), lit == "right");
        EXPECT_EQ(White(*controls->MoveLeftText), lit == "left");
        EXPECT_EQ(Shrinking(*controls->MoveLeftText), lit == "left");
        EXPECT_EQ(White(*controls->ShootingText), lit == "shooting");
        EXPECT_EQ(Shrinking(*controls->ShootingText), lit == "shooting");
    }
}

TEST_F(InstructionPagesTest, LeavingTheControlsPageWhileFiringStopsAndGreysEverythingAtOnce) {
    controlsPage->SetActive(true);
    RunFor(10.5);
    ASSERT_TRUE(Shooting());
    next->Press();
    // Checked without a frame in between, so the clean-up has to happen in the press itself and
    // cannot be left to the page's script.
    EXPECT_FALSE(Shooting());
    EXPECT_EQ(Direction(), 0);
    for (engine::Text* text : {controls->MoveRightText.get(), controls->MoveLeftText.get(),
                               controls->ShootingText.get()}) {
        EXPECT_TRUE(Grey(*text)) << text->sceneObject().name();
        EXPECT_FALSE(Shrinking(*text)) << text->sceneObject().name();
        // The effect works on the scale, so switching it off halfway would leave the caption small
        // unless the page also restores the size.
        EXPECT_EQ(text->sceneObject().localScale(), (engine::Vec3{1, 1, 1}));
    }
}

TEST_F(InstructionPagesTest, EnteringAPageAgainStartsItsScriptFromTheFirstStep) {
    controlsPage->SetActive(true);
    RunFor(2.5);
    ASSERT_EQ(Direction(), +1);
    // Leaves and re-enters within one frame, so a script that survived the change would run
    // alongside the new one.
    next->Press();
    prev->Press();
    RunFor(0.5);
    EXPECT_EQ(Direction(), 0) << "the first second shows nothing";
    EXPECT_FALSE(White(*controls->MoveRightText));
    RunFor(1);
    EXPECT_EQ(Direction(), +1);
}

// A spawner counts as dropping while its scene object is active.
struct PowerupMoment {
    double at;
    float direction;
    bool shooting;
    bool healthDrops;
    bool rapidFireDrops;
    const char* lit;
};

TEST_F(InstructionPagesTest,
       ThePowerupPageDropsALifeThenRapidFireOnTheMovingShipEveryFourteenSeconds) {
    powerupsPage->SetActive(true);
    // A drop ends before its caption goes out: at 4.5 s and 11.5 s the spawner is off but the text
    // still lit. Firing starts after the ship is already moving, between 5.5 s and 6.5 s. The last
    // moment, 14.5 s, is 0.5 s into the second cycle and repeats the first row.
    const std::vector<PowerupMoment> moments = {
        {0.5, 0, false, true, false, "health"},      {4.5, 0, false, false, false, "health"},
        {5.5, +1, false, false, true, "rapidFire"},  {6.5, +1, true, false, true, "rapidFire"},
        {11.5, +1, true, false, false, "rapidFire"}, {14.5, 0, false, true, false, "health"},
    };
    double elapsed = 0;
    for (const PowerupMoment& m : moments) {
        RunFor(m.at - elapsed);
        elapsed = m.at;
        SCOPED_TRACE(testing::Message() << "at " << m.at << " s");
        EXPECT_EQ(Direction(), m.direction);
        EXPECT_EQ(Shooting(), m.shooting);
        EXPECT_EQ(healthSpawner->activeSelf(), m.healthDrops);
        EXPECT_EQ(rapidFireSpawner->activeSelf(), m.rapidFireDrops);
        std::string lit = m.lit;
        EXPECT_EQ(White(*powerups->HealthText), lit == "health");
        EXPECT_EQ(Shrinking(*powerups->HealthText), lit == "health");
        EXPECT_EQ(White(*powerups->RapidFireText), lit == "rapidFire");
        EXPECT_EQ(Shrinking(*powerups->RapidFireText), lit == "rapidFire");
        // Done after the checks at 11.5 s and before the run to 14.5 s, so the end of the cycle at
        // 14 s falls in between and has something to restore.
        if (m.at == 11.5) {
            // What the caught power-ups did, undone by the end of the cycle.
            reload->TimeToDisable = 0.1f;
            health->SetHealth(5);
            ship->setPosition({12, -6, 0});
        }
    }
    EXPECT_FLOAT_EQ(reload->TimeToDisable, InstructionPage::kNormalReload);
    EXPECT_EQ(health->CurrentHealth(), 3);
    EXPECT_EQ(ship->position(), InstructionPage::kShipStart);
}

TEST_F(InstructionPagesTest, LeavingThePowerupPageDuringRapidFireStopsBothDropsAndRestoresTheShip) {
    powerupsPage->SetActive(true);
    // Seven seconds in, the ship is moving and firing while rapid fire drops, so leaving has all
    // of these to stop.
    RunFor(7);
    ASSERT_TRUE(rapidFireSpawner->activeSelf());
    reload->TimeToDisable = 0.1f;
    health->SetHealth(4);
    prev->Press();
    EXPECT_FALSE(healthSpawner->activeSelf());
    EXPECT_FALSE(rapidFireSpawner->activeSelf());
    EXPECT_FLOAT_EQ(reload->TimeToDisable, InstructionPage::kNormalReload);
    EXPECT_EQ(health->CurrentHealth(), 3);
    EXPECT_FALSE(Shooting());
    EXPECT_EQ(Direction(), 0);
    EXPECT_FALSE(Shrinking(*powerups->RapidFireText));
    EXPECT_EQ(powerups->RapidFireText->sceneObject().localScale(), (engine::Vec3{1, 1, 1}));
}

TEST_F(InstructionPagesTest, TheSkillPageAsksForOneWaveAndSweepsFiringFastUntilLeft) {
    skillshotsPage->SetActive(true);
    // The reload, inputs and position are set during activation, before any frame has run.
    EXPECT_FLOAT_EQ(reload->TimeToDisable, SkillshotInstructions::kFastReload);
    EXPECT_TRUE(Shooting());
    EXPECT_EQ(Direction(), +1);
    EXPECT_EQ(ship->position(), InstructionPage::kShipStart);
    // The wave is counted one frame after activation.
    Frames(1);
    EXPECT_EQ(waves->waves, 1);
    // The first sweep goes right, then the direction has changed at each sample: left at 2.5 s,
    // right at 4.5 s, left at 6.5 s.
    const std::vector<std::pair<double, float>> sweeps = {{2.5, -1}, {4.5, +1}, {6.5, -1}};
    double elapsed = 0;
    for (const auto& [at, direction] : sweeps) {
        RunFor(at - elapsed);
        elapsed = at;
        EXPECT_EQ(Direction(), direction) << "at " << at << " s";
        EXPECT_TRUE(Shooting());
    }
    // Still one: turning round does not ask for another wave.
    EXPECT_EQ(waves->waves, 1);
    // Below the maximum this time, so leaving has to raise the health to 3 and not just cap it.
    health->SetHealth(1);
    prev->Press();
    EXPECT_FLOAT_EQ(reload->TimeToDisable, InstructionPage::kNormalReload);
    EXPECT_EQ(health->CurrentHealth(), 3);
    EXPECT_FALSE(Shooting());
    EXPECT_EQ(Direction(), 0);
}

// As when the scene is being unloaded.
TEST_F(InstructionPagesTest, PagesLeftAfterTheShipIsGoneLeaveItAlone) {
    for (SceneObject* page : {powerupsPage, skillshotsPage}) {
        page->SetActive(true);
        Frames(1);
    }
    skillshotsPage->SetActive(false);
    powerupsPage->SetActive(true);
    Frames(1);
    // The weapon hangs under the ship, so `trigger` must not be used from here on. The checks
    // below therefore read the direction but not Shooting.
    engine.Destroy(*ship);
    Frames(1);
    // The ship can no longer be restored, but the spawners and the steering do not belong to it
    // and still have to be stopped.
    powerupsPage->SetActive(false);
    EXPECT_FALSE(healthSpawner->activeSelf());
    EXPECT_EQ(Direction(), 0);
}

}  // namespace
