#pragma once

#include "model/Effect.h"

namespace game
{

// Changes the gold each slain monster drops.
class ModifyGoldFromDefeatingEnemies final : public Effect
{
public:
    ModifyGoldFromDefeatingEnemies();
    explicit ModifyGoldFromDefeatingEnemies(int delta);
    ~ModifyGoldFromDefeatingEnemies() override;

    void Describe(engine::ObjectMapper& mapper);

    int Delta = 0;
};

} // namespace game
