#include "rules/BattleCalculator.h"

#include "core/Provider.h"
#include "model/AttackDetail.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Buff.h"
#include "model/Effect.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Minion.h"
#include "model/Monster.h"
#include "model/Processor.h"
#include "model/ProviderShortcuts.h"
#include "model/Tile.h"
#include "model/Trait.h"
#include "model/Unit.h"
#include "rules/SafeMath.h"
#include "tasks/DealDamageTask.h"

#include <algorithm>

namespace game
{
namespace
{

bool IsHero(Unit* unit)
{
    return dynamic_cast<Hero*>(unit) != nullptr;
}

} // namespace

int BattleCalculator::CalculateDamageDoneByHero(Unit* unit, Monster* monster, const Belt* belt)
{
    if (unit == nullptr)
    {
        return 0;
    }
    Tile* unitTile = unit->AsTile();
    const bool isMinion = unitTile != nullptr && unitTile->AsMinion() != nullptr;
    const bool isHero = IsHero(unit);
    Provider* provider = unit->GetProvider();
    int attack = unit->GetAttackAmount();
    if (belt != nullptr)
    {
        for (const auto& tile : belt->SafeTiles())
        {
            if (isMinion && tile != nullptr && !tile->CanMinionUse)
            {
                continue;
            }
            if (tile == nullptr)
            {
                continue;
            }
            // A weapon lends its passive bonus from the belt whether it is worn or not.
            if (isHero)
            {
                for (const auto& effect : tile->EffectsReadOnly())
                {
                    attack = effect->ModifyAttackPassively(attack);
                }
            }
            if (!belt->IsTileSelected(tile.get()))
            {
                continue;
            }
            for (const auto& effect : tile->EffectsReadOnly())
            {
                attack = SafeMath::Add(attack, effect->DamageAmount());
            }
            const Item* item = tile->AsItem();
            if (isHero && item != nullptr && item->ItemType == ItemType::Attack)
            {
                // Once per worn melee weapon, each time on the running total.
                if (const Hero* dungeonHero = ProviderHero(provider))
                {
                    for (const auto& perk : dungeonHero->SafePerks())
                    {
                        if (perk != nullptr && perk->Effect != nullptr)
                        {
                            attack = perk->Effect->ModifyMeleeWeaponDamage(attack);
                        }
                    }
                }
            }
        }
    }
    if (isHero)
    {
        for (const auto& perk : static_cast<Hero*>(unit)->SafePerks())
        {
            if (perk != nullptr && perk->Processor != nullptr)
            {
                attack = SafeMath::Add(attack, perk->Processor->BonusHeroAttack());
            }
        }
        attack = SafeMath::Add(attack, Effect::TotalDamageAmount());
    }
    if (!isMinion)
    {
        if (const Board* board = ProviderBoard(provider))
        {
            for (const auto& tile : board->SafeNonNullTiles())
            {
                for (const auto& effect : tile->EffectsReadOnly())
                {
                    attack = SafeMath::Add(attack, effect->PassiveDamageAmount());
                }
            }
        }
    }
    attack = DealDamageTask::CalculateDamageDealtAfterBuffs(*unit, attack);
    if (monster != nullptr)
    {
        for (const auto& special : monster->SafeSpecials())
        {
            if (special != nullptr && special->ModifyDamageTakenFunc)
            {
                attack = special->ModifyDamageTakenFunc(attack);
            }
        }
    }
    return std::max(0, attack);
}

int BattleCalculator::CalculateDamageReceivedByHero(Monster* /*monster*/,
                                                    const AttackDetail& detail, const Belt* belt)
{
    int damage = detail.GetDamage();
    if (belt != nullptr)
    {
        for (const auto& tile : belt->SafeActiveTiles())
        {
            for (const auto& effect : tile->EffectsReadOnly())
            {
                damage = effect->ModifyDamageReceived(damage);
            }
        }
    }
    return std::max(0, damage);
}

int BattleCalculator::CalculateMonsterDamage(Monster* /*monster*/, const AttackDetail& detail)
{
    return detail.GetDamage();
}

BattleCalculator::DamageTaken
BattleCalculator::CalculateActualDamageTaken(const Unit& defender, const Unit* attacker, int damage,
                                             bool isPiercing, DamageType type)
{
    const auto buffs = defender.SafeBuffList();
    float factor = 1.0f;
    for (const auto& buff : buffs)
    {
        damage = SafeMath::Add(damage, buff->FlatDamageTaken());
        factor += buff->TakeDamageMultiplier();
    }
    factor = std::max(0.0f, factor);
    const int scaled = SafeMath::Truncate(factor * static_cast<float>(damage));

    // Block is a whole number already; it is rounded up in case that ever changes.
    const int block = defender.BlockAmount();
    if (isPiercing && attacker == nullptr)
    {
        return {scaled, scaled};
    }
    const bool attackerPierces = attacker != nullptr && attacker->HasPiercingAttack();
    int value = scaled;
    const bool skipsBlock =
        isPiercing && (attackerPierces || type == DamageType::Poison || type == DamageType::Thorns);
    if (!skipsBlock)
    {
        value = std::max(0, SafeMath::Subtract(scaled, block));
    }
    const int postBlock = value;
    int result = value;
    if (attacker != nullptr && type != DamageType::Poison && !attackerPierces)
    {
        result = std::max(0, SafeMath::Subtract(value, defender.GetArmor()));
    }
    return {result, postBlock};
}

} // namespace game
