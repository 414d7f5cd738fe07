#include "audio/Sounds.h"
#include "core/Stat.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "core/assets/loaders/CoreUiAssetsLoader.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/abilities/bosses/GatheringStorm.h"
#include "effects/abilities/modifiers/HideTileSprite.h"
#include "effects/abilities/strikes/SpiderBite.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/TextGraphic.h"
#include "model/Ability.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Buff.h"
#include "model/BuffMap.h"
#include "model/Catalogue.h"
#include "model/Companion.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "model/TileExt.h"
#include "model/buffs/Frozen.h"
#include "model/buffs/Stunned.h"
#include "presenters/ActionViews.h"
#include "presenters/BattleAnimations.h"
#include "presenters/MonsterTraitViews.h"
#include "presenters/TileToolTip.h"
#include "presenters/ToastPresenter.h"
#include "presenters/headless/HeadlessToastPresenter.h"
#include "rules/processors/PostGravityProcessor.h"
#include "tests/support/RunFixture.h"
#include "tests/support/SoundProbe.h"
#include "tests/tileviews/ViewPacks.h"
#include "text/Colors.h"
#include "text/strings/Errors.h"
#include "ui/chrome/SpellAnimation.h"
#include "ui/chrome/StylizedPing.h"
#include "ui/views/AbilityView.h"
#include "ui/views/BuffListView.h"
#include "ui/views/DungeonViewPresenters.h"
#include "ui/views/HeartView.h"
#include "ui/views/HeroCardView.h"
#include "ui/views/ItemLevelRenderer.h"
#include "ui/views/ItemView.h"
#include "ui/views/MinionView.h"
#include "ui/views/MonsterBehaviours.h"
#include "ui/views/MonsterView.h"
#include "ui/views/Prohibited.h"
#include "ui/views/TileRenderers.h"
#include "ui/views/TileViews.h"
#include "ui/views/ViewArt.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game
{
namespace
{

// A switch the test turns: whether its tile may be used now, how many turns it still
// recharges, and the number it shows.
class Switch final : public Effect
{
public:
    bool CanThisTileActivate(Tile* /*tile*/) const override { return canActivate; }
    int GetRechargeCounter() const override { return recharge; }
    std::string PrimaryAttributeString() const override { return number; }
    // Carried in the belt, it changes the price of every other tile.
    int ModifyCost(Tile* tileToCheck, int cost) const override
    {
        return tileToCheck != GetTile() ? cost + costChange : cost;
    }

    int GetThornsAmount() const override { return thorns; }
    int DamageAmount() const override { return damage; }
    int BlockAdded() const override { return block; }

    bool canActivate = true;
    int damage = 0;
    int block = 0;
    int costChange = 0;
    int thorns = 0;
    int recharge = 0;
    std::string number;
};

class Flag final : public Buff
{
public:
    Flag(std::string id, bool isStealthy = false) : _isStealthy(isStealthy)
    {
        Id = std::move(id);
        Name = Id;
    }
    bool HasStealth() const override { return _isStealthy; }

private:
    bool _isStealthy;
};

// Views drawn while a dungeon runs: a board of nine cells, the belt in use and the hero.
class DungeonTileViewsTest : public testing::RunFixture
{
protected:
    void SetUp() override
    {
        RunFixture::SetUp();
        _scene = std::make_unique<testing::ViewScene>();
    }
    void TearDown() override
    {
        _scene.reset();
        RunFixture::TearDown();
    }

    static std::shared_ptr<Item> MakeItem(int cost)
    {
        auto item = std::make_shared<Item>();
        item->Id = "TestSword";
        item->Sprite = "sword";
        item->Cost = cost;
        item->ItemType = ItemType::Other;
        item->PrimaryAttribute = PrimaryAttributeType::Coin;
        item->Durability = std::make_unique<Stat>(2, 2);
        item->Provider = &testing::RunProvider();
        return item;
    }

    static std::shared_ptr<Ability> MakeAbility(std::shared_ptr<Switch> effect)
    {
        auto ability = std::make_shared<Ability>();
        ability->Id = "TestSpell";
        ability->Sprite = AbilityAssetLoader::FIREBALL;
        ability->Durability = std::make_unique<Stat>(1);
        ability->Provider = &testing::RunProvider();
        ability->AddEffect(std::move(effect));
        return ability;
    }

    std::unique_ptr<testing::ViewScene> _scene;
};

TEST_F(DungeonTileViewsTest, AMonstersAttackBadgeGivesWayToItsBattleAndComesBackAfter)
{
    auto monster = std::make_shared<Monster>();
    monster->Hp = std::make_unique<Stat>(4, 4);
    monster->Attacks.push_back(std::make_shared<Attack>());
    monster->Attacks.back()->AddDetail(AttackDetail::Attack(2));
    auto other = std::make_shared<Monster>();
    other->Hp = std::make_unique<Stat>(4, 4);
    other->Attacks = monster->Attacks;
    Place(monster, 1);
    Place(other, 2);
    auto& view = dynamic_cast<MonsterView&>(*TileViews::Bind(*monster));
    auto& otherView = dynamic_cast<MonsterView&>(*TileViews::Bind(*other));
    EXPECT_TRUE(ViewArt::IsShown(view.AttackIcon.Get()));
    EXPECT_EQ(view.Attack->Text(), "2");

    // A battle begins with the monster picked on the board.
    DungeonState& dungeon = *CurrentRun::Dungeon();
    dungeon.Battle = std::make_unique<BattleState>();
    dungeon.Battle->Monster = monster.get();
    view.IsSelected = true;
    view.OnSelected();
    view.Sync();
    otherView.Sync();
    EXPECT_FALSE(ViewArt::IsShown(view.AttackIcon.Get())) << "its bubble says it in the battle";
    EXPECT_TRUE(ViewArt::IsShown(otherView.AttackIcon.Get())) << "the others keep theirs";

    // A cancel or a flight lets go of the pick first and winds the battle up after: the badge
    // is back from the moment of the letting go, through the last syncs of the battle.
    view.IsSelected = false;
    view.OnDeselected();
    EXPECT_TRUE(ViewArt::IsShown(view.AttackIcon.Get()));
    view.Sync();
    EXPECT_TRUE(ViewArt::IsShown(view.AttackIcon.Get())) << "while the battle is wound up";
    dungeon.Battle.reset();
    view.Sync();
    EXPECT_TRUE(ViewArt::IsShown(view.AttackIcon.Get()));
}

TEST_F(DungeonTileViewsTest, AnItemShowsItsPriceAndNumberOnTheBoardAndItsNumberInTheBelt)
{
    auto item = MakeItem(4);
    auto number = std::make_shared<Switch>();
    number->number = "7";
    item->AddEffect(number);
    Place(item, 4);
    auto& view = dynamic_cast<ItemView&>(*TileViews::Bind(*item));
    EXPECT_TRUE(ViewArt::IsShown(view.CostContainer.Get()));
    EXPECT_EQ(view.CostText->Text(), "4");
    EXPECT_TRUE(ViewArt::IsShown(view.PrimaryAttributeContainer.Get()))
        << "on the board the number shows beside the price";
    EXPECT_EQ(view.PrimaryAttributeText->Text(), "7");

    TheBoard().Tiles[4] = nullptr;
    Carry(item, 1);
    view.Sync();
    EXPECT_FALSE(ViewArt::IsShown(view.CostContainer.Get()));
    EXPECT_TRUE(ViewArt::IsShown(view.PrimaryAttributeContainer.Get()));
    EXPECT_EQ(view.PrimaryAttributeText->Text(), "7");
    EXPECT_EQ(view.PrimaryAttributeText->GetColor().r, Colors::Text::DarkBrownText.r)
        << "a coin number is written dark on its light icon";

    item->HideGoldCost = true;
    TheBelt().SetTileAt(1, nullptr);
    view.Sync();
    EXPECT_FALSE(ViewArt::IsShown(view.CostContainer.Get())) << "a hidden price stays hidden";
}

TEST_F(DungeonTileViewsTest, APriceIsWrittenInTheColourOfItsChange)
{
    struct Case
    {
        const char* name;
        int change;
        const char* shown;
        engine::Color color;
    };
    const Case cases[] = {
        {"cheaper", -2, "3", Colors::Text::CostDecreased},
        {"dearer", 1, "6", Colors::Text::CostIncreased},
        {"unchanged", 0, "5", Colors::Text::DarkBrownText},
    };
    auto discount = std::make_shared<Switch>();
    auto charm = MakeItem(1);
    charm->AddEffect(discount);
    Carry(charm, 3);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        discount->costChange = c.change;
        auto item = MakeItem(5);
        Place(item, 4);
        auto& view = dynamic_cast<ItemView&>(*TileViews::Bind(*item));
        EXPECT_EQ(view.CostText->Text(), c.shown);
        EXPECT_EQ(view.CostText->GetColor().r, c.color.r);
        EXPECT_EQ(view.CostText->GetColor().g, c.color.g);

        auto ability = MakeAbility(std::make_shared<Switch>());
        ability->Cost = 5;
        Place(ability, 5);
        auto& abilityView = dynamic_cast<AbilityView&>(*TileViews::Bind(*ability));
        EXPECT_EQ(abilityView.CostText->Text(), c.shown);
        EXPECT_EQ(abilityView.CostText->GetColor().g, c.color.g);
        TileViews::Release(*item);
        TileViews::Release(*ability);
    }
}

TEST_F(DungeonTileViewsTest, AStatelessRendererPrintsTheBaseNumbersOfAWeaponOrArmour)
{
    struct Case
    {
        const char* name;
        ItemType type;
        const char* icon; // none: the big number is hidden
        const char* shown;
    };
    const Case cases[] = {
        {"weapon", ItemType::Attack, CoreUiAssetsLoader::ICON_ATTACK, "6"},
        {"armour", ItemType::Armor, CoreUiAssetsLoader::ICON_ARMOR, "3"},
        {"trinket", ItemType::Other, nullptr, ""},
    };
    // A charm in the belt makes every other tile dearer: the base price still shows.
    auto dearer = std::make_shared<Switch>();
    dearer->costChange = 2;
    auto charm = MakeItem(1);
    charm->AddEffect(dearer);
    Carry(charm, 3);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto item = MakeItem(5);
        item->ItemType = c.type;
        auto numbers = std::make_shared<Switch>();
        numbers->damage = 6;
        numbers->block = 3;
        item->AddEffect(numbers);
        Place(item, 4);
        auto& view = dynamic_cast<ItemView&>(*TileViews::Bind(*item));
        ASSERT_EQ(view.CostText->Text(), "7") << "the board shows the price it would cost now";
        view.Object().AddComponent<ItemStatelessRenderer>();
        _scene->Step();
        EXPECT_TRUE(ViewArt::IsShown(view.CostContainer.Get()));
        EXPECT_EQ(view.CostText->Text(), "5");
        EXPECT_EQ(view.CostText->GetColor().g, Colors::Text::DarkBrownText.g);
        EXPECT_EQ(ViewArt::IsShown(view.PrimaryAttributeContainer.Get()), c.icon != nullptr);
        if (c.icon != nullptr)
        {
            EXPECT_EQ(view.PrimaryAttributeImage->GetSprite(),
                      ViewArt::FindSprite(Assets::ASSET_BUNDLE_CORE_UI, c.icon));
            EXPECT_EQ(view.PrimaryAttributeText->Text(), c.shown);
        }
        TileViews::Release(*item);
    }
}

