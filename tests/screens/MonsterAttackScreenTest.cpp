#include "core/UiStackManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Dissolve.h"
#include "engine/render/RectTransform.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/BattleState.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "model/buffs/EnemyAttackOverride.h"
#include "presenters/BattleScene.h"
#include "tests/support/WindowFixture.h"
#include "ui/battle/DrawnBattleAnimations.h"
#include "ui/battle/ShowActionButtonsBehavior.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/hud/AttackPatternViews.h"
#include "ui/hud/InfoBehaviours.h"
#include "ui/hud/VelkinsNotes.h"
#include "ui/screens/BattleScreen.h"
#include "ui/views/HeartView.h"
#include "ui/views/HeroCardView.h"
#include "ui/views/MonsterView.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game::testing
{
namespace
{

// A battle in the real window: the bubble over the monster with the attack it will use next,
// the taps on the monster while the battle lasts, and the back buttons beside it.
class MonsterAttackScreenTest : public WindowFixture
{
protected:
    static MonsterView* ViewOfMonster(const Tile& tile)
    {
        engine::SceneObject* object = ViewOf(tile);
        return object != nullptr ? object->GetComponent<MonsterView>() : nullptr;
    }

    static MonsterAttackBubbleView* Bubble(const Tile& tile)
    {
        MonsterView* view = ViewOfMonster(tile);
        MonsterAttackBubbleView* bubble = view != nullptr ? view->AttackBubbleView.Get() : nullptr;
        return bubble != nullptr && bubble->Object().IsActiveInHierarchy() ? bubble : nullptr;
    }

    // The window pixels a world object's rectangle covers.
    WindowBox WorldBoxOf(const engine::SceneObject& object) const
    {
        const auto* rect = object.GetComponent<engine::RectTransform>();
        if (rect == nullptr)
        {
            ADD_FAILURE() << object.Name() << " has no rectangle";
            return {0, 0, 0, 0};
        }
        WindowBox box{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
        for (const engine::Vec3& corner : rect->WorldCorners())
        {
            const WindowPoint at = Where(corner);
            box = {std::min(box.left, at.x), std::min(box.top, at.y), std::max(box.right, at.x),
                   std::max(box.bottom, at.y)};
        }
        return box;
    }

    // The bubble sits over the monster's card, inside the window, clear of the buttons beneath.
    void ExpectBubblePlaced(const Tile& foe, const BattleScreen& screen)
    {
        MonsterAttackBubbleView* bubble = Bubble(foe);
        ASSERT_NE(bubble, nullptr) << "the battle's monster wears its attack bubble";
        EXPECT_EQ(bubble->Object().Parent(), ViewOf(foe)) << "the bubble is the view's own";
        EXPECT_NEAR(bubble->Object().GetTransform().LocalPosition().y,
                    MonsterView::ATTACK_BUBBLE_POSITION.y, 0.5f);
        EXPECT_NEAR(bubble->Object().GetTransform().LocalScale().x, 1.5f, 0.01f);
        const WindowPoint monster = Where(*ViewOf(foe));
        const WindowBox box = WorldBoxOf(bubble->Object());
        const WindowPoint window = WindowSize();
        EXPECT_LT(box.bottom, monster.y) << "the bubble floats above the card's middle";
        EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= window.x)
            << "the bubble stays inside the window";
        for (const engine::SceneObject* button :
             {screen.FightButtonObject(), screen.CancelButtonObject(), screen.FleeButtonObject()})
        {
            if (button != nullptr && button->IsActiveInHierarchy())
            {
                const WindowPoint at = Where(*button);
                EXPECT_FALSE(at.x >= box.left && at.x < box.right && at.y >= box.top &&
                             at.y < box.bottom)
                    << "a button lies under the bubble";
            }
        }
    }

    // A tap on the monster in battle opens its notes, beside the pattern of its attacks; Escape
    // closes them back to the battle.
    void InspectMonster(const Tile& foe, BattleScreen& screen, const std::string& shot)
    {
        Click(*ViewOf(foe));
        VelkinsNotes* notes = nullptr;
        ASSERT_TRUE(PumpUntil(
            [&notes]
            {
                notes = dynamic_cast<VelkinsNotes*>(
                    UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL));
                return notes != nullptr;
            }))
            << "a tap on the monster in battle opens its notes";
        Frames(40);
        ASSERT_NE(Shot(shot), nullptr);
        EXPECT_EQ(CurrentRun::Dungeon()->Board->SelectedTile, &foe) << "still the battle's pick";
        Key("Escape");
        ASSERT_TRUE(PumpUntil(
            [&screen] { return UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL) == &screen; }))
            << "Escape closes the notes back to the battle";
        Idle();
    }
};

