#pragma once

#include "model/Effect.h"

namespace game
{

// Heals the dungeon hero at once, inside the step that uses the tile, before anything queued
// runs. No source tile, the standard sound and colour.
class HealOnUse final : public Effect
{
public:
    HealOnUse();
    explicit HealOnUse(int amount);
    ~HealOnUse() override;

    void Describe(engine::ObjectMapper& mapper);
    void Apply() override;

private:
    int _healAmount = 0;
};

} // namespace game
