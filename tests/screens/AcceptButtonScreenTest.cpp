#include "core/GlobalProvider.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "core/assets/loaders/CoreUiAssetsLoader.h"
#include "engine/SceneObject.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Button.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "presenters/BattleScene.h"
#include "tasks/AddTileToBeltTask.h"
#include "tasks/ReplaceTileOnBoardTask.h"
#include "tests/support/WindowFixture.h"
#include "ui/chrome/AcceptButton.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/screens/AcquireTileBar.h"
#include "ui/views/TileTemplates.h"
#include "ui/views/TileView.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>

namespace game::testing
{
namespace
{

// The game in its real window over a warrior's first dungeon, the hero a few points short of
// full health, played with the window system's own pointer and keys.
class AcceptButtonScreenTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
        {
            return;
        }
        StartSeededDungeon();
        Hero& hero = TheHero();
        hero.Hp->SetCurrent(hero.MaxHp() - 6);
        hero.RequestSync();
        Idle();
    }

    static Hero& TheHero() { return *CurrentRun::Dungeon()->Hero; }
    static int Health() { return TheHero().CurrentHp(); }

    // The button over the tile's card, once it is up.
    AcceptButton* ButtonOver(const Tile& tile)
    {
        AcceptButton* shown = nullptr;
        PumpUntil(
            [&]
            {
                shown = AcceptButton::Newest();
                return shown != nullptr && shown->Object().Parent() == ViewOf(tile);
            });
        return shown != nullptr && shown->Object().Parent() == ViewOf(tile) ? shown : nullptr;
    }

    // The button stands clear above its card, centred on it, whole inside the window.
    void ExpectAboveItsCard(const AcceptButton& button, const Tile& tile)
    {
        const engine::SceneObject* card = ViewOf(tile);
        ASSERT_NE(card, nullptr);
        const WindowPoint at = Where(button.Object());
        const WindowPoint centre = Where(*card);
        const engine::Vec3 top =
            card->GetTransform().TransformPoint({0.0f, TileTemplates::HEIGHT / 2.0f, 0.0f});
        const WindowPoint cardTop = Where(top);
        const int halfHeight = centre.y - cardTop.y;
        EXPECT_NEAR(at.x, centre.x, 3) << "centred over the card";
        EXPECT_LT(at.y + halfHeight / 5, cardTop.y) << "its lower half clears the card's top edge";
        EXPECT_GT(at.y, 40) << "inside the window";
        EXPECT_TRUE(button.Button()->Object().IsActiveInHierarchy());
    }

    // The one accept debounce of the game counts a second of the wall clock.
    void WaitOutTheDebounce()
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1100);
        while (std::chrono::steady_clock::now() < until)
        {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
};

