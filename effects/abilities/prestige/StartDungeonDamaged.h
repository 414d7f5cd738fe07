#pragma once

#include "model/Effect.h"

namespace game
{

// A harder level's rule: the hero starts every dungeon at half its maximum of hit points, rounded
// down.
class StartDungeonDamaged final : public Effect
{
public:
    StartDungeonDamaged();
    ~StartDungeonDamaged() override;

private:
    void OnDungeonStart();
};

} // namespace game
