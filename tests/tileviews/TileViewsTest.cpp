#include "ui/views/TileViews.h"

#include "core/EngineHost.h"
#include "core/MiscUtil.h"
#include "core/Stat.h"
#include "core/ViewLocator.h"
#include "core/assets/AssetManager.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Painter.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/TextGraphic.h"
#include "engine/text/TextLabel.h"
#include "model/Ability.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/Buff.h"
#include "model/BuffMap.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Minion.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "rules/Numbers.h"
#include "tests/support/EngineFixture.h"
#include "tests/text/TextTestSupport.h"
#include "tests/tileviews/ViewPacks.h"
#include "text/Languages.h"
#include "text/Localizer.h"
#include "ui/art/CardArt.h"
#include "ui/art/GameAssetCatalog.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/views/AbilityView.h"
#include "ui/views/BuffListView.h"
#include "ui/views/HeartView.h"
#include "ui/views/ItemView.h"
#include "ui/views/MinionView.h"
#include "ui/views/MonsterView.h"
#include "ui/views/Prohibited.h"
#include "ui/views/TileTemplates.h"
#include "ui/views/ViewArt.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game
{
namespace
{

using testing::ErrorLog;

// Views made, bound and released with no dungeon running.
class TileViewsTest : public testing::EngineFixture
{
protected:
    void SetUp() override
    {
        testing::LoadViewPacks();
        EngineFixture::SetUp();
        GetEngine().Scenes().CreateObject("ViewLocator").AddComponent<ViewLocator>();
    }

    static std::shared_ptr<Item> MakeItem(int current, int max)
    {
        auto item = std::make_shared<Item>();
        item->Id = "TestSword";
        item->Sprite = "sword";
        item->Cost = 5;
        item->Durability = std::make_unique<Stat>(current, max);
        return item;
    }

    static std::vector<bool> ShownPips(const ItemView& view)
    {
        std::vector<bool> shown;
        for (const auto& pip : view.DurabilityIcons)
        {
            shown.push_back(ViewArt::IsShown(pip.Get()));
        }
        return shown;
    }

    static int GreyPips(const ItemView& view)
    {
        int grey = 0;
        for (const auto& pip : view.DurabilityIcons)
        {
            grey += ViewArt::IsShown(pip.Get()) && pip->GetColor().r < 0.5f ? 1 : 0;
        }
        return grey;
    }
};

class TestBuff final : public Buff
{
public:
    TestBuff(std::string id, std::string sprite, std::string number) : _number(std::move(number))
    {
        Id = std::move(id);
        Name = Id;
        Sprite = std::move(sprite);
    }
    std::string GetNumericRepresentation() const override { return _number; }

private:
    std::string _number;
};

TEST_F(TileViewsTest, DurabilityPipsShowTheMaximumWithUsedChargesGreyFromTheLeft)
{
    struct Case
    {
        int current;
        int max;
        std::vector<bool> shown;
        int grey;
    };
    const Case cases[] = {
        {1, 2, {false, true, true}, 1},
        {3, 3, {true, true, true}, 0},
        {0, 3, {true, true, true}, 3},
        {1, 1, {false, false, true}, 0},
        {Numbers::INFINITE, Numbers::INFINITE, {false, false, false}, 0},
        // More charges than the card has pips: every pip shows, none is lost off the edge.
        {5, 6, {true, true, true}, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.current) + " of " + std::to_string(c.max));
        auto item = MakeItem(c.current, c.max);
        TileView* view = TileViews::Bind(*item);
        ASSERT_NE(view, nullptr);
        auto& itemView = dynamic_cast<ItemView&>(*view);
        EXPECT_EQ(ShownPips(itemView), c.shown);
        EXPECT_EQ(GreyPips(itemView), c.grey);
        TileViews::Release(*item);
    }
}

TEST_F(TileViewsTest, ADurabilityChangeRedrawsThePipsOfTheShownItemOnly)
{
    auto item = MakeItem(2, 2);
    auto& view = dynamic_cast<ItemView&>(*TileViews::Bind(*item));
    item->Durability->Set(1);
    EXPECT_EQ(GreyPips(view), 1);
    view.Detach();
    item->Durability->Set(0);
    EXPECT_EQ(GreyPips(view), 1);
}

TEST_F(TileViewsTest, APooledViewKeepsNothingOfItsLastTile)
{
    auto first = MakeItem(1, 3);
    first->Name = "Old Sword";
    auto& view = dynamic_cast<ItemView&>(*TileViews::Bind(*first));
    view.ProhibitedOverlay->SetActive(true);
    view.SelectionArrow->SetActive(true);
    Prohibited::AddTo(view);
    TileViews::Release(*first);

    auto second = MakeItem(3, 3);
    auto& again = dynamic_cast<ItemView&>(*TileViews::Bind(*second));
    EXPECT_EQ(&again, &view) << "the released view is handed out again";
    EXPECT_EQ(again.GetItem(), second.get());
    EXPECT_FALSE(ViewArt::IsShown(again.ProhibitedOverlay.Get()));
    EXPECT_FALSE(ViewArt::IsShown(again.SelectionArrow.Get()));
    EXPECT_FALSE(Prohibited::IsOn(again));
    EXPECT_EQ(GreyPips(again), 0);
    EXPECT_EQ(again.NameText->Text(), "") << "a nameless tile shows no old name";
    first->Durability->Set(0);
    EXPECT_EQ(GreyPips(again), 0) << "the old item's durability no longer reaches the view";

    // The first item still names the view the second one now shows; binding it again must not
    // hand it the second item's card.
    TileView* own = TileViews::Bind(*first);
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, &again);
    EXPECT_EQ(own->GetTile(), first.get());
    EXPECT_EQ(again.GetItem(), second.get()) << "the second item keeps its card";
}

