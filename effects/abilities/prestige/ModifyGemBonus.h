#pragma once

#include "model/Effect.h"

namespace game
{

// A harder level's rule: a completed dungeon's gem bonus changes by a fixed amount.
class ModifyGemBonus final : public Effect
{
public:
    ModifyGemBonus();
    explicit ModifyGemBonus(int modifyAmount);
    ~ModifyGemBonus() override;

    void Describe(engine::ObjectMapper& mapper);

private:
    void Init();

    int _modifyAmount = 0;
};

} // namespace game
