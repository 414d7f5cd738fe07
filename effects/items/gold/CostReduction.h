#pragma once

#include "effects/base/providers/IProvidesValue.h"
#include "model/Effect.h"

#include <memory>

namespace game
{

// Lowers a price. On a tile with an id it lowers only that tile's own price, wherever the cost
// rule meets it; held by a run-wide holder (no tile, or a tile without an id) it lowers every
// price. The cost rule keeps prices from going below 0.
class CostReduction final : public Effect
{
public:
    CostReduction();
    explicit CostReduction(int amount);
    explicit CostReduction(std::shared_ptr<IProvidesValue<int>> amount);
    ~CostReduction() override;

    void Describe(engine::ObjectMapper& mapper);
    int ModifyCost(game::Tile* tileToCheck, int cost) const override;
    void SetAmount(int amount);

    std::shared_ptr<IProvidesValue<int>> Value;
};

} // namespace game
