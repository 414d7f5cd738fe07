#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Worn only while the hero is hidden; it comes off once the stealth is spent.
class BrigandArmor final : public Effect
{
public:
    BrigandArmor();
    ~BrigandArmor() override;

    void OnAfterAttackPhase() override;
    void OnBattleEnd() override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    std::string GetCantActivateReason() const override;
    using Effect::GetCantActivateReason;
    void OnBuffAppliedToHero(Hero* hero, Buff* buff) override;
};

} // namespace game
