#include "audio/Sounds.h"
#include "core/DebounceHelper.h"
#include "core/Task.h"
#include "core/Timeline.h"
#include "core/assets/loaders/CoreUiAssetsLoader.h"
#include "effects/items/confirmation/ConfirmationButtonCommon.h"
#include "effects/items/confirmation/RequireConfirmationWithGoldCost.h"
#include "effects/items/confirmation/RequireConfirmationWithHealthCost.h"
#include "effects/items/confirmation/RequiresConfirmation.h"
#include "effects/items/confirmation/Veteran.h"
#include "effects/items/gold/GainGold.h"
#include "engine/MonotonicClock.h"
#include "model/Belt.h"
#include "model/Hero.h"
#include "tasks/SelectTileInBeltTask.h"
#include "tests/content/ActionTestSupport.h"
#include "tests/content/RecordingViews.h"
#include "text/strings/Errors.h"
#include "text/strings/Yorwen.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game::testing
{
namespace
{

// Holds the main channel until released, as a long animation would.
class HoldTask final : public Task
{
public:
    void Play() override {}
};

class ConfirmationButtonTest : public RunFixture
{
protected:
    void SetUp() override
    {
        RunFixture::SetUp();
        DebounceHelper::Instance().Forget();
        DebounceHelper::Instance().SetClock(clock);
        TheHero().Attack = std::make_unique<Stat>(1);
        // A living monster keeps the dungeon going; a finished one takes no more blood.
        Place(MonsterWithHp("Rat", 10), 4);
    }
    void TearDown() override
    {
        DebounceHelper::Instance().SetClock(engine::MonotonicClock::System());
        DebounceHelper::Instance().Forget();
        RunFixture::TearDown();
    }

    // A belt ability that gains a gold coin when its effects apply, behind the given button.
    std::shared_ptr<Ability> PaidAbility(std::shared_ptr<Effect> button)
    {
        return Carry(AbilityWith("Trick", {std::move(button), std::make_shared<GainGold>(1)}), 0);
    }
    void Select(const std::shared_ptr<Tile>& tile)
    {
        SelectTileInBeltTask::Execute(tile.get(), &TheBelt(), true);
    }
    void Wait(int milliseconds) { clock.Advance(std::chrono::milliseconds(milliseconds)); }
    std::shared_ptr<HoldTask> HoldMainChannel()
    {
        auto hold = std::make_shared<HoldTask>();
        Timeline::Instance().QueueAction(hold);
        return hold;
    }

    engine::ManualClock clock;
    RecordingViews views;
};

TEST_F(ConfirmationButtonTest, ThePlainButtonUsesTheTileOnceHoweverFastItIsPressed)
{
    auto ability = PaidAbility(std::make_shared<RequiresConfirmation>());
    Select(ability);
    auto& button = views.OnlyButton();
    EXPECT_EQ(button.asset, CoreUiAssetsLoader::ACCEPT_BUTTON);
    EXPECT_EQ(button.raise, ConfirmationButtonCommon::BUTTON_RAISE);
    auto press = button.press;
    press();
    press();
    EXPECT_EQ(Dungeon().Gold, 1);
    EXPECT_FALSE(TheBelt().IsTileSelected(ability.get()));
    EXPECT_TRUE(views.buttons.empty());
}

TEST_F(ConfirmationButtonTest, ASecondPressWhileTheFirstIsStillQueuedIsIgnored)
{
    auto ability = PaidAbility(std::make_shared<RequiresConfirmation>());
    Select(ability);
    auto press = views.OnlyButton().press;
    auto hold = HoldMainChannel();
    press();
    Wait(2000);
    press();
    EXPECT_EQ(Dungeon().Gold, 1);
    hold->NotifyCompletion();
    EXPECT_FALSE(TheBelt().IsTileSelected(ability.get()));

    // Once the queued work has played the tile can be used again.
    Wait(2000);
    Select(ability);
    views.PressOnlyButton();
    EXPECT_EQ(Dungeon().Gold, 2);
}

TEST_F(ConfirmationButtonTest, AllAcceptButtonsShareOneDebounce)
{
    auto first = PaidAbility(std::make_shared<RequiresConfirmation>());
    auto second = Carry(AbilityWith("Other", {std::make_shared<RequireConfirmationWithGoldCost>(0),
                                              std::make_shared<GainGold>(10)}),
                        1);
    Select(first);
    auto pressFirst = views.OnlyButton().press;
    pressFirst();
    Select(second);
    views.PressOnlyButton();
    EXPECT_EQ(Dungeon().Gold, 1);
    Wait(1001);
    views.PressOnlyButton();
    EXPECT_EQ(Dungeon().Gold, 11);
}

TEST_F(ConfirmationButtonTest, AHealthCostMustLeaveTheHeroStanding)
{
    struct Case
    {
        const char* name;
        int health;
        bool isAccepted;
    };
    for (const Case& c :
         {Case{"cost equal to health", 5, false}, Case{"cost below health", 6, true}})
    {
        SCOPED_TRACE(c.name);
        Wait(2000);
        Dungeon().Gold = 0;
        views.toasts.clear();
        TheHero().Hp->Set(c.health);
        auto ability = PaidAbility(std::make_shared<RequireConfirmationWithHealthCost>(5));
        Select(ability);
        auto& button = views.OnlyButton();
        EXPECT_EQ(button.label, "-5");
        EXPECT_EQ(views.deathIndicator, !c.isAccepted);
        views.PressOnlyButton();
        EXPECT_EQ(Dungeon().Gold, c.isAccepted ? 1 : 0);
        EXPECT_EQ(TheHero().Hp->Current(), c.isAccepted ? c.health - 5 : c.health);
        EXPECT_EQ(views.toasts.empty(), c.isAccepted);
        if (!c.isAccepted)
        {
            ASSERT_FALSE(views.toasts.empty());
            EXPECT_EQ(views.toasts.front(), StringResource::Errors::HEALTH_COST_NOT_ENOUGH);
            EXPECT_TRUE(TheBelt().IsTileSelected(ability.get()));
        }
        SelectTileInBeltTask::Execute(ability.get(), &TheBelt(), false);
        TheBelt().SetTileAt(0, nullptr);
    }
}

TEST_F(ConfirmationButtonTest, ARefusedHealthPressLeavesTheButtonWorking)
{
    TheHero().Hp->Set(2);
    auto ability = PaidAbility(std::make_shared<RequireConfirmationWithHealthCost>(2));
    Select(ability);
    auto press = views.OnlyButton().press;
    press();
    EXPECT_EQ(Dungeon().Gold, 0);
    TheHero().Hp->Set(10);
    Wait(1500);
    press();
    EXPECT_EQ(Dungeon().Gold, 1);
    EXPECT_EQ(TheHero().Hp->Current(), 8);
}

TEST_F(ConfirmationButtonTest, PayingHealthForACurseSoundsLikeLiftingIt)
{
    struct Case
    {
        const char* name;
        bool isCurse;
        const std::string* sound;
    };
    for (const Case& c : {Case{"ordinary", false, &Sounds::COMBAT_SELF_DAMAGE},
                          Case{"curse", true, &Sounds::CURSE_REMOVE}})
    {
        SCOPED_TRACE(c.name);
        Wait(2000);
        views.sounds.clear();
        auto ability = PaidAbility(std::make_shared<RequireConfirmationWithHealthCost>(1));
        ability->IsCurse = c.isCurse;
        Select(ability);
        views.PressOnlyButton();
        EXPECT_EQ(views.CountSound(*c.sound), 1);
        TheBelt().SetTileAt(0, nullptr);
    }
}

TEST_F(ConfirmationButtonTest, AGoldCostIsCheckedAtThePressAndPaidWhenTheQueuePlays)
{
    Dungeon().Gold = 2;
    auto ability =
        Carry(AbilityWith("Bribe", {std::make_shared<RequireConfirmationWithGoldCost>(3)}), 0);
    Select(ability);
    auto& button = views.OnlyButton();
    EXPECT_EQ(button.label, "-3");
    EXPECT_EQ(button.asset, CoreUiAssetsLoader::ConfirmButtonWithGoldCost);
    auto press = button.press;
    press();
    EXPECT_EQ(views.toasts, std::vector<std::string>{StringResource::Yorwen::NotEnoughGold});
    EXPECT_EQ(Dungeon().Gold, 2);

    Dungeon().Gold = 3;
    Wait(1500);
    auto hold = HoldMainChannel();
    press();
    Wait(1500);
    press();
    EXPECT_EQ(Dungeon().Gold, 3);
    hold->NotifyCompletion();
    EXPECT_EQ(Dungeon().Gold, 0);
}

TEST_F(ConfirmationButtonTest, AVeteranTradesItselfOnce)
{
    auto veteran = Carry(AbilityWith("Veteran", {std::make_shared<Veteran>()}), 0);
    Select(veteran);
    auto& button = views.OnlyButton();
    EXPECT_EQ(button.raise, Veteran::BUTTON_RAISE);
    auto press = button.press;
    auto hold = HoldMainChannel();
    press();
    const int queued = Timeline::Instance().QueuedEventCount();
    press();
    Wait(2000);
    press();
    EXPECT_EQ(Timeline::Instance().QueuedEventCount(), queued);
    hold->NotifyCompletion();
    EXPECT_EQ(TheBelt().TileAt(0), nullptr);
}

// The veteran's button keeps no debounce: pressed just after another accept button, it still
// trades the tile, and its two coins of gold arrive.
TEST_F(ConfirmationButtonTest, AVeteranPressedRightAfterAnotherButtonStillTrades)
{
    auto ability = PaidAbility(std::make_shared<RequiresConfirmation>());
    Select(ability);
    views.PressOnlyButton();
    ASSERT_EQ(Dungeon().Gold, 1);

    auto veteran = Carry(AbilityWith("Veteran", {std::make_shared<Veteran>()}), 1);
    Select(veteran);
    views.PressOnlyButton();
    EXPECT_EQ(TheBelt().TileAt(1), nullptr) << "traded within the other button's second";
    EXPECT_EQ(Dungeon().Gold, 1 + Veteran::XP_AMOUNT);
}

} // namespace
} // namespace game::testing
