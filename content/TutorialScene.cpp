/*
 * Builds the tutorial scene: three pages on one canvas that share one demonstration ship, its mock
 * steering and trigger, and one pair of previous and next buttons. BuildTutorialScene makes the
 * shared objects first and gathers them in SharedControls; each page builder then copies them into
 * its page with Give, and the links between pages are set last. The controls page starts active
 * and leads to the power-up page, where a button of its own leads on to the skill page. Reset
 * events of the first two pages clear falling power-ups.
 */
#include "content/TutorialScene.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "content/EffectsBuilder.h"
#include "content/FormationBuilder.h"
#include "content/GameAssets.h"
#include "content/HazardBuilder.h"
#include "content/InGameScreenBuilder.h"
#include "content/Listen.h"
#include "content/Marker.h"
#include "content/MusicBuilder.h"
#include "content/ScreenTuning.h"
#include "content/ShipBuilder.h"
#include "content/SkillLabels.h"
#include "content/SkillshotBuilder.h"
#include "content/StarFieldBuilder.h"
#include "content/Templates.h"
#include "content/TutorialTuning.h"
#include "content/UiParts.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/WorldLabel.h"
#include "game/Core/ClassicSpawner.h"
#include "game/Core/GlobalTime.h"
#include "game/Core/SettingsReader.h"
#include "game/Core/Upgrade.h"
#include "game/Core/UpgradeSpawner.h"
#include "game/Diagnostics/PageLog.h"
#include "game/Diagnostics/RunSummary.h"
#include "game/Effects/ShrinkEffect.h"
#include "game/Event/CollisionEventListener.h"
#include "game/Event/SkillshotEventListener.h"
#include "game/GUI/CaptionedButton.h"
#include "game/GUI/InstructionsGUIController.h"
#include "game/GUI/ScreenReadouts.h"
#include "game/GUI/SkilleventMarker.h"
#include "game/Tutorial/ControlsInstructions.h"
#include "game/Tutorial/PowerupInstructions.h"
#include "game/Tutorial/SkillshotInstructions.h"

