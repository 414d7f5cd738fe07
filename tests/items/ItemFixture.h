#pragma once

#include "tests/support/TapFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{

// A dungeon in progress on a headless engine the test steps. The catalogue holds the rows of
// the base potions, treasure and other items, and a few stand-ins for the tiles they name or
// that a small board needs: monsters ("Rat" 3 hit points hitting for 2, "Ogre" 8 hitting for 4,
// "Skeleton" 4 hitting for 1 then 3, "Boss" 20, a boss), "Sword" and "PlateArmor" items,
// "Spark" (an ability costing 3), "Stab", a "Curse" ability and the minions "MinionSkeleton",
// "MinionAncientSkeleton" and "MinionZevevuz" (5 hit points).
class ItemFixture : public TapFixture
{
protected:
    void SetUp() override;
    TileFactory::Builder CatalogueBuilder(const std::string& id) const override;

    // A catalogue item of the id whose effects the function makes afresh for every build.
    using EffectList = std::vector<std::shared_ptr<Effect>>;
    void DefineItem(const std::string& id, std::function<EffectList()> effects, int durability = 3,
                    ItemType type = ItemType::Other, int cost = 0);

    int Durability(const Tile& item) const;
};

} // namespace game::testing