TEST_F(MonsterAttackScreenTest,
       TheBubbleFollowsTheAttackThroughAnOverrideThatEndsAndGoesWithTheBattle)
{
    StartSeededDungeon();
    std::shared_ptr<Tile> foe;
    ASSERT_NO_FATAL_FAILURE(ClickFirstMonsterIntoBattle(foe));
    Monster& monster = *foe->AsMonster();
    auto* screen = dynamic_cast<BattleScreen*>(BattleScene::Current());
    ASSERT_NE(screen, nullptr);
    Frames(20);
    ASSERT_NE(Shot("1-battle"), nullptr);
    ASSERT_NO_FATAL_FAILURE(ExpectBubblePlaced(*foe, *screen));
    EXPECT_EQ(Bubble(*foe)->GetAttack(), monster.CurrentAttack.get());
    // The monster stepped out of the board towards the player.
    EXPECT_NEAR(ViewOf(*foe)->GetTransform().Position().z, DrawnBattleAnimations::MONSTER_BATTLE_Z,
                0.5f);

    // The monster's card dropped its fight button in beneath it.
    auto* buttons = ViewOf(*foe)->GetComponent<ShowActionButtonsBehavior>();
    ASSERT_NE(buttons, nullptr) << "the monster's card shows its action buttons";
    engine::SceneObject* fight = screen->FightButtonObject();
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ(buttons->FightButtonObject(), fight);
    EXPECT_EQ(fight->Name(), FightButton::OBJECT_NAME);
    EXPECT_GT(Where(*fight).y, Where(*ViewOf(*foe)).y) << "beneath the monster";

    // The cancel button has slid in beside the monster.
    engine::SceneObject* cancel = screen->CancelButtonObject();
    ASSERT_NE(cancel, nullptr);
    EXPECT_TRUE(cancel->IsActiveInHierarchy());
    EXPECT_NEAR(cancel->GetTransform().Position().x, BattleScreen::CANCEL_X, 0.5f);

    // A tap on the monster opens its notes rather than picking it again.
    MonsterView* view = ViewOfMonster(*foe);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->Container.Get(), nullptr);
    EXPECT_NE(view->Container->GetComponent<ShowMonsterInfoOnTap>(), nullptr);
    ASSERT_NO_FATAL_FAILURE(InspectMonster(*foe, *screen, "2-notes"));

    // For one exchange the monster does nothing: the bubble says so, and once the exchange is
    // over it shows the monster's own next attack again.
    auto resting = std::make_shared<Attack>();
    resting->SetName(monster.CurrentAttack->Name);
    resting->AddDetail(AttackDetail::Noop());
    monster.ApplyBuff(std::make_shared<EnemyAttackOverride>(resting));
    ASSERT_EQ(monster.CurrentAttack, resting);
    ASSERT_NE(Bubble(*foe), nullptr);
    EXPECT_EQ(Bubble(*foe)->GetAttack(), resting.get()) << "the bubble shows the override";
    Frames(30);
    const auto overridden = Shot("3-override");
    ASSERT_NE(overridden, nullptr);

    ASSERT_NE(screen->FightButtonObject(), nullptr);
    Click(*screen->FightButtonObject());
    // The cancel button slides out to the left as the exchange starts, and goes once it is out.
    ASSERT_TRUE(PumpUntil([&] { return !cancel->IsActiveSelf(); }))
        << "the cancel button goes when the exchange starts";
    EXPECT_LT(cancel->GetTransform().Position().x, BattleScreen::CANCEL_X - 1000.0f)
        << "it slid out of sight before it went";
    ASSERT_TRUE(
        PumpUntil([&] { return CurrentRun::Dungeon()->Battle->HasHeroAttackedAtLeastOnce; }));
    Idle();
    ASSERT_NE(BattleScene::Current(), nullptr) << "the exchange leaves both standing";
    EXPECT_FALSE(monster.HasBuff("EnemyAttackOverride")) << "the override lasted one exchange";
    ASSERT_NE(Bubble(*foe), nullptr) << "the bubble is back after the override";
    EXPECT_EQ(Bubble(*foe)->GetAttack(), monster.CurrentAttack.get());
    EXPECT_NE(monster.CurrentAttack, resting);
    Frames(30);
    const auto after = Shot("5-own-attack-again");
    ASSERT_NE(after, nullptr);
    const WindowBox box = WorldBoxOf(Bubble(*foe)->Object());
    EXPECT_GT(Difference(*overridden, *after, box), 5) << "the bubble shows another attack";
    ASSERT_NO_FATAL_FAILURE(ExpectBubblePlaced(*foe, *screen));

    // After the first blow the flee button is the way out, in the cancel button's place; the
    // bubble and the notes' tap go with the battle.
    engine::SceneObject* flee = screen->FleeButtonObject();
    ASSERT_NE(flee, nullptr);
    EXPECT_TRUE(flee->IsActiveInHierarchy());
    EXPECT_NEAR(flee->GetTransform().Position().x, BattleScreen::CANCEL_X, 0.5f);
    Click(*flee);
    ASSERT_TRUE(PumpUntil([] { return BattleScene::Current() == nullptr; })) << "the hero flees";
    Idle();
    EXPECT_EQ(view->AttackBubbleView.Get(), nullptr) << "the bubble went with the battle";
    EXPECT_FALSE(fight->IsActiveSelf()) << "and the fight button";
    EXPECT_EQ(buttons->FightButtonObject(), nullptr);
    EXPECT_EQ(view->Container->GetComponent<ShowMonsterInfoOnTap>(), nullptr);
    ASSERT_NE(Shot("6-fled"), nullptr);
}

