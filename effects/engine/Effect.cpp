#include "effects/engine/Effect.h"

#include "model/Attack.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/ProviderShortcuts.h"
#include "model/Snapshot.h"
#include "model/SubDungeon.h"
#include "model/Tile.h"
#include "rules/Trait.h"

#include <algorithm>
#include <utility>

namespace game
{
namespace
{

using EffectList = std::vector<std::shared_ptr<Effect>>;
using TileList = std::vector<std::shared_ptr<Tile>>;

// Each tile's own effects, over a snapshot taken when the tile's turn comes.
template <class Fn> void ForEachTileEffect(const TileList& tiles, Fn&& fn)
{
    for (const auto& tile : tiles)
    {
        ForEachInSnapshot(tile->EffectsReadOnly(), fn);
    }
}

// The effect of each perk that has one, in perk order.
template <class Fn> void ForEachPerkEffect(const Hero* hero, Fn&& fn)
{
    if (hero == nullptr)
    {
        return;
    }
    for (const auto& perk : hero->SafePerks())
    {
        if (perk != nullptr && perk->Effect != nullptr)
        {
            fn(perk->Effect);
        }
    }
}

void AppendTileEffects(EffectList& effects, const TileList& tiles)
{
    for (const auto& tile : tiles)
    {
        const auto& own = tile->EffectsReadOnly();
        effects.insert(effects.end(), own.begin(), own.end());
    }
}

// Keeps the first occurrence of every effect, in order.
EffectList WithoutDuplicates(const EffectList& effects)
{
    EffectList unique;
    for (const auto& effect : effects)
    {
        if (effect != nullptr && std::find(unique.begin(), unique.end(), effect) == unique.end())
        {
            unique.push_back(effect);
        }
    }
    return unique;
}

TileList BeltTiles(const DungeonState* dungeon)
{
    return dungeon != nullptr && dungeon->Belt != nullptr ? dungeon->Belt->SafeNonNullTiles()
                                                          : TileList{};
}

TileList BoardTiles(const DungeonState* dungeon)
{
    return dungeon != nullptr && dungeon->Board != nullptr ? dungeon->Board->SafeNonNullTiles()
                                                           : TileList{};
}

const Hero* DungeonHero(const DungeonState* dungeon)
{
    return dungeon != nullptr ? dungeon->Hero.get() : nullptr;
}

} // namespace

Effect::Effect()
    : IsSelectable([] { return true; }),
      CanBeltTileActivateWhileThisTileOnBoard([](game::Tile*) { return true; }),
      ModifyCostFunc([](int cost, game::Tile*) { return cost; }),
      OnBuffAppliedToMonsterAction([](Monster*, Buff*) {})
{
}

Effect::~Effect() = default;

Effect& Effect::SetTile(game::Tile* tile)
{
    _tile = tile;
    return *this;
}

Effect& Effect::SetId(std::string id)
{
    Id = std::move(id);
    return *this;
}

void Effect::OnActivate()
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon != nullptr && dungeon->Belt != nullptr)
    {
        dungeon->Belt->NotifyItemActiveStateChanged(_tile);
    }
}

std::string Effect::GetCantActivateReason(game::Tile* /*tileBeingSelected*/) const
{
    return GetCantActivateReason();
}

void Effect::NotifyPreGravity(Provider* provider)
{
    const Board* board = ProviderBoard(provider);
    if (board == nullptr)
    {
        return;
    }
    ForEachTileEffect(board->SafeNonNullTiles(),
                      [](const auto& effect) { effect->OnPreGravity(); });
}

void Effect::NotifyOtherTileRemovedFromBoard(Provider* provider, game::Tile* otherTile)
{
    ForEachPerkEffect(ProviderHero(provider), [&](const auto& effect)
                      { effect->OnOtherTileRemovedFromBoard(provider, otherTile); });
    if (const GameState* meta = ProviderMeta(provider))
    {
        ForEachInSnapshot(meta->GlobalEffectsReadOnly(), [&](const auto& effect)
                          { effect->OnOtherTileRemovedFromBoard(provider, otherTile); });
    }
}

void Effect::NotifyThisTileRemovedFromBoard(game::Tile* tile)
{
    if (tile == nullptr)
    {
        return;
    }
    ForEachInSnapshot(tile->EffectsReadOnly(),
                      [](const auto& effect)
                      {
                          if (effect->OnThisTileRemovedFromBoard)
                          {
                              effect->OnThisTileRemovedFromBoard();
                          }
                      });
}

void Effect::NotifyTileActivationChange(game::Tile* tile)
{
    ForEachTileEffect(BeltTiles(CurrentRun::Dungeon()),
                      [tile](const auto& effect)
                      {
                          if (effect->OnTileActivationChange)
                          {
                              effect->OnTileActivationChange(tile);
                          }
                      });
}

void Effect::NotifyFatalDamage(Provider* context)
{
    EffectList effects;
    if (const Belt* belt = ProviderBelt(context))
    {
        AppendTileEffects(effects, belt->SafeNonNullTiles());
    }
    ForEachPerkEffect(ProviderHero(context),
                      [&](const auto& effect) { effects.push_back(effect); });
    for (const auto& effect : WithoutDuplicates(effects))
    {
        effect->OnFatalDamage();
    }
}

void Effect::NotifyBuffAppliedToHero(Hero* hero, Buff* buff)
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr)
    {
        return;
    }
    EffectList effects;
    AppendTileEffects(effects, BeltTiles(dungeon));
    AppendTileEffects(effects, BoardTiles(dungeon));
    effects.insert(effects.end(), dungeon->GlobalEffects.begin(), dungeon->GlobalEffects.end());
    for (const auto& effect : WithoutDuplicates(effects))
    {
        effect->OnBuffAppliedToHero(hero, buff);
    }
}