TEST_F(DungeonTileViewsTest, TheNoDetailsLookHidesBothNumbersOfAnyViewThatHasThem)
{
    auto item = MakeItem(4);
    auto number = std::make_shared<Switch>();
    number->number = "7";
    item->AddEffect(number);
    Carry(item, 1);
    auto& itemView = dynamic_cast<ItemView&>(*TileViews::Bind(*item));
    auto ability = MakeAbility(std::make_shared<Switch>());
    ability->Cost = 5;
    Place(ability, 5);
    auto& abilityView = dynamic_cast<AbilityView&>(*TileViews::Bind(*ability));
    ASSERT_TRUE(ViewArt::IsShown(itemView.PrimaryAttributeContainer.Get()));
    ASSERT_TRUE(ViewArt::IsShown(abilityView.CostContainer.Get()));

    TileView* views[] = {&itemView, &abilityView};
    for (TileView* view : views)
    {
        view->Object().AddComponent<NoDetailsTileRenderer>();
    }
    EXPECT_TRUE(ViewArt::IsShown(itemView.PrimaryAttributeContainer.Get()))
        << "the look takes hold when the renderer starts, not before";
    _scene->Step();
    for (TileView* view : views)
    {
        auto* acquirable = dynamic_cast<AcquirableTileView*>(view);
        ASSERT_NE(acquirable, nullptr);
        EXPECT_FALSE(ViewArt::IsShown(acquirable->GetCostContainer()));
        EXPECT_FALSE(ViewArt::IsShown(acquirable->GetPrimaryAttributeContainer()));
        EXPECT_NE(view->Object().GetComponent<BaseTileRenderer>(), nullptr)
            << "a screen finds it as the view's base renderer";
    }

    // A view without numbers takes the renderer without harm.
    auto companion = std::make_shared<Companion>();
    companion->Hp = std::make_unique<Stat>(6, 6);
    companion->Provider = &testing::RunProvider();
    companion->Belt = std::make_shared<Belt>();
    Carry(companion, 2);
    TileView* minionView = TileViews::Bind(*companion);
    ASSERT_NE(minionView, nullptr);
    minionView->Object().AddComponent<NoDetailsTileRenderer>();
    _scene->Step();
    EXPECT_TRUE(minionView->Object().IsActiveSelf());
}

