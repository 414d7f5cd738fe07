#pragma once

#include "effects/items/minions/BaseMinion.h"

namespace game
{

class Companion;

// The effect of the companion tile: a minion that, once taken, carries a belt of its own with
// the switch-back button and its three tier abilities, shows that belt while it is selected,
// and passes battle steps and recharges on to the tiles of that belt.
class BaseCompanion final : public BaseMinion
{
public:
    // The ids of the companion belt's starting tiles, in slot order.
    static constexpr const char* SWAP_HEROES = "SwapHeroes";
    static constexpr const char* TIER_1 = "Tier1CompanionAbility";
    static constexpr const char* TIER_2 = "Tier2CompanionAbility";
    static constexpr const char* TIER_3 = "Tier3CompanionAbility";

    BaseCompanion();
    ~BaseCompanion() override;

    bool IsCompanionEffect() const override { return true; }
    void OnThisTileAcquired() override;
    void OnActivate() override;
    // A fallen companion leaves with its belt hidden, and only then is its death announced.
    void OnAfterAttackPhase() override;
    void Recharge() override;

private:
    Companion* ThisCompanion() const;
    void RebindBeltTiles();
};

} // namespace game
