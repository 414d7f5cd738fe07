#pragma once

#include "model/Effect.h"

namespace game
{

// Grows cheaper with every monster killed while the axe lies on the board; the reduction is
// saved and never goes back.
class GreatAxe final : public Effect
{
public:
    GreatAxe();
    ~GreatAxe() override;

    void Describe(engine::ObjectMapper& mapper);
    void OnMonsterDeath(Monster* monster) override;
    int ModifyCost(game::Tile* tileToCheck, int cost) const override;

    int COST_ADJUSTMENT_ON_KILL = 2;

private:
    int _costAdjustment = 0;
};

} // namespace game