TEST_F(TileViewsTest, AViewAttachedToAnotherKindAnswersForThatKindOnly)
{
    auto ability = std::make_shared<Ability>();
    ability->Durability = std::make_unique<Stat>(Numbers::INFINITE);
    auto& view = dynamic_cast<AbilityView&>(*TileViews::Bind(*ability));
    EXPECT_EQ(view.GetAbility(), ability.get());
    EXPECT_EQ(view.GetTile(), ability.get());
    EXPECT_TRUE(ViewArt::IsShown(view.InfinitySymbol.Get()));
    auto item = MakeItem(1, 1);
    view.Attach(item.get());
    EXPECT_EQ(view.GetAbility(), nullptr);
    EXPECT_EQ(view.GetTile(), item.get());
}

TEST_F(TileViewsTest, AnAbilitysTakeIsHeardByItsLastViewAloneAndItsListenersGoWithThatView)
{
    auto ability = std::make_shared<Ability>();
    ability->Durability = std::make_unique<Stat>(1);
    ability->Cost = 3;
    int heard = 0;
    ability->Acquired.Subscribe([&](Tile*) { ++heard; });
    auto& first = dynamic_cast<AbilityView&>(*TileViews::Bind(*ability));
    EXPECT_EQ(ability->Acquired.SubscriberCount(), 1u) << "the view is the take's one listener";
    ASSERT_TRUE(ViewArt::IsShown(first.CostText.Get()));
    ability->IsAcquired = true;
    ability->Acquired.Raise(ability.get());
    EXPECT_EQ(heard, 0) << "what listened before the view was let go";
    EXPECT_FALSE(ViewArt::IsShown(first.CostText.Get())) << "the take redraws the view";

    // A second view takes the ability over; the first one's end leaves the second listening.
    AbilityView& second = AbilityView::Create();
    ASSERT_NE(&second, &first);
    second.Attach(ability.get());
    EXPECT_EQ(ability->Acquired.SubscriberCount(), 1u);
    GetEngine().Scenes().DestroyImmediate(first.Object());
    EXPECT_EQ(ability->Acquired.SubscriberCount(), 1u) << "the view showing it still hears it";

    // The view that shows it takes every listener of the take with it.
    ability->Acquired.Subscribe([&](Tile*) { ++heard; });
    GetEngine().Scenes().DestroyImmediate(second.Object());
    EXPECT_EQ(ability->Acquired.SubscriberCount(), 0u);
    ability->Acquired.Raise(ability.get());
    EXPECT_EQ(heard, 0);
}

