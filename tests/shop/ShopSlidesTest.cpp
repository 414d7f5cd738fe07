#include "content/CardPools.h"
#include "content/HeroFactory.h"
#include "core/UiStackManager.h"
#include "core/assets/Assets.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/text/TextGraphic.h"
#include "engine/text/TextLabel.h"
#include "model/CurrentRun.h"
#include "model/GameMode.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Journey.h"
#include "model/ShopViewModel.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/HeroUtil.h"
#include "rules/ShopUtil.h"
#include "rules/Zozedirudu.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HeadlessPresenters.h"
#include "tests/support/RunFixture.h"
#include "tests/support/SourcePacks.h"
#include "tests/support/TempDataFolder.h"
#include "ui/between/UpgradeBottomBarView.h"
#include "ui/chrome/CancelRerollDeckBar.h"
#include "ui/chrome/ChromePresenters.h"
#include "ui/chrome/GameScene.h"
#include "ui/shop/DeckBox.h"
#include "ui/shop/ShopBox.h"
#include "ui/shop/ShopScreens.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

// The drawn shop over a warrior run with gems to spend, on a headless engine stepped frame by
// frame.
class ShopSlidesTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        ResetProcessState();
        RunProvider();
        InstallHeadlessPresenters();
        _folder.emplace();
        Storage::Instance().ActiveSave = SaveData::CreateNewSave();
        Storage::Instance().ActiveSave->HasSeenShopTutorial = true;
        ASSERT_TRUE(LoadShippedCardPools());
        LoadSourcePacks(GetEngine(), {Assets::ASSET_BUNDLE_CORE_UI,
                                      std::string(Assets::DungeonTemplatesLoader.BUNDLE_KEY()),
                                      Assets::ASSET_BUNDLE_EFFECTS,
                                      std::string(Assets::MapAssetLoader.BUNDLE_KEY())});
        GameScene::Build(GetEngine().Scenes());
        ChromePresenters::Install();
        ShopScreens::Install();
        CurrentRun::Init(nullptr, std::make_unique<GameState>());
        GameState& meta = *CurrentRun::Meta();
        meta.Seed = 1357;
        meta.Rng = engine::Random(meta.Seed);
        meta.Hero = HeroFactory::CreateHero(HeroClass::warrior);
        meta.GameMode = std::make_unique<GameModeZozedirudu>();
        meta.CurrentJourney = Zozedirudu::GenerateZozedirudu(meta.Rng);
        meta.DungeonsCompleted = 1;
        meta.CurrentDungeonIndex = 1;
        meta.SetGems(100);
        meta.CurrentShopViewModel = ShopViewModel::CreateTileShop(0);
    }

    void TearDown() override
    {
        UiStackManager::DismissAll(MAIN);
        ShopScreens::Uninstall();
        InstallHeadlessPresenters();
        CardPools::LoadFromText({});
        ResetProcessState();
        CurrentRun::Instance().SetGameState(nullptr);
        Storage::Instance().ActiveSave = nullptr;
        _folder.reset();
        EngineFixture::TearDown();
    }

    static engine::SceneObject& Crate(ShopBox& shop)
    {
        engine::SceneObject* box = shop.Object().FindChild("Box");
        EXPECT_NE(box, nullptr);
        return *box;
    }
    static float CrateY(ShopBox& shop) { return Crate(shop).GetTransform().LocalPosition().y; }
    static float TitleY(ShopBox& shop)
    {
        engine::SceneObject* title = shop.Object().FindChild("Title");
        return title != nullptr ? title->GetTransform().LocalPosition().y : 0.0f;
    }

private:
    std::optional<TempDataFolder> _folder;
};

