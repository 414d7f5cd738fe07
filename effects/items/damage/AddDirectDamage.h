#pragma once

#include "model/Effect.h"

namespace game
{

// Raises the direct damage of its own tile only; every other tile's damage passes unchanged.
class AddDirectDamage final : public Effect
{
public:
    AddDirectDamage();
    explicit AddDirectDamage(int damage);
    ~AddDirectDamage() override;

    void Describe(engine::ObjectMapper& mapper);
    int ModifyDirectDamage(game::Tile* tile, int damage, Monster* target) const override;

private:
    int _damage = 0;
};

} // namespace game
