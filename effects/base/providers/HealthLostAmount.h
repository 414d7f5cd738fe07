#pragma once

#include "effects/base/providers/ValueProvider.h"

namespace game
{

class Tile;

// The hit points the hero lost in this dungeon.
class ValueProvider::HealthLostAmount final : public IProvidesValue<int>
{
public:
    HealthLostAmount();
    explicit HealthLostAmount(game::Tile* attachedTile);
    ~HealthLostAmount() override;

    int Value() const override;

private:
    game::Tile* _attachedTile = nullptr;
};

} // namespace game
