/*
 * Follows an input field from taking the focus to giving it up, and checks what typing does in
 * between. Typed text goes through the engine's text input, which is active only while a field has
 * the focus in these tests, and reaches the field at the next Step. The fixture writes the field's
 * value, submit and end events into one list with a prefix each, so their order can be compared.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/EventSystem.h"
#include "tests/engine/ui/UiTestScene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using Heard = std::vector<std::string>;

class InputFieldTest : public uitest::UiScene
{
protected:
    void SetUp() override
    {
        UiScene::SetUp();
        field = &Box("code", {100, 100, 600, 80}).AddComponent<engine::InputField>();
        field->OnValueChanged().Subscribe([this](const std::string& t)
                                          { heard.push_back("value " + t); });
        field->OnSubmit().Subscribe([this](const std::string& t)
                                    { heard.push_back("submit " + t); });
        field->OnEndEdit().Subscribe([this](const std::string& t) { heard.push_back("end " + t); });
    }

    engine::TextInput& Text() { return engine.GetTextInput(); }

    engine::InputField* field = nullptr;
    Heard heard;
};

TEST_F(InputFieldTest, APressGivesItTheFocusAndTypingGoesIn)
{
    // Text typed while no field has the focus is dropped, not saved up: the first value heard
    // later is ABC alone.
    Text().Type("ignored");
    Step();
    EXPECT_EQ(field->Text(), "");
    Click({200, 140});
    EXPECT_TRUE(field->IsFocused());
    EXPECT_TRUE(Text().IsActive());

    Text().Type("AB");
    Text().Type("C");
    Step();
    Text().Erase();
    Step();
    EXPECT_EQ(field->Text(), "AB");
    // One change heard per frame of typing.
    EXPECT_EQ(heard, (Heard{"value ABC", "value AB"}));
}

TEST_F(InputFieldTest, ReturnSubmitsAndEndsTheEdit)
{
    field->ActivateInputField();
    Text().Type("7F3K");
    // Typing and return fall into the same frame, and the text still goes in first, so submit and
    // end both carry it.
    Text().Submit();
    Step();
    EXPECT_EQ(heard, (Heard{"value 7F3K", "submit 7F3K", "end 7F3K"}));
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(Text().IsActive());
}

TEST_F(InputFieldTest, APressElsewhereTakesTheFocusAway)
{
    auto& other = Box("other", {100, 300, 600, 80}).AddComponent<engine::InputField>();
    Click({200, 140});
    Click({200, 340});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_TRUE(other.IsFocused());
    // Nothing was typed, so the end event carries an empty text and no value event comes. The
    // other field has no subscriptions, and its own end is not in the list.
    EXPECT_EQ(heard, (Heard{"end "}));
    Click({1500, 900});
    EXPECT_FALSE(other.IsFocused());
    EXPECT_FALSE(Text().IsActive());
    EXPECT_EQ(engine.GetEventSystem().Selected(), nullptr);
}

TEST_F(InputFieldTest, TheCharacterLimitHolds)
{
    field->SetCharacterLimit(5);
    field->SetText("abcdefgh");
    EXPECT_EQ(field->Text(), "abcde");
    field->SetCharacterLimit(3);
    EXPECT_EQ(field->Text(), "abc");
    field->ActivateInputField();
    Text().Type("xyz");
    Step();
    EXPECT_EQ(field->Text(), "abc");
    field->SetTextWithoutNotify("");
    // Lowering the limit to 3 cuts the present text and is heard as a change. Typing into a full
    // field changes nothing, and the silent set is not heard either.
    EXPECT_EQ(heard, (Heard{"value abcde", "value abc"}));
}

TEST_F(InputFieldTest, ANonInteractableFieldTakesNoFocus)
{
    field->SetInteractable(false);
    Click({200, 140});
    // Neither a press nor a direct call may give the focus to a field that is not interactable.
    field->ActivateInputField();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(Text().IsActive());
}

} // namespace