// The fight button belongs to the picked monster: it drops in the moment the monster is up over
// the centre cell, before the battle has finished coming in, and it goes the moment the monster
// is put down, not once the monster is back on its cell and the battle is over.
TEST_F(MonsterAttackScreenTest, TheFightButtonComesWithTheRisenMonsterAndGoesWhenItIsPutDown)
{
    StartSeededDungeon();
    std::shared_ptr<Tile> foe;
    for (const auto& tile : TheBoard().SafeNonNullTiles())
    {
        foe = foe == nullptr && tile->AsMonster() != nullptr ? tile : foe;
    }
    ASSERT_NE(foe, nullptr);
    ASSERT_NE(ViewOf(*foe), nullptr);
    Click(*ViewOf(*foe));
    const auto fightButton = [&]() -> engine::SceneObject*
    {
        auto* buttons = ViewOf(*foe)->GetComponent<ShowActionButtonsBehavior>();
        return buttons != nullptr ? buttons->FightButtonObject() : nullptr;
    };
    ASSERT_TRUE(PumpUntil([&] { return fightButton() != nullptr; }))
        << "the picked monster drops its fight button in";
    EXPECT_NEAR(ViewOf(*foe)->GetTransform().LocalPosition().z, DungeonViews::MONSTER_RAISE_DEPTH,
                0.5f)
        << "once the monster has risen";
    const BattleScene* coming = BattleScene::Current();
    EXPECT_TRUE(coming == nullptr || !coming->isIntroAnimationCompleted)
        << "while the battle is still coming in";
    engine::SceneObject* fight = fightButton();
    EXPECT_TRUE(fight->IsActiveSelf());

    ASSERT_TRUE(PumpUntil([] { return BattleScene::Current() != nullptr; }));
    Idle();
    auto* screen = dynamic_cast<BattleScreen*>(BattleScene::Current());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->FightButtonObject(), fight) << "the battle takes up the same button";
    ASSERT_NE(screen->CancelButtonObject(), nullptr);
    Click(*screen->CancelButtonObject());
    ASSERT_TRUE(PumpUntil([] { return TheBoard().SelectedTile == nullptr; }));
    EXPECT_EQ(fightButton(), nullptr) << "putting the monster down takes the button away";
    ASSERT_TRUE(PumpUntil([] { return BattleScene::Current() == nullptr; }));
    Idle();
    EXPECT_FALSE(fight->IsActiveSelf());
    EXPECT_EQ(TheBoard().SelectedTile, nullptr);
}