TEST_F(DungeonTileViewsTest, ABeltAbilityCarriesOneProhibitedMarkWhileItCannotBeUsed)
{
    auto gate = std::make_shared<Switch>();
    auto ability = MakeAbility(gate);
    Carry(ability, 1);
    auto& view = dynamic_cast<AbilityView&>(*TileViews::Bind(*ability));
    EXPECT_FALSE(Prohibited::IsOn(view));

    gate->canActivate = false;
    view.Sync();
    view.Sync();
    view.Sync();
    EXPECT_EQ(view.Object().GetComponents<Prohibited>().size(), 1u);
    engine::SceneObject* icon = view.Object().GetComponent<Prohibited>()->ProhibitedIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Parent(), &view.Object());
    EXPECT_EQ(icon->SiblingIndex(), view.Object().ChildCount() - 1) << "drawn over the card";

    // While it recharges the mark is left as it is and the turns show.
    gate->canActivate = true;
    gate->recharge = 2;
    view.Sync();
    EXPECT_TRUE(Prohibited::IsOn(view));
    EXPECT_TRUE(ViewArt::IsShown(view.RechargeOverlay.Get()));
    EXPECT_EQ(view.RechargeText->Text(), "2");

    gate->recharge = 0;
    view.Sync();
    EXPECT_FALSE(Prohibited::IsOn(view));
    EXPECT_FALSE(ViewArt::IsShown(view.RechargeOverlay.Get()));
    EXPECT_FALSE(icon->IsActiveSelf());
}

TEST_F(DungeonTileViewsTest, ACompanionsAbilityDrawnWithoutMarksNeverGainsOne)
{
    auto gate = std::make_shared<Switch>();
    gate->canActivate = false;
    auto ability = MakeAbility(gate);
    Carry(ability, 1);
    auto& view = dynamic_cast<AbilityView&>(*TileViews::Bind(*ability));
    Prohibited::RemoveFrom(view);
    view.SyncWith(ability.get(), false);
    EXPECT_FALSE(Prohibited::IsOn(view));
    view.Sync();
    EXPECT_TRUE(Prohibited::IsOn(view));
    gate->canActivate = true;
    view.SyncWith(ability.get(), false);
    EXPECT_FALSE(Prohibited::IsOn(view)) << "a usable tile loses its mark either way";
}

TEST_F(DungeonTileViewsTest, AnUnselectableBoardMonsterCarriesOneMarkUntilItCanBePicked)
{
    auto guard = std::make_shared<Switch>();
    bool isSelectable = false;
    guard->IsSelectable = [&] { return isSelectable; };
    auto monster = std::make_shared<Monster>();
    monster->Hp = std::make_unique<Stat>(4, 4);
    monster->AddEffect(guard);
    Place(monster, 2);
    auto& view = dynamic_cast<MonsterView&>(*TileViews::Bind(*monster));
    view.Sync();
    view.Sync();
    EXPECT_EQ(view.Object().GetComponents<Prohibited>().size(), 1u);
    isSelectable = true;
    view.Sync();
    EXPECT_FALSE(Prohibited::IsOn(view));
}