TEST_F(AcceptButtonScreenTest, AHealthVialTakenIntoTheBeltIsDrunkByThePointerAndByTheKeys)
{
    // A vial of two draughts dealt onto the board in place of one of its items.
    std::shared_ptr<Tile> vial =
        Catalogue::Get().TileById("MinorHealth", &GlobalProvider::Provider());
    ASSERT_NE(vial, nullptr);
    std::shared_ptr<Tile> replaced;
    for (const auto& tile : TheBoard().SafeNonNullTiles())
    {
        replaced = replaced == nullptr && tile->AsMonster() == nullptr ? tile : replaced;
    }
    ASSERT_NE(replaced, nullptr) << "the seeded board holds a tile besides its monsters";
    DungeonViews::CreateTileView(*vial);
    Timeline::Instance().QueueAction(
        ReplaceTileOnBoardTask::AsAsyncTask(&GlobalProvider::Provider(), vial, replaced));
    Idle();
    ViewOf(*replaced)->SetActive(false);
    ASSERT_GE(TheBoard().IndexOfTile(vial.get()), 0);
    ASSERT_NE(ViewOf(*vial), nullptr);

    // Taken with the close-up's take button.
    Click(*ViewOf(*vial));
    ASSERT_TRUE(PumpUntil([] { return AcquireTileBar::Current() != nullptr; }));
    Frames(30);
    Click(AcquireTileBar::Current()->TakeButton()->Object());
    Idle();
    ASSERT_TRUE(TheBelt().ContainsTile(vial.get()));
    EXPECT_EQ(AcceptButton::Newest(), nullptr) << "no button before the vial is chosen";

    // A tap on it in the belt raises the accept button over it; a click on the button drinks.
    const int before = Health();
    Click(*ViewOf(*vial));
    AcceptButton* button = ButtonOver(*vial);
    ASSERT_NE(button, nullptr) << "choosing the vial shows its accept button";
    Frames(10);
    ExpectAboveItsCard(*button, *vial);
    ASSERT_NE(Shot("1-vial-chosen"), nullptr);
    Click(button->Button()->Object());
    EXPECT_TRUE(PumpUntil([&] { return Health() > before; })) << "the first draught heals";
    Idle();
    EXPECT_EQ(Health(), before + 2);
    EXPECT_TRUE(TheBelt().ContainsTile(vial.get())) << "one draught is left";
    EXPECT_FALSE(TheBelt().IsTileSelected(vial.get())) << "drinking puts the vial down";
    EXPECT_EQ(AcceptButton::Newest(), nullptr) << "and takes its button away";
    ASSERT_NE(Shot("2-first-draught"), nullptr);

    // Its slot's number key chooses it again and the confirm key drinks the second draught.
    WaitOutTheDebounce();
    const int slot = TheBelt().IndexOfTile(vial.get());
    ASSERT_GE(slot, 0);
    Key(std::to_string(slot + 1));
    button = ButtonOver(*vial);
    ASSERT_NE(button, nullptr) << "choosing the vial by its key shows the button too";
    Frames(10);
    ExpectAboveItsCard(*button, *vial);
    const int middle = Health();
    Key("Return");
    EXPECT_TRUE(PumpUntil([&] { return Health() > middle; })) << "the confirm key drinks";
    Idle();
    EXPECT_EQ(Health(), middle + 2);
    EXPECT_FALSE(TheBelt().ContainsTile(vial.get())) << "the empty vial leaves the belt";
    EXPECT_EQ(AcceptButton::Newest(), nullptr);
    ASSERT_NE(Shot("3-second-draught"), nullptr);
}

TEST_F(AcceptButtonScreenTest, AHealthCostButtonShowsItsPriceAndChargesItOnce)
{
    std::shared_ptr<Tile> bloodMoney =
        Catalogue::Get().TileById("BloodMoney", &GlobalProvider::Provider());
    ASSERT_NE(bloodMoney, nullptr);
    DungeonViews::CreateTileView(*bloodMoney);
    AddTileToBeltTask::Execute(bloodMoney, true, false, nullptr);
    Idle();
    ASSERT_TRUE(TheBelt().ContainsTile(bloodMoney.get()));
    const int slot = TheBelt().IndexOfTile(bloodMoney.get());
    Key(std::to_string(slot + 1));
    AcceptButton* button = ButtonOver(*bloodMoney);
    ASSERT_NE(button, nullptr);
    Frames(10);
    ExpectAboveItsCard(*button, *bloodMoney);
    ASSERT_NE(button->Label(), nullptr);
    EXPECT_EQ(button->Label()->Text(), "-2") << "the price in health";
    ASSERT_NE(Shot("4-health-cost"), nullptr);

    // A confirm key while a screen is in front of the board is that screen's, not the button's.
    const int health = Health();
    const int gold = CurrentRun::Dungeon()->Gold;
    Key("Escape");
    ASSERT_TRUE(
        PumpUntil([] { return UiStackManager::GetDepth(UiStackManager::MAIN_UI_CHANNEL) == 1; }))
        << "Escape opens the settings";
    Frames(20);
    Key("space");
    Frames(20);
    EXPECT_EQ(Health(), health) << "the settings were in front";
    Key("Escape");
    // The settings' shade fades out before the board takes the pointer again.
    Idle();
    Frames(120);
    Click(button->Button()->Object(), 2);
    Idle();
    EXPECT_EQ(Health(), health - 2) << "paid once for a double click";
    EXPECT_GT(CurrentRun::Dungeon()->Gold, gold);
    ASSERT_NE(Shot("5-health-paid"), nullptr);
}

