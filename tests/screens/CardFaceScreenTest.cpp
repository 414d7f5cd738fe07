#include "core/GlobalProvider.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasGroup.h"
#include "engine/text/RichTextLabel.h"
#include "engine/text/TextGraphic.h"
#include "model/Attack.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "model/Reward.h"
#include "model/Tile.h"
#include "presenters/BattleScene.h"
#include "tasks/AddTileToBeltTask.h"
#include "tasks/ReplaceTileOnBoardTask.h"
#include "tests/support/WindowFixture.h"
#include "ui/between/TreasureScene.h"
#include "ui/common/KeywordHelper.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/hud/TileToolTipView.h"
#include "ui/screens/BattleScreen.h"
#include "ui/screens/SelectItemScreen.h"
#include "ui/views/HeroCardView.h"
#include "ui/views/ItemView.h"
#include "ui/views/MonsterView.h"
#include "ui/views/TileTemplates.h"
#include "ui/views/ViewArt.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game::testing
{
namespace
{

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

// The faces of the cards in the real window: the numbers on their sockets and the notes a
// player reads by resting the pointer on a card.
class CardFaceScreenTest : public WindowFixture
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

    // The number a weapon or an armour shows, and whether its card shows it.
    static void ExpectNumberShown(const Item& item, const char* where)
    {
        SCOPED_TRACE(std::string(where) + ": " + item.Id);
        auto* view = dynamic_cast<ItemView*>(item.GetView());
        ASSERT_NE(view, nullptr);
        const std::string number = item.ItemType == ItemType::Attack
                                       ? std::to_string(item.DamageAmount())
                                       : std::to_string(item.BlockAdded());
        ASSERT_NE(view->PrimaryAttributeContainer.Get(), nullptr);
        EXPECT_TRUE(view->PrimaryAttributeContainer->IsActiveInHierarchy())
            << "the socket holds the number, not an empty circle";
        ASSERT_NE(view->PrimaryAttributeText.Get(), nullptr);
        EXPECT_EQ(view->PrimaryAttributeText->Text(), number);
        ASSERT_NE(view->CostContainer.Get(), nullptr);
        EXPECT_TRUE(view->CostContainer->IsActiveInHierarchy()) << "and the price beside it";
    }

    static std::shared_ptr<Tile> FirstMonster()
    {
        for (const auto& tile : TheBoard().SafeNonNullTiles())
        {
            if (tile->AsMonster() != nullptr)
            {
                return tile;
            }
        }
        return nullptr;
    }

    // The monster's card shows the attack it opens its next battle with.
    static void ExpectAttackShown(Monster& monster, const char* after)
    {
        SCOPED_TRACE(after);
        auto* view = dynamic_cast<MonsterView*>(monster.GetView());
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->AttackIcon.Get(), nullptr);
        EXPECT_TRUE(view->AttackIcon->IsActiveInHierarchy());
        const Attack* attack =
            monster.CurrentAttack != nullptr
                ? monster.CurrentAttack.get()
                : monster.Attacks.at(static_cast<std::size_t>(monster.AttackIndex)).get();
        ASSERT_NE(view->Attack.Get(), nullptr);
        EXPECT_EQ(view->Attack->Text(), std::to_string(attack->ModifiedDamage()));
    }

    // The battle's hero card shows the hero's figure and attack from the battle's first frame.
    static void ExpectHeroCardWhole(const char* battle)
    {
        SCOPED_TRACE(battle);
        auto* screen = dynamic_cast<BattleScreen*>(BattleScene::Current());
        ASSERT_NE(screen, nullptr);
        HeroCardView* card = screen->HeroCard();
        ASSERT_NE(card, nullptr);
        const Hero& hero = *CurrentRun::Dungeon()->Hero;
        EXPECT_EQ(card->FigurePath(), hero.HeroCardTemplatePath) << "another hero's figure";
        ASSERT_NE(card->AttackIcon.Get(), nullptr);
        EXPECT_TRUE(card->AttackIcon->IsActiveInHierarchy()) << "the hero's attack is missing";
        ASSERT_NE(card->AttackText.Get(), nullptr);
        EXPECT_FALSE(card->AttackText->Text().empty());
    }

    static bool IsTooltipUp()
    {
        TileToolTipView* tooltip = TileToolTipView::Instance();
        return tooltip != nullptr && tooltip->Object().IsActiveSelf() && !tooltip->IsFading();
    }
    static bool IsTooltipGone()
    {
        TileToolTipView* tooltip = TileToolTipView::Instance();
        return tooltip == nullptr || !tooltip->Object().IsActiveSelf();
    }

    // A tile from the catalogue dealt onto the board in place of one of its items.
    std::shared_ptr<Tile> DealInPlaceOfAnItem(const char* id)
    {
        std::shared_ptr<Tile> dealt = Catalogue::Get().TileById(id, &GlobalProvider::Provider());
        std::shared_ptr<Tile> replaced;
        for (const auto& tile : TheBoard().SafeNonNullTiles())
        {
            replaced = replaced == nullptr && tile->AsMonster() == nullptr ? tile : replaced;
        }
        if (dealt == nullptr || replaced == nullptr)
        {
            return nullptr;
        }
        DungeonViews::CreateTileView(*dealt);
        Timeline::Instance().QueueAction(
            ReplaceTileOnBoardTask::AsAsyncTask(&GlobalProvider::Provider(), dealt, replaced));
        Idle();
        ViewOf(*replaced)->SetActive(false);
        return TheBoard().IndexOfTile(dealt.get()) >= 0 ? dealt : nullptr;
    }
};

