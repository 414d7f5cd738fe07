#include "core/GlobalProvider.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Button.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "presenters/BattleScene.h"
#include "presenters/BossIntroScreen.h"
#include "presenters/ToastPresenter.h"
#include "presenters/TopBar.h"
#include "rules/TakeRules.h"
#include "tasks/AddTileToBeltTask.h"
#include "tasks/PlayerDeathTask.h"
#include "tests/support/TextFit.h"
#include "tests/support/WindowFixture.h"
#include "text/Languages.h"
#include "ui/dungeon/BeltItemTapListener.h"
#include "ui/dungeon/DungeonBeltView.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/hud/SmallWidgets.h"
#include "ui/runend/DefeatScreen.h"
#include "ui/screens/AcquireTileBar.h"
#include "ui/screens/BattleScreen.h"
#include "ui/screens/BossIntroScene.h"
#include "ui/screens/ReplaceTileScreen.h"
#include "ui/screens/SelectItemScreen.h"
#include "ui/views/HeroCardView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

// Writes down every refusal toast and still shows it.
class ToastLog final : public ToastPresenter
{
public:
    explicit ToastLog(std::unique_ptr<ToastPresenter> shown) : _shown(std::move(shown)) {}
    void ShowError(const std::string& message, double seconds) override
    {
        messages.push_back(message);
        if (_shown != nullptr)
        {
            _shown->ShowError(message, seconds);
        }
    }
    void ShowNotice(const std::string& message, const std::string& sound, double seconds) override
    {
        if (_shown != nullptr)
        {
            _shown->ShowNotice(message, sound, seconds);
        }
    }
    std::unique_ptr<ToastPresenter> TakeShown() { return std::move(_shown); }
    std::vector<std::string> messages;

private:
    std::unique_ptr<ToastPresenter> _shown;
};

// The game booted in its real window with the dungeon's board, belt and screens built, played
// with the window system's own pointer and keys.
class TakeScreenTest : public WindowFixture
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

    static int BeltCount() { return static_cast<int>(TheBelt().SafeNonNullTiles().size()); }

    // A tile on the board that is not a monster and that a press of the take button would take.
    static std::shared_ptr<Tile> Takeable(const Tile* besides = nullptr)
    {
        for (const auto& tile : TheBoard().SafeNonNullTiles())
        {
            if (tile.get() != besides && tile->AsMonster() == nullptr && tile->IsAcquireable &&
                tile->IsDiscardable && !tile->SkipInventory &&
                TakeRules::Next(*tile) != TakeRules::Step::WouldKill &&
                TakeRules::Next(*tile) != TakeRules::Step::Refused &&
                TakeRules::Next(*tile) != TakeRules::Step::ShortOfGold)
            {
                return tile;
            }
        }
        return nullptr;
    }
    static SelectItemScreen* TopCloseUp()
    {
        return dynamic_cast<SelectItemScreen*>(UiStackManager::Peek(MAIN));
    }
    // Every belt tile's view answers with exactly one tap behaviour: its belt tap outside the
    // replace screen, the replacement pick while it has the focus.
    static void ExpectBeltTaps(bool replacing)
    {
        for (const auto& tile : TheBelt().SafeNonNullTiles())
        {
            engine::SceneObject* view = ViewOf(*tile);
            ASSERT_NE(view, nullptr);
            SCOPED_TRACE(tile->Id);
            EXPECT_EQ(view->GetComponents<BeltItemTapListener>().size(), replacing ? 0u : 1u);
            EXPECT_EQ(view->GetComponents<SelectThisItemToReplaceBehavior>().size(),
                      replacing ? 1u : 0u);
        }
    }
    void FillBeltWith(const char* id)
    {
        while (BeltCount() < Belt::SLOT_COUNT)
        {
            auto tile = Catalogue::Get().TileById(id, &GlobalProvider::Provider());
            ASSERT_NE(tile, nullptr);
            DungeonViews::CreateTileView(*tile);
            AddTileToBeltTask::Execute(tile, true, false, nullptr);
            Idle();
        }
    }
    void OpenCloseUp(const Tile& tile)
    {
        Click(*ViewOf(tile));
        ASSERT_TRUE(PumpUntil([] { return TopCloseUp() != nullptr; })) << "no close-up opened";
        Frames(30);
    }
};