TEST_F(DungeonTileViewsTest, AnUnidentifiedTileHidesItsPictureAndNumbers)
{
    Meta().AddGlobalEffect(std::make_shared<HideTileSprite>());
    const engine::Sprite* hidden = ViewArt::FindSprite("items", ItemAssetLoader::Unidentified);
    ASSERT_NE(hidden, nullptr);

    auto onBoard = MakeItem(3);
    Place(onBoard, 0);
    auto& boardView = dynamic_cast<ItemView&>(*TileViews::Bind(*onBoard));
    EXPECT_EQ(boardView.Sprite->GetSprite(), hidden);
    EXPECT_FALSE(ViewArt::IsShown(boardView.DurabilityContainer.Get()));
    EXPECT_FALSE(ViewArt::IsShown(boardView.PrimaryAttributeContainer.Get()));
    EXPECT_TRUE(ViewArt::IsShown(boardView.CostContainer.Get())) << "its price still shows";

    auto carried = MakeItem(3);
    Carry(carried, 2);
    auto& beltView = dynamic_cast<ItemView&>(*TileViews::Bind(*carried));
    EXPECT_NE(beltView.Sprite->GetSprite(), hidden) << "a taken tile is known";
    EXPECT_TRUE(ViewArt::IsShown(beltView.DurabilityContainer.Get()));
}

TEST_F(DungeonTileViewsTest, ACopyOfAShownTileGetsAViewOfItsOwn)
{
    DungeonViewPresenters::Install();
    std::shared_ptr<Tile> sword = Catalogue::Get().TileById("Sword", &testing::RunProvider());
    ASSERT_NE(sword, nullptr);
    TileView* view = TileViews::Bind(*sword);
    ASSERT_NE(view, nullptr);
    std::shared_ptr<Tile> copy = TileExt::Clone(sword.get());
    DungeonViewPresenters::Uninstall();
    ASSERT_NE(copy, nullptr);
    auto* copyView = dynamic_cast<ItemView*>(copy->GetView());
    ASSERT_NE(copyView, nullptr);
    EXPECT_NE(copyView, view);
    EXPECT_EQ(copyView->GetTile(), copy.get());
    EXPECT_EQ(view->GetTile(), sword.get()) << "the source keeps its own view";
}

// The buffs and the death reach the monster's card through the drawn views: the stun mark comes
// with its sound and goes with the stun, the frost follows the freeze, and a death is heard, with
// the boss's fall for a boss.
TEST_F(DungeonTileViewsTest, AMonsterOnScreenWearsItsStunAndFrostAndIsHeardDying)
{
    DungeonViewPresenters::Install();
    struct Case
    {
        const char* what;
        bool isBoss;
    };
    for (const Case& c : {Case{"a monster", false}, Case{"a boss", true}})
    {
        SCOPED_TRACE(c.what);
        auto monster = std::make_shared<Monster>();
        monster->Hp = std::make_unique<Stat>(4, 4);
        monster->IsBoss = c.isBoss;
        monster->DeathVo = Sounds::PIRATE_VO_DEATH;
        Place(monster, c.isBoss ? 2 : 1);
        auto& view = dynamic_cast<MonsterView&>(*TileViews::Bind(*monster));
        {
            testing::SoundProbe probe({Sounds::ENEMY_STUN});
            monster->ApplyBuff(std::make_shared<Stunned>(0));
            EXPECT_TRUE(probe.Sounded(Sounds::ENEMY_STUN));
        }
        engine::SceneObject* stun = view.StunnedEffect();
        ASSERT_NE(stun, nullptr);
        EXPECT_TRUE(stun->IsActiveSelf());
        for (const auto& buff : monster->SafeBuffList())
        {
            buff->AfterAttack();
        }
        EXPECT_FALSE(monster->HasBuff("Stunned")) << "a stun of level 0 lasts one turn";
        EXPECT_FALSE(stun->IsActiveSelf()) << "the mark goes with the stun";
        monster->ApplyBuff(std::make_shared<Stunned>(1));
        EXPECT_EQ(view.StunnedEffect(), stun) << "the mark is kept for the next stun";
        EXPECT_TRUE(stun->IsActiveSelf());
        for (const auto& buff : monster->SafeBuffList())
        {
            buff->AfterLeaveBattle();
        }
        EXPECT_FALSE(stun->IsActiveSelf()) << "a stun ends with its battle";

        auto frost = std::make_shared<Frozen>();
        monster->ApplyBuff(frost);
        EXPECT_TRUE(ViewArt::IsShown(view.FreezeEffect.Get()));
        frost->Remove();
        EXPECT_FALSE(ViewArt::IsShown(view.FreezeEffect.Get()));

        testing::SoundProbe probe({Sounds::PIRATE_VO_DEATH, Sounds::BOSS_DEFEAT_ON_BOARD});
        monster->OnDeath();
        EXPECT_TRUE(probe.Sounded(Sounds::PIRATE_VO_DEATH));
        EXPECT_EQ(probe.Sounded(Sounds::BOSS_DEFEAT_ON_BOARD), c.isBoss);
    }
    DungeonViewPresenters::Uninstall();
}

// A spider's bite makes its monster flinch with its hurt voice; a storm's rain falls over the
// interface layer while the storm lasts, and the same rain comes back for the next one.
TEST_F(DungeonTileViewsTest, ABiteIsFeltAndAStormsRainFallsWhileItLasts)
{
    DungeonViewPresenters::Install();
    auto monster = std::make_shared<Monster>();
    monster->Hp = std::make_unique<Stat>(4, 4);
    monster->HurtVo = Sounds::PIRATE_VO_DEATH;
    Place(monster, 1);
    TileViews::Bind(*monster);
    {
        testing::SoundProbe probe({Sounds::PIRATE_VO_DEATH});
        SpiderBite bite;
        EXPECT_TRUE(bite.Apply(monster.get()));
        EXPECT_TRUE(probe.Sounded(Sounds::PIRATE_VO_DEATH)) << "the bitten monster flinches";
    }
    EXPECT_TRUE(monster->HasBuff("Poison"));

    ViewLocator& directory = *ViewLocator::Instance();
    engine::SceneObject& layer = directory.Object().Manager().CreateObject("main ui");
    directory.MainUi = &layer;
    const auto rainUnder = [&layer]() -> engine::SceneObject*
    {
        for (engine::SceneObject* child : layer.Children())
        {
            if (child->Name().find(EffectsAssets::Rain) != std::string::npos)
            {
                return child;
            }
        }
        return nullptr;
    };
    GatheringStorm storm;
    storm.ShowRain();
    engine::SceneObject* rain = rainUnder();
    ASSERT_NE(rain, nullptr) << "the rain falls over the interface layer";
    EXPECT_TRUE(rain->IsActiveSelf());
    storm.HideRain();
    EXPECT_FALSE(rain->IsActiveSelf()) << "and stops with the storm";
    storm.ShowRain();
    EXPECT_EQ(rainUnder(), rain);
    EXPECT_TRUE(rain->IsActiveSelf());
    storm.HideRain();
    DungeonViewPresenters::Uninstall();
}

