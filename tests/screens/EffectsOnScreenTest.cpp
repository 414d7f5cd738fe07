#include "audio/Sounds.h"
#include "core/ViewLocator.h"
#include "effects/abilities/monsters/HarpyAnimation.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "model/Attack.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "presenters/BattleScene.h"
#include "tests/support/SoundProbe.h"
#include "tests/support/WindowFixture.h"
#include "ui/chrome/SpellAnimation.h"
#include "ui/hud/AttackPatternViews.h"
#include "ui/screens/BattleScreen.h"
#include "ui/views/HeroCardView.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace game::testing
{
namespace
{

// The game booted in its real window with the shipped dungeon views, where the monsters'
// effects are seen to move the cards and put them back.
class EffectsOnScreenTest : public WindowFixture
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

    // The row of the attack-pattern panel that carries the arrow; -1 for none or no panel.
    static int ArrowRow()
    {
        const MonsterAttackPatternView* panel = MonsterAttackPatternView::Instance();
        if (panel == nullptr || !MonsterAttackPatternView::IsVisible())
        {
            return -1;
        }
        for (std::size_t i = 0; i < panel->Rows.size(); ++i)
        {
            const MonsterAttackPatternRow* row = panel->Rows[i].Get();
            if (row != nullptr && row->Object().IsActiveSelf() && row->Arrow->GetColor().a > 0.5f)
            {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    static engine::SceneObject* MainUi()
    {
        const ViewLocator* directory = ViewLocator::Instance();
        return directory != nullptr ? directory->MainUi.Get() : nullptr;
    }
};

TEST_F(EffectsOnScreenTest, ASwoopLiftsTheMonsterAtTheHeroAndPutsItBackInItsCell)
{
    std::shared_ptr<Tile> tile = FirstMonster();
    ASSERT_NE(tile, nullptr) << "the seeded board holds a monster";
    engine::SceneObject* view = ViewOf(*tile);
    ASSERT_NE(view, nullptr);
    engine::SceneObject* cell = view->Parent();
    const engine::Vec3 home = view->GetTransform().Position();
    Hero& hero = *CurrentRun::Dungeon()->Hero;
    const int hp = hero.CurrentHp();
    ASSERT_NE(Shot("1-before"), nullptr);

    HarpyAnimation::Attack(*tile->AsMonster(), 2);
    // Lifted onto the interface layer, then shaken and flung at the hero bubble.
    ASSERT_TRUE(PumpUntil([&] { return view->Parent() == MainUi(); }))
        << "the swooping card leaves its cell for the interface layer";
    float farthest = 0.0f;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            farthest =
                std::max(farthest, engine::Vec3::Distance(view->GetTransform().Position(), home));
            if (farthest > 500.0f)
            {
                Shot("2-lunging");
                return true;
            }
            return false;
        }))
        << "the lunge carries the card well away from its cell; it got " << farthest;
    ASSERT_TRUE(PumpUntil([&] { return hero.CurrentHp() < hp; })) << "the swoop lands a blow";
    EXPECT_EQ(hero.CurrentHp(), hp - 2);

    Idle();
    ASSERT_TRUE(PumpUntil([&] { return view->Parent() == cell; })) << "back under its cell";
    EXPECT_LT(engine::Vec3::Distance(view->GetTransform().Position(), home), 1.0f);
    ASSERT_NE(Shot("3-home"), nullptr);
}

// The battle also shows the monster's whole cycle beside the fight, clear of the screen's edge
// and of the hero's card, with the arrow following the monster from one attack to the next.
TEST_F(EffectsOnScreenTest, AMonstersBlowFliesItsAttackIconAndTheIconIsGoneAfter)
{
    std::shared_ptr<Tile> tile = FirstMonster();
    ASSERT_NE(tile, nullptr);
    Monster& monster = *tile->AsMonster();

    Click(*ViewOf(*tile));
    ASSERT_TRUE(PumpUntil([] { return BattleScene::Current() != nullptr; }));
    Idle();
    ASSERT_NE(monster.CurrentAttack, nullptr);
    ASSERT_GE(monster.CurrentAttack->Damage(), 1) << "the seeded monster hits back";
    auto* screen = dynamic_cast<BattleScreen*>(BattleScene::Current());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(ViewLocator::Instance()->BattleScene, screen) << "the directory knows it";
    ASSERT_NE(screen->FightButtonObject(), nullptr);
    Hero& hero = *CurrentRun::Dungeon()->Hero;
    const int hp = hero.CurrentHp();

    ASSERT_TRUE(MonsterAttackPatternView::IsVisible()) << "the battle shows the attack pattern";
    MonsterAttackPatternView* panel = MonsterAttackPatternView::Instance();
    EXPECT_EQ(panel->ShownMonster(), &monster);
    EXPECT_EQ(ArrowRow(), monster.AttackIndex) << "the arrow is on the attack to come";
    const WindowBox box = BoxOf(panel->Object());
    EXPECT_GT(box.left, 0) << "the panel keeps off the screen's edge";
    ASSERT_NE(screen->HeroCard(), nullptr);
    ASSERT_NE(screen->HeroCard()->GetHeartView(), nullptr);
    EXPECT_LT(box.right, Where(*screen->HeroCard()->GetHeartView()).x)
        << "the panel leaves the hero card's heart in sight";
    const int before = monster.AttackIndex;
    // The hero's blow sends the attack badge of the hero's card at the monster's heart; it is
    // put away on landing and grows back in its place once the exchange is over.
    engine::SceneObject* badge = screen->HeroCard()->GetAttackIconView();
    ASSERT_NE(badge, nullptr);
    ASSERT_TRUE(badge->IsActiveInHierarchy());
    const engine::Vec3 badgeHome = badge->GetTransform().LocalPosition();
    const engine::Vec3 badgeStart = badge->GetTransform().Position();
    bool badgeFlew = false;
    bool badgePutAway = false;
    const auto watchBadge = [&]
    {
        if (!badge->IsActiveSelf())
        {
            badgePutAway = true;
        }
        else if (!badgePutAway &&
                 engine::Vec3::Distance(badge->GetTransform().Position(), badgeStart) > 100.0f)
        {
            if (!badgeFlew)
            {
                Shot("3-badge-flying");
            }
            badgeFlew = true;
        }
    };
    SoundProbe probe({Sounds::COMBAT_ICONS_REAPPEAR});

    Click(*screen->FightButtonObject());
    // The hero's blow slashes the monster's card, before or after the monster's answer.
    engine::SceneObject* monsterView = ViewOf(*tile);
    ASSERT_NE(monsterView, nullptr);
    bool isSlashed = false;
    const auto seeSlash = [&]
    {
        if (!isSlashed && monsterView->GetComponentInChildren<SpellAnimation>() != nullptr)
        {
            isSlashed = true;
            Shot("3-slash");
        }
        return isSlashed;
    };
    engine::SceneObject* icon = nullptr;
    engine::Vec3 start{};
    engine::Vec3 last{};
    bool moved = false;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            engine::SceneObject* layer = MainUi();
            icon = layer != nullptr ? layer->FindChild("flying attack icon") : nullptr;
            seeSlash();
            watchBadge();
            return icon != nullptr;
        }))
        << "the monster's answer sends its attack icon flying";
    start = icon->GetTransform().Position();
    EXPECT_EQ(hero.CurrentHp(), hp) << "the blow lands only when the icon arrives";
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            engine::SceneObject* layer = MainUi();
            engine::SceneObject* live =
                layer != nullptr ? layer->FindChild("flying attack icon") : nullptr;
            seeSlash();
            watchBadge();
            if (live == nullptr)
            {
                return true;
            }
            last = live->GetTransform().Position();
            if (!moved && engine::Vec3::Distance(live->GetTransform().Position(), start) > 100.0f)
            {
                moved = true;
                Shot("4-icon-flying");
            }
            return false;
        }))
        << "the icon is destroyed on arrival";
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            watchBadge();
            return seeSlash();
        }))
        << "the hero's blow slashes the monster";
    EXPECT_TRUE(moved) << "the icon travelled towards the hero";
    // It heads for the heart of the hero's card beside the board; the ease speeds up to the end,
    // so the last drawn frame is most of the way there, not at it.
    ASSERT_NE(screen->HeroCard(), nullptr);
    const engine::SceneObject* heart = screen->HeroCard()->GetHeartView();
    ASSERT_NE(heart, nullptr);
    const engine::Vec3 target = heart->GetTransform().Position();
    const float flown = engine::Vec3::Distance(engine::Vec3{start.x, start.y, 0.0f},
                                               engine::Vec3{target.x, target.y, 0.0f});
    EXPECT_LT(engine::Vec3::Distance(engine::Vec3{last.x, last.y, 0.0f},
                                     engine::Vec3{target.x, target.y, 0.0f}),
              flown / 2.0f)
        << "its last frame is well on the way to the hero card's heart";
    EXPECT_TRUE(badgeFlew) << "the hero's attack badge flies at the monster";
    EXPECT_TRUE(badgePutAway) << "and is put away when it lands";
    Idle();
    EXPECT_TRUE(badge->IsActiveSelf()) << "the badge is back after the exchange";
    EXPECT_NEAR(badge->GetTransform().LocalScale().x, 1.0f, 0.01f);
    EXPECT_NEAR(badge->GetTransform().LocalPosition().x, badgeHome.x, 0.5f);
    EXPECT_NEAR(badge->GetTransform().LocalPosition().y, badgeHome.y, 0.5f);
    EXPECT_TRUE(probe.Sounded(Sounds::COMBAT_ICONS_REAPPEAR)) << "with its sound";
    EXPECT_EQ(monsterView->GetComponentInChildren<SpellAnimation>(), nullptr)
        << "the slash is gone once it has faded";
    EXPECT_LT(hero.CurrentHp(), hp) << "the monster's blow landed";
    if (monster.Attacks.size() > 1 && monster.CurrentHp() > 0)
    {
        EXPECT_NE(monster.AttackIndex, before);
        EXPECT_EQ(ArrowRow(), monster.AttackIndex) << "the arrow follows the monster's cycle";
    }
    ASSERT_NE(Shot("5-after-exchange"), nullptr);
}

} // namespace
} // namespace game::testing
