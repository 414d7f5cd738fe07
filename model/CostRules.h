#pragma once

#include <memory>
#include <vector>

namespace game
{

class Effect;
class GameState;
class Hero;
class Tile;

// Folds a gold cost through the effects in play, one holder at a time, for the item and ability
// cost procedures, which visit the same holders in different orders.
class CostRules
{
public:
    CostRules(int startCost, Tile* tileToCost) : _cost(startCost), _tile(tileToCost) {}

    // ModifyCost of each effect of the holder.
    void ModifyByEffectsOf(const Tile& holder);
    void ModifyBy(const std::vector<std::shared_ptr<Effect>>& effects);
    // ModifyCost and then the cost callback of each effect of the holder.
    void ModifyAndFuncByEffectsOf(const Tile& holder);
    // The cost callback of each effect.
    void FuncBy(const std::vector<std::shared_ptr<Effect>>& effects);
    // The cost callback of each special effect of the run's current journey dungeon.
    void FuncByCurrentJourneyDungeon();
    void ModifyByRunWideEffects(const GameState* meta);
    void ModifyByPerksOf(const Hero* hero);
    // The base-cost callback of each perk effect that has one.
    void BaseCostByPerksOf(const Hero* hero);

    // Never below 0.
    int Result() const { return _cost < 0 ? 0 : _cost; }

private:
    int _cost;
    Tile* _tile;
};

} // namespace game
