#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// An ability that needs a weapon selected beside it. It is put away as soon as no weapon is
// selected any more. Outside a dungeon (cards shown in menus) the need counts as met.
class RequiresWeapon final : public Effect
{
public:
    RequiresWeapon();
    ~RequiresWeapon() override;

    bool IsConditionMet() const override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    std::string GetCantActivateReason() const override;
};

} // namespace game
