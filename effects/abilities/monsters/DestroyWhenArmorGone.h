#pragma once

#include "model/Effect.h"

namespace game
{

// A monster's special: after every exchange of blows that leaves the monster alive with no
// armour, a blow of DAMAGE piercing physical damage finishes it, so the monster falls once its
// armour is gone.
class DestroyWhenArmorGone final : public Effect
{
public:
    static constexpr int DAMAGE = 99;

    DestroyWhenArmorGone();
    ~DestroyWhenArmorGone() override;
};

} // namespace game
