#include "rules/DeathPredictor.h"

#include "core/Provider.h"
#include "core/Timeline.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/BuffMap.h"
#include "model/Effect.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/ProviderShortcuts.h"
#include "model/Tile.h"
#include "model/Trait.h"
#include "model/Unit.h"
#include "model/buffs/Poison.h"
#include "presenters/BattleAnimations.h"
#include "rules/ActiveHeroManager.h"
#include "rules/BattleCalculator.h"
#include "rules/BeltManager.h"
#include "rules/HeroUtil.h"
#include "tasks/AttackEnemyTask.h"

#include <algorithm>
#include <cstdlib>

namespace game
{

std::optional<DeathPredictor::Outcome> DeathPredictor::LastOutcome;

namespace
{

// The hero's crusade perk takes one off its blow while it is hurt; the exchange gets this from
// the perk's processor, which the forecast cannot run ahead of time.
constexpr const char* CRUSADER_PERK_ID = "Crusader";
// What a poisonous attack adds to the forecast for the poison it lands.
constexpr int POISONOUS_ATTACK_EXTRA = 2;

bool IsMinion(Unit* unit)
{
    Tile* tile = unit->AsTile();
    return tile != nullptr && tile->AsMinion() != nullptr;
}

} // namespace

int DeathPredictor::GetDamageFromPoison(const Unit* unit)
{
    if (unit == nullptr)
    {
        return 0;
    }
    const auto buff = unit->Buffs().Find("Poison");
    const auto* poison = dynamic_cast<const Poison*>(buff.get());
    return poison != nullptr ? poison->GetDamageAmount() : 0;
}

std::optional<DeathPredictor::Outcome> DeathPredictor::SyncBattle(Provider* provider)
{
    LastOutcome.reset();
    if (Timeline::Instance().QueuedEventCount<AttackEnemyTask>(Timeline::MAIN_CHANNEL) > 0)
    {
        return std::nullopt;
    }
    const BattleState* battle = ProviderBattle(provider);
    Monster* monster = battle != nullptr ? battle->Monster : nullptr;
    if (monster == nullptr || monster->CurrentAttack == nullptr)
    {
        return std::nullopt;
    }
    const ActiveHeroManager* manager =
        provider != nullptr ? provider->Get<ActiveHeroManager>() : nullptr;
    Unit* unit = manager != nullptr ? static_cast<Unit*>(manager->ActiveUnit) : nullptr;
    if (unit == nullptr)
    {
        return std::nullopt;
    }
    const Attack& attack = *monster->CurrentAttack;
    const Belt* dungeonBelt = ProviderBelt(provider);
    const Belt* beltInUse = BeltManager::Instance().CurrentBelt();
    const Hero* dungeonHero = ProviderHero(provider);

    int damageToUnit = 0;
    for (const auto& detail : attack.Details)
    {
        damageToUnit +=
            BattleCalculator::CalculateActualDamageTaken(
                *unit, monster,
                BattleCalculator::CalculateDamageReceivedByHero(monster, *detail, dungeonBelt),
                monster->HasPiercingAttack(), DamageType::Physical)
                .finalDamage;
    }
    int unitDamage =
        BattleCalculator::CalculateActualDamageTaken(
            *monster, unit, BattleCalculator::CalculateDamageDoneByHero(unit, monster, beltInUse),
            unit->HasPiercingAttack(), DamageType::Physical)
            .finalDamage;
    int unitHp = unit->CurrentHp();
    int monsterHp = monster->CurrentHp();
    bool willStun = false;
    if (dungeonBelt != nullptr)
    {
        for (const auto& tile : dungeonBelt->SafeActiveTiles())
        {
            for (const auto& effect : tile->EffectsReadOnly())
            {
                if (!willStun)
                {
                    willStun = effect->WillApplyStunOnAttack(provider);
                }
            }
        }
    }
    const bool monsterCanAttack = monster->CanAttack();
    const int selfDamage = std::abs(attack.SelfDamage());
    const int unitPoison = GetDamageFromPoison(unit);
    const int monsterPoison = GetDamageFromPoison(monster);
    bool unitDies = false;

    if (attack.IsQuick() && !willStun && monsterCanAttack && !HeroUtil::IsQuick(provider))
    {
        monsterHp -= monsterPoison;
        if (monsterHp > 0)
        {
            unitHp -= damageToUnit;
            if (attack.IsPoisonous())
            {
                unitHp -= POISONOUS_ATTACK_EXTRA;
            }
            unitHp -= unitPoison;
            if (unitHp > 0)
            {
                if (unit->AsTile() == nullptr && dungeonHero != nullptr && unitHp != unit->MaxHp())
                {
                    for (const auto& perk : dungeonHero->SafePerks())
                    {
                        if (perk != nullptr && perk->Id == CRUSADER_PERK_ID)
                        {
                            unitDamage -= 1;
                            break;
                        }
                    }
                }
                monsterHp -= unitDamage + selfDamage;
            }
            monsterHp -= unit->GetThornsAmount();
        }
        unitDies = unitHp <= 0;
    }
    else
    {
        unitHp -= unitPoison;
        if (unitHp > 0)
        {
            unitHp = std::min(unitHp + HeroUtil::LifestealAmount(provider), unit->MaxHp());
            monsterHp -= unitDamage;
        }
        int poisonApplied = 0;
        if (dungeonBelt != nullptr)
        {
            for (const auto& tile : dungeonBelt->SafeActiveTiles())
            {
                for (const auto& effect : tile->EffectsReadOnly())
                {
                    poisonApplied += effect->WillApplyPoison();
                }
            }
        }
        if (dungeonHero != nullptr)
        {
            for (const auto& perk : dungeonHero->SafePerks())
            {
                if (perk != nullptr && perk->Effect != nullptr)
                {
                    poisonApplied += perk->Effect->WillApplyPoison();
                }
            }
        }
        monsterHp -= monsterPoison + poisonApplied;
        if (monsterHp > 0)
        {
            if (monsterCanAttack && !willStun)
            {
                unitHp -= damageToUnit;
            }
            if (monsterCanAttack)
            {
                monsterHp -= unit->GetThornsAmount();
            }
        }
        unitHp -= unit->SelfDamageAfterAttacking();
        if ((unitHp > 0 || IsMinion(unit)) && monsterCanAttack && !willStun)
        {
            monsterHp -= selfDamage;
        }
        unitDies = unitHp <= 0;
        if (HeroUtil::AttackHasTagTeam() && unit->CurrentHp() > unitPoison)
        {
            unitDies = false;
        }
    }

    BattleAnimations& marks = BattleAnimations::Get();
    marks.ShowDeathIndicator(*unit, unitDies);
    marks.ShowDeathIndicator(*monster, monsterHp <= 0);
    if (IsMinion(unit) && provider != nullptr && provider->GetHero() != nullptr)
    {
        marks.ShowDeathIndicator(*provider->GetHero(), false);
    }
    LastOutcome = Outcome{unitHp, monsterHp};
    return LastOutcome;
}

} // namespace game
