#include "core/EngineHost.h"
#include "core/GlobalProvider.h"
#include "core/Timeline.h"
#include "core/View.h"
#include "core/ViewLocator.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/text/TextGraphic.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "tasks/AddTileToBeltTask.h"
#include "tests/support/WindowFixture.h"
#include "ui/battle/DrawnBattleAnimations.h"
#include "ui/behaviours/DepthDependentShadow.h"
#include "ui/chrome/ErrorMessageView.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/dungeon/BoardView.h"
#include "ui/dungeon/DungeonHighlightManager.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/frontend/SettingsBar.h"
#include "ui/frontend/SettingsDialog.h"
#include "ui/hud/ButtonWidgets.h"
#include "ui/hud/CoinAmountView.h"
#include "ui/hud/InfoBehaviours.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game::testing
{
namespace
{

// The game in its real window over a warrior's first dungeon, a shuriken alone on the belt.
class DungeonScreenTest : public WindowFixture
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
        _shuriken = Catalogue::Get().TileById("Shuriken", &GlobalProvider::Provider());
        ASSERT_NE(_shuriken, nullptr);
        DungeonViews::CreateTileView(*_shuriken);
        AddTileToBeltTask::Execute(_shuriken, true, false, nullptr);
        Idle();
    }

    static std::shared_ptr<Tile> MonsterAt(int skip = 0)
    {
        for (const auto& tile : TheBoard().Tiles)
        {
            if (tile != nullptr && tile->AsMonster() != nullptr && skip-- == 0)
            {
                return tile;
            }
        }
        return nullptr;
    }
    static std::shared_ptr<Tile> FirstNonMonster()
    {
        for (const auto& tile : TheBoard().Tiles)
        {
            if (tile != nullptr && tile->AsMonster() == nullptr)
            {
                return tile;
            }
        }
        return nullptr;
    }
    // A tile that is not a monster, in the board's bottom row: in a battle nothing but the shade
    // lies over it (the attack bubble floats over the top row).
    static std::shared_ptr<Tile> BottomNonMonster()
    {
        for (const auto& tile : TheBoard().BottomRow())
        {
            if (tile != nullptr && tile->AsMonster() == nullptr)
            {
                return tile;
            }
        }
        return nullptr;
    }
    int Brightness(const Screenshot& shot, const engine::SceneObject& object) const
    {
        return WindowFixture::Brightness(shot, Where(object));
    }

    std::shared_ptr<Tile> _shuriken;
};

