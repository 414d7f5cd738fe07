#pragma once

#include "effects/items/damage/DirectDamage.h"

namespace game
{

// A piercing shot that hits bosses harder: the boss bonus is added after the direct-damage
// modifiers, so they never scale it.
class GoliathSlayer final : public DirectDamage
{
public:
    GoliathSlayer();
    GoliathSlayer(int baseDamage, int bonusDamage);
    ~GoliathSlayer() override;

    void Describe(engine::ObjectMapper& mapper);
    int GetDirectDamage(Monster* target) const override;

private:
    int _baseDamage = 0;
    int _bonusDamage = 0;
};

} // namespace game