TEST_F(AcceptButtonScreenTest, AShowingIsHiddenOnlyByItsOwnHandle)
{
    std::shared_ptr<Tile> vial =
        Catalogue::Get().TileById("MinorHealth", &GlobalProvider::Provider());
    ASSERT_NE(vial, nullptr);
    DungeonViews::CreateTileView(*vial);
    AddTileToBeltTask::Execute(vial, true, false, nullptr);
    Idle();
    int presses = 0;
    const auto press = [&presses] { ++presses; };
    const AcceptButton::ShownId first =
        AcceptButton::ShowAbove(*vial, CoreUiAssetsLoader::ACCEPT_BUTTON, 100.0f, {}, press);
    ASSERT_NE(first, 0);
    AcceptButton* button = AcceptButton::Find(first);
    ASSERT_NE(button, nullptr);
    AcceptButton::Hide(first);
    EXPECT_FALSE(button->Object().IsActiveSelf());
    EXPECT_NE(button->Object().Parent(), ViewOf(*vial)) << "put away off the card";

    // The pool hands the same button out again; the first showing's late hide leaves it up.
    const AcceptButton::ShownId second =
        AcceptButton::ShowAbove(*vial, CoreUiAssetsLoader::ACCEPT_BUTTON, 100.0f, {}, press);
    ASSERT_EQ(AcceptButton::Find(second), button);
    AcceptButton::Hide(first);
    EXPECT_TRUE(button->Object().IsActiveInHierarchy());
    EXPECT_EQ(AcceptButton::Newest(), button);

    // A hidden button keeps no press listener: pressing what the pool holds runs nothing.
    AcceptButton::Hide(second);
    button->Button()->Invoke();
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(AcceptButton::Newest(), nullptr);

    // A card let go of its tile, as its release does, takes no button with it.
    const AcceptButton::ShownId third =
        AcceptButton::ShowAbove(*vial, CoreUiAssetsLoader::ACCEPT_BUTTON, 100.0f, {}, press);
    AcceptButton* shown = AcceptButton::Find(third);
    ASSERT_NE(shown, nullptr);
    auto* card = dynamic_cast<TileView*>(vial->GetView());
    ASSERT_NE(card, nullptr);
    card->Detach();
    Frame();
    EXPECT_EQ(AcceptButton::Find(third), nullptr) << "its card shows no vial now";
    EXPECT_FALSE(shown->Object().IsActiveSelf());
}

TEST_F(AcceptButtonScreenTest, ATargetedPotionInBattleIsThrownAtTheMonsterThroughItsButton)
{
    std::shared_ptr<Tile> potion =
        Catalogue::Get().TileById("PoisonPotion", &GlobalProvider::Provider());
    ASSERT_NE(potion, nullptr);
    DungeonViews::CreateTileView(*potion);
    AddTileToBeltTask::Execute(potion, true, false, nullptr);
    Idle();
    std::shared_ptr<Tile> foe;
    ASSERT_NO_FATAL_FAILURE(ClickFirstMonsterIntoBattle(foe));

    // In battle the potion needs no target: its button throws it at the monster fought.
    Key(std::to_string(TheBelt().IndexOfTile(potion.get()) + 1));
    AcceptButton* button = ButtonOver(*potion);
    ASSERT_NE(button, nullptr) << "choosing the potion in battle shows its button";
    Frames(10);
    ExpectAboveItsCard(*button, *potion);
    ASSERT_NE(Shot("6-in-battle"), nullptr);
    Click(button->Button()->Object());
    EXPECT_TRUE(PumpUntil([&] { return foe->AsMonster()->IsPoisoned(); }));
    Idle();
    EXPECT_FALSE(TheBelt().IsTileSelected(potion.get())) << "throwing puts the potion down";
    EXPECT_EQ(AcceptButton::Newest(), nullptr);
    EXPECT_NE(BattleScene::Current(), nullptr) << "the battle goes on";
    ASSERT_NE(Shot("7-thrown"), nullptr);
}

} // namespace
} // namespace game::testing
