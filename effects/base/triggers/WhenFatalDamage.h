#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child when the hero of its tile takes a blow that leaves it at 0 hit points. Asked
// without a tile (as the perk sticker asks), it tells whether its child could still act.
class WhenFatalDamage final : public TriggerEffect
{
public:
    WhenFatalDamage();
    explicit WhenFatalDamage(std::shared_ptr<Effect> onTriggerEffect);
    ~WhenFatalDamage() override;

    void OnFatalDamage() override;
    bool CanThisTileActivate(game::Tile* tile) const override;
};

} // namespace game
