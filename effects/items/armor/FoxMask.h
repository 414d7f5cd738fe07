#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// From anywhere in the belt, the hero's Stab cards hit one point harder.
class FoxMask final : public Effect
{
public:
    FoxMask();
    ~FoxMask() override;

    static constexpr const char* STAB_ID = "Stab";

    int ModifyDirectDamage(game::Tile* tile, int damage, Monster* target) const override;
};

} // namespace game
