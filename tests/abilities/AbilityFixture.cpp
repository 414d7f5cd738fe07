#include "tests/abilities/AbilityFixture.h"

#include "core/Stat.h"
#include "core/Timeline.h"
#include "effects/items/block/AddBlock.h"
#include "model/Ability.h"
#include "model/Belt.h"
#include "model/CurrentRun.h"
#include "model/Item.h"
#include "model/RunSave.h"
#include "rules/BeltManager.h"
#include "tasks/AddTileToBeltFromBoardTask.h"

#include <utility>

namespace game::testing
{

void AbilityFixture::SetUp()
{
    TapFixture::SetUp();
    standIns["Rat"] = [] { return MonsterOf(3, {2}); };
    standIns["Ogre"] = [] { return MonsterOf(8, {4}); };
    standIns["Brute"] = [] { return MonsterOf(12, {1}); };
    standIns["Boss"] = [] { return MonsterOf(20, {5}, true); };
    standIns["Sword"] = [] { return ItemOf(ItemType::Attack, 3); };
    standIns["Bow"] = [] { return ItemOf(ItemType::Ranged, 3); };
    standIns["Shield"] = []
    {
        auto shield = ItemOf(ItemType::Armor, 3);
        shield->AddEffect(std::make_shared<AddBlock>(3));
        return shield;
    };
    standIns["Potion"] = [] { return ItemOf(ItemType::Potion, 1); };
    standIns["Spark"] = [] { return AbilityOf(3); };
    // A curse cannot be swapped out of the belt.
    standIns["Curse"] = []
    {
        auto curse = AbilityOf(4, true);
        curse->IsReplaceable = false;
        return curse;
    };
}

void AbilityFixture::Define(const std::string& id, TileMaker make)
{
    standIns[id] = std::move(make);
}

void AbilityFixture::DefineAbility(const std::string& id, std::function<EffectList()> effects,
                                   int cost, int durability)
{
    standIns[id] = [effects = std::move(effects), cost, durability]
    {
        auto ability = std::make_shared<Ability>();
        ability->Cost = cost;
        ability->Durability = std::make_unique<Stat>(durability);
        for (const auto& effect : effects())
        {
            ability->AddEffect(effect);
        }
        return ability;
    };
}

void AbilityFixture::Take(Tile& tile)
{
    Timeline::Instance().QueueAction(
        std::make_shared<AddTileToBeltFromBoardTask>(tile.shared_from_this(), false));
    Settle();
}

void AbilityFixture::SaveAndLoad()
{
    CurrentRun::Instance().SaveToFile(true);
    RunSave::Flush();
    ASSERT_TRUE(CurrentRun::Exists());
    Timeline::Instance().ClearQueue();
    CurrentRun::Load();
    ASSERT_NE(CurrentRun::Dungeon(), nullptr);
    // As the set-up of a continued dungeon does.
    BeltManager::Instance().SetCurrentBelt(Dungeon().Belt.get());
}

void AbilityFixture::ClearBelt()
{
    for (const auto& tile : TheBelt().SelectedTiles())
    {
        TheBelt().SelectTile(tile, false);
    }
    TheBelt().Tiles = {};
}

bool AbilityFixture::Holds(const Tile& tile)
{
    return TheBelt().ContainsTile(&tile);
}

} // namespace game::testing
