#include "core/GlobalProvider.h"
#include "core/UiStackManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "presenters/BattleScene.h"
#include "rules/TakeRules.h"
#include "tasks/AddTileToBeltTask.h"
#include "tests/support/WindowFixture.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/dungeon/PointerAnswers.h"
#include "ui/dungeon/TileTargetBehavior.h"
#include "ui/screens/AcquireTileBar.h"
#include "ui/screens/BattleScreen.h"
#include "ui/screens/SelectItemScreen.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

// The ways back to the board that a player takes, played in the real window with the pointer
// and the keys; after each one the tiles and buttons must answer clicks as before.
class BoardTapsScreenTest : public WindowFixture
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

    static SelectItemScreen* TopCloseUp()
    {
        return dynamic_cast<SelectItemScreen*>(UiStackManager::Peek(MAIN));
    }
    static BattleScreen* TheBattle() { return dynamic_cast<BattleScreen*>(BattleScene::Current()); }
    static std::shared_ptr<Tile> NonMonster(int skip = 0)
    {
        for (const auto& tile : TheBoard().Tiles)
        {
            if (tile != nullptr && tile->AsMonster() == nullptr && skip-- == 0)
            {
                return tile;
            }
        }
        return nullptr;
    }
    static std::shared_ptr<Tile> AMonster()
    {
        for (const auto& tile : TheBoard().Tiles)
        {
            if (tile != nullptr && tile->AsMonster() != nullptr)
            {
                return tile;
            }
        }
        return nullptr;
    }
    // A click on a board tile, past the board taps' one-second repeat filter.
    void ClickTile(const Tile& tile)
    {
        Frames(70);
        engine::SceneObject* view = ViewOf(tile);
        ASSERT_NE(view, nullptr) << tile.Id;
        Click(*view);
    }
    // The click opens the tile's close-up, as the first click did.
    void ExpectCloseUpOpens(const Tile& tile, const std::string& after)
    {
        ClickTile(tile);
        EXPECT_TRUE(PumpUntil([] { return TopCloseUp() != nullptr; }, 120))
            << tile.Id << " ignored the click after " << after;
        Frames(30);
    }
    void ExpectBattleOpens(const Tile& monster, const std::string& after)
    {
        ClickTile(monster);
        EXPECT_TRUE(PumpUntil([] { return TheBattle() != nullptr; }, 120))
            << monster.Id << " ignored the click after " << after;
        Idle();
    }
    // Back on the board with no screen on "main": every tile on it answers a click.
    static void ExpectTheBoardAnswers(const std::string& after)
    {
        EXPECT_EQ(UiStackManager::GetDepth(MAIN), 0) << after;
        for (const auto& tile : TheBoard().SafeNonNullTiles())
        {
            engine::SceneObject* view = ViewOf(*tile);
            ASSERT_NE(view, nullptr) << tile->Id;
            EXPECT_TRUE(PointerAnswers::WouldActOnClick(*view))
                << tile->Id << " would not answer after " << after;
        }
    }
    // In a battle at rest: the fight button and the cancel or flee button on show answer, the
    // tiles left on the board do not.
    static void ExpectTheBattleAnswers(const std::string& after)
    {
        BattleScreen* battle = TheBattle();
        ASSERT_NE(battle, nullptr) << after;
        for (engine::SceneObject* button :
             {battle->FightButtonObject(), battle->CancelButtonObject(),
              battle->FleeButtonObject()})
        {
            if (button != nullptr && button->IsActiveInHierarchy())
            {
                EXPECT_TRUE(PointerAnswers::WouldActOnClick(*button))
                    << button->Name() << " would not answer after " << after;
            }
        }
        for (const auto& tile : TheBoard().SafeNonNullTiles())
        {
            if (tile.get() != CurrentRun::Dungeon()->Battle->Monster)
            {
                EXPECT_FALSE(PointerAnswers::WouldActOnClick(*ViewOf(*tile)))
                    << tile->Id << " would start a second battle after " << after;
            }
        }
    }
    // A tile that is not a monster and that a press of the take button would take.
    static std::shared_ptr<Tile> Takeable()
    {
        for (const auto& tile : TheBoard().SafeNonNullTiles())
        {
            const TakeRules::Step next =
                tile->AsMonster() == nullptr ? TakeRules::Next(*tile) : TakeRules::Step::Refused;
            if (tile->IsAcquireable && tile->IsDiscardable && !tile->SkipInventory &&
                next != TakeRules::Step::WouldKill && next != TakeRules::Step::Refused &&
                next != TakeRules::Step::ShortOfGold)
            {
                return tile;
            }
        }
        return nullptr;
    }
};