TEST_F(TakeScreenTest, TakeTrashAndReplaceWithThePointerAndTheKeys)
{
    // A click on a tile opens its close-up with the take bar below it.
    std::shared_ptr<Tile> first = Takeable();
    ASSERT_NE(first, nullptr) << "the seeded board holds a tile to take";
    OpenCloseUp(*first);
    SelectItemScreen* closeUp = TopCloseUp();
    ASSERT_NE(closeUp, nullptr);
    EXPECT_EQ(closeUp->Data(), first.get());
    EXPECT_EQ(ViewOf(*first)->Parent(), closeUp->TileAnchor()) << "the tile flew to the close-up";
    AcquireTileBar* bar = AcquireTileBar::Current();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->TakeButton(), nullptr);
    EXPECT_TRUE(bar->TakeButton()->Object().IsActiveInHierarchy());
    EXPECT_TRUE(closeUp->Glow()->Object().IsActiveInHierarchy()) << "the tile glows once there";
    Frames(10);
    EXPECT_NEAR(ViewOf(*first)->GetTransform().LocalScale().x, SelectItemScreen::TILE_SCALE, 0.01f)
        << "the close-up keeps the card at its own size, whatever the board's depth shadow did";
    ASSERT_NE(Shot("1-close-up"), nullptr);

    // A hammered take button takes the tile once; the board deals a new tile into its cell.
    const int cell = TheBoard().IndexOfTile(first.get());
    Click(bar->TakeButton()->Object(), 3);
    Idle();
    EXPECT_EQ(BeltCount(), 1);
    EXPECT_TRUE(TheBelt().ContainsTile(first.get()));
    EXPECT_EQ(ViewOf(*first)->Parent(), DungeonViews::HeroBeltView()->BeltSlot(0))
        << "the taken tile's view went into its belt slot";
    EXPECT_EQ(UiStackManager::GetDepth(MAIN), 0) << "the close-up closed with the take";
    EXPECT_NE(TheBoard().Tiles.at(static_cast<std::size_t>(cell)), nullptr) << "refilled";
    ASSERT_NE(Shot("2-taken"), nullptr);

    // The trash button gives the tile up for its reward.
    std::shared_ptr<Tile> trashed = Takeable();
    ASSERT_NE(trashed, nullptr);
    OpenCloseUp(*trashed);
    bar = AcquireTileBar::Current();
    ASSERT_NE(bar, nullptr);
    Click(bar->TrashButton()->Object(), 2);
    Idle();
    EXPECT_LT(TheBoard().IndexOfTile(trashed.get()), 0) << "the trashed tile left the board";
    EXPECT_EQ(BeltCount(), 1);
    EXPECT_EQ(UiStackManager::GetDepth(MAIN), 0);
    ASSERT_NE(Shot("3-trashed"), nullptr);

    // With a full belt the take asks which belt tile to give up; Escape puts the tile down.
    FillBeltWith("Shuriken");
    ExpectBeltTaps(false);
    std::shared_ptr<Tile> wanted = Takeable();
    ASSERT_NE(wanted, nullptr);
    OpenCloseUp(*wanted);
    Key("space");
    ASSERT_TRUE(PumpUntil([] { return ReplaceTileScreen::Current() != nullptr; }));
    Frames(20);
    EXPECT_EQ(UiStackManager::GetDepth(MAIN), 3) << "close-up, its copy and the replace screen";
    ExpectBeltTaps(true);
    ASSERT_NE(TopBar::Instance(), nullptr);
    EXPECT_FALSE(TopBar::Instance()->IsShown()) << "the top bar steps aside for the belt";
    ASSERT_NE(Shot("4-replace"), nullptr);
    Key("space");
    Frames(10);
    EXPECT_EQ(UiStackManager::GetDepth(MAIN), 3) << "the confirm key opens no second screen";
    Key("Escape");
    Frames(20);
    EXPECT_EQ(ReplaceTileScreen::Current(), nullptr);
    EXPECT_EQ(BeltCount(), Belt::SLOT_COUNT) << "a cancelled replacement changes nothing";
    EXPECT_TRUE(TopBar::Instance() != nullptr && TopBar::Instance()->IsShown())
        << "outside a battle the top bar comes back";
    EXPECT_GE(TheBoard().IndexOfTile(wanted.get()), 0);
    ASSERT_NE(TopCloseUp(), nullptr) << "the tile's close-up is back in front";
    ExpectBeltTaps(false);

    // Again with the button; this time a click on a belt tile makes the room and the take goes
    // on at once.
    Frames(70);
    bar = AcquireTileBar::Current();
    ASSERT_NE(bar, nullptr);
    Click(bar->TakeButton()->Object());
    ASSERT_TRUE(PumpUntil([] { return ReplaceTileScreen::Current() != nullptr; }));
    Frames(20);
    // A belt tile that may not be given up says so once, however often it is clicked, and the
    // screen stays.
    const std::shared_ptr<Tile> fixed = TheBelt().TileAt(1);
    ASSERT_NE(fixed, nullptr);
    fixed->IsReplaceable = false;
    auto log = std::make_unique<ToastLog>(ToastPresenter::Slot::Release());
    ToastLog& toasts = *log;
    ToastPresenter::Slot::Install(std::move(log));
    Click(*ViewOf(*fixed));
    Frames(70);
    Click(*ViewOf(*fixed));
    Frames(10);
    EXPECT_NE(ReplaceTileScreen::Current(), nullptr);
    EXPECT_TRUE(TheBelt().ContainsTile(fixed.get()));
    EXPECT_EQ(toasts.messages, std::vector<std::string>{"This tile can't be replaced"});
    ToastPresenter::Slot::Install(toasts.TakeShown());
    const std::shared_ptr<Tile> givenUp = TheBelt().TileAt(2);
    ASSERT_NE(givenUp, nullptr);
    Click(*ViewOf(*givenUp), 2);
    Idle();
    EXPECT_EQ(ReplaceTileScreen::Current(), nullptr);
    EXPECT_FALSE(TheBelt().ContainsTile(givenUp.get()));
    EXPECT_TRUE(TheBelt().ContainsTile(wanted.get())) << "the take went on into the freed slot";
    EXPECT_EQ(ViewOf(*wanted)->Parent(), DungeonViews::HeroBeltView()->BeltSlot(2));
    EXPECT_EQ(UiStackManager::GetDepth(MAIN), 0);
    ExpectBeltTaps(false);
    ASSERT_NE(Shot("5-replaced"), nullptr);

    // On the replace screen a number key picks its slot's tile rather than selecting it.
    std::shared_ptr<Tile> another = Takeable();
    ASSERT_NE(another, nullptr);
    Frames(70);
    OpenCloseUp(*another);
    Key("space");
    ASSERT_TRUE(PumpUntil([] { return ReplaceTileScreen::Current() != nullptr; }));
    Frames(20);
    const std::shared_ptr<Tile> lastSlot = TheBelt().TileAt(3);
    ASSERT_NE(lastSlot, nullptr);
    Key("4");
    Idle();
    EXPECT_FALSE(TheBelt().ContainsTile(lastSlot.get()));
    EXPECT_TRUE(TheBelt().ContainsTile(another.get()));
    for (const auto& held : TheBelt().SafeNonNullTiles())
    {
        EXPECT_FALSE(TheBelt().IsTileSelected(held.get())) << held->Id << " was selected";
    }
    ExpectBeltTaps(false);
    Key("1");
    Idle();
    EXPECT_TRUE(TheBelt().IsTileSelected(TheBelt().TileAt(0).get()))
        << "the belt's keys are its own again";
}

