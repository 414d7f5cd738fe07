#include "ui/frontend/EnterNameDialog.h"

#include "core/UiStackManager.h"
#include "profile/SaveData.h"
#include "tests/frontend/FrontendFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace game::testing
{
namespace
{

TEST(EnterNameDialogNameTest, TheStoredNameIsTrimmedWithoutControlsAndAtMostTwentyFourCharacters)
{
    struct Case
    {
        const char* typed;
        const char* stored;
    };
    const Case cases[] = {
        {"Ada", "Ada"},
        {"  Ada Lovelace  ", "Ada Lovelace"},
        {"", ""},
        {"   ", ""},
        {"Ad\ta\n\r\x1b[31m", "Ada[31m"},
        {"A\x7f"
         "da\xc2\x85",
         "Ada"},
        // Twenty-four characters stay, the rest go; a blank left at the cut goes too.
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwx"},
        {"abcdefghijklmnopqrstuvw yz", "abcdefghijklmnopqrstuvw"},
        // Letters of other scripts count as one character each, whatever their bytes.
        {"Жанна Ёжикова-Сидоренко-Пётр", "Жанна Ёжикова-Сидоренко-"},
        {"名前名前名前名前名前名前名前名前名前名前名前名前名前",
         "名前名前名前名前名前名前名前名前名前名前名前名前"},
        // Broken bytes are dropped, never passed on.
        {"Ad\xff\xc3"
         "a",
         "Ada"},
        // Invisible format characters go like the controls: a right-to-left override would
        // turn the scores' row around, zero-width ones make two names look alike.
        {"\xE2\x80\xAE"
         "adA",
         "adA"},
        {"A\xE2\x80\x8B"
         "d\xE2\x81\xA6"
         "a\xE2\x81\xA9\xEF\xBB\xBF\xC2\xAD",
         "Ada"},
        {"Ada\xE2\x80\xA8"
         "Bo\xF3\xA0\x80\x81",
         "AdaBo"},
        // A format character does not count towards the twenty-four.
        {"\xE2\x80\x8F"
         "abcdefghijklmnopqrstuvwx",
         "abcdefghijklmnopqrstuvwx"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(EnterNameDialog::CleanName(c.typed), c.stored);
    }
}

class EnterNameDialogTest : public FrontendFixture
{
};

TEST_F(EnterNameDialogTest, ConfirmingStoresTheCleanNameTellsTheListenersAndCloses)
{
    Profile().PlayerName = "Old";
    EnterNameDialog* dialog = EnterNameDialog::Create();
    ASSERT_NE(dialog, nullptr);
    dialog->Show();
    Step();
    ASSERT_NE(dialog->NameInput(), nullptr);
    EXPECT_EQ(dialog->NameInput()->Text(), "Old");
    std::string heard = "nothing";
    dialog->Confirmed().Subscribe([&](EnterNameDialog&, const std::string& name) { heard = name; });
    dialog->NameInput()->SetText("  New\tName  ");
    dialog->Confirm();
    EXPECT_EQ(Profile().PlayerName, "NewName");
    EXPECT_EQ(heard, "NewName");
    EXPECT_EQ(UiStackManager::GetDepth(UiStackManager::MAIN_UI_CHANNEL), 0);
}

TEST_F(EnterNameDialogTest, APlayerWhoNeverNamedThemselvesStartsFromAnEmptyField)
{
    for (const char* unset : {"DefaultUserName", "", "UNINITIALIZED"})
    {
        SCOPED_TRACE(unset);
        Profile().PlayerName = unset;
        EnterNameDialog* dialog = EnterNameDialog::Create();
        ASSERT_NE(dialog, nullptr);
        dialog->Show();
        Step();
        ASSERT_NE(dialog->NameInput(), nullptr);
        EXPECT_EQ(dialog->NameInput()->Text(), "");
        UiStackManager::Pop(UiStackManager::MAIN_UI_CHANNEL);
        Step();
    }
}

} // namespace
} // namespace game::testing
