#pragma once

#include "model/Effect.h"

#include <memory>

// The effects of the priest's two form perks and of the necromancer's own perk.
namespace game
{

// The light form: every dungeon starts in its looks (and a resumed run shows them again), and a
// curse leaving the board strikes the monsters of its row.
class Priestess final : public Effect
{
public:
    static constexpr int CursesToConvert = 3;
    static constexpr int DAMAGE = 2;
    Priestess();
    void OnDungeonStarted() override;
    void OnOtherTileRemovedFromBoard(Provider* provider, game::Tile* otherTile) override;
};

// The shadow form: a resumed run shows its looks again.
class Queen final : public Effect
{
public:
    Queen();
};

// Dead monsters leave tombstones, only tombstones give health when discarded, and the
// necromancer's maximum health is lower in every dungeon.
class Necrodude final : public Effect
{
public:
    static constexpr int HP_PENALTY = -2;
    Necrodude();
    std::shared_ptr<game::Tile> CreateTileInPlaceOfDeadMonster(Monster* monster) override;
};

} // namespace game
