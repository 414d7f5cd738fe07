#pragma once

#include "model/Effect.h"

#include <memory>
#include <string>

namespace game
{

class Belt;
class Minion;

// The effect every minion tile carries. Selected during a battle, the minion sends a fighting
// copy of itself into the battle in the hero's place; the copy takes the minion's belt slot back
// when the battle ends, when the minion is deselected, or, removed at once, when it falls.
// While a minion is selected no other tile may be used, except those made for minions.
class BaseMinion : public Effect
{
public:
    BaseMinion();
    ~BaseMinion() override;

    void Describe(engine::ObjectMapper& mapper);

    void OnBattleBegin() override;
    void OnTileEquipped(game::Tile* equippedTile, bool isEquipped) override;
    void OnBattleEnd() override;
    void OnAfterAttackPhase() override;
    void OnAfterFlee() override { OnAfterAttackPhase(); }
    bool CanSiblingTileActivate(game::Tile* tile) const override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    std::string GetCantActivateReason(game::Tile* tileBeingSelected) const override;
    using Effect::GetCantActivateReason;

    // The copy takes this tile's place in the belt, with its hit points and buffs.
    void SwapWithLinkedMinion();
    // The fighting copy, or none outside a battle.
    Minion* LinkedMinion() const;

protected:
    Minion* ThisMinion() const;
    // The dungeon belt this minion sits in.
    Belt* HeroBelt() const;
    // Makes the fighting copy when this tile is selected in a battle.
    void LinkCopy();
    // A companion's copy fights with the companion's own belt, whose tiles act for the copy.
    void HandOverCompanionBelt(Minion& from, Minion& to) const;
    // While this tile is selected its belt card shows the fighting copy.
    void BindBeltCardToFighter() const;

    // Saved as a tile: the minion class is a kind of tile in the save.
    std::shared_ptr<game::Tile> _linkedMinion;
};

} // namespace game
