#include "rules/ParryUtil.h"

#include "audio/Sounds.h"
#include "core/GlobalProvider.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/Effect.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/ProviderShortcuts.h"
#include "model/Tile.h"
#include "model/Trait.h"
#include "model/buffs/Stunned.h"
#include "presenters/BattleScene.h"
#include "presenters/CombatTextPresenter.h"
#include "rules/ActiveHeroManager.h"
#include "rules/BattleCalculator.h"
#include "rules/BeltManager.h"
#include "tasks/ApplyBuffTask.h"
#include "text/strings/Battle.h"

namespace game
{

bool ParryUtil::WillParryTrigger()
{
    Provider* provider = &GlobalProvider::Provider();
    const BattleState* battle = ProviderBattle(provider);
    Monster* monster = battle != nullptr ? battle->Monster : nullptr;
    if (monster == nullptr || monster->CurrentAttack == nullptr)
    {
        return false;
    }
    Unit* defender = ActiveHeroManager::Instance().ActiveUnit;
    const Belt* belt = BeltManager::Instance().CurrentBelt();
    if (defender == nullptr)
    {
        return false;
    }
    bool canParry = true;
    if (defender->AsTile() == nullptr)
    {
        if (const Hero* hero = ProviderHero(provider))
        {
            for (const auto& perk : hero->SafePerks())
            {
                if (canParry && perk != nullptr && perk->Effect != nullptr)
                {
                    canParry = perk->Effect->CanParry();
                }
            }
        }
    }
    if (belt != nullptr)
    {
        for (const auto& tile : belt->SafeActiveTiles())
        {
            for (const auto& effect : tile->EffectsReadOnly())
            {
                if (canParry)
                {
                    canParry = effect->CanParry();
                }
            }
        }
    }
    const Attack& attack = *monster->CurrentAttack;
    if (!canParry || attack.IsPiercing())
    {
        return false;
    }
    int total = 0;
    for (const auto& detail : attack.Details)
    {
        total += BattleCalculator::CalculateActualDamageTaken(
                     *defender, monster,
                     BattleCalculator::CalculateDamageReceivedByHero(monster, *detail, belt),
                     monster->HasPiercingAttack(), DamageType::Physical)
                     .finalDamage;
    }
    return total == 0 && attack.ModifiedDamage() > 0 && defender->BlockAmount() > 0;
}

void ParryUtil::OnAttackBlocked()
{
    if (!WillParryTrigger())
    {
        return;
    }
    Sounds::PlaySound(Sounds::IMPACT_PARRY);
    Sounds::PlayVelkinVo(Sounds::Velkin::VO_PARRY);
    if (const Belt* belt = BeltManager::Instance().CurrentBelt())
    {
        for (const auto& tile : belt->SafeActiveTiles())
        {
            // The tile's effects react; a minion's own answer as a unit is this very rule,
            // and going through it again would never end.
            tile->Tile::OnAttackBlocked();
        }
    }
    Effect::NotifyOnAttackBlocked();
    CombatTextPresenter::Get().ShowScrollingText(StringResource::Battle::Parry);
    const BattleState* battle = ProviderBattle(&GlobalProvider::Provider());
    if (battle != nullptr && battle->Monster != nullptr)
    {
        ApplyBuffTask::Execute(battle->Monster, std::make_shared<Stunned>());
    }
    Effect::NotifyOnParry();
}

void ParryUtil::ShowParryOnHeroCardIfNecessary(Tile* tile)
{
    Provider* provider = &GlobalProvider::Provider();
    if (ProviderDungeon(provider) == nullptr || ProviderBattle(provider) == nullptr)
    {
        return;
    }
    const bool willParry = WillParryTrigger();
    int shownBlock = 0;
    if (tile != nullptr)
    {
        shownBlock = tile->BlockAdded();
    }
    else if (const Hero* hero = ProviderHero(provider))
    {
        shownBlock = hero->BlockAmount();
    }
    if (!willParry)
    {
        if (shownBlock > 0)
        {
            Sounds::PlaySound(Sounds::PARRY_PARTIAL);
        }
        return;
    }
    BattleScene* scene = BattleScene::Current();
    if (scene != nullptr && !scene->IsShowingParry())
    {
        Sounds::PlaySound(Sounds::PARRY_WILL_OCCUR);
        scene->HighlightParry();
    }
}

} // namespace game
