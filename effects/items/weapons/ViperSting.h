#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Poisons the monster after each blow struck with it.
class ViperSting final : public Effect
{
public:
    ViperSting();
    ~ViperSting() override;

    static constexpr int POISON_SHOWN = 2;

    void OnHeroFinishedAttack() override;
    int WillApplyPoison() const override;
    std::string Description() const override;
};

} // namespace game
