#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

#include <string>

namespace game
{

// Strips a monster of its armour and block and hands the hero a worn plate armour for it. Only
// monsters with something to strip can be chosen.
class Crowbar final : public Effect, public IRequiresTarget
{
public:
    Crowbar();
    ~Crowbar() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    TileList ValidTargets() const override;
    // A monster may have gained armour, so the item's usable look may have changed.
    void OnAfterMonsterAttackResolved(Attack* attack) override;
    void OnAddedToDungeon(game::Tile* tile) override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    std::string GetCantActivateReason() const override;
    using Effect::Apply;
    using Effect::GetCantActivateReason;
    bool Apply(game::Tile* target) override;

    // The armour the hero receives, with one use left.
    static constexpr const char* ARMOR_ID = "PlateArmor";
};

} // namespace game