TEST_F(TileViewsTest, TheAbilityGroundMarksCursesBlessingsAndFixedTiles)
{
    struct Case
    {
        const char* name;
        bool isCurse;
        bool isBlessing;
        bool isReplaceable;
        bool isFixedGround;
    };
    const Case cases[] = {
        {"plain", false, false, true, false},
        {"curse", true, false, true, true},
        {"blessing", false, true, true, true},
        {"not replaceable", false, false, false, true},
    };
    const engine::Sprite* curseGround =
        ViewArt::FindSprite("coreui", CoreUiAssetsLoader::CurseTile);
    ASSERT_NE(curseGround, nullptr);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto ability = std::make_shared<Ability>();
        ability->Durability = std::make_unique<Stat>(1);
        ability->IsCurse = c.isCurse;
        ability->IsBlessing = c.isBlessing;
        ability->IsReplaceable = c.isReplaceable;
        auto& view = dynamic_cast<AbilityView&>(*TileViews::Bind(*ability));
        EXPECT_EQ(view.Background->GetSprite() == curseGround, c.isFixedGround);
        EXPECT_EQ(ViewArt::IsShown(view.curseFx.Get()), c.isCurse);
        EXPECT_EQ(ViewArt::IsShown(view.blessingFx.Get()), c.isBlessing);
        EXPECT_FALSE(ViewArt::IsShown(view.InfinitySymbol.Get()));
        TileViews::Release(*ability);
    }
}

TEST_F(TileViewsTest, MonsterBadgesFollowBlockArmourAndBoss)
{
    struct Case
    {
        const char* name;
        int block;
        int armor;
        bool isBoss;
    };
    const Case cases[] = {
        {"armour only", 0, 2, false},
        {"block only", 3, 0, false},
        {"boss with both", 4, 1, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto monster = std::make_shared<Monster>();
        monster->Hp = std::make_unique<Stat>(5, 8);
        monster->Block = c.block;
        monster->Armor = c.armor;
        monster->IsBoss = c.isBoss;
        auto& view = dynamic_cast<MonsterView&>(*TileViews::Bind(*monster));
        EXPECT_EQ(ViewArt::IsShown(view.ShieldIcon.Get()), c.block > 0);
        EXPECT_EQ(ViewArt::IsShown(view.ArmorWidget.Get()), c.armor > 0);
        EXPECT_EQ(ViewArt::IsShown(view.EliteIcon.Get()), c.isBoss);
        if (c.block > 0)
        {
            EXPECT_EQ(view.ShieldText->Text(), std::to_string(c.block));
        }
        if (c.armor > 0)
        {
            EXPECT_EQ(view.ArmorText->Text(), std::to_string(c.armor));
        }
        EXPECT_FALSE(ViewArt::IsShown(view.BlockProhibited.Get())) << "no battle is on";
        EXPECT_EQ(view.HealthView->HealthValue->Text(), "5");
        TileViews::Release(*monster);
        EXPECT_EQ(monster->GetView(), nullptr);
    }
}

TEST_F(TileViewsTest, TheHeartGlowsForAHeroAtFullHealthAndTurnsGreenWhenPoisoned)
{
    auto& heartObject = GetEngine().Scenes().CreateObject("heart");
    auto& fill = heartObject.AddComponent<engine::Image>();
    auto& heart = heartObject.AddComponent<HeartView>();
    auto& glow = GetEngine().Scenes().CreateObject("glow", heartObject);
    auto& value = GetEngine().Scenes().CreateObject("value", heartObject);
    heart.ForegroundHeart = fill;
    heart.FullHealthGlow = glow;
    heart.HealthValue = value.AddComponent<engine::TextLabel>();

    Hero hero;
    hero.Hp->SetMax(10);
    hero.Hp->Set(10);
    heart.Attach(&hero);
    EXPECT_TRUE(glow.IsActiveSelf());
    hero.Hp->Set(4);
    EXPECT_FALSE(glow.IsActiveSelf());
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.4f);
    EXPECT_EQ(heart.HealthValue->Text(), "4");

    Monster monster;
    monster.Hp = std::make_unique<Stat>(6, 6);
    heart.Attach(&monster);
    EXPECT_FALSE(glow.IsActiveSelf()) << "a monster's heart never glows";
    monster.Buffs().Set("Poison", std::make_shared<TestBuff>("Poison", "icon_poison", "2"));
    heart.Sync();
    EXPECT_EQ(heart.HealthValue->GetColor().r, 0.0f) << "black digits on the poisoned heart";
    EXPECT_EQ(fill.GetSprite(), ViewArt::FindSprite("coreui", CoreUiAssetsLoader::ICON_POISON));
    monster.Buffs().Clear();
    heart.Sync();
    EXPECT_EQ(heart.HealthValue->GetColor().r, 1.0f);
    EXPECT_EQ(fill.GetSprite(), ViewArt::FindSprite("coreui", CoreUiAssetsLoader::ICON_HEALTH));

    Monster empty;
    empty.Hp = std::make_unique<Stat>(0, 0);
    heart.Attach(&empty);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.0f);
    heart.Detach();
}