TEST_F(BoardTapsScreenTest, EveryWayOutOfACloseUpLeavesTheTileAnswering)
{
    const std::shared_ptr<Tile> tile = NonMonster();
    ASSERT_NE(tile, nullptr) << "the seeded board holds a tile that is not a monster";
    struct Way
    {
        const char* name;
        std::function<void()> close;
    };
    const std::vector<Way> ways = {
        {"Escape", [this] { Key("Escape"); }},
        {"its cancel button",
         [this]
         {
             SelectItemScreen* closeUp = TopCloseUp();
             ASSERT_NE(closeUp, nullptr);
             engine::SceneObject* cancel = nullptr;
             for (std::size_t i = 0; i < closeUp->Object().ChildCount(); ++i)
             {
                 engine::SceneObject& child = closeUp->Object().Child(i);
                 cancel = child.IsActiveSelf() && child.Name().find("cancel") != std::string::npos
                              ? &child
                              : cancel;
             }
             ASSERT_NE(cancel, nullptr) << "the close-up shows its cancel button";
             Click(*cancel);
         }},
        {"Escape again", [this] { Key("Escape"); }},
    };
    ExpectCloseUpOpens(*tile, "the dungeon's start");
    ASSERT_NE(Shot("0-close-up"), nullptr);
    for (const Way& way : ways)
    {
        SCOPED_TRACE(way.name);
        ASSERT_NE(TopCloseUp(), nullptr);
        way.close();
        Idle();
        ASSERT_EQ(UiStackManager::GetDepth(MAIN), 0) << "closed by " << way.name;
        EXPECT_EQ(TheBoard().SelectedTile, nullptr);
        ExpectTheBoardAnswers(way.name);
        ExpectCloseUpOpens(*tile, way.name);
    }
    // And another tile after them all.
    Key("Escape");
    Idle();
    const std::shared_ptr<Tile> other = NonMonster(1);
    ASSERT_NE(other, nullptr);
    ExpectCloseUpOpens(*other, "the first tile's close-ups");
}

TEST_F(BoardTapsScreenTest, AMonsterFledFromAnswersAgain)
{
    const std::shared_ptr<Tile> tile = AMonster();
    ASSERT_NE(tile, nullptr) << "the seeded board holds a monster";
    ExpectBattleOpens(*tile, "the dungeon's start");
    BattleScreen* battle = TheBattle();
    ASSERT_NE(battle, nullptr);
    ExpectTheBattleAnswers("the battle's start");
    ASSERT_NE(battle->FightButtonObject(), nullptr);
    Click(*battle->FightButtonObject());
    Idle();
    ASSERT_NE(CurrentRun::Dungeon()->Battle, nullptr) << "the monster outlived one blow";
    ASSERT_NE(battle->FleeButtonObject(), nullptr);
    ASSERT_TRUE(battle->FleeButtonObject()->IsActiveInHierarchy()) << "flee replaces cancel";
    ExpectTheBattleAnswers("a blow");
    // After the first blow Escape leaves the battle as it is, every button answering.
    Key("Escape");
    Idle();
    ASSERT_EQ(TheBattle(), battle);
    ExpectTheBattleAnswers("Escape after the first blow");
    Frames(70);
    Click(*battle->FleeButtonObject());
    ASSERT_TRUE(PumpUntil([] { return TheBattle() == nullptr; }, 600)) << "the flight ended";
    Idle();
    ASSERT_GE(TheBoard().IndexOfTile(tile.get()), 0) << "the monster stays on the board";
    ExpectTheBoardAnswers("the flight");
    ASSERT_NE(Shot("1-fled"), nullptr);
    ExpectBattleOpens(*tile, "the flight");
    ASSERT_NE(Shot("2-after-a-flight"), nullptr);
    ExpectTheBattleAnswers("a second battle with a monster fled from");
    // Its cancel button backs out of the new battle, which the flight's hid.
    ASSERT_NE(TheBattle(), nullptr);
    ASSERT_NE(TheBattle()->CancelButtonObject(), nullptr);
    Click(*TheBattle()->CancelButtonObject());
    EXPECT_TRUE(PumpUntil([] { return TheBattle() == nullptr; }, 120))
        << "the cancel button was dead after a flight";
    Idle();
    ExpectTheBoardAnswers("a battle backed out of after a flight");
}

// The battle's cancel button backs out however the board was left before: a close-up shown and
// cancelled in between, or a flight.
TEST_F(BoardTapsScreenTest, TheBattlesCancelButtonBacksOutAfterEveryWayBack)
{
    const std::shared_ptr<Tile> monster = AMonster();
    ASSERT_NE(monster, nullptr);
    const std::shared_ptr<Tile> item = NonMonster();
    ASSERT_NE(item, nullptr);
    const auto clickCancel = [this](const std::string& after)
    {
        BattleScreen* battle = TheBattle();
        ASSERT_NE(battle, nullptr);
        engine::SceneObject* cancel = battle->CancelButtonObject();
        ASSERT_NE(cancel, nullptr);
        ASSERT_TRUE(cancel->IsActiveInHierarchy());
        Click(*cancel);
        EXPECT_TRUE(PumpUntil([] { return TheBattle() == nullptr; }, 120))
            << "the cancel button was dead after " << after;
        Idle();
    };

    ExpectBattleOpens(*monster, "the dungeon's start");
    ExpectTheBattleAnswers("the dungeon's start");
    clickCancel("the dungeon's start");
    ExpectTheBoardAnswers("a battle backed out of");
    ExpectCloseUpOpens(*item, "a battle backed out of");
    Key("Escape");
    Idle();
    ExpectBattleOpens(*monster, "a close-up cancelled");
    ExpectTheBattleAnswers("a close-up cancelled");
    ASSERT_NE(Shot("3-battle-after-a-close-up"), nullptr);
    clickCancel("a close-up cancelled");
    ExpectCloseUpOpens(*item, "a second battle backed out of");
    ASSERT_NE(TopCloseUp(), nullptr);
    Key("Escape");
    Idle();
    ExpectBattleOpens(*monster, "a second close-up");
    Key("Escape");
    Idle();
    EXPECT_EQ(TheBattle(), nullptr) << "Escape backs out too";
    ExpectBattleOpens(*monster, "Escape");
    clickCancel("Escape");
}

