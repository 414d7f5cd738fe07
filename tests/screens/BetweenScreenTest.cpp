#include "engine/SceneObject.h"
#include "engine/text/RichTextLabel.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Reward.h"
#include "model/Trait.h"
#include "tests/support/WindowFixture.h"
#include "ui/between/TraitSelection.h"
#include "ui/chrome/OkCancelBottomBar.h"

#include <gtest/gtest.h>
#include <string>

namespace game::testing
{
namespace
{

// The booted game in its real window over a dealt dungeon, whose hero is offered a perk.
class BetweenScreenTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        if (!IsSkipped() && !HasFatalFailure())
        {
            StartSeededDungeon();
        }
    }

    static int HeldPerks() { return static_cast<int>(CurrentRun::Meta()->Hero->Perks.size()); }
};

TEST_F(BetweenScreenTest, APerkChoiceIsMadeByClickingARowAndPressingOk)
{
    const int before = HeldPerks();
    Academy academy;
    int waits = 0;
    academy.Resolve();
    academy.WaitForCompletion([&] { ++waits; });
    TraitSelectionScreen* screen = TraitSelectionScreen::Current();
    ASSERT_NE(screen, nullptr) << "the perk choice is up";
    ASSERT_EQ(screen->Rows().size(), 4u);
    Frames(30);
    const auto offered = Shot("1-perk-choice");
    ASSERT_NE(offered, nullptr);
    // The first row is the selected one, and every row reads its perk's name.
    EXPECT_EQ(screen->SelectedIndex(), 0);
    for (TraitSelectionRow* row : screen->Rows())
    {
        ASSERT_NE(row->GetTrait(), nullptr);
        EXPECT_FALSE(row->Title->Text().empty());
        EXPECT_EQ(row->IsSelected(), row == screen->Rows().front());
    }

    // A click selects; the perk is taken only by OK.
    TraitSelectionRow& third = *screen->Rows()[2];
    const std::string chosen = third.GetTrait()->Id;
    Click(third.Object());
    ASSERT_TRUE(PumpUntil([&] { return screen->SelectedIndex() == 2; }));
    EXPECT_TRUE(third.IsSelected());
    EXPECT_FALSE(screen->Rows()[0]->IsSelected());
    EXPECT_EQ(HeldPerks(), before);
    const auto selected = Shot("2-third-selected");
    ASSERT_NE(selected, nullptr);
    EXPECT_GT(Difference(*offered, *selected, BoxOf(third.Object())), 0)
        << "the selected row brightens";

    // The down arrow moves the selection on.
    Key("Down");
    ASSERT_TRUE(PumpUntil([&] { return screen->SelectedIndex() == 3; }));
    Click(third.Object());
    ASSERT_TRUE(PumpUntil([&] { return screen->SelectedIndex() == 2; }));

    ASSERT_NE(screen->Bar(), nullptr);
    ASSERT_NE(screen->Bar()->OkButton(), nullptr);
    Click(screen->Bar()->OkButton()->Object(), 2);
    ASSERT_TRUE(PumpUntil([&] { return TraitSelectionScreen::Current() == nullptr; }));
    Idle();
    ASSERT_EQ(HeldPerks(), before + 1) << "a double click on OK takes one perk";
    EXPECT_EQ(CurrentRun::Meta()->Hero->Perks.back()->Id, chosen);
    EXPECT_TRUE(academy.IsCompleted);
    EXPECT_EQ(waits, 1);
    ASSERT_NE(Shot("3-taken"), nullptr);
}

} // namespace
} // namespace game::testing