TEST_F(TileViewsTest, FiveBuffsWithOneSpritelessShowTheFirstFourSlotsLessTheGap)
{
    auto monster = std::make_shared<Monster>();
    monster->Hp = std::make_unique<Stat>(5, 5);
    const char* ids[] = {"A", "B", "C", "D", "E"};
    for (const char* id : ids)
    {
        const std::string sprite = std::string(id) == "B" ? "" : CoreUiAssetsLoader::ICON_BURN;
        monster->Buffs().Set(id, std::make_shared<TestBuff>(id, sprite, id));
    }
    auto& view = dynamic_cast<MonsterView&>(*TileViews::Bind(*monster));
    engine::SceneObject& slots = *view.BuffListView->BuffList;
    const auto buffs = monster->SafeBuffList();
    std::vector<bool> shown;
    for (std::size_t i = 0; i < slots.ChildCount(); ++i)
    {
        shown.push_back(slots.Child(i).IsActiveSelf());
    }
    std::vector<bool> expected;
    for (std::size_t i = 0; i < slots.ChildCount(); ++i)
    {
        expected.push_back(i < buffs.size() && !buffs[i]->Sprite.empty());
    }
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), true), 3);
    for (std::size_t i = 0; i < slots.ChildCount(); ++i)
    {
        if (shown[i])
        {
            auto* info = slots.Child(i).GetComponent<BuffInfoView>();
            EXPECT_EQ(info->GetBuff(), buffs[i].get());
            EXPECT_EQ(info->NumericRepresentationText->Text(), buffs[i]->Id);
        }
    }
}

TEST_F(TileViewsTest, AMonsterGetsItsOwnFigureOnEveryAttachAndLosesItOnRelease)
{
    auto monster = std::make_shared<Monster>();
    monster->Hp = std::make_unique<Stat>(3, 3);
    monster->SkeletalAsset = SkeletalMonsterAssets::SKELETAL_MONSTERS_GOBLOID;
    monster->Name = "Goblin";
    monster->Guid = "g-1";
    auto& view = dynamic_cast<MonsterView&>(*TileViews::Bind(*monster));
    ASSERT_NE(view.Figure(), nullptr);
    EXPECT_TRUE(view.Figure()->HasSkeleton());
    EXPECT_EQ(view.Figure()->Object().Name(), "Goblin: g-1");
    EXPECT_GT(view.Figure()->AnimationDuration(MonsterView::Animations::active_attack), 0.0f);
    engine::Handle<engine::SkeletonGraphic> first(view.Figure());
    view.Attach(monster.get());
    EXPECT_EQ(first.Get(), nullptr) << "the old figure is gone";
    ASSERT_NE(view.Figure(), nullptr);
    TileViews::Release(*monster);
    EXPECT_EQ(view.Figure(), nullptr);
    EXPECT_EQ(view.GetMonster(), nullptr);
}

