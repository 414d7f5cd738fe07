#include "engine/ui/Slider.h"

#include "engine/ui/PointerEvents.h"
#include "tests/engine/ui/UiTestScene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using Heard = std::vector<std::string>;

// A grab and release sound, as the settings sliders have: another handler on the slider.
class GrabSound final : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler
{
public:
    explicit GrabSound(Heard& heard) : _heard(heard) {}
    void OnPointerDown(const engine::PointerEventData&) override { _heard.push_back("grab"); }
    void OnPointerUp(const engine::PointerEventData&) override { _heard.push_back("release"); }

private:
    Heard& _heard;
};

// A 400-pixel bar from x 100 to 500, with a fill and a handle.
class SliderTest : public uitest::UiScene
{
protected:
    void SetUp() override
    {
        UiScene::SetUp();
        auto& object = Box("slider", {100, 100, 400, 40});
        fill = Box("fill", {0, 0, 0, 0}, &object).GetComponent<engine::RectTransform>();
        handle = Box("handle", {0, 0, 20, 40}, &object).GetComponent<engine::RectTransform>();
        slider = &object.AddComponent<engine::Slider>();
        object.AddComponent<GrabSound>(heard);
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        slider->OnValueChanged().Subscribe([this](float value)
                                           { heard.push_back("value " + std::to_string(value)); });
    }

    engine::Slider* slider = nullptr;
    engine::RectTransform* fill = nullptr;
    engine::RectTransform* handle = nullptr;
    Heard heard;
};

TEST_F(SliderTest, PressingAndDraggingSetTheValueFromThePointer)
{
    slider->SetRange(0, 10);
    Press({200, 120});
    EXPECT_FLOAT_EQ(slider->Value(), 2.5f);
    MouseTo({400, 110});
    MouseTo({900, 110});
    Release();
    EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
    EXPECT_EQ(heard,
              (Heard{"value 2.500000", "grab", "value 7.500000", "value 10.000000", "release"}));
    // The fill stretches to the value, the handle sits on it.
    EXPECT_EQ(fill->AnchorMax(), (engine::Vec2{1, 1}));
    EXPECT_EQ(handle->AnchorMin().x, 1.0f);
}

TEST_F(SliderTest, ValuesAreClampedAndCanBeWhole)
{
    struct Case
    {
        std::string name;
        engine::SliderDirection direction;
        bool wholeNumbers;
        float pointerX;
        float pointerY;
        float expected;
    };
    const Case cases[] = {
        {"left to right", engine::SliderDirection::LeftToRight, false, 400, 120, 75},
        {"right to left", engine::SliderDirection::RightToLeft, false, 400, 120, 25},
        {"whole numbers", engine::SliderDirection::LeftToRight, true, 100 + 400 * 0.333f, 120, 33},
        {"near the start", engine::SliderDirection::LeftToRight, false, 101, 120, 0.25f},
    };
    slider->SetRange(0, 100);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        slider->SetDirection(c.direction);
        slider->SetWholeNumbers(c.wholeNumbers);
        Press({c.pointerX, c.pointerY});
        Release();
        EXPECT_NEAR(slider->Value(), c.expected, 0.01f);
    }
    slider->SetValue(250);
    EXPECT_EQ(slider->Value(), 100.0f);
    slider->SetRange(0, 50);
    EXPECT_EQ(slider->Value(), 50.0f);
}

TEST_F(SliderTest, CodeSetsTheValueWithoutTheSoundsOrWithoutListeners)
{
    slider->SetValue(0.5f);
    slider->SetValueWithoutNotify(0.25f);
    slider->SetValue(0.25f);
    EXPECT_EQ(heard, (Heard{"value 0.500000"}));
    EXPECT_EQ(fill->AnchorMax().x, 0.25f);

    heard.clear();
    slider->SetInteractable(false);
    Press({450, 120});
    Release();
    // Still heard by the other handler, but the value stays.
    EXPECT_EQ(heard, (Heard{"grab", "release"}));
    EXPECT_EQ(slider->Value(), 0.25f);
}

} // namespace