void Effect::NotifyBuffRemovedFromHero(Hero* hero, Buff* buff)
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    const auto hear = [&](const auto& effect) { effect->OnBuffRemovedFromHero(hero, buff); };
    ForEachTileEffect(BeltTiles(dungeon), hear);
    ForEachTileEffect(BoardTiles(dungeon), hear);
}

void Effect::NotifyPoisoned(Unit* unit)
{
    if (const DungeonState* dungeon = CurrentRun::Dungeon())
    {
        ForEachInSnapshot(dungeon->GlobalEffects,
                          [unit](const auto& effect)
                          {
                              if (effect->OnPoisoned)
                              {
                                  effect->OnPoisoned(unit);
                              }
                          });
    }
}

void Effect::NotifyBurned(Unit* unit)
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr)
    {
        return;
    }
    const auto hear = [unit](const auto& effect)
    {
        if (effect->OnBurned)
        {
            effect->OnBurned(unit);
        }
    };
    ForEachInSnapshot(dungeon->GlobalEffects, hear);
    ForEachTileEffect(BoardTiles(dungeon), hear);
    ForEachTileEffect(BeltTiles(dungeon), hear);
}

void Effect::NotifyFrozen(Unit* unit)
{
    if (const DungeonState* dungeon = CurrentRun::Dungeon())
    {
        ForEachInSnapshot(dungeon->GlobalEffects,
                          [unit](const auto& effect)
                          {
                              if (effect->OnFrozen)
                              {
                                  effect->OnFrozen(unit);
                              }
                          });
    }
}

void Effect::NotifyBuffAppliedToMonsterAction(Monster* monster, Buff* buff)
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr)
    {
        return;
    }
    const auto hear = [&](const auto& effect)
    {
        if (effect->OnBuffAppliedToMonsterAction)
        {
            effect->OnBuffAppliedToMonsterAction(monster, buff);
        }
    };
    ForEachInSnapshot(dungeon->GlobalEffects, hear);
    ForEachTileEffect(BeltTiles(dungeon), hear);
    ForEachPerkEffect(DungeonHero(dungeon), hear);
}

void Effect::NotifyOnBuffRemovedFromMonster(Monster* monster, Buff* buff)
{
    if (const DungeonState* dungeon = CurrentRun::Dungeon())
    {
        ForEachInSnapshot(dungeon->GlobalEffects, [&](const auto& effect)
                          { effect->OnBuffRemovedFromMonster(monster, buff); });
    }
}

void Effect::NotifyGoldUpdated(int amount)
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    const auto hear = [amount](const auto& effect)
    {
        if (effect->OnGoldUpdatedAction)
        {
            effect->OnGoldUpdatedAction(amount);
        }
    };
    ForEachTileEffect(BeltTiles(dungeon), hear);
    if (const GameState* meta = CurrentRun::Meta())
    {
        ForEachInSnapshot(meta->GlobalEffectsReadOnly(), hear);
    }
    ForEachPerkEffect(DungeonHero(dungeon), hear);
    // TODO: the in-dungeon info widget re-syncs here once the dungeon HUD exists.
}

void Effect::NotifyPlayerDeath()
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    const auto hear = [](const auto& effect)
    {
        if (effect->OnPlayerDeathAction)
        {
            effect->OnPlayerDeathAction();
        }
    };
    ForEachTileEffect(BoardTiles(dungeon), hear);
    if (dungeon != nullptr)
    {
        ForEachInSnapshot(dungeon->GlobalEffects, hear);
    }
    if (const GameState* meta = CurrentRun::Meta())
    {
        ForEachInSnapshot(meta->GlobalEffectsReadOnly(), hear);
    }
}

void Effect::ApplyModifyMonsterAttack(Provider* context, Monster* monster, Attack* attack)
{
    if (context == nullptr)
    {
        return;
    }
    const auto modify = [&](const auto& effect)
    { effect->ModifyMonsterAttack(context, monster, attack); };
    const BattleState* battle = ProviderBattle(context);
    if (battle != nullptr && battle->Monster != nullptr)
    {
        ForEachInSnapshot(battle->Monster->Specials, modify);
    }
    const GameState* meta = ProviderMeta(context);
    if (meta == nullptr)
    {
        return;
    }
    if (const SubDungeon* current = meta->CurrentDungeon())
    {
        ForEachInSnapshot(current->SpecialEffects, modify);
    }
    ForEachInSnapshot(meta->GlobalEffectsReadOnly(), modify);
}

int Effect::OverallAdjustPoisonDamage(int poisonDamage, Unit* unit)
{
    int amount = poisonDamage;
    const auto adjust = [&](const auto& effect)
    { amount = effect->AdjustPoisonDamage(amount, unit); };
    const DungeonState* dungeon = CurrentRun::Dungeon();
    // A board monster adjusts poison through its specials, not its tile effects.
    for (const auto& tile : BoardTiles(dungeon))
    {
        if (Monster* monster = tile->AsMonster())
        {
            ForEachInSnapshot(monster->Specials, adjust);
        }
    }
    if (const GameState* meta = CurrentRun::Meta())
    {
        if (const SubDungeon* current = meta->CurrentDungeon())
        {
            ForEachInSnapshot(current->SpecialEffects, adjust);
        }
    }
    ForEachPerkEffect(DungeonHero(dungeon), adjust);
    return amount;
}

int Effect::BurnBonus(Provider* provider)
{
    int total = 0;
    ForEachPerkEffect(ProviderHero(provider),
                      [&](const auto& effect) { total = effect->ModifyBurnAmount(total); });
    return total;
}

} // namespace game
