#include "model/CostRules.h"

#include "model/CurrentRun.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/SubDungeon.h"
#include "model/Tile.h"
#include "model/Trait.h"

namespace game
{

void CostRules::ModifyByEffectsOf(const Tile& holder)
{
    ModifyBy(holder.EffectsReadOnly());
}

void CostRules::ModifyBy(const std::vector<std::shared_ptr<Effect>>& effects)
{
    for (const auto& effect : std::vector(effects))
    {
        _cost = effect->ModifyCost(_tile, _cost);
    }
}

void CostRules::ModifyAndFuncByEffectsOf(const Tile& holder)
{
    for (const auto& effect : std::vector(holder.EffectsReadOnly()))
    {
        _cost = effect->ModifyCost(_tile, _cost);
        if (effect->ModifyCostFunc)
        {
            _cost = effect->ModifyCostFunc(_cost, _tile);
        }
    }
}

void CostRules::FuncBy(const std::vector<std::shared_ptr<Effect>>& effects)
{
    for (const auto& effect : std::vector(effects))
    {
        if (effect->ModifyCostFunc)
        {
            _cost = effect->ModifyCostFunc(_cost, _tile);
        }
    }
}

void CostRules::FuncByCurrentJourneyDungeon()
{
    const GameState* meta = CurrentRun::Meta();
    if (const SubDungeon* current = meta != nullptr ? meta->CurrentDungeon() : nullptr)
    {
        FuncBy(current->SpecialEffects);
    }
}

void CostRules::ModifyByRunWideEffects(const GameState* meta)
{
    if (meta != nullptr)
    {
        ModifyBy(meta->GlobalEffectsReadOnly());
    }
}

void CostRules::ModifyByPerksOf(const Hero* hero)
{
    if (hero == nullptr)
    {
        return;
    }
    for (const auto& perk : hero->SafePerks())
    {
        if (perk != nullptr && perk->Effect != nullptr)
        {
            _cost = perk->Effect->ModifyCost(_tile, _cost);
        }
    }
}

void CostRules::BaseCostByPerksOf(const Hero* hero)
{
    if (hero == nullptr)
    {
        return;
    }
    for (const auto& perk : hero->SafePerks())
    {
        if (perk != nullptr && perk->Effect != nullptr && perk->Effect->ModifyAbilityBaseCost)
        {
            _cost = perk->Effect->ModifyAbilityBaseCost(_cost, _tile);
        }
    }
}

} // namespace game