// An effect asking to draw on a tile with no card to draw on skips the drawing and says so once
// for each kind of request: a tile off the board, one whose card is being destroyed, and a copy
// still pointing at a card that went back to the pool (and may soon show another tile).
TEST_F(DungeonTileViewsTest, DrawingOnATileWithoutACardIsSkippedAndLoggedOnce)
{
    DungeonViewPresenters::Install();
    std::vector<std::string> logged;
    const engine::EventToken token = engine::Log::Received().Subscribe(
        [&logged](engine::LogLevel, const std::string& message)
        {
            if (message.find("nothing is drawn") != std::string::npos)
            {
                logged.push_back(message);
            }
        });
    const auto monster = [](const char* id)
    {
        auto made = std::make_shared<Monster>();
        made->Id = id;
        made->Hp = std::make_unique<Stat>(3, 3);
        return made;
    };
    auto offBoard = monster("OffBoard");
    auto doomed = Place(monster("Doomed"), 1);
    TileView* doomedView = TileViews::Bind(*doomed);
    doomedView->Object().Manager().Destroy(doomedView->Object());
    auto pooledOwner = Place(monster("Owner"), 2);
    TileView* pooledView = TileViews::Bind(*pooledOwner);
    auto copy = monster("Copy");
    copy->SetView(pooledView);
    TileViews::Release(*pooledOwner);
    ASSERT_EQ(copy->GetView(), pooledView);
    pooledView->Object().SetActive(true);

    for (Monster* tile : {offBoard.get(), doomed.get(), copy.get()})
    {
        SCOPED_TRACE(tile->Id);
        ActionViews& actions = ActionViews::Get();
        actions.ShowPing(*tile, 1.0f);
        actions.ShowFxOnTile(*tile, EffectsAssets::POISON);
        actions.HideTileView(*tile);
        actions.MeltTileView(*tile, 0.0f);
        MonsterTraitViews::Get().AddStealthPulse(*tile);
        MonsterTraitViews::Get().SetClicksEnabled(*tile, false);
        BattleAnimations::Get().ShowHit(*tile, 2);
    }
    EXPECT_TRUE(pooledView->Object().IsActiveSelf()) << "the pooled card is left alone";
    EXPECT_EQ(pooledView->Object().GetComponent<StealthPulseBehavior>(), nullptr);
    EXPECT_EQ(pooledView->Object().GetComponent<MonsterTakeDamageShakeBehavior>(), nullptr);
    for (const char* request : {"ShowPing", "ShowFxOnTile", "HideTileView", "MeltTileView",
                                "AddStealthPulse", "SetClicksEnabled", "ShowHit"})
    {
        const auto count = std::count_if(logged.begin(), logged.end(),
                                         [request](const std::string& line)
                                         { return line.starts_with(std::string(request) + ":"); });
        EXPECT_EQ(count, 1) << request;
    }
    engine::Log::Received().Unsubscribe(token);
    DungeonViewPresenters::Uninstall();
}

// Once the board has settled its tiles start without can't-use marks: a mark left on a card that
// no longer earns one goes, while a monster that still cannot be picked keeps exactly one.
TEST_F(DungeonTileViewsTest, TheSettledBoardKeepsOnlyTheMarksStillTrue)
{
    DungeonViewPresenters::Install();
    auto item = Place(MakeItem(2), 0);
    TileView* itemView = TileViews::Bind(*item);
    Prohibited::AddTo(*itemView);
    ASSERT_TRUE(Prohibited::IsOn(*itemView));
    auto guard = std::make_shared<Switch>();
    guard->IsSelectable = [] { return false; };
    auto guarded = std::make_shared<Monster>();
    guarded->Hp = std::make_unique<Stat>(3, 3);
    guarded->AddEffect(guard);
    Place(guarded, 1);
    TileView* guardedView = TileViews::Bind(*guarded);
    guardedView->Sync();
    ASSERT_TRUE(Prohibited::IsOn(*guardedView));
    PostGravityProcessor().OnPostGravity();
    EXPECT_FALSE(Prohibited::IsOn(*itemView)) << "the stale mark goes";
    EXPECT_EQ(guardedView->Object().GetComponents<Prohibited>().size(), 1u)
        << "a mark still true is put back once";
    DungeonViewPresenters::Uninstall();
}

TEST_F(DungeonTileViewsTest, ABeltItemThatCannotBeUsedIsCoveredUntilItCan)
{
    auto gate = std::make_shared<Switch>();
    gate->canActivate = false;
    auto item = MakeItem(2);
    item->AddEffect(gate);
    Carry(item, 0);
    auto& view = dynamic_cast<ItemView&>(*TileViews::Bind(*item));
    EXPECT_TRUE(ViewArt::IsShown(view.ProhibitedOverlay.Get()));
    gate->canActivate = true;
    view.Sync();
    EXPECT_FALSE(ViewArt::IsShown(view.ProhibitedOverlay.Get()));
}