TEST_F(TileViewsTest, MonsterViewsBeyondTheFirstReturnToThePool)
{
    std::vector<std::shared_ptr<Monster>> monsters;
    std::vector<engine::SceneObject*> objects;
    for (int i = 0; i < 12; ++i)
    {
        auto monster = std::make_shared<Monster>();
        monster->Hp = std::make_unique<Stat>(2, 2);
        objects.push_back(&TileViews::Bind(*monster)->Object());
        monsters.push_back(monster);
    }
    for (const auto& monster : monsters)
    {
        TileViews::Release(*monster);
    }
    for (const auto& monster : monsters)
    {
        engine::SceneObject& again = TileViews::Bind(*monster)->Object();
        EXPECT_NE(std::find(objects.begin(), objects.end(), &again), objects.end())
            << "a released view is handed out again rather than a new one made";
    }
}

TEST_F(TileViewsTest, EachKindOfTileIsFramedByItsKind)
{
    struct Case
    {
        std::shared_ptr<Tile> tile;
        const char* frame;
    };
    auto item = std::make_shared<Item>();
    item->Durability = std::make_unique<Stat>(1);
    auto ability = std::make_shared<Ability>();
    ability->Durability = std::make_unique<Stat>(1);
    auto monster = std::make_shared<Monster>();
    monster->Hp = std::make_unique<Stat>(1, 1);
    auto minion = std::make_shared<Minion>();
    minion->Hp = std::make_unique<Stat>(1, 1);
    const Case cases[] = {{item, "frame_item"},
                          {ability, "frame_ability"},
                          {monster, "frame_monster"},
                          {minion, "frame_minion"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.frame);
        TileView* view = TileViews::Bind(*c.tile);
        ASSERT_NE(view, nullptr);
        const engine::Sprite* frame = ViewArt::FindSprite("coreui", c.frame);
        ASSERT_NE(frame, nullptr);
        bool isFramed = false;
        std::vector<engine::SceneObject*> open{&view->Object()};
        while (!open.empty() && !isFramed)
        {
            engine::SceneObject* at = open.back();
            open.pop_back();
            const auto* image = at->GetComponent<engine::Image>();
            isFramed = image != nullptr && image->GetSprite() == frame;
            for (engine::SceneObject* child : at->Children())
            {
                open.push_back(child);
            }
        }
        EXPECT_TRUE(isFramed);
    }
    EXPECT_THROW(TileViews::Create(*std::make_shared<Tile>()), std::logic_error)
        << "a tile of no kind has no view";
}

TEST_F(TileViewsTest, AMissingSpriteIsNamedAndTheViewDrawsWithoutIt)
{
    ErrorLog log;
    auto item = MakeItem(1, 1);
    item->Sprite = "no-such-picture";
    TileView* view = TileViews::Bind(*item);
    ASSERT_NE(view, nullptr);
    auto& itemView = dynamic_cast<ItemView&>(*view);
    EXPECT_TRUE(log.Names("no-such-picture"));
    EXPECT_FALSE(itemView.Sprite->IsEnabled());
    EXPECT_TRUE(ViewArt::IsShown(itemView.DurabilityContainer.Get()));

    auto monster = std::make_shared<Monster>();
    monster->Hp = std::make_unique<Stat>(3, 3);
    monster->SkeletalAsset = "no-such-rig";
    auto& monsterView = dynamic_cast<MonsterView&>(*TileViews::Bind(*monster));
    EXPECT_TRUE(log.Names("no-such-rig"));
    EXPECT_EQ(monsterView.Figure(), nullptr);
    EXPECT_EQ(monsterView.HealthView->HealthValue->Text(), "3");
}

