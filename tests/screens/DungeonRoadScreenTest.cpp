#include "core/Stat.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "engine/SceneObject.h"
#include "engine/text/TextGraphic.h"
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
#include "model/Trait.h"
#include "presenters/BattleScene.h"
#include "presenters/BetweenDungeonScreens.h"
#include "presenters/BoardPresenter.h"
#include "presenters/DungeonCompletePanel.h"
#include "presenters/FlightPresenter.h"
#include "rules/DungeonUtil.h"
#include "rules/TakeRules.h"
#include "tests/support/WindowFixture.h"
#include "ui/dungeon/BoardView.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/hud/AttackPatternViews.h"
#include "ui/hud/DeckRemainingView.h"
#include "ui/hud/PerkViews.h"
#include "ui/hud/TopBarView.h"
#include "ui/hud/VelkinsNotes.h"
#include "ui/screens/AcquireTileBar.h"
#include "ui/screens/SelectItemScreen.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game::testing
{
namespace
{

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

// Counts the completions and lets the drawn panel show them.
class CountedPanel final : public DungeonCompletePanel
{
public:
    explicit CountedPanel(std::unique_ptr<DungeonCompletePanel> drawn) : _drawn(std::move(drawn)) {}
    void PauseBeforePanel(const std::function<void()>& next) override
    {
        _drawn->PauseBeforePanel(next);
    }
    void Show(const std::function<void()>& confirmed) override
    {
        ++shown;
        _drawn->Show(confirmed);
    }
    std::unique_ptr<DungeonCompletePanel> TakeDrawn() { return std::move(_drawn); }
    int shown = 0;

private:
    std::unique_ptr<DungeonCompletePanel> _drawn;
};

// Counts the gems and lets the drawn presenter fly them.
class CountedFlights final : public FlightPresenter
{
public:
    explicit CountedFlights(std::unique_ptr<FlightPresenter> drawn) : _drawn(std::move(drawn)) {}
    void FlySprite(const std::string& bundle, const std::string& sprite,
                   const engine::SceneObject* source, engine::Vec3 destination, float delay,
                   const std::function<void()>& arrived) override
    {
        _drawn->FlySprite(bundle, sprite, source, destination, delay, arrived);
    }
    engine::Vec3 WorldPointOf(const engine::SceneObject& object) const override
    {
        return _drawn->WorldPointOf(object);
    }
    void FlyCard(Tile& tile, const engine::SceneObject* start,
                 const engine::SceneObject* destination,
                 const std::function<void()>& departed) override
    {
        _drawn->FlyCard(tile, start, destination, departed);
    }
    void BeginGems() override { _drawn->BeginGems(); }
    void FlyGem(GemSource source, const Tile* tile, int number,
                const std::function<void()>& arrived, const std::function<void()>& next) override
    {
        ++gems;
        _drawn->FlyGem(source, tile, number, arrived, next);
    }
    void EndGems(const std::function<void()>& done) override { _drawn->EndGems(done); }
    std::unique_ptr<FlightPresenter> TakeDrawn() { return std::move(_drawn); }
    int gems = 0;

private:
    std::unique_ptr<FlightPresenter> _drawn;
};

// A warrior's first dungeon played to its end in the real window with the pointer and keys.
class DungeonRoadScreenTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
        {
            return;
        }
        auto flights = std::make_unique<CountedFlights>(FlightPresenter::Slot::Release());
        _flights = flights.get();
        FlightPresenter::Slot::Install(std::move(flights));
        auto panel = std::make_unique<CountedPanel>(DungeonCompletePanel::Slot::Release());
        _panel = panel.get();
        DungeonCompletePanel::Slot::Install(std::move(panel));
        StartSeededDungeon();
    }
    void TearDown() override
    {
        if (_flights != nullptr)
        {
            FlightPresenter::Slot::Install(_flights->TakeDrawn());
            DungeonCompletePanel::Slot::Install(_panel->TakeDrawn());
        }
        WindowFixture::TearDown();
    }

    static VelkinsNotes* OpenNotes()
    {
        return dynamic_cast<VelkinsNotes*>(UiStackManager::Peek(MAIN));
    }
    static SelectItemScreen* TopCloseUp()
    {
        return dynamic_cast<SelectItemScreen*>(UiStackManager::Peek(MAIN));
    }
    static std::shared_ptr<Tile> OnBoard(bool monster, bool mustTake = false)
    {
        for (const auto& tile : TheBoard().SafeNonNullTiles())
        {
            const bool takeable = tile->IsAcquireable && tile->IsDiscardable &&
                                  !tile->SkipInventory &&
                                  (!mustTake || TakeRules::Next(*tile) == TakeRules::Step::Take);
            if ((tile->AsMonster() != nullptr) == monster && ViewOf(*tile) != nullptr &&
                (monster || takeable))
            {
                return tile;
            }
        }
        return nullptr;
    }
    // Idle, or at the dungeon's end: the victory panel holds the timeline until its OK.
    void Settle()
    {
        ASSERT_TRUE(PumpUntil(
            [this] { return Timeline::Instance().QueuedEventCount() == 0 || _panel->shown > 0; }))
            << "the timeline never emptied";
        Frames(40);
    }
    // Opens the tile's close-up and presses one of its bar's buttons.
    void Press(const Tile& tile, bool take)
    {
        Click(*ViewOf(tile));
        ASSERT_TRUE(PumpUntil([] { return AcquireTileBar::Current() != nullptr; }))
            << tile.Id << " opened no close-up";
        Frames(30);
        AcquireTileBar* bar = AcquireTileBar::Current();
        Click((take ? bar->TakeButton() : bar->TrashButton())->Object());
        Settle();
    }
    // One battle, fought with Space, to the monster's end; the first time the monster's notes
    // are read on the way, its attack pattern beside them.
    void Fight(const std::shared_ptr<Tile>& tile, bool readNotes)
    {
        Click(*ViewOf(*tile));
        ASSERT_TRUE(PumpUntil([] { return BattleScene::Current() != nullptr; }))
            << tile->Id << " started no battle";
        Settle();
        if (readNotes)
        {
            Click(*ViewOf(*tile));
            ASSERT_TRUE(PumpUntil([] { return OpenNotes() != nullptr; }))
                << "a tap on the monster in battle opened no notes";
            Frames(40);
            EXPECT_EQ(OpenNotes()->InspectedTile->Id, tile->Id);
            EXPECT_TRUE(MonsterAttackPatternView::IsVisible());
            ASSERT_NE(Shot("4-monster-notes"), nullptr);
            Key("Escape");
            ASSERT_TRUE(PumpUntil([] { return OpenNotes() == nullptr; }));
            Frames(30);
            EXPECT_NE(BattleScene::Current(), nullptr) << "Escape closed the notes, not the battle";
        }
        for (int press = 0; press < 10 && BattleScene::Current() != nullptr; ++press)
        {
            Key("space");
            Settle();
        }
        ASSERT_EQ(BattleScene::Current(), nullptr) << "the battle with " << tile->Id << " ended";
        Frames(30);
    }

    CountedFlights* _flights = nullptr;
    CountedPanel* _panel = nullptr;
};