TEST_F(TakeScreenTest, ATileThatLeavesTheBoardClosesItsCloseUp)
{
    std::shared_ptr<Tile> tile = Takeable();
    ASSERT_NE(tile, nullptr);
    OpenCloseUp(*tile);
    const int cell = TheBoard().IndexOfTile(tile.get());
    TheBoard().Tiles.at(static_cast<std::size_t>(cell)) = nullptr;
    Frames(5);
    EXPECT_EQ(UiStackManager::GetDepth(MAIN), 0) << "the close-up closed with its tile gone";
    Idle();
    EXPECT_EQ(TheBoard().SelectedTile, nullptr);
}

TEST_F(TakeScreenTest, ATakeShortOfGoldIsRefusedWithItsReasonAndTheCloseUpStays)
{
    std::shared_ptr<Tile> tile;
    for (const auto& onBoard : TheBoard().SafeNonNullTiles())
    {
        tile = onBoard->AsItem() != nullptr && onBoard->IsAcquireable ? onBoard : tile;
    }
    ASSERT_NE(tile, nullptr) << "the seeded board holds an item";
    tile->AsItem()->Cost = 9;
    CurrentRun::Dungeon()->Gold = 2;
    OpenCloseUp(*tile);
    AcquireTileBar* bar = AcquireTileBar::Current();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->ProhibitedIcon()->IsActiveInHierarchy()) << "the bar says so before a press";
    auto log = std::make_unique<ToastLog>(ToastPresenter::Slot::Release());
    ToastLog& toasts = *log;
    ToastPresenter::Slot::Install(std::move(log));
    Click(bar->TakeButton()->Object(), 2);
    Idle();
    EXPECT_EQ(toasts.messages.size(), 1u);
    EXPECT_GE(TheBoard().IndexOfTile(tile.get()), 0);
    EXPECT_EQ(BeltCount(), 0);
    EXPECT_EQ(CurrentRun::Dungeon()->Gold, 2);
    EXPECT_EQ(TopCloseUp(), bar->Screen()) << "the close-up and its bar stay up";
    ToastPresenter::Slot::Install(toasts.TakeShown());

    // Gold earned while the bar is up clears the sign.
    CurrentRun::Dungeon()->UpdateGold(20);
    Frames(2);
    EXPECT_FALSE(bar->ProhibitedIcon()->IsActiveInHierarchy());
    Key("Escape");
    Idle();
    EXPECT_EQ(UiStackManager::GetDepth(MAIN), 0) << "Escape puts the tile back";
    EXPECT_EQ(TheBoard().SelectedTile, nullptr);
}