TEST_F(TileViewsTest, TheNamePlateShowsTheNameOnOneLineWithinThePlate)
{
    struct Case
    {
        const char* kind;
        std::string name;
        bool shrinks;
    };
    const Case cases[] = {
        {"item", "Sword", false},
        {"ability", "Extraordinarily Long-Winded Scroll of Fireballs", true},
        {"monster",
         "\xE3\x82\xB4\xE3\x83\x96\xE3\x83\xAD\xE3\x82\xA4\xE3\x83\x89\xE3\x81\xAE"
         "\xE7\x8E\x8B\xE3\x81\xA8\xE4\xBC\x9D\xE8\xAA\xAC\xE3\x81\xAE\xE5\xA4\xA7"
         "\xE5\x89\xA3\xE3\x81\xAE\xE5\xAE\x88\xE8\xAD\xB7\xE8\x80\x85",
         true},
        {"minion", "Skeleton", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kind);
        std::shared_ptr<Tile> tile;
        const std::string kind = c.kind;
        if (kind == "item")
        {
            tile = MakeItem(1, 1);
        }
        else if (kind == "ability")
        {
            auto ability = std::make_shared<Ability>();
            ability->Durability = std::make_unique<Stat>(1);
            tile = ability;
        }
        else if (kind == "monster")
        {
            auto monster = std::make_shared<Monster>();
            monster->Hp = std::make_unique<Stat>(3, 3);
            tile = monster;
        }
        else
        {
            auto minion = std::make_shared<Minion>();
            minion->Hp = std::make_unique<Stat>(2, 2);
            tile = minion;
        }
        tile->Name = c.name;
        TileView* view = TileViews::Bind(*tile);
        ASSERT_NE(view, nullptr);
        engine::TextGraphic* name = view->NameText.Get();
        ASSERT_NE(name, nullptr) << "every card has a name plate";
        EXPECT_TRUE(name->Object().IsActiveInHierarchy());
        EXPECT_EQ(name->Text(), c.name);
        EXPECT_EQ(name->Layout().Lines().size(), 1u);
        EXPECT_LE(name->Layout().Size().x, name->GetRectTransform().GetRect().width);
        EXPECT_EQ(name->FontSize() < TileView::NAME_SIZE, c.shrinks) << name->FontSize();
        // A shrunk name still fills most of the plate rather than shrinking past need.
        if (c.shrinks)
        {
            EXPECT_GT(name->Layout().Size().x, name->GetRectTransform().GetRect().width * 0.9f);
        }
        TileViews::Release(*tile);
    }
}

TEST_F(TileViewsTest, AMonsterShowsTheDamageOfItsComingAttackOffTheBattle)
{
    const auto attackOf = [](int damage)
    {
        auto attack = std::make_shared<Attack>();
        attack->AddDetail(AttackDetail::Attack(damage));
        return attack;
    };
    struct Case
    {
        const char* name;
        std::vector<int> attacks;
        int attackIndex;
        int current;
        bool isSelected;
        const char* shown;
    };
    const Case cases[] = {
        {"before its first battle: the attack it opens with", {3, 5}, 0, -1, false, "3"},
        {"the attack it has come round to", {3, 5}, 1, -1, false, "5"},
        {"the current attack, once chosen", {3, 5}, 0, 7, false, "7"},
        {"a monster with no attack", {}, 0, -1, false, nullptr},
        {"in its battle the bubble says it instead", {3}, 0, -1, true, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto monster = std::make_shared<Monster>();
        monster->Hp = std::make_unique<Stat>(5, 5);
        for (const int damage : c.attacks)
        {
            monster->Attacks.push_back(attackOf(damage));
        }
        monster->AttackIndex = c.attackIndex;
        if (c.current >= 0)
        {
            monster->CurrentAttack = attackOf(c.current);
        }
        auto& view = dynamic_cast<MonsterView&>(*TileViews::Bind(*monster));
        view.IsSelected = c.isSelected;
        view.Sync();
        EXPECT_EQ(ViewArt::IsShown(view.AttackIcon.Get()), c.shown != nullptr);
        if (c.shown != nullptr)
        {
            EXPECT_EQ(view.Attack->Text(), c.shown);
        }
        view.IsSelected = false;
        TileViews::Release(*monster);
    }
}

// The pixels of the kind's word box of a frame, as the game's catalogue paints it now.
std::vector<engine::Color> KindWordPixels(const char* frame)
{
    engine::AssetCatalog catalog;
    GameAssetCatalog::Register(catalog);
    const engine::SpriteRecipe* recipe = catalog.FindSprite(Assets::ASSET_BUNDLE_CORE_UI, frame);
    if (recipe == nullptr || !recipe->draw)
    {
        ADD_FAILURE() << frame << " has no recipe";
        return {};
    }
    engine::Painter painter(recipe->width, recipe->height);
    recipe->draw(painter);
    const std::unique_ptr<engine::Texture> texture = painter.ToTexture(frame);
    std::vector<engine::Color> pixels;
    const engine::Vec2 at = CardArt::KIND_LABEL_AT;
    const engine::Vec2 half{CardArt::KIND_LABEL_BOX.x / 2.0f, CardArt::KIND_LABEL_BOX.y / 2.0f};
    for (int y = static_cast<int>(at.y - half.y); y < static_cast<int>(at.y + half.y); ++y)
    {
        for (int x = static_cast<int>(at.x - half.x); x < static_cast<int>(at.x + half.x); ++x)
        {
            pixels.push_back(texture->PixelAt(x, y));
        }
    }
    return pixels;
}

bool SamePixels(const std::vector<engine::Color>& a, const std::vector<engine::Color>& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](const engine::Color& x, const engine::Color& y)
                                              {
                                                  return std::abs(x.r - y.r) + std::abs(x.g - y.g) +
                                                             std::abs(x.b - y.b) +
                                                             std::abs(x.a - y.a) <
                                                         0.01f;
                                              });
}