TEST_F(ShopSlidesTest, TheCrateDropsInTheTitleClimbsOutAndThePricesAndThenTheBarFollow)
{
    ShopBox* shop = ShopBox::Open([] {});
    ASSERT_NE(shop, nullptr);
    const float rest = -20.0f;
    EXPECT_GT(CrateY(*shop), 1000.0f);
    EXPECT_TRUE(shop->IsMoving());
    EXPECT_EQ(shop->BottomBar(), nullptr) << "the bar waits for the crate";
    Run(ShopBox::DROP_SECONDS + 0.05, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(CrateY(*shop), rest);
    // The title sits in the crate a moment, then rises to its place above it.
    EXPECT_LT(TitleY(*shop), 100.0f);
    // The prices wait a while longer in game time, and the bar comes with them.
    EXPECT_EQ(shop->Bubble(0), nullptr);
    EXPECT_EQ(shop->BottomBar(), nullptr);
    Run(ShopBox::BUBBLE_WAIT_SECONDS - ShopBox::DROP_SECONDS, 1.0 / 60.0);
    EXPECT_NE(shop->Bubble(0), nullptr);
    EXPECT_NE(shop->BottomBar(), nullptr);
    Run(1.0, 1.0 / 60.0);
    EXPECT_FALSE(shop->IsMoving());
    EXPECT_GT(TitleY(*shop), 500.0f);
    // At rest it takes a card.
    shop->Inspect(shop->Cursor());
    EXPECT_NE(UiStackManager::Peek(MAIN), shop);
}

TEST_F(ShopSlidesTest, ARerollIsPaidAtThePressAndNothingInTheCrateAnswersUntilItIsBack)
{
    ShopBox* shop = ShopBox::Open([] {});
    ASSERT_NE(shop, nullptr);
    Run(1.5, 1.0 / 60.0);
    const int gems = CurrentRun::Meta()->Gems();
    const int cost = ShopUtil::RerollCost();
    shop->Reroll();
    EXPECT_EQ(CurrentRun::Meta()->Gems(), gems - cost);
    EXPECT_TRUE(shop->IsRerolling());
    // While the crate is away a tap, a second reroll and the deck do nothing.
    shop->Inspect(0);
    shop->Reroll();
    shop->ShowDeck();
    EXPECT_EQ(UiStackManager::Peek(MAIN), shop);
    EXPECT_EQ(CurrentRun::Meta()->Gems(), gems - cost);
    float lowest = CrateY(*shop);
    for (int frame = 0; frame < 90; ++frame)
    {
        Step();
        lowest = std::min(lowest, CrateY(*shop));
    }
    EXPECT_LT(lowest, -1000.0f) << "the crate fell out before it came back";
    EXPECT_FALSE(shop->IsRerolling());
    EXPECT_FLOAT_EQ(CrateY(*shop), -20.0f);
    ASSERT_NE(shop->BottomBar(), nullptr);
    EXPECT_TRUE(shop->BottomBar()->Object().IsActiveInHierarchy());
    shop->Inspect(shop->Cursor());
    EXPECT_NE(UiStackManager::Peek(MAIN), shop);
}

TEST_F(ShopSlidesTest, ClosingBringsTheOpenersBarAtOnceAndTheCrateFallsAwayBeforeTheShopTurnsOff)
{
    // Closed at rest, in the middle of the drop and in the middle of a reroll: the opener hears
    // once, at once; the panel goes when the crate has fallen; a new opening meanwhile is
    // whole.
    for (const double openFor : {1.5, 0.2, -1.0})
    {
        SCOPED_TRACE(openFor);
        int closings = 0;
        ShopBox* shop = ShopBox::Open([&closings] { ++closings; });
        ASSERT_NE(shop, nullptr);
        if (openFor > 0.0)
        {
            Run(openFor, 1.0 / 60.0);
        }
        else
        {
            Run(1.5, 1.0 / 60.0);
            shop->Reroll();
            Run(0.2, 1.0 / 60.0);
        }
        UiStackManager::Pop(MAIN);
        EXPECT_EQ(closings, 1);
        EXPECT_EQ(ShopBox::Current(), nullptr);
        EXPECT_TRUE(shop->Object().IsActiveSelf()) << "the crate is still falling";
        UiStackManager::Pop(MAIN);
        Run(1.0, 1.0 / 60.0);
        EXPECT_EQ(closings, 1);
        EXPECT_FALSE(shop->Object().IsActiveSelf());
        EXPECT_LT(CrateY(*shop), -1000.0f);
    }

    // Opened again while the last one falls away: the falling one is put away and the new
    // one drops in and stays.
    ShopBox* first = ShopBox::Open([] {});
    ASSERT_NE(first, nullptr);
    Run(1.5, 1.0 / 60.0);
    UiStackManager::Pop(MAIN);
    Run(0.1, 1.0 / 60.0);
    ShopBox* second = ShopBox::Open([] {});
    ASSERT_NE(second, nullptr);
    Run(1.5, 1.0 / 60.0);
    EXPECT_EQ(ShopBox::Current(), second);
    EXPECT_TRUE(second->Object().IsActiveSelf());
    EXPECT_FLOAT_EQ(CrateY(*second), -20.0f);
}

TEST_F(ShopSlidesTest, InPortraitTheShopTheDeckBoxAndTheBarSettleSmaller)
{
    // Each panel's resting scale on a wide and on a tall screen.
    const auto settled = [this](int width, int height)
    {
        GetEngine().GetScreen().SetSize(width, height);
        std::vector<float> scales;
        ShopBox* shop = ShopBox::Open([] {});
        EXPECT_NE(shop, nullptr);
        Run(1.5, 1.0 / 60.0);
        scales.push_back(shop != nullptr ? shop->Object().GetTransform().LocalScale().x : 0.0f);
        UiStackManager::Pop(MAIN);
        Run(1.0, 1.0 / 60.0);
        DeckBox* box = DeckBox::OpenHeroDeck(nullptr);
        EXPECT_NE(box, nullptr);
        Run(0.5, 1.0 / 60.0);
        scales.push_back(box != nullptr ? box->Object().GetTransform().LocalScale().x : 0.0f);
        UiStackManager::Pop(MAIN);
        Run(0.5, 1.0 / 60.0);
        UpgradeBottomBarView* bar = UpgradeBottomBarView::Create([] {});
        EXPECT_NE(bar, nullptr);
        if (bar != nullptr)
        {
            bar->Show();
            Run(0.5, 1.0 / 60.0);
            scales.push_back(bar->Object().GetTransform().LocalScale().x);
            bar->Dismiss();
            Run(0.5, 1.0 / 60.0);
        }
        return scales;
    };
    const std::vector<float> wide = settled(1920, 1080);
    const std::vector<float> tall = settled(1080, 1920);
    ASSERT_EQ(wide.size(), 3u);
    ASSERT_EQ(tall.size(), 3u);
    for (std::size_t i = 0; i < wide.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_GT(wide[i], 0.0f);
        EXPECT_FLOAT_EQ(tall[i], wide[i] * 0.7f);
    }
}

} // namespace
} // namespace game::testing

