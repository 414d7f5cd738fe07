#include "engine/ui/Toggle.h"

#include "tests/engine/ui/UiTestScene.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

class ToggleTest : public uitest::UiScene
{
protected:
    void SetUp() override
    {
        UiScene::SetUp();
        auto& object = Box("toggle", {0, 0, 100, 100});
        checkmark = &Box("check", {20, 20, 60, 60}, &object);
        toggle = &object.AddComponent<engine::Toggle>();
        toggle->SetGraphic(checkmark->GetComponent<engine::Image>());
        toggle->OnValueChanged().Subscribe([this](bool isOn) { heard.push_back(isOn); });
    }

    engine::SceneObject* checkmark = nullptr;
    engine::Toggle* toggle = nullptr;
    std::vector<bool> heard;
};

TEST_F(ToggleTest, AClickFlipsItAndTheCheckMarkFollows)
{
    EXPECT_FALSE(checkmark->GetComponent<engine::Image>()->IsEnabled());
    Click({50, 50});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(checkmark->GetComponent<engine::Image>()->IsEnabled());
    // The check mark is part of the toggle: clicking it flips too.
    Click({50, 50});
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(ToggleTest, CodeCanSetItWithOrWithoutListenersHearing)
{
    toggle->SetIsOn(false);
    EXPECT_TRUE(heard.empty());
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(checkmark->GetComponent<engine::Image>()->IsEnabled());
    toggle->SetIsOn(false);
    EXPECT_EQ(heard, (std::vector<bool>{false}));

    toggle->SetInteractable(false);
    Click({50, 50});
    EXPECT_FALSE(toggle->IsOn());
}

} // namespace