std::shared_ptr<Tile> FirstMonster()
{
    for (const auto& tile : CurrentRun::Dungeon()->Board->SafeNonNullTiles())
    {
        if (tile->AsMonster() != nullptr)
        {
            return tile;
        }
    }
    return nullptr;
}

TEST_F(TakeScreenTest, FightWithTheButtonAndWithSpaceBackingOutOnlyBeforeTheFirstBlow)
{
    std::shared_ptr<Tile> tile = FirstMonster();
    ASSERT_NE(tile, nullptr) << "the seeded board holds a monster";
    Monster& monster = *tile->AsMonster();
    const int cell = TheBoard().IndexOfTile(tile.get());

    // A click on the monster opens the battle with its fight and cancel buttons.
    Click(*ViewOf(*tile));
    ASSERT_TRUE(PumpUntil([] { return BattleScene::Current() != nullptr; }));
    Idle();
    auto* screen = dynamic_cast<BattleScreen*>(BattleScene::Current());
    ASSERT_NE(screen, nullptr) << "the drawn battle screen is installed";
    ASSERT_NE(screen->FightButtonObject(), nullptr);
    EXPECT_TRUE(screen->FightButtonObject()->IsActiveInHierarchy());
    ASSERT_NE(screen->CancelButtonObject(), nullptr);
    EXPECT_TRUE(screen->CancelButtonObject()->IsActiveInHierarchy());
    ASSERT_NE(screen->HeroCard(), nullptr);
    EXPECT_TRUE(screen->HeroCard()->Object().IsActiveInHierarchy());
    ASSERT_NE(Shot("6-battle"), nullptr);

    // Escape before the first blow backs out: the monster goes back to its cell.
    Key("Escape");
    Idle();
    EXPECT_EQ(BattleScene::Current(), nullptr);
    EXPECT_EQ(UiStackManager::GetDepth(MAIN), 0);
    EXPECT_EQ(TheBoard().IndexOfTile(tile.get()), cell);
    EXPECT_EQ(TheBoard().SelectedTile, nullptr);
    ASSERT_NE(Shot("7-backed-out"), nullptr);

    // Again, and a hammered fight button strikes one exchange, as one press of Space does.
    Frames(70);
    Click(*ViewOf(*tile));
    ASSERT_TRUE(PumpUntil([] { return BattleScene::Current() != nullptr; }));
    Idle();
    screen = dynamic_cast<BattleScreen*>(BattleScene::Current());
    ASSERT_NE(screen, nullptr);
    int hp = monster.CurrentHp();
    const float buttonX = screen->FightButtonObject()->GetTransform().Position().x;
    Click(*screen->FightButtonObject(), 3);
    Idle();
    // The button slid away for the exchange and is back where it was, opaque again.
    EXPECT_NEAR(screen->FightButtonObject()->GetTransform().Position().x, buttonX, 1.0f);
    EXPECT_FLOAT_EQ(screen->FightButtonObject()->GetComponent<engine::CanvasGroup>()->Alpha(),
                    1.0f);
    ASSERT_TRUE(CurrentRun::Dungeon()->Battle != nullptr) << "the monster outlived one blow";
    EXPECT_TRUE(CurrentRun::Dungeon()->Battle->HasHeroAttackedAtLeastOnce);
    const int buttonBlow = hp - monster.CurrentHp();
    EXPECT_GT(buttonBlow, 0);
    ASSERT_NE(Shot("8-struck"), nullptr);
    ASSERT_NE(screen->FleeButtonObject(), nullptr);
    EXPECT_TRUE(screen->FleeButtonObject()->IsActiveInHierarchy()) << "flee replaces cancel";

    // After the first blow Escape leaves the battle screen where it is.
    Key("Escape");
    Idle();
    EXPECT_EQ(BattleScene::Current(), screen);
    EXPECT_EQ(UiStackManager::Peek(MAIN), screen);

    // Space fights on, one exchange a press, until the monster dies.
    hp = monster.CurrentHp();
    Frames(70);
    Key("space");
    Idle();
    if (CurrentRun::Dungeon()->Battle != nullptr)
    {
        EXPECT_EQ(hp - monster.CurrentHp(), buttonBlow) << "one press, one exchange";
    }
    for (int press = 0; press < 20 && BattleScene::Current() != nullptr; ++press)
    {
        Frames(70);
        Key("space");
        Idle();
    }
    EXPECT_EQ(BattleScene::Current(), nullptr) << "the battle ended";
    EXPECT_LE(monster.CurrentHp(), 0);
    EXPECT_LT(TheBoard().IndexOfTile(tile.get()), 0) << "the dead monster left the board";
    EXPECT_EQ(UiStackManager::GetDepth(MAIN), 0);
    ASSERT_NE(Shot("9-won"), nullptr);
}

