#include "core/EngineHost.h"
#include "core/Stat.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/RenderSystem.h"
#include "model/Ability.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/Buff.h"
#include "model/BuffMap.h"
#include "model/Effect.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Minion.h"
#include "model/Monster.h"
#include "tests/support/DesktopScreen.h"
#include "tests/tileviews/ViewPacks.h"
#include "text/FontResources.h"
#include "ui/rigs/FigureRigs.h"
#include "ui/views/HeroCardView.h"
#include "ui/views/TileView.h"
#include "ui/views/TileViews.h"
#include "ui/views/ViewArt.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace game
{
namespace
{

class Badge final : public Buff
{
public:
    Badge(std::string id, std::string sprite, std::string number) : _number(std::move(number))
    {
        Id = std::move(id);
        Name = Id;
        Sprite = std::move(sprite);
    }
    std::string GetNumericRepresentation() const override { return _number; }

private:
    std::string _number;
};

// Names the ability's big number.
class Bonus final : public Effect
{
public:
    std::string PrimaryAttributeString() const override { return "+2"; }
};

// Counts down the turns its ability still recharges.
class Recharging final : public Effect
{
public:
    int GetRechargeCounter() const override { return 2; }
};

class TileViewsScreenTest : public testing::DesktopScreenTest
{
};

// A row of cards drawn through the desktop backend: an item, an ability and a monster, each in
// its kind's frame, with their numbers on light sockets and their names on the plates (a long
// one and a Japanese one among them). Set NINECELL_KEEP_SCREENSHOT to look.
TEST_F(TileViewsScreenTest, CardsShowTheirKindsFramesAndNumbers)
{
    testing::LoadViewPacks();
    engine::Engine& engine = TheEngine();
    struct HostScope
    {
        explicit HostScope(engine::Engine& e) { EngineHost::Install(&e); }
        ~HostScope() { EngineHost::Install(nullptr); }
    } host(engine);
    FontResources::Install(engine.GetFonts(), "EN");
    engine.Scenes().CreateObject("ViewLocator").AddComponent<ViewLocator>();
    engine::SceneObject& cameraObject = engine.Scenes().CreateObject("Camera");
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -900.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(540.0f);
    FigureRigs::Install(NINECELL_SOURCE_ASSETS);
    camera.SetBackgroundColor({0.16f, 0.17f, 0.22f, 1.0f});

    auto item = std::make_shared<Item>();
    item->Name = "Short Sword";
    item->Sprite = "sword";
    item->Cost = 4;
    item->ItemType = ItemType::Attack;
    item->PrimaryAttribute = PrimaryAttributeType::Attack;
    item->Durability = std::make_unique<Stat>(2, 3);
    auto ability = std::make_shared<Ability>();
    ability->Name = "Extraordinarily Long-Winded Scroll of Fireballs";
    ability->PrimaryAttribute = PrimaryAttributeType::Attack;
    ability->AddEffect(std::make_shared<Bonus>());
    ability->Sprite = AbilityAssetLoader::FIREBALL;
    ability->Cost = 6;
    ability->SpriteColor = engine::Color::White();
    ability->Durability = std::make_unique<Stat>(1);
    auto monster = std::make_shared<Monster>();
    // "The goblin king's greatsword guardian"
    monster->Name = "\xE3\x82\xB4\xE3\x83\x96\xE3\x83\xAA\xE3\x83\xB3\xE7\x8E\x8B\xE3\x81\xAE"
                    "\xE5\xA4\xA7\xE5\x89\xA3\xE3\x81\xAE\xE5\xAE\x88\xE8\xAD\xB7\xE8\x80\x85";
    monster->Attacks.push_back(std::make_shared<Attack>());
    monster->Attacks.back()->AddDetail(AttackDetail::Attack(4));
    monster->Hp = std::make_unique<Stat>(7, 9);
    monster->Block = 3;
    monster->Armor = 2;
    monster->IsBoss = true;
    monster->SkeletalAsset = SkeletalMonsterAssets::SKELETAL_MONSTERS_GOBLOID;
    monster->Buffs().Set("Burn", std::make_shared<Badge>("Burn", "icon_burn", "2"));
    monster->Buffs().Set("Poison", std::make_shared<Badge>("Poison", "icon_poison", "3"));
    auto minion = std::make_shared<Minion>();
    minion->Name = "Skeleton";
    minion->Hp = std::make_unique<Stat>(4, 4);
    minion->SkeletalAsset = SkeletalMonsterAssets::MinionSkeleton;
    auto recharging = std::make_shared<Ability>();
    recharging->Name = "Block";
    recharging->Sprite = AbilityAssetLoader::BLOCK;
    recharging->Cost = 3;
    recharging->IsCurse = true;
    recharging->SpriteColor = engine::Color::White();
    recharging->Durability = std::make_unique<Stat>(1);
    recharging->AddEffect(std::make_shared<Recharging>());
    const std::vector<std::shared_ptr<Tile>> tiles{item, ability, monster, minion, recharging};
    const engine::Vec3 places[] = {{-360.0f, 250.0f, 0.0f},
                                   {0.0f, 250.0f, 0.0f},
                                   {360.0f, 250.0f, 0.0f},
                                   {-360.0f, -230.0f, 0.0f},
                                   {0.0f, -230.0f, 0.0f}};
    for (std::size_t i = 0; i < tiles.size(); ++i)
    {
        TileView* view = TileViews::Bind(*tiles[i]);
        ASSERT_NE(view, nullptr);
        view->Object().GetTransform().SetPosition(places[i]);
    }
    Hero hero;
    hero.HeroCardTemplatePath = HeroAssets::VAZIV_CARD_TEMPLATE;
    hero.Hp->SetMax(12);
    hero.Hp->Set(12);
    HeroCardView& card = HeroCardView::Create();
    card.Attach(&hero);
    card.Object().GetTransform().SetPosition({380.0f, -230.0f, 0.0f});
    card.Object().GetTransform().SetLocalScale({0.85f, 0.85f, 1.0f});

    const auto shot = Capture(30);
    ASSERT_NE(shot, nullptr);
    const int w = shot->Width();
    const int h = shot->Height();
    // Every card covers its place; nothing is drawn where no card is.
    const testing::Rgb clear{engine::backend::CLEAR_COLOUR.r, engine::backend::CLEAR_COLOUR.g,
                             engine::backend::CLEAR_COLOUR.b};
    const auto bright = [clear](int r, int g, int b) { return !(testing::Rgb{r, g, b} == clear); };
    const float pixels = static_cast<float>(h) / 1080.0f;
    for (const engine::Vec3& place : places)
    {
        SCOPED_TRACE(place.x);
        const int left = w / 2 + static_cast<int>((place.x - 100.0f) * pixels);
        const int bottom = h / 2 + static_cast<int>((place.y - 100.0f) * pixels);
        const int side = static_cast<int>(200.0f * pixels);
        EXPECT_GT(shot->Count(bright, left, bottom, side, side), side * side * 9 / 10);
    }
    EXPECT_EQ(shot->Count(bright, 0, 0, w / 10, h / 10), 0) << "nothing strays into the corner";
    // Every name plate carries dark lettering inside its rim, the Japanese name as well.
    const auto ink = [](int r, int g, int b) { return r + g + b < 300 && r >= b; };
    for (std::size_t i = 0; i < tiles.size(); ++i)
    {
        SCOPED_TRACE(tiles[i]->Name);
        const int left = w / 2 + static_cast<int>((places[i].x - 110.0f) * pixels);
        const int bottom = h / 2 + static_cast<int>((places[i].y + 159.0f - 14.0f) * pixels);
        const int width = static_cast<int>(220.0f * pixels);
        const int height = static_cast<int>(28.0f * pixels);
        EXPECT_GT(shot->Count(ink, left, bottom, width, height), width * height / 25);
    }
    for (const auto& tile : tiles)
    {
        TileViews::Release(*tile);
    }
}

} // namespace
} // namespace game