// The frames write their kind's word in the language the game runs in, each in a face that
// has its script's glyphs.
TEST(CardFrameWordTest, TheKindsWordComesInTheGamesLanguage)
{
    texttest::RestoreCatalogue();
    const char* frames[] = {"frame_item", "frame_monster", "frame_ability", "frame_minion"};
    std::vector<std::vector<engine::Color>> english;
    for (const char* frame : frames)
    {
        english.push_back(KindWordPixels(frame));
    }
    for (const Languages::Language* language :
         {&Languages::Japanese(), &Languages::Russian(), &Languages::Spanish()})
    {
        texttest::RestoreCatalogue();
        Localizer::ApplyLocalization(*language, NINECELL_SOURCE_ASSETS);
        for (std::size_t i = 0; i < std::size(frames); ++i)
        {
            EXPECT_FALSE(SamePixels(KindWordPixels(frames[i]), english[i]))
                << language->Id << " " << frames[i] << " still says the English word";
        }
    }
    texttest::RestoreCatalogue();
    const struct
    {
        const char* word;
        bool isCjk;
    } faces[] = {{"ITEM", false},    {"ПРЕДМЕТ", false}, {"ZDOLNOŚĆ", false},
                 {"アイテム", true}, {"능력", true},     {"物品", true}};
    for (const auto& face : faces)
    {
        EXPECT_EQ(std::string(CardArt::KindLabelFamily(face.word)).find("CJK") != std::string::npos,
                  face.isCjk)
            << face.word;
    }
}