TEST_F(CardFaceScreenTest, AWeaponAndAnArmourShowTheirNumbersOnTheBoardAndInTheCloseUp)
{
    std::shared_ptr<Tile> weapon;
    int checked = 0;
    for (const auto& tile : TheBoard().SafeNonNullTiles())
    {
        const Item* item = tile->AsItem();
        if (item != nullptr &&
            (item->ItemType == ItemType::Attack || item->ItemType == ItemType::Armor))
        {
            ExpectNumberShown(*item, "on the board");
            weapon = weapon == nullptr && item->ItemType == ItemType::Attack ? tile : weapon;
            ++checked;
        }
    }
    ASSERT_GE(checked, 2) << "the seeded board deals a weapon and an armour";
    ASSERT_NE(weapon, nullptr);
    ASSERT_NE(Shot("1-board"), nullptr);

    // The close-up is the same card grown: its numbers come with it.
    Click(*ViewOf(*weapon));
    ASSERT_TRUE(
        PumpUntil([] { return dynamic_cast<SelectItemScreen*>(UiStackManager::Peek(MAIN)); }));
    Idle();
    ExpectNumberShown(*weapon->AsItem(), "in the close-up");
    ASSERT_NE(Shot("2-close-up"), nullptr);
    Key("Escape");
    Idle();
    ExpectNumberShown(*weapon->AsItem(), "back on the board");
}

TEST_F(CardFaceScreenTest, AMonsterShowsItsAttackAgainAfterABattleCancelledOrFled)
{
    std::shared_ptr<Tile> foe = FirstMonster();
    ASSERT_NE(foe, nullptr);
    Monster& monster = *foe->AsMonster();
    ExpectAttackShown(monster, "before any battle");

    // Cancelled with the battle's own button, before the first blow.
    ClickFirstMonsterIntoBattle(foe);
    ASSERT_EQ(foe.get(), &monster);
    ExpectHeroCardWhole("the first battle");
    auto* screen = dynamic_cast<BattleScreen*>(BattleScene::Current());
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->CancelButtonObject(), nullptr);
    Click(*screen->CancelButtonObject());
    ASSERT_TRUE(PumpUntil([] { return BattleScene::Current() == nullptr; }));
    Idle();
    ExpectAttackShown(monster, "after a cancelled battle");
    ASSERT_NE(Shot("3-cancelled"), nullptr);

    // Fled after one exchange.
    Frames(70);
    Click(*ViewOf(monster));
    ASSERT_TRUE(PumpUntil([] { return BattleScene::Current() != nullptr; }));
    Idle();
    screen = dynamic_cast<BattleScreen*>(BattleScene::Current());
    ASSERT_NE(screen, nullptr);
    ExpectHeroCardWhole("the battle after a cancel");
    Click(*screen->FightButtonObject());
    Idle();
    ASSERT_NE(CurrentRun::Dungeon()->Battle, nullptr) << "the monster outlived one blow";
    ASSERT_NE(screen->FleeButtonObject(), nullptr);
    ASSERT_TRUE(screen->FleeButtonObject()->IsActiveInHierarchy());
    Click(*screen->FleeButtonObject());
    ASSERT_TRUE(PumpUntil([] { return BattleScene::Current() == nullptr; }));
    Idle();
    ASSERT_GE(TheBoard().IndexOfTile(&monster), 0) << "a fled monster stays on the board";
    ExpectAttackShown(monster, "after a flight");
    ASSERT_NE(Shot("4-fled"), nullptr);

    // Another monster fought to its end, and the next battle after the win.
    const auto otherMonster = [&monster](const Tile* besides)
    {
        for (const auto& tile : TheBoard().SafeNonNullTiles())
        {
            if (tile->AsMonster() != nullptr && tile.get() != &monster && tile.get() != besides)
            {
                return tile;
            }
        }
        return std::shared_ptr<Tile>();
    };
    std::shared_ptr<Tile> slain = otherMonster(nullptr);
    ASSERT_NE(slain, nullptr);
    Frames(70);
    Click(*ViewOf(*slain));
    ASSERT_TRUE(PumpUntil([] { return BattleScene::Current() != nullptr; }));
    Idle();
    for (int press = 0; press < 20 && BattleScene::Current() != nullptr; ++press)
    {
        Frames(70);
        Key("space");
        Idle();
    }
    ASSERT_EQ(BattleScene::Current(), nullptr) << "the battle was won";
    std::shared_ptr<Tile> next = otherMonster(slain.get());
    ASSERT_NE(next, nullptr);
    Frames(70);
    Click(*ViewOf(*next));
    ASSERT_TRUE(PumpUntil([] { return BattleScene::Current() != nullptr; }));
    Idle();
    ExpectHeroCardWhole("the battle after a win");
    ASSERT_NE(Shot("4-after-a-win"), nullptr);
}