TEST_F(DungeonTileViewsTest, AFullLookAtABeltTileShowsItsPriceAndNumberWithoutTheCover)
{
    auto gate = std::make_shared<Switch>();
    gate->canActivate = false;
    gate->number = "4";
    auto item = MakeItem(2);
    item->AddEffect(gate);
    Carry(item, 0);
    auto& itemView = dynamic_cast<ItemView&>(*TileViews::Bind(*item));
    auto ability = MakeAbility(std::make_shared<Switch>());
    ability->Cost = 3;
    Carry(ability, 1);
    auto& abilityView = dynamic_cast<AbilityView&>(*TileViews::Bind(*ability));
    ASSERT_TRUE(ViewArt::IsShown(itemView.ProhibitedOverlay.Get()));
    ASSERT_FALSE(ViewArt::IsShown(itemView.CostContainer.Get())) << "a belt item shows no price";
    // The ability was drawn in the compact look first; the full look brings its price back.
    abilityView.Object().AddComponent<NoDetailsTileRenderer>();
    _scene->Step();
    ASSERT_FALSE(ViewArt::IsShown(abilityView.CostContainer.Get()));

    itemView.ShowAllFields();
    abilityView.ShowAllFields();
    _scene->Step();
    EXPECT_TRUE(ViewArt::IsShown(itemView.CostContainer.Get()));
    EXPECT_TRUE(ViewArt::IsShown(itemView.CostText.Get()));
    EXPECT_TRUE(ViewArt::IsShown(itemView.PrimaryAttributeContainer.Get()));
    EXPECT_TRUE(ViewArt::IsShown(itemView.PrimaryAttributeImage.Get()));
    EXPECT_EQ(itemView.PrimaryAttributeText->Text(), "4");
    EXPECT_FALSE(ViewArt::IsShown(itemView.ProhibitedOverlay.Get()));
    EXPECT_TRUE(ViewArt::IsShown(abilityView.CostContainer.Get()));
}

// Remembers the refusals shown.
class ToastRecorder final : public HeadlessToastPresenter
{
public:
    explicit ToastRecorder(std::vector<std::string>& shown) : _shown(shown) {}
    void ShowError(const std::string& message, double /*seconds*/) override
    {
        _shown.push_back(message);
    }

private:
    std::vector<std::string>& _shown;
};

TEST_F(DungeonTileViewsTest, ATapOnAGuardedMonsterIsRefusedUnlessASpellIsPicking)
{
    std::vector<std::string> shown;
    ToastPresenter::Slot::Install(std::make_unique<ToastRecorder>(shown));
    static bool isTargeting = false;
    Defended::SetBoardTaps(
        {nullptr, nullptr, [](const engine::SceneObject&) { return isTargeting; }});
    auto monster = std::make_shared<Monster>();
    monster->Hp = std::make_unique<Stat>(3, 3);
    Place(monster, 1);
    TileView* view = TileViews::Bind(*monster);
    auto& marker = view->Object().AddComponent<Defended>();
    EXPECT_NE(marker.DefendedIcon(), nullptr);
    marker.OnTapped();
    isTargeting = true;
    marker.OnTapped();
    isTargeting = false;
    EXPECT_EQ(shown, std::vector<std::string>{StringResource::Errors::DEFENDED});
    ToastPresenter::Slot::Install(nullptr);
    Defended::SetBoardTaps({});
}

TEST_F(DungeonTileViewsTest, ACompanionInTheBeltShowsItsOwnAbilitiesFromItsSecondSlotOn)
{
    auto companion = std::make_shared<Companion>();
    companion->Hp = std::make_unique<Stat>(6, 6);
    companion->Provider = &testing::RunProvider();
    companion->Belt = std::make_shared<Belt>();
    auto first = MakeAbility(std::make_shared<Switch>());
    first->Cost = 1;
    auto swap = MakeAbility(std::make_shared<Switch>());
    swap->Id = "SwapHeroes";
    swap->Cost = 7;
    auto third = MakeAbility(std::make_shared<Switch>());
    third->Cost = 3;
    companion->Belt->SetTileAt(0, MakeAbility(std::make_shared<Switch>()));
    companion->Belt->SetTileAt(1, first);
    companion->Belt->SetTileAt(2, swap);
    companion->Belt->SetTileAt(3, third);
    Carry(companion, 2);
    auto& view = dynamic_cast<MinionView&>(*TileViews::Bind(*companion));
    engine::SceneObject& root = *view.companionAbilityRoot;
    ASSERT_TRUE(root.IsActiveSelf());
    const auto costOf = [&](std::size_t child)
    { return root.Child(child).GetComponent<AbilityView>()->CostText->Text(); };
    EXPECT_EQ(costOf(0), "1");
    EXPECT_NE(costOf(1), "7") << "the swap tile is never drawn";
    EXPECT_EQ(costOf(2), "3");

    companion->Belt = nullptr;
    view.Sync();
    EXPECT_EQ(view.MonsterView->HealthView->HealthValue->Text(), "6")
        << "a companion without its own belt still shows its heart";
}

class HeroCardTest : public DungeonTileViewsTest
{
protected:
    HeroCardView& Card()
    {
        HeroCardView& card = HeroCardView::Create();
        card.Attach(&TheHero());
        return card;
    }
};

