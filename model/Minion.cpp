#include "model/Minion.h"

#include "core/Provider.h"
#include "core/Stat.h"
#include "model/Buff.h"
#include "model/Effect.h"
#include "model/Hero.h"
#include "model/ImpactKindNames.h"
#include "model/ProviderShortcuts.h"
#include "model/RunSaveFields.h"
#include "model/Trait.h"
#include "model/UnitDelegate.h"
#include "rules/BeltManager.h"
#include "rules/HeroUtil.h"
#include "rules/ParryUtil.h"
#include "text/StringResource.h"

#include <algorithm>
#include <limits>

namespace game
{

Minion::Minion() = default;

Minion::~Minion() = default;

void Minion::Describe(engine::ObjectMapper& mapper)
{
    Tile::Describe(mapper);
    mapper.Field("Cost", Cost);
    mapper.Field("SpineAsset", SkeletalAsset);
    StatField(mapper, "Hp", Hp);
    mapper.Field("Armor", Armor);
    mapper.Field("Attack", Attack);
    mapper.Field("Skin", Skin);
    mapper.Field("AttackVo", AttackVo);
    mapper.Field("AttackSfx", AttackSfx);
    mapper.Field("HurtVo", HurtVo);
    mapper.Field("DeathVo", DeathVo);
    mapper.Field("AttackTypeForSfx", AttackTypeForSfx);
    mapper.Field("BodyTypeForSfx", BodyTypeForSfx);
    mapper.Field("OriginalSource", OriginalSource);
    mapper.Field("DescribesLiveStats", DescribesLiveStats);
    BuffsField(mapper, "Buffs", "BuffOrder", _buffs);
}

std::string Minion::GetDescription() const
{
    std::string text = Tile::GetDescription();
    if (DescribesLiveStats)
    {
        text = StringResource::Format(text, CurrentHp(), Attack);
    }
    return text;
}

void Minion::TakeDamage(int damageAmount, bool /*isPiercing*/)
{
    const auto keepAlive = weak_from_this().lock();
    if (Hp != nullptr)
    {
        Hp->Update(-std::max(damageAmount, -std::numeric_limits<int>::max()));
    }
    for (const auto& effect : std::vector(EffectsReadOnly()))
    {
        effect->OnDamageTaken(damageAmount);
    }
}

void Minion::ApplyBuff(std::shared_ptr<Buff> buff)
{
    UnitDelegate::ApplyBuff(std::move(buff), *this);
}

int Minion::GetAttackAmount() const
{
    int attack = Attack;
    if (const Hero* hero = ProviderHero(Provider))
    {
        for (const auto& perk : hero->SafePerks())
        {
            if (perk != nullptr && perk->Effect != nullptr)
            {
                attack += perk->Effect->MinionAttackAmount();
            }
        }
    }
    return attack;
}

void Minion::RemoveBuff(Buff* buff)
{
    UnitDelegate::RemoveBuff(buff, _buffs);
}

bool Minion::HasBuff(const std::string& id) const
{
    return UnitDelegate::HasBuff(id, _buffs);
}

int Minion::UpdateHp(int amount)
{
    if (Hp != nullptr)
    {
        Hp->Update(amount);
    }
    return amount;
}

int Minion::BlockAmount() const
{
    const BeltManager* manager = Provider != nullptr ? Provider->Get<BeltManager>() : nullptr;
    int block = 0;
    for (const auto& tile :
         HeroUtil::EquippedArmor(manager != nullptr ? manager->CurrentBelt() : nullptr))
    {
        const auto& effects = tile->EffectsReadOnly();
        const bool minionMayUse =
            tile->CanMinionUse ||
            std::any_of(effects.begin(), effects.end(),
                        [](const auto& effect) { return effect->IsMinionUseOnly(); });
        if (minionMayUse)
        {
            block += tile->BlockAdded();
        }
    }
    return block;
}

int Minion::CurrentHp() const
{
    return Hp != nullptr ? Hp->Current() : 0;
}

int Minion::MaxHp() const
{
    return Hp != nullptr ? Hp->Max() : 0;
}

void Minion::OnAttackBlocked()
{
    ParryUtil::OnAttackBlocked();
}

void Minion::OnAfterAttack()
{
    UnitDelegate::OnAfterAttack(*this);
}

void Minion::OnBeforeAttack()
{
    UnitDelegate::OnBeforeAttack(*this);
}

} // namespace game