TEST_F(CardFaceScreenTest, RestingThePointerOnAMonsterShowsItsRulesUntilThePointerLeaves)
{
    std::shared_ptr<Tile> guard = DealInPlaceOfAnItem("RoyalGuard");
    ASSERT_NE(guard, nullptr) << "a town guard dealt onto the board";
    ASSERT_FALSE(guard->AsMonster()->SpecialDescription.empty());
    ASSERT_TRUE(IsTooltipGone());

    PointAt(*ViewOf(*guard));
    ASSERT_TRUE(PumpUntil(IsTooltipUp)) << "no notes came up on the guard";
    TileToolTipView* tooltip = TileToolTipView::Instance();
    ASSERT_NE(tooltip->Description.Get(), nullptr);
    EXPECT_EQ(tooltip->Description->Text(), guard->AsMonster()->SpecialDescription)
        << "a monster's notes are its rules";
    EXPECT_EQ(tooltip->CurrentTile(), guard.get());
    // The notes stand beside the board: every card stays in sight.
    const WindowBox notes = BoxOf(tooltip->Object());
    for (const auto& tile : TheBoard().SafeNonNullTiles())
    {
        const WindowPoint centre = Where(*ViewOf(*tile));
        EXPECT_FALSE(centre.x >= notes.left && centre.x < notes.right && centre.y >= notes.top &&
                     centre.y < notes.bottom)
            << tile->Id << " is under the notes";
    }
    Frames(60);
    ASSERT_NE(Shot("5-guard-notes"), nullptr);

    // Off the card onto the table: the notes leave.
    PointAt(WindowPoint{40, 700});
    EXPECT_TRUE(PumpUntil(IsTooltipGone)) << "the notes stayed after the pointer left";

    // Onto a monster and a click: the battle opens without the notes over it.
    std::shared_ptr<Tile> foe = FirstMonster();
    ASSERT_NE(foe, nullptr);
    PointAt(*ViewOf(*foe));
    ASSERT_TRUE(PumpUntil(IsTooltipUp));
    EXPECT_EQ(TileToolTipView::Instance()->CurrentTile(), foe.get());
    Click(*ViewOf(*foe));
    ASSERT_TRUE(PumpUntil([] { return BattleScene::Current() != nullptr; }));
    Idle();
    EXPECT_TRUE(IsTooltipGone()) << "the notes stood over the battle";
    ASSERT_NE(Shot("6-battle-without-notes"), nullptr);
}