namespace content {

namespace {

using engine::SceneObject;
namespace s = screen;
namespace t = tutorial;

// What every page is given, and the objects the pages stand on.
struct Pages {
    // The struct only points at the page objects; all three are created before the first page is
    // filled, because linking the pages needs every one of them.
    SceneObject* controls = nullptr;
    SceneObject* powerups = nullptr;
    SceneObject* skillshots = nullptr;
};

// Give copies these pointers into a page, so each must be set before the first page builder runs;
// one set later would leave the pages holding null.
struct SharedControls {
    engine::Text* nextText = nullptr;
    engine::Text* prevText = nullptr;
    engine::Button* next = nullptr;
    engine::Button* prev = nullptr;
    // BuildShip receives this same controller, so the pages and the ship share one steering.
    std::shared_ptr<Core::MockMovementController> steering;
    Core::MockShootingController* trigger = nullptr;
    SceneObject* ship = nullptr;
};

// Takes the base InstructionPage, so one function serves all three pages. Reset events and links
// to neighbouring pages differ from page to page and are set by the builders instead.
void Give(InstructionPage& page, const SharedControls& shared) {
    page.NextText = shared.nextText;
    page.PrevText = shared.prevText;
    page.NextButton = shared.next;
    page.PrevButton = shared.prev;
    page.MovementController = shared.steering;
    page.ShootingController = shared.trigger;
    page.SpaceShip = shared.ship;
}

// Row 0 sits at kFirstLineY and each further row one kLineStep lower, so row 2 is at kFirstLineY -
// 2 * kLineStep. Leads and captions share this count: two texts given the same row on one page
// would lie on top of each other.
UiPlace Line(int row) {
    return {{0.5f, 0.5f},
            {0, t::kFirstLineY - t::kLineStep * static_cast<float>(row), 0},
            t::kLineSize};
}

void Title(engine::Scene& scene, SceneObject& page, const std::string& text) {
    AddText(scene, page, "Title", text, t::kTitleFontSize,
            {{0.5f, 0.5f}, t::kTitlePosition, t::kTitleSize}, s::kGold);
}

// Nothing is returned, unlike Caption, because a lead is fixed text that no page component needs
// to reach.
void Lead(engine::Scene& scene, SceneObject& page, int row, const std::string& text) {
    AddText(scene, page, "Lead", text, t::kLeadFontSize, Line(row), s::kText);
}

// A caption the page lights while it shows what the caption says.
engine::Text& Caption(engine::Scene& scene, SceneObject& page, const char* name, int row,
                      const std::string& text) {
    engine::Text& caption =
        AddText(scene, page, name, text, t::kCaptionFontSize, Line(row), InstructionPage::kGrey);
    auto& shrink = caption.sceneObject().AddComponent<ShrinkEffect>();
    shrink.timeToShrink = t::kShrinkSeconds;
    shrink.targetScale = t::kShrinkScale;
    shrink.scaleBack = true;
    shrink.continous = true;
    // The effect is fully set up but switched off, so a caption rests until something enables it.
    // Without this line all the captions of a page would pulse at once.
    shrink.SetEnabled(false);
    return caption;
}

// A button whose caption is a text of its own, which the pages rewrite; it stands only while
// its caption says something.
engine::Button& CaptionedButton(engine::Scene& scene, SceneObject& parent, const char* name,
                                float x, engine::Text*& caption) {
    UiPlace place{{0.5f, 0.5f}, {x, t::kButtonY, 0}, t::kButtonSize};
    // The button's own label stays empty: the words come from the child text below, and a label
    // here would be drawn together with it.
    engine::Button& button = AddButton(scene, parent, name, "", t::kButtonFontSize, place);
    // The caption goes out through the reference parameter, so one call gives the caller both the
    // button and its text. The text takes the button's size and no offset, which keeps it centred
    // on the button.
    caption = &AddText(scene, button.sceneObject(), "Caption", "", t::kButtonFontSize,
                       {{0.5f, 0.5f}, {}, place.size}, {1, 1, 1, 1});
    auto& stand = button.sceneObject().AddComponent<GUI::CaptionedButton>();
    stand.Button = &button;
    stand.Caption = caption;
    return button;
}

// The pages put the ship down a little above the game's row; the limits, which also hold the
// ship when it reaches them, stand in the pages' row, so that the ship never jumps between the
// two.
void RaiseShipRow(engine::Scene& scene) {
    // Both limits must already be in the scene under exactly these names, since the result of Find
    // is dereferenced at once. That is why BuildTutorialScene calls this only after the play area
    // and the ship are built.
    for (const char* name : {"ShipLeftLimit", "ShipRightLimit"}) {
        SceneObject& limit = *scene.Find(name);
        engine::Vec3 at = limit.position();
        // Only the height changes; x and z are written back as they were read, so the ship keeps
        // its range from side to side.
        limit.setPosition({at.x, InstructionPage::kShipStart.y, at.z});
    }
}

// Drops one kind of power-up between two markers at one place, while active.
SceneObject& PowerupDrop(engine::Scene& scene, const char* name, std::size_t kind, float x, float y,
                         float attemptsPerSecond) {
    SceneObject& host = scene.CreateObject(name);
    auto& spawner = host.AddComponent<Core::UpgradeSpawner>();
    std::string marker = std::string(name) + "Point";
    spawner.LeftLimit = &Marker(scene, marker.c_str(), {x, y, 0});
    // One marker, named for instance HealthSpawnerPoint, serves as both limits, so the span
    // between them has no width and the drops come down at the given x.
    spawner.RightLimit = spawner.LeftLimit;
    // A list of one leaves the spawner no choice of kind. Because of at, a kind beyond the end of
    // upgrades throws instead of reading past the list.
    spawner.UpgradeTemplates = {Templates::Get().upgrades.at(kind)};
    spawner.SpawnAttemptsPerSecond = attemptsPerSecond;
    // With a chance of 1 the attempt rate alone sets the pace. The game's own 0.05 attempts a
    // second at 0.75 would mean about 27 s between drops (1 / 0.0375), too long to wait on a page.
    spawner.SpawnProb = 1;
    // Nothing falls until the host is switched on through the pointer the page holds.
    host.SetActive(false);
    return host;
}

// The component gets the shared controls and its reset event, then pointers to the three captions,
// which take rows 1 to 3 under the lead in row 0.
void BuildControlsPage(engine::Scene& scene, SceneObject& page, const SharedControls& shared,
                       const std::shared_ptr<Event::GameEvent>& reset) {
    auto& controls = page.AddComponent<ControlsInstructions>();
    Give(controls, shared);
    controls.ResetEvent = reset;
    Title(scene, page, "FLIGHT SCHOOL 1/2: FLYING");
    Lead(scene, page, 0, "WATCH YOUR SHIP FLY BY ITSELF. IN A GAME YOU STEER IT.");
    controls.MoveRightText =
        &Caption(scene, page, "MoveRightText", 1,
                 "MOVE RIGHT: TOUCH THE RIGHT HALF OF THE SCREEN, OR RIGHT ARROW, D, STICK");
    controls.MoveLeftText =
        &Caption(scene, page, "MoveLeftText", 2,
                 "MOVE LEFT: TOUCH THE LEFT HALF OF THE SCREEN, OR LEFT ARROW, A, STICK");
    controls.ShootingText = &Caption(scene, page, "ShootingText", 3,
                                     "FIRE: AUTOMATIC. YOUR SHIP SHOOTS EACH TIME IT HAS RELOADED");
}

// Each caption has a spawner to go with it, and the page component holds both pairs.
SceneObject& BuildPowerupsPage(engine::Scene& scene, SceneObject& page,
                               const SharedControls& shared,
                               const std::shared_ptr<Event::GameEvent>& reset) {
    auto& powerups = page.AddComponent<PowerupInstructions>();
    Give(powerups, shared);
    powerups.ResetEvent = reset;
    Title(scene, page, "FLIGHT SCHOOL 2/2: POWER-UPS");
    Lead(scene, page, 0, "NOW AND THEN A POWER-UP FALLS. FLY UNDER IT TO CATCH IT.");
    powerups.HealthText =
        &Caption(scene, page, "HealthText", 1, "1 UP: ONE MORE LIFE. YOUR LIVES STAND TOP LEFT");
    powerups.RapidFireText = &Caption(scene, page, "RapidFireText", 2,
                                      "RAPID FIRE: YOUR SHIP RELOADS FASTER AND FIRES MORE OFTEN");
    // The number is an index into Templates::upgrades: 0 has to be the extra life and 1 the rapid
    // fire, or the drops would not match their captions. The spawners are made without a parent,
    // so hiding the page object alone does not switch them off.
    powerups.HealthSpawner = &PowerupDrop(scene, "HealthSpawner", 0, t::kHealthDropX,
                                          t::kHealthDropY, t::kHealthAttemptsPerSecond);
    powerups.RapidFireSpawner = &PowerupDrop(scene, "RapidFireSpawner", 1, t::kRapidFireDropX,
                                             t::kRapidFireDropY, t::kRapidFireAttemptsPerSecond);
    return page;
}

// Joins labels and points into one line with four spaces between entries: A with 10 and B with 25
// give "A +10    B +25". An empty list gives an empty string.
std::string PointsLine(std::initializer_list<std::pair<const char*, int>> events) {
    std::string line;
    for (const auto& [label, points] : events) {
        // The line is empty only before the first entry, since each entry adds at least a plus
        // sign and a number; that test keeps the gap from leading the line.
        line += fmt::format("{}{} +{}", line.empty() ? "" : "    ", label, points);
    }
    return line;
}

void BuildSkillshotsPage(engine::Scene& scene, SceneObject& page, const SharedControls& shared) {
    auto& skillshots = page.AddComponent<SkillshotInstructions>();
    Give(skillshots, shared);
    Title(scene, page, "SKILL EVENTS");
    Lead(scene, page, 0, "EVERY POINT COMES FROM A SKILL EVENT. EACH ONE FLOATS ITS LABEL");
    Lead(scene, page, 1, "AND POINTS WHERE IT HAPPENED:");
    namespace l = labels;
    // The points are read from the tuning constants, so a changed value shows up here without an
    // edit to the text.
    AddText(scene, page, "Kills",
            PointsLine({{l::kRegular, tuning::kRegularPoints},
                        {l::kSnipe, tuning::kSnipePoints},
                        {l::kCloseCall, tuning::kCloseCallPoints},
                        {l::kBallisticDefense, tuning::kBallisticDefensePoints}}),
            t::kCaptionFontSize, Line(2), s::kGold);
    AddText(scene, page, "Moves",
            PointsLine({{l::kRevenge, tuning::kRevengePoints},
                        {l::kDance, tuning::kDancePoints},
                        {l::kNearMiss, tuning::kNearMissPoints}}),
            t::kCaptionFontSize, Line(3), s::kGold);
    Lead(scene, page, 4, "QUICK KILLS IN A ROW AND THE BONUS ALIEN SCORE EXTRA");
    // The formation and its wave spawner are given the page object, which is already inactive at
    // this point, so that the demonstration belongs to this page and not to the whole scene.
    SceneObject& formation = BuildFormation(scene, &page);
    SceneObject& waves = BuildWaveSpawner(scene, formation, {t::kSkillWave}, &page);
    // Set after BuildWaveSpawner returns, so that this value replaces whatever that function put
    // there. The host must carry a ClassicSpawner, as the lookup is dereferenced directly.
    waves.GetComponent<Core::ClassicSpawner>()->y = t::kSkillWaveRows;
}

// The skill page is a page of its own beyond the two of the flight school: the power-up page
// leads on to it from where its empty forward button would stand.
engine::Button& LinkSkillshotsPage(engine::Scene& scene, const Pages& pages) {
    UiPlace place{{0.5f, 0.5f}, {t::kSideButtonX, t::kButtonY, 0}, t::kButtonSize};
    // Being a child of the power-up page, the button appears and disappears with it and needs no
    // switching of its own.
    engine::Button& button = AddButton(scene, *pages.powerups, "SkillsButton", ">> Skill events",
                                       t::kButtonFontSize, place);
    // Copied into locals so that the click handler captures two plain pointers. The Pages struct
    // lives on BuildTutorialScene's stack and is gone by the time anyone clicks.
    SceneObject* from = pages.powerups;
    SceneObject* to = pages.skillshots;
    button.onClick.Add(&button, [from, to] {
        // The old page goes off before the new one comes on, so the two are never active together
        // over the one ship they share.
        from->SetActive(false);
        to->SetActive(true);
    });
    return button;
}

// A page left in the middle of a drop takes its falling power-ups with it.
void ClearFallingPowerups(const Event::GameEventArgsPtr&) {
    // The scene is fetched from the engine when the event arrives, so the handler needs no
    // captured pointer.
    engine::Engine& runtime = engine::Engine::Get();
    for (const auto& object : runtime.scene().objects()) {
        // Carrying an Upgrade marks an object as a power-up; those inactive, themselves or through
        // a parent, are left alone.
        if (object->GetComponent<Core::Upgrade>() != nullptr && object->activeInHierarchy()) {
            runtime.Destroy(*object);
        }
    }
}

// Returns the controller because the menu button, the back key and the reset listeners are all
// attached to it later.
GUI::InstructionsGUIController& BuildScreen(engine::Scene& scene, SceneObject& canvas) {
    const GameAssets& assets = GameAssets::Get();
    auto& gui = canvas.AddComponent<GUI::InstructionsGUIController>();
    // Starts empty, unlike the game's read-out, which opens with a number; the controller that
    // holds it also listens for health changes.
    gui.LivesText = &AddText(scene, canvas, "LivesText", "", s::kReadoutFontSize,
                             {s::kTopLeft, s::kLivesPosition, s::kReadoutBoxSize}, s::kText,
                             engine::TextAlign::Left);
    gui.canvas = &canvas;
    gui.SkillshotText = FloatingLabel();
    using G = GUI::InstructionsGUIController;
    Listen(canvas, assets.shipHealthChanged).Response.Add(&gui, &G::OnSpaceShipHealthChanged);
    Listen<Event::CollisionEventListener>(canvas, assets.upgradeHit)
        .Response.Add(&gui, &G::OnUpgradeColelcted);
    // The skill page's kills float their labels as in a game, though nothing is scored here.
    Listen<Event::SkillshotEventListener>(canvas, assets.skillEventDone)
        .Response.Add(&gui, [&gui](const Event::SkillshotEventArgsPtr& eventArgs) {
            // The handler holds gui by reference. That names the component on the canvas, not a
            // local, so it stays valid after BuildScreen returns for as long as the canvas does.
            GUI::FloatingText label = GUI::SkillEventLabel(eventArgs);
            gui.DisplayText(label.text, label.position);
        });
    return gui;
}

// The page log and the run summary hold the same RunCounts as the caller, so all of them work on
// one set of numbers.
void BuildSummary(engine::Scene& scene, const Pages& pages,
                  const std::shared_ptr<Diagnostics::RunCounts>& counts) {
    SceneObject& host = scene.CreateObject("RunSummary");
    auto& log = host.AddComponent<Diagnostics::PageLog>();
    log.Counts = counts;
    log.Pages = {pages.controls, pages.powerups, pages.skillshots};
    auto& summary = host.AddComponent<Diagnostics::RunSummary>();
    summary.Counts = counts;
    CountHazards(host, summary);
}

}  // namespace

// Works in order of need: assets, field and ship, then the canvas and shared buttons, then the
// pages, and last the links and the focus list, which refer to all of them.
void BuildTutorialScene(engine::Scene& scene,
                        const std::shared_ptr<Diagnostics::RunCounts>& counts) {
    const GameAssets& assets = GameAssets::Get();
    assets.UseIn(scene);
    scene.CreateObject("Settings").AddComponent<Core::SettingsReader>(assets.gameSettings);
    scene.CreateObject("GlobalTime").AddComponent<Core::GlobalTime>();
    BuildPlayArea(scene);
    BuildStarField(scene);

    SharedControls shared;
    shared.steering = scene.Use(std::make_shared<Core::MockMovementController>("TutorialSteering"));
    shared.ship = &BuildShip(scene, shared.steering, ShipRole::Demonstration);
    // The trigger is looked up, not made here: it sits on the ship or one of its children, so the
    // search has to follow BuildShip.
    shared.trigger = shared.ship->GetComponentInChildren<Core::MockShootingController>();
    RaiseShipRow(scene);
    BuildSkillDetector(scene, *shared.ship);

    SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    GUI::InstructionsGUIController& gui = BuildScreen(scene, canvas);
    // One call fills two fields: the button is returned, and its caption arrives through the last
    // argument.
    shared.prev = &CaptionedButton(scene, canvas, "PrevButton", -t::kSideButtonX, shared.prevText);
    // Its caption is fixed, so it needs no CaptionedButton; it stands midway between the other
    // two, three times as wide as it is high.
    engine::Button& menu =
        AddButton(scene, canvas, "MenuButton", "MENU", t::kButtonFontSize,
                  {{0.5f, 0.5f}, {0, t::kButtonY, 0}, {t::kButtonSize.y * 3, t::kButtonSize.y}});
    menu.onClick.Add(&gui, &GUI::InstructionsGUIController::OpenMainMenu);
    shared.next = &CaptionedButton(scene, canvas, "NextButton", t::kSideButtonX, shared.nextText);

    // Both events exist before the pages because the page components store them; the listeners
    // further down must be given these same objects.
    auto controlsReset = scene.Use(std::make_shared<Event::GameEvent>("ControlsReset"));
    auto powerupsReset = scene.Use(std::make_shared<Event::GameEvent>("PowerupsReset"));
    Pages pages;
    pages.controls = &scene.CreateObject("ControlsPage", &canvas);
    pages.powerups = &scene.CreateObject("PowerupsPage", &canvas);
    // Hidden before its component is added, so that it does not start up alongside the controls
    // page; the skill page is treated the same way.
    pages.powerups->SetActive(false);
    pages.skillshots = &scene.CreateObject("SkillshotsPage", &canvas);
    pages.skillshots->SetActive(false);
    BuildControlsPage(scene, *pages.controls, shared, controlsReset);
    BuildPowerupsPage(scene, *pages.powerups, shared, powerupsReset);
    BuildSkillshotsPage(scene, *pages.skillshots, shared);
    // The links wait until every page has its component, since each lookup is dereferenced. The
    // power-up page gets only a previous link: its way forward is the extra button, while the
    // skill page leads back to it in the usual way.
    pages.controls->GetComponent<ControlsInstructions>()->NextInstructionController =
        pages.powerups;
    pages.powerups->GetComponent<PowerupInstructions>()->PrevInstructionController = pages.controls;
    pages.skillshots->GetComponent<SkillshotInstructions>()->PrevInstructionController =
        pages.powerups;
    engine::Button& skills = LinkSkillshotsPage(scene, pages);
    Listen(canvas, controlsReset).Response.Add(&gui, ClearFallingPowerups);
    Listen(canvas, powerupsReset).Response.Add(&gui, ClearFallingPowerups);

    // The forward buttons first: the one that appears with a page takes the focus.
    auto& focus = canvas.AddComponent<engine::FocusNavigator>();
    focus.Buttons = {shared.next, &skills, shared.prev, &menu};
    focus.SideKeysMove = true;
    // Going back does the same as the MENU button.
    focus.onBack.Add(&gui, &GUI::InstructionsGUIController::OpenMainMenu);
    BuildMenuCues(scene, focus);
    BuildMusic(scene);
    // The counts may be null, and the tutorial then runs without page log or summary.
    if (counts) {
        BuildSummary(scene, pages, counts);
    }
}

}  // namespace content