TEST_F(TakeScreenTest, TheBossCardWaitsForTheConfirmKeyAndNotForEscape)
{
    const std::shared_ptr<Monster> boss =
        Catalogue::Get().MonsterById("Voduvavo", &GlobalProvider::Provider());
    ASSERT_NE(boss, nullptr);
    ASSERT_FALSE(boss->FancyBossName.empty());
    int dismissed = 0;
    BossIntroScreen::Get().Show(*boss, [&dismissed] { ++dismissed; });
    Frames(40);
    auto* card = dynamic_cast<BossIntroScene*>(UiStackManager::Peek(MAIN));
    ASSERT_NE(card, nullptr) << "the boss's card is the screen in front";
    ASSERT_NE(card->Name(), nullptr);
    EXPECT_EQ(card->Name()->Text, boss->FancyBossName);
    EXPECT_EQ(card->Quote()->Text(), boss->Quote);
    ASSERT_NE(Shot("10-boss"), nullptr);

    Key("Escape");
    Frames(10);
    EXPECT_EQ(UiStackManager::Peek(MAIN), card) << "Escape leaves the card up";
    EXPECT_EQ(dismissed, 0);
    Key("Return");
    Key("Return");
    Frames(30);
    EXPECT_EQ(UiStackManager::GetDepth(MAIN), 0);
    EXPECT_EQ(dismissed, 1) << "closed once, however often the key comes";
    EXPECT_FALSE(card->Object().IsActiveSelf());
}