namespace game::testing
{
namespace
{

TEST_F(ShopSlidesTest, TheBarFollowsTheHeroDeckAndComesBackWhenItsDeckBoxCloses)
{
    GameState& meta = *CurrentRun::Meta();
    meta.HeroDeck.AddCards({MakeTile<Item>("ShortSword"), MakeTile<Item>("ShortSword")});
    const std::size_t addedBefore = meta.HeroDeck.CardAdded.SubscriberCount();
    const std::size_t removedBefore = meta.HeroDeck.CardRemoved.SubscriberCount();
    const auto countText = [](const UpgradeBottomBarView& bar)
    { return bar.DeckSizeText.Get()->Text(); };
    const auto expected = [&meta]
    {
        return std::to_string(HeroUtil::NumCardsInDeck(meta.HeroDeck)) + "/" +
               std::to_string(HeroUtil::MaxDeckSize(meta.Hero.get()));
    };

    UpgradeBottomBarView* bar = UpgradeBottomBarView::Create([] {});
    ASSERT_NE(bar, nullptr);
    bar->Show();
    // Shown twice, it still hears each change once.
    bar->Show();
    Run(0.5, 1.0 / 60.0);
    EXPECT_EQ(meta.HeroDeck.CardAdded.SubscriberCount(), addedBefore + 1);
    EXPECT_EQ(meta.HeroDeck.CardRemoved.SubscriberCount(), removedBefore + 1);
    EXPECT_EQ(countText(*bar), expected());

    // The count follows the deck at the change itself, not at some later frame.
    const std::shared_ptr<Tile> extra = MakeTile<Item>("ShortSword");
    meta.HeroDeck.AddCard(extra);
    EXPECT_EQ(countText(*bar), expected());
    meta.HeroDeck.RemoveCard(extra);
    EXPECT_EQ(countText(*bar), expected());

    // Deck: the bar goes, the box opens, and closing it brings a bar back that follows the
    // deck again, while the box keeps no handler of the bar.
    bar->PressDeck();
    Run(0.5, 1.0 / 60.0);
    DeckBox* box = DeckBox::Current();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(UpgradeBottomBarView::Current(), nullptr);
    EXPECT_EQ(meta.HeroDeck.CardAdded.SubscriberCount(), addedBefore);
    EXPECT_EQ(box->Dismissed.SubscriberCount(), 1u);
    UiStackManager::Pop(MAIN);
    Run(0.5, 1.0 / 60.0);
    EXPECT_EQ(DeckBox::Current(), nullptr);
    UpgradeBottomBarView* again = UpgradeBottomBarView::Current();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(box->Dismissed.SubscriberCount(), 0u);
    EXPECT_EQ(meta.HeroDeck.CardAdded.SubscriberCount(), addedBefore + 1);
    meta.HeroDeck.AddCard(extra);
    EXPECT_EQ(countText(*again), expected());

    // Dismissed, the bar lets go of the deck.
    again->Dismiss();
    Run(0.5, 1.0 / 60.0);
    EXPECT_EQ(meta.HeroDeck.CardAdded.SubscriberCount(), addedBefore);
    EXPECT_EQ(meta.HeroDeck.CardRemoved.SubscriberCount(), removedBefore);
}

} // namespace
} // namespace game::testing