// The other ways back to the board, each followed by a click that must be heard: a click on the
// close-up's shade (which a desktop leaves up), the take and trash buttons, and a battle won.
TEST_F(BoardTapsScreenTest, TheBoardAnswersAfterATakeATrashAShadeClickAndABattleWon)
{
    const auto openCloseUp = [this](const char* what) -> AcquireTileBar*
    {
        const std::shared_ptr<Tile> tile = Takeable();
        EXPECT_NE(tile, nullptr) << "a tile to take for " << what;
        if (tile == nullptr)
        {
            return nullptr;
        }
        ExpectCloseUpOpens(*tile, what);
        return AcquireTileBar::Current();
    };

    // The shade's click puts nothing away on a desktop; Escape then does.
    ASSERT_NE(openCloseUp("the dungeon's start"), nullptr);
    SelectItemScreen* closeUp = TopCloseUp();
    ASSERT_NE(closeUp, nullptr);
    ASSERT_NE(closeUp->GetShade(), nullptr);
    Click(WindowPoint{40, 40});
    Frames(30);
    EXPECT_EQ(TopCloseUp(), closeUp) << "a desktop's close-up stays under a click on its shade";
    Key("Escape");
    Idle();
    ExpectTheBoardAnswers("a click on the shade and Escape");

    AcquireTileBar* bar = openCloseUp("Escape");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->TakeButton(), nullptr);
    EXPECT_TRUE(PointerAnswers::WouldActOnClick(bar->TakeButton()->Object()));
    Click(bar->TakeButton()->Object());
    Idle();
    ExpectTheBoardAnswers("a take");

    bar = openCloseUp("a take");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->TrashButton(), nullptr);
    Click(bar->TrashButton()->Object());
    Idle();
    ExpectTheBoardAnswers("a trash");

    // A battle fought to its end with Space.
    const std::shared_ptr<Tile> monster = AMonster();
    ASSERT_NE(monster, nullptr);
    ExpectBattleOpens(*monster, "a trash");
    for (int press = 0; press < 20 && TheBattle() != nullptr; ++press)
    {
        Frames(70);
        Key("space");
        Idle();
    }
    ASSERT_EQ(TheBattle(), nullptr) << "the battle was won";
    ASSERT_GT(CurrentRun::Dungeon()->Hero->CurrentHp(), 0);
    ExpectTheBoardAnswers("a battle won");
    const std::shared_ptr<Tile> next = AMonster();
    ASSERT_NE(next, nullptr) << "the board holds another monster";
    ExpectBattleOpens(*next, "a battle won");
    ExpectTheBattleAnswers("a battle won");
}

// A shuriken raised for a target and put away again: the monsters offered as targets answer
// their own clicks again, by themselves, a moment after the targeting ends.
TEST_F(BoardTapsScreenTest, ATargetingPutAwayLeavesTheTargetsAnswering)
{
    const std::shared_ptr<Tile> shuriken =
        Catalogue::Get().TileById("Shuriken", &GlobalProvider::Provider());
    ASSERT_NE(shuriken, nullptr);
    DungeonViews::CreateTileView(*shuriken);
    AddTileToBeltTask::Execute(shuriken, true, false, nullptr);
    Idle();
    const std::shared_ptr<Tile> monster = AMonster();
    ASSERT_NE(monster, nullptr);

    Key("1");
    ASSERT_TRUE(PumpUntil([&] { return TheBelt().IsTileSelected(shuriken.get()); }));
    Frames(30);
    ASSERT_NE(ViewOf(*monster)->GetComponent<TileTargetBehavior>(), nullptr) << "a target";
    EXPECT_TRUE(PointerAnswers::WouldActOnClick(*ViewOf(*monster))) << "its pick answers";

    Frames(70);
    ASSERT_NE(Shot("4-targeting"), nullptr);
    // The shade lies over the belt while the targets are up: the number key puts it away.
    Key("1");
    ASSERT_TRUE(PumpUntil([&] { return !TheBelt().IsTileSelected(shuriken.get()); }))
        << "the key puts the raised shuriken away";
    Idle();
    EXPECT_EQ(ViewOf(*monster)->GetComponent<TileTargetBehavior>(), nullptr);
    Frames(40);
    ExpectTheBoardAnswers("a targeting put away");
    ExpectBattleOpens(*monster, "a targeting put away");
    ExpectTheBattleAnswers("a targeting put away");
}

} // namespace
} // namespace game::testing