TEST_F(CardFaceScreenTest, AimingAnAbilityKeepsItsKeywordHelpOffTheBoard)
{
    // An ability that asks for a target and whose text names three keywords.
    std::shared_ptr<Tile> aimed =
        Catalogue::Get().TileById("Incinerate", &GlobalProvider::Provider());
    ASSERT_NE(aimed, nullptr);
    DungeonViews::CreateTileView(*aimed);
    AddTileToBeltTask::Execute(aimed, true, false, nullptr);
    Idle();
    Key("1");
    ASSERT_TRUE(PumpUntil([&aimed] { return TheBelt().IsTileSelected(aimed.get()); }));
    // Past the keyword panel's delay and its slide.
    ASSERT_TRUE(PumpUntil(
        []
        {
            const KeywordHelper* panel = KeywordHelper::Existing();
            return panel != nullptr && panel->IsShown();
        }))
        << "the keyword help of the aimed ability never came";
    Frames(40);
    const WindowBox help = BoxOf(KeywordHelper::Existing()->Object());
    ASSERT_NE(Shot("7-aiming"), nullptr);
    // No cell of the board lies under the help, target or not: the player aims at all of them.
    for (int cell = 0; cell < 9; ++cell)
    {
        const std::shared_ptr<Tile>& tile = TheBoard().Tiles[static_cast<std::size_t>(cell)];
        if (tile == nullptr || ViewOf(*tile) == nullptr)
        {
            continue;
        }
        const WindowPoint centre = Where(*ViewOf(*tile));
        const int halfWidth = 50;
        const int halfHeight = 70;
        const bool overlaps =
            centre.x + halfWidth > help.left && centre.x - halfWidth < help.right &&
            centre.y + halfHeight > help.top && centre.y - halfHeight < help.bottom;
        EXPECT_FALSE(overlaps) << "cell " << cell << " (" << tile->Id << ") lies under the help";
    }
}

TEST_F(CardFaceScreenTest, ATreasuresKeywordsExplainThemselvesOnlyUnderThePointer)
{
    const auto anyTipUp = []
    {
        const KeywordHelper* panel = KeywordHelper::Existing();
        return (panel != nullptr && panel->IsShown()) || IsTooltipUp();
    };
    // The pointer rests beside the chest, as after the click that opened it.
    PointAt(WindowPoint{20, 400});
    LocationTreasure treasure;
    treasure.Resolve();
    ASSERT_TRUE(PumpUntil(
        []
        {
            return TreasureScene::Current() != nullptr &&
                   TreasureScene::Current()->IsAnimationCompleted();
        }));
    TreasureScene* scene = TreasureScene::Current();
    engine::RichTextLabel* description = scene->SelectedTileDescription.Get();
    ASSERT_NE(description, nullptr);
    // Each card in turn, and a player reading its text: no tip comes by itself.
    int linked = -1;
    for (int slot = 0; slot < 3; ++slot)
    {
        SCOPED_TRACE("card " + std::to_string(slot));
        if (slot > 0)
        {
            PointAt(*scene->CardHit(slot));
            ASSERT_TRUE(PumpUntil([&] { return scene->ShownSlot() == slot; }));
        }
        Frames(90);
        EXPECT_FALSE(anyTipUp()) << "a keyword tip opened by itself";
        ASSERT_NE(Shot("8-treasure-card-" + std::to_string(slot)), nullptr);
        linked = linked < 0 && !description->Links().empty() ? slot : linked;
    }
    ASSERT_GE(linked, 0) << "the seeded treasure offers a card whose text names a keyword";
    PointAt(*scene->CardHit(linked));
    ASSERT_TRUE(PumpUntil([&] { return scene->ShownSlot() == linked; }));
    Frames(30);

    // The pointer on a keyword of the text explains it; off the text, the tip goes.
    const float height = ViewLocator::Instance()->MainCamera.Get()->PixelSize().y;
    const WindowBox box = BoxOf(description->Object());
    WindowPoint onLink{-1, -1};
    for (int y = box.top; y < box.bottom && onLink.x < 0; y += 4)
    {
        for (int x = box.left; x < box.right && onLink.x < 0; x += 4)
        {
            const engine::Vec2 at{static_cast<float>(x), height - static_cast<float>(y)};
            onLink = description->FindLinkAt(at, nullptr) >= 0 ? WindowPoint{x, y} : onLink;
        }
    }
    ASSERT_GE(onLink.x, 0) << "no keyword found on the card's text";
    PointAt(onLink);
    EXPECT_TRUE(PumpUntil(anyTipUp)) << "the keyword under the pointer was not explained";
    Frames(20);
    ASSERT_NE(Shot("9-treasure-keyword"), nullptr);
    PointAt(WindowPoint{20, 400});
    EXPECT_TRUE(PumpUntil([&] { return !anyTipUp(); })) << "the tip stayed after the pointer left";
}

} // namespace
} // namespace game::testing