TEST_F(HeroCardTest, TheCardFollowsWoundsAndStealthOfItsHero)
{
    TheHero().HeroCardTemplatePath = HeroAssets::VAZIV_CARD_TEMPLATE;
    HeroCardView& card = Card();
    ASSERT_NE(card.HeroAnimation.Get(), nullptr);
    EXPECT_FALSE(ViewArt::IsShown(card.WoundedBandaid.Get()));

    TheHero().ApplyBuff(std::make_shared<Flag>("Wounded"));
    ASSERT_TRUE(ViewArt::IsShown(card.WoundedBandaid.Get()));
    EXPECT_FLOAT_EQ(card.WoundedBandaid->GetTransform().LocalScale().x, 4.0f) << "it pops in";
    _scene->Step(0.5);
    EXPECT_FLOAT_EQ(card.WoundedBandaid->GetTransform().LocalScale().x, 2.0f);
    card.Sync();
    EXPECT_FLOAT_EQ(card.WoundedBandaid->GetTransform().LocalScale().x, 2.0f)
        << "only the sync that wounds the hero pops the bandage";

    EXPECT_EQ(card.HeroAnimation->GetColor().r, 1.0f);
    TheHero().ApplyBuff(std::make_shared<Flag>("Hidden", true));
    EXPECT_LT(card.HeroAnimation->GetColor().r, 1.0f) << "a stealthy hero is grey";
    card.ShowSilhouette();
    card.Sync();
    card.Sync();
    EXPECT_EQ(card.HeroAnimation->GetColor().r, 0.0f) << "a silhouette stays black";
}

// The parry rings on the armour badge's picture with its sound; the threatening voice starts
// once however often it is asked for, and the battle's end can stop it.
TEST_F(HeroCardTest, TheParryRingsOnTheArmourAndTheThreatCanBeStopped)
{
    TheHero().ThreatenVo = Sounds::PIRATE_VO_DEATH;
    testing::SoundProbe probe({Sounds::PIRATE_VO_DEATH, Sounds::PARRY_WILL_OCCUR});
    HeroCardView& card = Card();
    card.HighlightParry();
    EXPECT_TRUE(probe.Sounded(Sounds::PARRY_WILL_OCCUR));
    const std::vector<engine::SceneObject*> parts = card.ArmorIcon->Children();
    ASSERT_FALSE(parts.empty());
    EXPECT_NE(parts.front()->GetComponentInChildren<StylizedPing>(true), nullptr)
        << "the ring follows the badge's picture";

    card.PlayThreatenVo();
    EXPECT_TRUE(card.IsThreatening());
    EXPECT_TRUE(probe.Sounded(Sounds::PIRATE_VO_DEATH));
    const std::size_t voices = probe.Audio().InstanceCount();
    card.PlayThreatenVo();
    EXPECT_EQ(probe.Audio().InstanceCount(), voices) << "one threat at a time";
    card.StopThreatenVo();
    EXPECT_FALSE(card.IsThreatening());
}

// The tooltip panel of the test: what it was last asked to show, for how long.
class ToolTipLog final : public TileToolTip
{
public:
    TileToolTip& Show(const std::string& title, const std::string& description, double showDuration,
                      Tile* /*tile*/, bool /*ignoreTimeScale*/) override
    {
        shown = title + " | " + description;
        seconds = showDuration;
        return *this;
    }
    TileToolTip& Show(Tile& /*tile*/, double /*showDuration*/) override { return *this; }
    TileToolTip& Show(const Trait& /*perk*/, double /*showDuration*/) override { return *this; }
    void Dismiss(bool /*ignoreTimeScale*/) override { shown.clear(); }
    double ShowDuration() const override { return seconds; }
    std::string CurrentTitle() const override { return shown; }

    static TileToolTip* Made() { return &Log(); }
    static ToolTipLog& Log()
    {
        static ToolTipLog log;
        return log;
    }
    std::string shown;
    double seconds = 0.0;
};

// Pointing at the hero's heart tells its hit points out of its maximum and leaving it closes
// the tip, while a monster's heart tells nothing; pressing a buff tells its name and its use.
TEST_F(HeroCardTest, TheHeartAndTheBuffsExplainThemselves)
{
    TileToolTip::InstallMaker(&ToolTipLog::Made);
    ToolTipLog& tip = ToolTipLog::Log();
    TheHero().Hp->SetToMax();
    TheHero().TakeDamage(3, true);
    HeroCardView& card = Card();
    HeartView& heart = *card.HeartView.Get();
    EXPECT_TRUE(heart.BackgroundHeart->IsRaycastTarget()) << "the hero's heart takes the pointer";
    heart.OnPointerEnter({});
    const std::string hp =
        std::to_string(TheHero().CurrentHp()) + " / " + std::to_string(TheHero().MaxHp());
    EXPECT_EQ(tip.shown, "HEALTH | <sprite=2> " + hp);
    EXPECT_EQ(tip.seconds, HeartView::MAX_HEALTH_TIP_SECONDS);
    heart.OnPointerExit({});
    EXPECT_EQ(tip.shown, "");

    auto monster = std::make_shared<Monster>();
    monster->Hp = std::make_unique<Stat>(4, 4);
    Place(monster, 1);
    auto& monsterView = dynamic_cast<MonsterView&>(*TileViews::Bind(*monster));
    monsterView.HealthView->OnPointerClick({});
    EXPECT_EQ(tip.shown, "") << "a monster's heart tells nothing";

    auto flag = std::make_shared<Flag>("Sharp");
    flag->Description = "Cuts deep";
    flag->Sprite = CoreUiAssetsLoader::ICON_POISON;
    TheHero().ApplyBuff(flag);
    card.Sync();
    auto* slot = card.BuffListView->BuffList->Children().front()->GetComponent<BuffInfoView>();
    ASSERT_NE(slot, nullptr);
    slot->OnPointerDown({});
    EXPECT_EQ(tip.shown, "Sharp | Cuts deep");
    EXPECT_EQ(tip.seconds, BuffInfoView::TIP_SECONDS);
    TileToolTip::InstallMaker(nullptr);
}