TEST_F(MonsterAttackScreenTest, TheBubbleAndTheMonstersNotesFitInEnglishAndInLongLanguages)
{
    for (const std::string& language :
         {std::string("EN"), std::string("pl-PL"), std::string("ru-RU")})
    {
        SCOPED_TRACE(language);
        RestartIn(language);
        StartSeededDungeon();
        std::shared_ptr<Tile> foe;
        ASSERT_NO_FATAL_FAILURE(ClickFirstMonsterIntoBattle(foe));
        auto* screen = dynamic_cast<BattleScreen*>(BattleScene::Current());
        ASSERT_NE(screen, nullptr);
        Frames(20);
        ASSERT_NE(Shot("battle-" + language), nullptr);
        ASSERT_NO_FATAL_FAILURE(ExpectBubblePlaced(*foe, *screen));
        ASSERT_NO_FATAL_FAILURE(InspectMonster(*foe, *screen, "notes-" + language));
    }
}

// The hero falls to the monster's blow: the battle's card crumbles away, not fading evenly, with
// its heart and attack taken off first.
TEST_F(MonsterAttackScreenTest, AFallenHerosCardCrumblesAwayWithItsHeartGone)
{
    StartSeededDungeon();
    std::shared_ptr<Tile> foe;
    ASSERT_NO_FATAL_FAILURE(ClickFirstMonsterIntoBattle(foe));
    auto* screen = dynamic_cast<BattleScreen*>(BattleScene::Current());
    ASSERT_NE(screen, nullptr);
    HeroCardView* card = screen->HeroCard();
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->CardRoot.Get(), nullptr);
    ASSERT_NE(card->HeartView.Get(), nullptr);
    Hero& hero = *CurrentRun::Dungeon()->Hero;
    ASSERT_GE(foe->AsMonster()->CurrentAttack->Damage(), 1) << "the seeded monster hits back";
    hero.UpdateHp(1 - hero.CurrentHp());
    Idle();
    const auto whole = Shot("death-1-before");
    ASSERT_NE(whole, nullptr);
    const WindowBox body = WorldBoxOf(*card->CardRoot);

    Click(*screen->FightButtonObject());
    engine::Dissolve* crumbling = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            crumbling = card->CardRoot->GetComponent<engine::Dissolve>();
            return crumbling != nullptr && crumbling->Progress() > 0.4f;
        }))
        << "the fallen hero's card dissolves";
    EXPECT_NE(card->CardOutline->GetComponent<engine::Dissolve>(), nullptr);
    EXPECT_NE(card->BottomEdge->GetComponent<engine::Dissolve>(), nullptr);
    EXPECT_FALSE(card->HeartView->Object().IsActiveSelf()) << "the heart goes first";
    EXPECT_FALSE(card->AttackIcon->IsActiveSelf()) << "and the attack badge";
    const auto halfway = Shot("death-2-crumbling");
    ASSERT_NE(halfway, nullptr);
    // Part of the body is still there as it was, part of it is gone to what lies behind: a
    // fade would have changed every pixel alike, by about the same share.
    int kept = 0;
    int gone = 0;
    for (int y = body.top; y < body.bottom; y += 3)
    {
        for (int x = body.left; x < body.right; x += 3)
        {
            const Rgb was = whole->At(x, y);
            const Rgb now = halfway->At(x, y);
            const int change =
                std::abs(was.r - now.r) + std::abs(was.g - now.g) + std::abs(was.b - now.b);
            kept += change < 30 ? 1 : 0;
            gone += change > 120 ? 1 : 0;
        }
    }
    EXPECT_GT(kept, 50) << "some of the card is still whole";
    EXPECT_GT(gone, 50) << "some of it has crumbled away";

    ASSERT_TRUE(PumpUntil([&] { return !card->Object().IsActiveSelf(); }))
        << "the card goes once it has crumbled";
    EXPECT_EQ(card->CardRoot->GetComponent<engine::Dissolve>(), nullptr)
        << "its parts are whole again for the next run";
    EXPECT_TRUE(card->HeartView->Object().IsActiveSelf());
    EXPECT_EQ(Bubble(*foe), nullptr) << "the board is put away without the battle's bubble";
}

} // namespace
} // namespace game::testing
