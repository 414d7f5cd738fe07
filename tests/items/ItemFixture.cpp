#include "tests/items/ItemFixture.h"

#include "content/CatalogueTables.h"
#include "core/Stat.h"
#include "model/Item.h"
#include "model/Minion.h"

#include <utility>

namespace game::testing
{
namespace
{

std::shared_ptr<Tile> MinionOf(int hp)
{
    auto minion = std::make_shared<Minion>();
    minion->Hp = std::make_unique<Stat>(hp);
    minion->Attack = 1;
    return minion;
}

} // namespace

void ItemFixture::SetUp()
{
    TapFixture::SetUp();
    standIns["Rat"] = [] { return MonsterOf(3, {2}); };
    standIns["Ogre"] = [] { return MonsterOf(8, {4}); };
    standIns["Skeleton"] = [] { return MonsterOf(4, {1, 3}); };
    standIns["Boss"] = [] { return MonsterOf(20, {5}, true); };
    standIns["Sword"] = [] { return ItemOf(ItemType::Attack, 3); };
    standIns["PlateArmor"] = [] { return ItemOf(ItemType::Armor, 3); };
    standIns["Spark"] = [] { return AbilityOf(3); };
    standIns["Stab"] = [] { return AbilityOf(0); };
    standIns["Curse"] = [] { return AbilityOf(4, true); };
    standIns["MinionSkeleton"] = [] { return MinionOf(2); };
    standIns["MinionAncientSkeleton"] = [] { return MinionOf(4); };
    standIns["MinionZevevuz"] = [] { return MinionOf(5); };
}

// Only the base other items are built from the catalogue: everything else a test meets is a
// stand-in.
TileFactory::Builder ItemFixture::CatalogueBuilder(const std::string& id) const
{
    for (const TileBuilderEntry& entry : BaseOtherItemTable())
    {
        if (entry.id == id)
        {
            return entry.build;
        }
    }
    return {};
}

void ItemFixture::DefineItem(const std::string& id, std::function<EffectList()> effects,
                             int durability, ItemType type, int cost)
{
    standIns[id] = [effects = std::move(effects), durability, type, cost]
    {
        auto item = ItemOf(type, durability);
        item->AsItem()->Cost = cost;
        for (const auto& effect : effects())
        {
            item->AddEffect(effect);
        }
        return item;
    };
}

int ItemFixture::Durability(const Tile& item) const
{
    const Item* asItem = item.AsItem();
    return asItem != nullptr && asItem->Durability != nullptr ? asItem->Durability->Current() : -1;
}

} // namespace game::testing