// The hero's blow as drawn: the card plays its attack with the hero's attack sound while its
// attack badge flies at the monster's heart and is put away on landing; after the exchange the
// badge grows back in its place. The slash then flashes over the monster's card and fades away.
TEST_F(HeroCardTest, TheHerosBlowSendsItsBadgeWithItsSoundAndTheSlashFlashesAndGoes)
{
    struct Host final : engine::Component
    {
    };
    DungeonViewPresenters::Install();
    TheHero().AttackSfx = Sounds::VAZIV_SFX_ATK_BASIC;
    HeroCardView& card = Card();
    auto monster = std::make_shared<Monster>();
    monster->Hp = std::make_unique<Stat>(4, 4);
    Place(monster, 4);
    TileView* monsterView = TileViews::Bind(*monster);
    monsterView->Object().GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    card.Object().GetTransform().SetPosition({-1000.0f, 0.0f, 0.0f});
    auto& host = _scene->Engine().Scenes().CreateObject("host").AddComponent<Host>();
    BattleAnimations& animations = BattleAnimations::Get();
    engine::SceneObject* badge = card.GetAttackIconView();
    ASSERT_NE(badge, nullptr);
    const engine::Vec3 badgeHome = badge->GetTransform().LocalPosition();
    auto* drawnMonster = dynamic_cast<MonsterView*>(monsterView);
    ASSERT_NE(drawnMonster, nullptr);
    ASSERT_NE(drawnMonster->HealthView.Get(), nullptr);
    const auto flat = [](engine::Vec3 at) { return engine::Vec3{at.x, at.y, 0.0f}; };
    const engine::Vec3 heart = flat(drawnMonster->HealthView->Object().GetTransform().Position());

    testing::SoundProbe probe({Sounds::VAZIV_SFX_ATK_BASIC, Sounds::WHOOSH_ATK_ICON});
    const engine::RoutineHandle lunge =
        host.StartRoutine(animations.UnitLunge(TheHero(), *monster));
    EXPECT_TRUE(probe.Sounded(Sounds::VAZIV_SFX_ATK_BASIC)) << "the blow is heard as it starts";
    EXPECT_TRUE(probe.Sounded(Sounds::WHOOSH_ATK_ICON)) << "and the badge whooshes off";
    const float start = engine::Vec3::Distance(flat(badge->GetTransform().Position()), heart);
    ASSERT_GT(start, 500.0f);
    float closest = start;
    for (int frame = 0; frame < 60 && !lunge.HasFinished(); ++frame)
    {
        _scene->Step();
        if (badge->IsActiveSelf())
        {
            closest = std::min(
                closest, engine::Vec3::Distance(flat(badge->GetTransform().Position()), heart));
        }
    }
    EXPECT_TRUE(lunge.HasFinished());
    // The last frames before landing are the fastest of the ease: most of the way is seen.
    EXPECT_LT(closest, start * 0.3f) << "the badge flies at the monster's heart";
    EXPECT_FALSE(badge->IsActiveSelf()) << "and is put away on landing";
    EXPECT_NEAR(badge->GetTransform().LocalPosition().x, badgeHome.x, 0.5f) << "at its place";
    EXPECT_NEAR(card.Object().GetTransform().Position().x, -1000.0f, 1.0f)
        << "the card stays where it stands";

    animations.ReshowAttackIcon(TheHero(), &TheHero());
    EXPECT_TRUE(badge->IsActiveSelf());
    EXPECT_LT(badge->GetTransform().LocalScale().x, 0.01f) << "it grows back from nothing";
    for (int frame = 0; frame < 40; ++frame)
    {
        _scene->Step();
    }
    EXPECT_NEAR(badge->GetTransform().LocalScale().x, 1.0f, 0.01f);

    const engine::RoutineHandle slash = host.StartRoutine(animations.Slash(*monster));
    _scene->Step();
    EXPECT_NE(monsterView->Object().GetComponentInChildren<SpellAnimation>(true), nullptr);
    for (int frame = 0; frame < 90 && !slash.HasFinished(); ++frame)
    {
        _scene->Step();
    }
    EXPECT_TRUE(slash.HasFinished()) << "the slash is waited for until it has faded";
    _scene->Step();
    EXPECT_EQ(monsterView->Object().GetComponentInChildren<SpellAnimation>(true), nullptr);
    DungeonViewPresenters::Uninstall();
}

TEST_F(HeroCardTest, TheThornsMarkShowsWhileTheHeroHasThorns)
{
    auto thorns = std::make_shared<Switch>();
    GivePerk(thorns);
    HeroCardView& card = Card();
    EXPECT_FALSE(ViewArt::IsShown(card.Thorns.Get()));
    thorns->thorns = 2;
    TheHero().RequestSync();
    EXPECT_TRUE(ViewArt::IsShown(card.Thorns.Get()));
    thorns->thorns = 0;
    TheHero().RequestSync();
    EXPECT_FALSE(ViewArt::IsShown(card.Thorns.Get()));
}

TEST_F(HeroCardTest, AttachingTwiceSyncsOncePerChangeAndRefusesOtherModels)
{
    HeroCardView& card = Card();
    card.Attach(&TheHero());
    EXPECT_EQ(TheHero().Hp->Updated.SubscriberCount(), 2u) << "the card's and the heart's";
    EXPECT_EQ(TheHero().SyncRequested.SubscriberCount(), 1u);
    Monster monster;
    EXPECT_THROW(card.Attach(&monster), std::invalid_argument);
}

TEST_F(HeroCardTest, AMissingFigureIsNamedAndTheCardDrawsWithoutIt)
{
    testing::ErrorLog log;
    TheHero().HeroCardTemplatePath = "no-such-hero";
    HeroCardView& card = Card();
    EXPECT_TRUE(log.Names("no-such-hero"));
    EXPECT_EQ(card.HeroAnimation.Get(), nullptr);
    EXPECT_EQ(card.HeartView->HealthValue->Text(), "20");
}

} // namespace
} // namespace game
