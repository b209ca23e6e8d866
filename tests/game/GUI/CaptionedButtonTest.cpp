/*
 * Checks a button that is usable only while its caption has text. The constructor wires button,
 * caption and the component that ties them; the tests change the text, run a frame and read the
 * button's state and the click count.
 */
#include "game/GUI/CaptionedButton.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {

class CaptionedButtonTest : public testing_support::EngineFixture {
protected:
    CaptionedButtonTest() {
        engine::SceneObject& host = Create("NextButton");
        button = &host.AddComponent<engine::Button>();
        caption = &Create("Caption", &host).AddComponent<engine::Text>();
        auto& stand = host.AddComponent<GUI::CaptionedButton>();
        stand.Button = button;
        stand.Caption = caption;
        button->onClick.Add(button, [this] { ++clicks; });
    }

    engine::Button* button = nullptr;
    engine::Text* caption = nullptr;
    int clicks = 0;
};

TEST_F(CaptionedButtonTest, WithoutACaptionTheButtonIsNeitherShownNorPressed) {
    Frames(1);
    EXPECT_FALSE(button->isActiveAndEnabled());
    // A press on the hidden button must not reach `onClick`, so the count stays zero.
    button->Press();
    EXPECT_EQ(clicks, 0);
}

TEST_F(CaptionedButtonTest, ACaptionBringsItBackAndClearingItHidesItAgain) {
    Frames(1);
    caption->text = ">> On";
    Frames(1);
    EXPECT_TRUE(button->isActiveAndEnabled());
    button->Press();
    EXPECT_EQ(clicks, 1);
    caption->text = "";
    Frames(1);
    EXPECT_FALSE(button->isActiveAndEnabled());
}

}  // namespace