// The kind's word is painted into the frame between the sockets; nothing a card draws on or
// beside the sockets may reach into its box.
TEST_F(TileViewsTest, NoNumberOnACardReachesIntoItsKindsWord)
{
    const engine::Vec2 centre{CardArt::KIND_LABEL_AT.x - TileTemplates::WIDTH / 2.0f,
                              TileTemplates::HEIGHT / 2.0f - CardArt::KIND_LABEL_AT.y};
    const engine::Vec2 half{CardArt::KIND_LABEL_BOX.x / 2.0f, CardArt::KIND_LABEL_BOX.y / 2.0f};
    const auto reachesIn = [&](const TileView& view, engine::SceneObject* part)
    {
        const auto* rect = part != nullptr ? part->GetComponent<engine::RectTransform>() : nullptr;
        if (rect == nullptr)
        {
            return false;
        }
        const engine::Vec3 origin = view.Object().GetTransform().Position();
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
        for (const engine::Vec3& corner : rect->WorldCorners())
        {
            left = std::min(left, corner.x - origin.x);
            right = std::max(right, corner.x - origin.x);
            bottom = std::min(bottom, corner.y - origin.y);
            top = std::max(top, corner.y - origin.y);
        }
        return left < centre.x + half.x && right > centre.x - half.x &&
               bottom < centre.y + half.y && top > centre.y - half.y;
    };

    auto item = MakeItem(1, 1);
    auto& itemView = dynamic_cast<ItemView&>(*TileViews::Bind(*item));
    auto ability = std::make_shared<Ability>();
    ability->Durability = std::make_unique<Stat>(1);
    auto& abilityView = dynamic_cast<AbilityView&>(*TileViews::Bind(*ability));
    auto monster = std::make_shared<Monster>();
    monster->Hp = std::make_unique<Stat>(5, 5);
    auto& monsterView = dynamic_cast<MonsterView&>(*TileViews::Bind(*monster));
    auto minion = std::make_shared<Minion>();
    minion->Hp = std::make_unique<Stat>(2, 2);
    auto& minionView = dynamic_cast<MinionView&>(*TileViews::Bind(*minion));
    const MonsterView& unit = *minionView.MonsterView;
    struct Part
    {
        const char* name;
        const TileView* view;
        engine::SceneObject* object;
    };
    const Part parts[] = {
        {"item primary attribute", &itemView, itemView.PrimaryAttributeContainer.Get()},
        {"item price", &itemView, itemView.CostContainer.Get()},
        {"ability primary attribute", &abilityView, abilityView.PrimaryAttributeContainer.Get()},
        {"ability price", &abilityView, abilityView.CostContainer.Get()},
        {"ability infinity", &abilityView, abilityView.InfinitySymbol.Get()},
        {"monster heart", &monsterView, &monsterView.HealthView->Object()},
        {"monster attack", &monsterView, monsterView.AttackIcon.Get()},
        {"monster block", &monsterView, monsterView.ShieldIcon.Get()},
        {"monster armour", &monsterView, monsterView.ArmorWidget.Get()},
        {"minion heart", &minionView, &unit.HealthView->Object()},
        {"minion attack", &minionView, minionView.AttackIcon.Get()},
    };
    for (const Part& part : parts)
    {
        SCOPED_TRACE(part.name);
        ASSERT_NE(part.object, nullptr);
        EXPECT_FALSE(reachesIn(*part.view, part.object));
    }
    for (const std::shared_ptr<Tile>& tile :
         std::vector<std::shared_ptr<Tile>>{item, ability, monster, minion})
    {
        TileViews::Release(*tile);
    }
}

// A companion in the belt at the foot of the screen shows its abilities small under its card;
// they stay inside the screen, clear of the card's numbers.
TEST_F(TileViewsTest, TheCompanionsSmallAbilitiesStayOnScreenUnderItsBeltCard)
{
    auto minion = std::make_shared<Minion>();
    minion->Hp = std::make_unique<Stat>(10, 10);
    auto& view = dynamic_cast<MinionView&>(*TileViews::Bind(*minion));
    view.Object().SetParent(nullptr, false);
    view.Object().GetTransform().SetPosition({0.0f, DungeonViews::BELT_Y, 0.0f});
    view.Object().GetTransform().SetLocalScale(
        {DungeonViews::BELT_TILE_SCALE, DungeonViews::BELT_TILE_SCALE, 1.0f});
    engine::SceneObject* root = view.companionAbilityRoot.Get();
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->ChildCount(), 3u);
    const auto lowest = [](const engine::SceneObject& object)
    {
        float low = 1e9f;
        for (const engine::Vec3& corner :
             object.GetComponent<engine::RectTransform>()->WorldCorners())
        {
            low = std::min(low, corner.y);
        }
        return low;
    };
    const float screenBottom = -MiscUtil::CameraOrthoSize();
    const float margin = MiscUtil::CameraOrthoSize() * 2.0f * 0.01f;
    const float heartBottom = lowest(view.MonsterView->HealthView->Object());
    for (std::size_t i = 0; i < root->ChildCount(); ++i)
    {
        const engine::SceneObject& small = root->Child(i);
        EXPECT_GT(lowest(small), screenBottom + margin) << "ability " << i << " leaves the screen";
        float high = -1e9f;
        for (const engine::Vec3& corner :
             small.GetComponent<engine::RectTransform>()->WorldCorners())
        {
            high = std::max(high, corner.y);
        }
        EXPECT_LT(high, heartBottom + 8.0f) << "ability " << i << " covers the heart";
    }
    TileViews::Release(*minion);
}

} // namespace
} // namespace game
