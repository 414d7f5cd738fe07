#pragma once

#include "model/Buff.h"
#include "model/Effect.h"

namespace game
{

// Taking this tile makes the next summon from a tombstone cheaper: the hero gains a stacking
// buff that lowers the health a tombstone costs, and that goes once a summon comes from a
// tombstone (or from nowhere).
class ReduceCostOfNextSummon final : public Effect
{
public:
    class ReduceCostBuff final : public Buff
    {
    public:
        ReduceCostBuff();
        explicit ReduceCostBuff(int costReduction);

        void Describe(engine::ObjectMapper& mapper);
        void OnMinionSummoned(Minion* minion, game::Tile* source) override;
        // The cost is the health change of taking the tile, so the reduction never turns a
        // tombstone's price into a gain.
        int ModifyCostOnAcquire(game::Tile* tile, int cost) const override;

        int CostReduction = 0;
    };

    ReduceCostOfNextSummon();
    explicit ReduceCostOfNextSummon(int amount);
    ~ReduceCostOfNextSummon() override;

    void Describe(engine::ObjectMapper& mapper);
    void OnThisTileAcquired() override;

private:
    int _amount = 0;
};

} // namespace game
