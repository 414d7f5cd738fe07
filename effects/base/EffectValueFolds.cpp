// The value folds and queries over the holders of effects.

#include "audio/Sounds.h"
#include "effects/items/board/ConjureTileIntoDeck.h"
#include "model/Board.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/HolderWalk.h"

#include <utility>

namespace game
{

using namespace walk;

namespace
{

Effect::ConjuringFactory& InstalledConjuringFactory()
{
    // Conjuring into the dungeon deck unless tools or tests put another in place.
    static Effect::ConjuringFactory factory = &ConjureTileIntoDeck::ForDeadMonsterCandidate;
    return factory;
}

} // namespace

void Effect::SetConjuringFactory(ConjuringFactory factory)
{
    InstalledConjuringFactory() = std::move(factory);
}

int Effect::BurnBonus(Provider* provider)
{
    int value = 0;
    if (DungeonState* dungeon = DungeonOf(provider))
    {
        PerkEffects(dungeon->Hero.get(), false,
                    [&](Effect& e) { value = e.ModifyBurnAmount(value); });
    }
    return value;
}

int Effect::TotalBurnAmount(int baseBurn, Provider* provider)
{
    return baseBurn + BurnBonus(provider);
}

int Effect::OverallAdjustPoisonDamage(int poisonDamage, Unit* unit)
{
    int value = poisonDamage;
    const auto adjust = [&](Effect& e) { value = e.AdjustPoisonDamage(value, unit); };
    DungeonState* dungeon = CurrentDungeon();
    Monsters(BoardCells(dungeon), [&](Monster& monster) { Copied(monster.Specials, adjust); });
    if (const EffectList* special = SubDungeonEffects(CurrentMeta()))
    {
        Live(*special, adjust);
    }
    if (dungeon != nullptr)
    {
        PerkEffects(dungeon->Hero.get(), true, adjust);
    }
    return value;
}

int Effect::TotalDamageAmount()
{
    int total = 0;
    if (DungeonState* dungeon = CurrentDungeon())
    {
        PerkEffects(dungeon->Hero.get(), false, [&](Effect& e) { total += e.DamageAmount(); });
    }
    return total;
}

void Effect::ApplyModifyMonsterAttack(Provider* context, Monster* monster, Attack* attack)
{
    if (context == nullptr)
    {
        return;
    }
    const auto modify = [&](Effect& e) { e.ModifyMonsterAttack(context, monster, attack); };
    // The battle monster's specials are asked even about another monster's attack.
    if (Monster* fought = BattleMonster(DungeonOf(context)))
    {
        Live(fought->Specials, modify);
    }
    GameState* meta = MetaOf(context);
    if (meta == nullptr)
    {
        return;
    }
    if (const EffectList* special = SubDungeonEffects(meta))
    {
        Live(*special, modify);
    }
    Copied(meta->GlobalEffectsReadOnly(), modify);
}

std::shared_ptr<game::Tile> Effect::GetTileToCreateInPlaceOfDeadMonster(Monster* monster)
{
    DungeonState* dungeon = CurrentDungeon();
    GameState* meta = CurrentMeta();
    Collection asked;
    if (dungeon != nullptr)
    {
        asked.AddPerks(dungeon->Hero.get());
    }
    if (meta != nullptr)
    {
        asked.Add(meta->GlobalEffectsReadOnly());
    }
    if (monster != nullptr)
    {
        asked.AddTile(*monster);
    }
    TileList candidates;
    asked.Each(
        [&](Effect& e)
        {
            if (TilePtr candidate = e.CreateTileInPlaceOfDeadMonster(monster))
            {
                candidates.push_back(std::move(candidate));
            }
        });
    NotifyTileListToReplaceDeadMonsterWith(candidates);
    const ConjuringFactory& conjure = InstalledConjuringFactory();
    for (std::size_t i = 1; i < candidates.size(); ++i)
    {
        if (candidates[i] == nullptr || !conjure)
        {
            continue;
        }
        if (const EffectPtr conjuring = conjure(candidates[i]->Id))
        {
            conjuring->SetTile(monster);
            conjuring->Apply();
        }
    }
    if (candidates.empty() || candidates.front() == nullptr)
    {
        return nullptr;
    }
    const TilePtr& chosen = candidates.front();
    if (chosen->IsCurse)
    {
        Sounds::PlaySound(Sounds::CURSE_APPEAR);
    }
    if (chosen->IsBlessing)
    {
        Sounds::PlaySound(Sounds::BLESSING_SPAWN);
    }
    return chosen;
}

void Effect::NotifyTileListToReplaceDeadMonsterWith(TileList& possibleTiles)
{
    if (GameState* meta = CurrentMeta())
    {
        Copied(meta->GlobalEffectsReadOnly(),
               [&](Effect& e) { e.ModifyTileListToReplaceDeadMonsterWith(possibleTiles); });
    }
}

} // namespace game