TEST_F(TakeScreenTest, TheBossCardSetsItsNameAWordALineInEnglishAndRussian)
{
    struct Case
    {
        const Languages::Language& language;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {Languages::English(), {"CHIEF", "GOBLORD", "W'AGGU"}},
        {Languages::Russian(), {"ВОЖДЬ", "ГОБЛОРДОВ", "В'АГУ"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.language.Id);
        ASSERT_TRUE(UseLanguageTextsAndFonts(TheEngine(), c.language.Id));
        const std::shared_ptr<Monster> boss =
            Catalogue::Get().MonsterById("GobloidKing", &GlobalProvider::Provider());
        ASSERT_NE(boss, nullptr);
        BossIntroScreen::Get().Show(*boss, [] {});
        Frames(40);
        auto* card = dynamic_cast<BossIntroScene*>(UiStackManager::Peek(MAIN));
        ASSERT_NE(card, nullptr);
        ASSERT_NE(card->Name(), nullptr);
        // The name widget is the only one under the card's anchor, however often it was used.
        EXPECT_EQ(card->Name()->Object().Parent()->ChildCount(), 1u);
        std::vector<std::string> shown;
        std::vector<engine::TextGraphic*> labels;
        for (const auto& line : card->Name()->LocationTexts)
        {
            engine::TextGraphic* label = line.Get();
            ASSERT_NE(label, nullptr);
            if (label->Object().IsActiveInHierarchy())
            {
                shown.push_back(label->Text());
                labels.push_back(label);
            }
        }
        EXPECT_EQ(shown, c.lines);
        EXPECT_THAT(OverflowingLabels(labels), ::testing::IsEmpty());
        ASSERT_NE(Shot("11-boss-" + c.language.Id), nullptr);
        Key("Return");
        Frames(30);
        ASSERT_EQ(UiStackManager::GetDepth(MAIN), 0);
    }
    UseLanguageTextsAndFonts(TheEngine(), Languages::English().Id);
}

TEST_F(TakeScreenTest, TheBeltsTilesLeaveWithTheBoardWhenTheHeroDies)
{
    FillBeltWith("HealthPotion");
    DungeonBeltView* belt = DungeonViews::HeroBeltView();
    ASSERT_NE(belt, nullptr);
    // Whether a tile's view still shows in a slot of the belt.
    const auto shownInTheBelt = [belt]
    {
        int shown = 0;
        for (engine::SceneObject* slot : belt->BeltSlots())
        {
            for (const engine::SceneObject* child :
                 slot != nullptr ? slot->Children() : std::vector<engine::SceneObject*>{})
            {
                shown += child->IsActiveInHierarchy() ? 1 : 0;
            }
        }
        return shown;
    };
    ASSERT_EQ(shownInTheBelt(), Belt::SLOT_COUNT);
    Timeline::Instance().QueueAction(std::make_shared<PlayerDeathTask>());
    ASSERT_TRUE(PumpUntil([] { return DefeatScreen::Current() != nullptr; }, 3 * FRAME_LIMIT));
    EXPECT_EQ(shownInTheBelt(), 0) << "the belt's tiles stay on screen over the end of the run";
    Shot("12-the-hero-died");
}

} // namespace
} // namespace game::testing