TEST_F(DungeonScreenTest, TheBeltTheTargetsTheShadeAndARefusalOnTheRealWindow)
{
    const auto dealt = Shot("1-dealt");
    ASSERT_NE(dealt, nullptr);
    ASSERT_NE(ViewOf(*_shuriken), nullptr);

    // The box's own gold counter has popped in with the box and shows the dungeon's gold; a
    // change of the gold is written at once, and seen.
    CoinAmountView* boardGold = DungeonViews::Board()->CoinAmount();
    ASSERT_NE(boardGold, nullptr);
    ASSERT_NE(boardGold->CoinAmount.Get(), nullptr);
    EXPECT_TRUE(boardGold->Object().IsActiveInHierarchy());
    EXPECT_NEAR(boardGold->Object().GetTransform().LocalScale().x, 1.0f, 0.01f);
    const auto goldShown = [boardGold] { return std::string(boardGold->CoinAmount->Text()); };
    EXPECT_EQ(goldShown(), std::to_string(CurrentRun::Dungeon()->Gold));
    const int given = CurrentRun::Dungeon()->Gold;
    CurrentRun::Dungeon()->UpdateGold(7 - given);
    EXPECT_EQ(goldShown(), "7");
    Frames(40);
    const auto paid = Shot("1-gold-changed");
    ASSERT_NE(paid, nullptr);
    const WindowPoint amountAt = Where(boardGold->CoinAmount->Object());
    EXPECT_GT(Difference(*dealt, *paid,
                         {amountAt.x - 30, amountAt.y - 20, amountAt.x + 30, amountAt.y + 20}),
              10)
        << "the counter on the box shows the new amount";
    CurrentRun::Dungeon()->UpdateGold(given - 7);
    const std::shared_ptr<Tile> monster = MonsterAt();
    ASSERT_NE(monster, nullptr) << "the seeded board holds a monster";
    const int monsterHp = monster->AsMonster()->CurrentHp();
    const int monsterCell = TheBoard().IndexOfTile(monster.get());

    // Key 1 raises the shuriken in its slot; the monsters it may hit rise above the shade.
    const float restingY = ViewOf(*_shuriken)->GetTransform().LocalPosition().y;
    Key("1");
    // The window system delivers the events in its own time, later on a busy machine: wait for
    // what they do, then for the raise to end.
    PumpUntil([this] { return TheBelt().IsTileSelected(_shuriken.get()); });
    Frames(30);
    EXPECT_TRUE(TheBelt().IsTileSelected(_shuriken.get()));
    EXPECT_GT(ViewOf(*_shuriken)->GetTransform().LocalPosition().y, restingY + 1.0f);
    EXPECT_EQ(ViewOf(*monster)->Parent(), ViewLocator::Instance()->AboveDungeon.Get())
        << "a valid target is lifted";
    EXPECT_NE(DungeonHighlightManager::Instance().Shade(), nullptr);
    const auto targeting = Shot("2-targeting");
    ASSERT_NE(targeting, nullptr);
    const std::shared_ptr<Tile> bystander = BottomNonMonster();
    ASSERT_NE(bystander, nullptr);
    EXPECT_LT(Brightness(*targeting, *ViewOf(*bystander)),
              Brightness(*dealt, *ViewOf(*bystander)) * 3 / 4)
        << "the shade dims a tile that is not a target";
    EXPECT_GT(Brightness(*targeting, *ViewOf(*monster)),
              Brightness(*dealt, *ViewOf(*monster)) * 9 / 10)
        << "a target stays bright above the shade";

    // A click on the monster spends the shuriken on it.
    Click(*ViewOf(*monster));
    PumpUntil([&] { return monster->AsMonster()->CurrentHp() < monsterHp; });
    ASSERT_TRUE(PumpUntil([] { return Timeline::Instance().QueuedEventCount() == 0; }));
    Frames(40);
    EXPECT_LT(monster->AsMonster()->CurrentHp(), monsterHp) << "the shuriken hit the monster";
    EXPECT_FALSE(TheBelt().IsTileSelected(_shuriken.get()));
    EXPECT_EQ(DungeonHighlightManager::Instance().HighlightedCount(), 0u);
    const auto thrown = Shot("3-thrown");
    ASSERT_NE(thrown, nullptr);

    // A tap the tile refuses explains itself with a toast.
    const std::shared_ptr<Tile> refusing = FirstNonMonster();
    ASSERT_NE(refusing, nullptr);
    auto refusal = std::make_shared<Effect>();
    refusal->IsSelectable = [] { return false; };
    refusal->IsNotSelectableReason = "Not while the rats watch";
    refusing->AddEffect(refusal);
    Frames(60);
    Click(*ViewOf(*refusing));
    PumpUntil([] { return ShownToast() != nullptr; });
    Frames(20);
    const ErrorMessageView* toast = ShownToast();
    ASSERT_NE(toast, nullptr) << "a refused tap shows a toast";
    ASSERT_NE(toast->Message(), nullptr);
    EXPECT_EQ(std::string(toast->Message()->Text()), "Not while the rats watch");
    EXPECT_EQ(TheBoard().SelectedTile, nullptr);
    const auto refused = Shot("4-refused");
    ASSERT_NE(refused, nullptr);
    ASSERT_TRUE(PumpUntil([] { return ShownToast() == nullptr; })) << "the toast goes by itself";

    // A click on a monster lifts it over the centre of the board above the shade.
    // Away from the cell where the shuriken struck: a view carried off the board may still lie
    // there until the spider takes it.
    std::shared_ptr<Tile> fought;
    for (int skip = 0; fought == nullptr || TheBoard().IndexOfTile(fought.get()) == monsterCell;
         ++skip)
    {
        fought = MonsterAt(skip);
        ASSERT_NE(fought, nullptr);
    }
    // A line in the info box goes as soon as a board tile is picked.
    InfoBoxView* info = ViewLocator::Instance()->InfoView.Get();
    ASSERT_NE(info, nullptr) << "the scene has its info box";
    info->Show("Pick a foe");
    EXPECT_TRUE(info->Object().IsActiveInHierarchy());
    Click(*ViewOf(*fought));
    PumpUntil([&] { return TheBoard().SelectedTile == fought.get(); });
    EXPECT_FALSE(info->Object().IsActiveSelf()) << "selecting a tile hides the info box";
    Frames(60);
    EXPECT_EQ(TheBoard().SelectedTile, fought.get());
    engine::SceneObject* view = ViewOf(*fought);
    EXPECT_EQ(view->Parent(), ViewLocator::Instance()->AboveDungeon.Get());
    // Above the centre cell and, once its battle has begun, nearer still than its lift took it,
    // where its depth shadow grows it and lays its shadow beside it.
    const engine::Vec3 centre = ViewLocator::Instance()->BoxCell(4)->GetTransform().Position();
    EXPECT_NEAR(view->GetTransform().Position().x, centre.x, 1.0f);
    EXPECT_NEAR(view->GetTransform().Position().y, centre.y + DungeonViews::MONSTER_RAISE, 1.0f);
    const float depth = DrawnBattleAnimations::MONSTER_BATTLE_Z;
    EXPECT_LT(depth, DungeonViews::MONSTER_RAISE_DEPTH);
    EXPECT_NEAR(view->GetTransform().LocalPosition().z, depth, 0.01f);
    EXPECT_NEAR(view->GetTransform().LocalScale().x,
                1.0f - depth / DepthDependentShadow::DEPTH_PER_SCALE, 0.01f);
    const engine::SceneObject* shadow = view->FindChild("shadow");
    ASSERT_NE(shadow, nullptr);
    EXPECT_TRUE(shadow->IsActiveInHierarchy());
    EXPECT_NEAR(shadow->GetTransform().LocalPosition().x, depth, 0.01f);
    EXPECT_NE(DungeonHighlightManager::Instance().Shade(), nullptr);
    const auto raised = Shot("5-raised");
    ASSERT_NE(raised, nullptr);
    // The upper half of the bystander: the raised monster's fight button lies over its lower
    // half, above the shade.
    const WindowPoint middle = Where(*ViewOf(*bystander));
    const WindowPoint upper{middle.x, middle.y - 30};
    EXPECT_LT(WindowFixture::Brightness(*raised, upper, 25),
              WindowFixture::Brightness(*thrown, upper, 25) * 3 / 4)
        << "the shade dims the rest of the board";
}

