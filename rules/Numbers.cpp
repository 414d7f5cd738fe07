#include "rules/Numbers.h"

#include "model/CurrentRun.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/SubDungeon.h"
#include "rules/Prestige.h"

namespace game
{

int Numbers::Gems::GemsForDungeonCompletion()
{
    int gems = GEM_BASE_FOR_DUNGEON_COMPLETION;
    const GameState* meta = CurrentRun::Meta();
    if (meta == nullptr || meta->Hero == nullptr)
    {
        return gems;
    }
    // Prestige effects are made afresh for every computation, so they carry no state.
    for (const auto& effect :
         Prestige::CreateEffectsUpTo(meta->Hero->HeroClass, meta->PrestigeLevel))
    {
        if (effect != nullptr && effect->ModifyBaseGemBonusForDungeonFunc)
        {
            gems = effect->ModifyBaseGemBonusForDungeonFunc(gems);
        }
    }
    return gems;
}

int Numbers::MonsterNumbers::GoldRewardForMonsterKill(game::Monster* monster)
{
    int gold = COINS_PER_MONSTER;
    const auto adjust = [&gold](const std::shared_ptr<Effect>& effect)
    {
        if (effect != nullptr && effect->AdjustGoldCostFromDefeatingMonsters)
        {
            gold = effect->AdjustGoldCostFromDefeatingMonsters(gold);
        }
    };
    const GameState* meta = CurrentRun::Meta();
    if (meta != nullptr)
    {
        if (const SubDungeon* dungeon = meta->CurrentDungeon())
        {
            for (const auto& effect : dungeon->SpecialEffects)
            {
                adjust(effect);
            }
        }
        for (const auto& effect : meta->GlobalEffectsReadOnly())
        {
            adjust(effect);
        }
    }
    if (monster != nullptr)
    {
        for (const auto& effect : monster->EffectsReadOnly())
        {
            adjust(effect);
        }
    }
    return gold;
}

} // namespace game
