/*
 * Assembles the controls page as two sibling objects under the canvas: one carries the page's
 * logic, the other the panel, texts, buttons and focus order. Each action gets a row with its name
 * and two cells, and a press on a cell asks the logic to listen for a new key or gamepad button
 * for that action. The cells are made with empty texts and handed to the logic by row index, so
 * row n stands for Core::kActions[n] in both places. The page is switched off as the last step,
 * once everything in it is built and connected.
 */
#include "content/ControlsPageBuilder.h"

#include <string>

#include "content/ScreenTuning.h"
#include "content/UiParts.h"

namespace content {

namespace {

using engine::SceneObject;
namespace s = screen;

// Later rows stand lower: row 0 is at kControlsFirstRowY and row 3 at kControlsFirstRowY - 3 *
// kControlsRowStep.
float RowY(std::size_t row) {
    return s::kControlsFirstRowY - s::kControlsRowStep * static_cast<float>(row);
}

engine::Button& Cell(engine::Scene& scene, SceneObject& page, const std::string& name, float x,
                     float y, engine::Vec2 size) {
    return AddButton(scene, page, name.c_str(), "", s::kCellFontSize,
                     {{0.5f, 0.5f}, {x, y, 0}, size});
}

void BuildHeader(engine::Scene& scene, SceneObject& page) {
    AddImage(scene, page, "Panel", "", {{0.5f, 0.5f}, {}, s::kControlsPanelSize},
             s::kControlsPanel);
    AddText(scene, page, "Title", "CONTROLS", s::kMenuFontSize + 8,
            {{0.5f, 0.5f}, {0, s::kControlsTitleY, 0}, {600, 50}}, s::kGold);
    // The headers take their x and width from the same constants as the cells below them, so a
    // moved column keeps its header.
    const struct {
        const char* name;
        const char* text;
        float x;
        engine::Vec2 size;
    } headers[] = {{"ActionHeader", "ACTION", s::kActionColumnX, s::kActionCellSize},
                   {"KeyHeader", "KEY", s::kKeyColumnX, s::kKeyCellSize},
                   {"ButtonHeader", "GAMEPAD", s::kButtonColumnX, s::kButtonCellSize}};
    for (const auto& h : headers) {
        AddText(scene, page, h.name, h.text, s::kDisabledFontSize + 4,
                {{0.5f, 0.5f}, {h.x, s::kControlsHeaderY, 0}, h.size}, s::kDim);
    }
}

}  // namespace

GUI::ControlsPage& BuildControlsPage(engine::Scene& scene, SceneObject& canvas,
                                     engine::FocusNavigator& menuFocus) {
    // The page's logic comes before its navigation in the frame (see ControlsPage).
    SceneObject& host = scene.CreateObject("ControlsPageLogic", &canvas);
    auto& controls = host.AddComponent<GUI::ControlsPage>();
    SceneObject& page = scene.CreateObject("ControlsPage", &canvas);
    BuildHeader(scene, page);
    auto& focus = page.AddComponent<engine::FocusNavigator>();
    controls.Page = &page;
    controls.MenuFocus = &menuFocus;
    // The row indexes kActions, KeyCells and ButtonCells alike, so none of them may have fewer
    // than kRows entries.
    for (std::size_t row = 0; row < GUI::ControlsPage::kRows; ++row) {
        Core::Action action = Core::kActions[row];
        std::string label = Core::ControlBindings::Label(action);
        float y = RowY(row);
        AddText(scene, page, (label + "Name").c_str(), label, s::kCellFontSize,
                {{0.5f, 0.5f}, {s::kActionColumnX, y, 0}, s::kActionCellSize}, s::kText,
                engine::TextAlign::Left);
        engine::Button& key = Cell(scene, page, label + "Key", s::kKeyColumnX, y, s::kKeyCellSize);
        // The action is copied into the handler because the loop's variable ends with each pass.
        // The logic is held by reference and used long after this function returns.
        key.onClick.Add(&controls, [&controls, action] { controls.ListenForKey(action); });
        engine::Button& button =
            Cell(scene, page, label + "Button", s::kButtonColumnX, y, s::kButtonCellSize);
        button.onClick.Add(&controls, [&controls, action] { controls.ListenForButton(action); });
        controls.KeyCells[row] = &key;
        controls.ButtonCells[row] = &button;
        // The focus list runs row by row, key before button: row 3 fills places 6 and 7. Reset and
        // back follow the last row, at 2 * kRows and the place after it.
        focus.Buttons.push_back(&key);
        focus.Buttons.push_back(&button);
    }
    controls.Message = &AddText(
        scene, page, "Message", "", s::kDisabledFontSize + 4,
        {{0.5f, 0.5f}, {0, s::kControlsMessageY, 0}, {s::kControlsPanelSize.x, 28}}, s::kGold);
    engine::Button& reset =
        AddButton(scene, page, "ResetControlsButton", "RESET TO DEFAULTS", s::kMenuFontSize - 4,
                  {{0.5f, 0.5f}, {-170, s::kControlsButtonsY, 0}, s::kControlsButtonSize});
    reset.onClick.Add(&controls, &GUI::ControlsPage::Reset);
    engine::Button& back =
        AddButton(scene, page, "ControlsBackButton", "BACK", s::kMenuFontSize - 4,
                  {{0.5f, 0.5f}, {170, s::kControlsButtonsY, 0}, s::kControlsButtonSize});
    back.onClick.Add(&controls, &GUI::ControlsPage::Close);
    focus.Buttons.push_back(&reset);
    focus.Buttons.push_back(&back);
    // Going back from the navigation takes the same way out as the BACK button, so both leave the
    // page in the same state.
    focus.onBack.Add(&controls, &GUI::ControlsPage::Close);
    // In the place of the menu's own line of keys, which the page puts away with the buttons.
    AddText(scene, page, "ControlsHint",
            "ARROWS OR D-PAD CHOOSE  /  ENTER OR A PRESSES  /  ESC OR B GOES BACK",
            s::kControlsHintFontSize, {s::kBottom, s::kControlsHintPosition, {1100, 24}}, s::kDim);
    // Only the page is switched off. The logic's object is its sibling, not its child, so it stays
    // active while the page is closed.
    page.SetActive(false);
    return controls;
}

}  // namespace content