// The dungeon's way to the settings is the button on the box: a click opens them over the board,
// and Escape closes them again.
TEST_F(DungeonScreenTest, TheBoxsSettingsButtonOpensTheSettingsByMouse)
{
    SettingsButton* boxButton = DungeonViews::Board()->GetSettingsButton();
    ASSERT_NE(boxButton, nullptr);
    ASSERT_NE(boxButton->Button(), nullptr);
    EXPECT_TRUE(SettingsBar::Instance() == nullptr ||
                !SettingsBar::Instance()->Object().IsActiveInHierarchy());
    const auto before = Shot("box-settings-button");
    ASSERT_NE(before, nullptr);
    // Under the pointer the button swells, and it shrinks back when the pointer leaves.
    const engine::SceneObject& face = boxButton->Button()->Object();
    const auto faceScale = [&face] { return face.GetTransform().LocalScale().x; };
    ASSERT_NEAR(faceScale(), 1.0f, 0.001f);
    PointAt(face);
    EXPECT_TRUE(PumpUntil([&] { return faceScale() > 1.05f; })) << "the button swells";
    EXPECT_NEAR(faceScale(), ScaleButtonBehavior::DEFAULT_SCALE, 0.001f);
    const WindowPoint at = Where(face);
    PointAt(WindowPoint{at.x, at.y - 250});
    EXPECT_TRUE(PumpUntil([&] { return faceScale() < 1.05f; })) << "and shrinks back";
    Click(boxButton->Button()->Object());
    ASSERT_TRUE(PumpUntil([] { return SettingsDialog::Open() != nullptr; }))
        << "a click on the box's button opens the settings";
    Idle();
    const auto open = Shot("box-settings-open");
    ASSERT_NE(open, nullptr);
    {
        // In a run the settings offer the way to the main menu, clear of the bar's close
        // button and the help link.
        SettingsDialog* settings = SettingsDialog::Open();
        ASSERT_NE(settings->QuitButton(), nullptr);
        ASSERT_TRUE(settings->QuitButton()->Object().IsActiveInHierarchy());
        ASSERT_NE(settings->Bar(), nullptr);
        ASSERT_NE(settings->Bar()->CancelButton(), nullptr);
        const WindowBox quit = BoxOf(settings->QuitButton()->Object());
        const auto overlaps = [&quit](WindowBox other)
        {
            return quit.left < other.right && other.left < quit.right && quit.top < other.bottom &&
                   other.top < quit.bottom;
        };
        EXPECT_FALSE(overlaps(BoxOf(settings->Bar()->CancelButton()->Object())));
        EXPECT_FALSE(overlaps(BoxOf(settings->HelpLink()->Object())));
    }
    Key("Escape");
    ASSERT_TRUE(PumpUntil([] { return SettingsDialog::Open() == nullptr; }));
}

} // namespace
} // namespace game::testing
