#pragma once

#include "engine/Routine.h"
#include "model/Effect.h"

#include <memory>

namespace game
{

// When its monster joins the dungeon, one other monster of the same column, picked with the
// run's generator, receives armour once a flying icon has carried it over. Nobody gains anything
// when the monster stands alone in its column.
class ClericSpecial final : public Effect
{
public:
    ClericSpecial();
    explicit ClericSpecial(int armorAmount);
    ~ClericSpecial() override;

    void Describe(engine::ObjectMapper& mapper);
    void OnAddedToDungeon(game::Tile* tile) override;

    void DoAnimation(game::Tile* spawnedTile, Monster* monster);

private:
    engine::Routine DoStartAnimation(std::shared_ptr<game::Tile> spawnedTile,
                                     std::shared_ptr<Monster> monster);

    int _armorAmount = 0;
};

} // namespace game
