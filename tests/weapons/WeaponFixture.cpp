/*
 * Prepares a dungeon for weapon tests and gives them short calls for building, carrying and
 * selecting items and for leaving a battle. Selecting and fleeing go through the belt task and the
 * battle scene, not through direct changes of state.
 */
#include "tests/weapons/WeaponFixture.h"

#include "content/CatalogueTables.h"
#include "content/TileFactory.h"
#include "model/Belt.h"
#include "presenters/BattleScene.h"
#include "tasks/SelectTileInBeltTask.h"

#include <utility>

namespace game::testing
{

std::vector<std::string>& WeaponFixture::Toasts()
{
    return toasts->errors;
}

void WeaponFixture::SetUp()
{
    BattleFixture::SetUp();
    lurker = AddMonster("Lurker", 10, {1}, -1);
    Dungeon().DungeonDeck.AddCard(lurker);
}

TileFactory::Builder WeaponFixture::CatalogueFallback(const std::string& id)
{
    // Looked up before the real tables, so an extra tile wins over a catalogue item with the same
    // id. An id found in neither place gives an empty builder.
    if (const auto extra = extraTiles.find(id); extra != extraTiles.end())
    {
        return extra->second;
    }
    for (const auto& table : {BaseWeaponTable(), BaseArmorTable()})
    {
        for (const TileBuilderEntry& entry : table)
        {
            if (entry.id == id)
            {
                return entry.build;
            }
        }
    }
    return {};
}

std::shared_ptr<Item> WeaponFixture::Build(const std::string& id)
{
    auto tile = TileFactory::TileById(id, &RunProvider());
    EXPECT_NE(tile, nullptr) << id;
    // The cast is unchecked, so the id must name an item. A missing tile fails the test above and
    // comes back as null.
    return tile != nullptr ? std::static_pointer_cast<Item>(tile) : nullptr;
}

std::shared_ptr<Item> WeaponFixture::CarryBuilt(const std::string& id, int slot)
{
    return Carry(Build(id), slot);
}

bool WeaponFixture::Equip(const std::shared_ptr<Tile>& tile)
{
    SelectTileInBeltTask::Execute(tile.get(), &TheBelt(), true);
    // The answer is read from the belt, where a refused tile stays unselected.
    return IsEquipped(tile);
}

bool WeaponFixture::IsEquipped(const std::shared_ptr<Tile>& tile)
{
    return TheBelt().IsTileSelected(tile.get());
}

std::shared_ptr<Monster> WeaponFixture::AddMonster(const std::string& id, int hp,
                                                   std::vector<int> hits, int cell)
{
    return BattleFixture::AddMonster(id, hp, Hits(std::move(hits)), cell);
}

void WeaponFixture::LeaveBattle()
{
    // Without an open battle scene there is nothing to flee and the call does nothing.
    if (BattleScene* scene = BattleScene::Current())
    {
        scene->ClickFlee();
        Settle();
    }
}

} // namespace game::testing