TEST_F(DungeonRoadScreenTest, ADungeonPlayedToItsEnd)
{
    // The dungeon's start puts the top bar up; a perk's sticker sits above the box.
    Hero& hero = *CurrentRun::Dungeon()->Hero;
    hero.Perks.push_back(Catalogue::Get().PerkById("Vampire"));
    ASSERT_NE(hero.Perks.back(), nullptr);
    BoardPresenter::Get().Sync();
    TopBarView* bar = TopBarView::Current();
    ASSERT_NE(bar, nullptr) << "the dungeon's start shows the top bar";
    EXPECT_TRUE(bar->IsShown());
    engine::SceneObject& row = *DungeonViews::Board()->TraitStickerLayoutRoot();
    ASSERT_GT(row.ChildCount(), 0u);
    const WindowPoint sticker = Where(row.Child(0));
    const WindowPoint topCell = Where(*ViewOf(*TheBoard().Tiles.at(1)));
    EXPECT_GT(sticker.y, 0) << "the sticker row is inside the window";
    EXPECT_LT(sticker.y, topCell.y) << "and above the board";
    // A click on the new perk's sticker lists the perks (the game is played in its touch mode:
    // pointing at a sticker shows nothing).
    engine::SceneObject& newest = row.Child(row.ChildCount() - 1);
    ASSERT_EQ(newest.GetComponent<TraitStickerView>()->GetTrait(), hero.Perks.back().get());
    ASSERT_NE(Shot("1-start"), nullptr);
    Click(newest);
    ASSERT_TRUE(
        PumpUntil([] { return UiStackManager::Peek(MAIN) == PerkDetailScreen::Instance(); }))
        << "a click on a sticker opens the perk list";
    Frames(20);
    ASSERT_NE(Shot("1-perks"), nullptr);
    Key("Escape");
    ASSERT_TRUE(PumpUntil([] { return UiStackManager::GetDepth(MAIN) == 0; }));
    Frames(30);

    // Take a tile, then trash one: its reward shows in the top bar.
    const std::shared_ptr<Tile> taken = OnBoard(false, true);
    ASSERT_NE(taken, nullptr);
    Press(*taken, true);
    EXPECT_TRUE(TheBelt().ContainsTile(taken.get()));
    const std::shared_ptr<Tile> trashed = OnBoard(false);
    ASSERT_NE(trashed, nullptr);
    Press(*trashed, false);
    EXPECT_LT(TheBoard().IndexOfTile(trashed.get()), 0);
    EXPECT_EQ(bar->XpText->Text(), std::to_string(CurrentRun::Dungeon()->Gold))
        << "the bar shows the gold the trash brought";
    ASSERT_NE(Shot("2-taken-and-trashed"), nullptr);

    // The next tile of the deck, tapped in the top bar, opens its notes.
    DeckRemainingView& deck = *bar->DeckRemaining.Get();
    ASSERT_NE(deck.PreviewObject(), nullptr);
    ASSERT_NE(deck.PreviewTile(), nullptr);
    const std::string nextId = deck.PreviewTile()->Id;
    const bool nextIsMonster = deck.PreviewTile()->AsMonster() != nullptr;
    Click(*deck.PreviewObject());
    ASSERT_TRUE(PumpUntil([] { return OpenNotes() != nullptr; })) << "the preview opened no notes";
    Frames(40);
    EXPECT_EQ(OpenNotes()->InspectedTile->Id, nextId);
    EXPECT_EQ(MonsterAttackPatternView::IsVisible(), nextIsMonster)
        << "only a monster's notes bring its attack pattern";
    ASSERT_NE(Shot("3-notes"), nullptr);
    Key("Escape");
    ASSERT_TRUE(PumpUntil([] { return UiStackManager::GetDepth(MAIN) == 0; }));
    Frames(40);
    EXPECT_TRUE(TopBarView::Current()->IsShown()) << "the bar is back with the notes closed";

    // Every monster fought with Space, a hero strong enough to clear the dungeon; tiles in the
    // way are trashed.
    hero.Hp->SetMax(999);
    hero.Hp->SetToMax();
    hero.Attack->SetMax(99);
    hero.Attack->SetToMax();
    bool foughtShot = false;
    for (int step = 0; step < 60 && !DungeonUtil::IsCurrentDungeonCompleted(); ++step)
    {
        if (const std::shared_ptr<Tile> monster = OnBoard(true))
        {
            Fight(monster, !foughtShot);
            if (!foughtShot)
            {
                foughtShot = Shot("5-fought") != nullptr;
            }
        }
        else if (const std::shared_ptr<Tile> other = OnBoard(false))
        {
            Press(*other, false);
        }
        else
        {
            Frames(30);
        }
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_TRUE(DungeonUtil::IsCurrentDungeonCompleted());
    PumpUntil([this] { return _flights->gems > 0; });
    Frames(3);
    ASSERT_NE(Shot("6-gems"), nullptr);
    ASSERT_TRUE(PumpUntil([this] { return _panel->shown > 0; })) << "the dungeon never ended";
    Frames(60);
    EXPECT_EQ(_panel->shown, 1) << "completed once";
    EXPECT_GT(_flights->gems, 0) << "the gems flew";
    ASSERT_NE(Shot("7-ended"), nullptr);
}

} // namespace
} // namespace game::testing
