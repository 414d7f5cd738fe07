#include "model/Monster.h"

#include "audio/Sounds.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/BattleState.h"
#include "model/Buff.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/ImpactKindNames.h"
#include "model/RunSaveFields.h"
#include "model/Snapshot.h"
#include "model/UnitDelegate.h"
#include "model/ViewSync.h"
#include "model/buffs/EnemyAttackOverride.h"
#include "presenters/ActionViews.h"
#include "presenters/MonsterTraitViews.h"
#include "tasks/FinishDeadMonsterTask.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace game
{
namespace
{

constexpr const char* ENEMY_ATTACK_OVERRIDE_ID = "EnemyAttackOverride";

} // namespace

Monster::Monster() = default;

Monster::~Monster() = default;

void Monster::Describe(engine::ObjectMapper& mapper)
{
    Tile::Describe(mapper);
    mapper.Field("SpineAsset", SkeletalAsset);
    StatField(mapper, "Hp", Hp);
    mapper.Field("Block", Block);
    mapper.Field("Armor", Armor);
    mapper.Field("IsBoss", IsBoss);
    mapper.Field("IsIntroduced", IsIntroduced);
    mapper.Field("IsElite", IsElite);
    mapper.Field("AttackIndex", AttackIndex);
    mapper.Field("ShowWarning", ShowWarning);
    mapper.Field("AttackSfx", AttackSfx);
    mapper.Field("AttackVo", AttackVo);
    mapper.Field("DeathVo", DeathVo);
    mapper.Field("HurtVo", HurtVo);
    mapper.Field("ThreatenVo", ThreatenVo);
    mapper.Field("AppearanceVo", AppearanceVo);
    mapper.Field("AttackTypeForSfx", AttackTypeForSfx);
    mapper.Field("BodyTypeForSfx", BodyTypeForSfx);
    mapper.Field("Skin", Skin);
    BuffsField(mapper, "Buffs", "BuffOrder", _buffs);
}

std::shared_ptr<Monster> Monster::Clone(Monster& monster)
{
    std::shared_ptr<Monster> fresh = Catalogue::Get().MonsterById(monster.Id, monster.Provider);
    if (fresh == nullptr)
    {
        return nullptr;
    }
    fresh->Hp = std::move(monster.Hp);
    fresh->Block = monster.Block;
    fresh->Armor = monster.Armor;
    fresh->IsIntroduced = monster.IsIntroduced;
    fresh->AttackIndex = monster.AttackIndex;
    fresh->_buffs = std::move(monster._buffs);
    return fresh;
}

void Monster::TakeDamage(int damageAmount, bool isPiercing)
{
    const auto keepAlive = weak_from_this().lock();
    int applied = damageAmount;
    if (!isPiercing)
    {
        applied = std::max(0, damageAmount - Armor);
        Armor = std::max(0, Armor - std::max(damageAmount, 0));
    }
    if (Hp != nullptr)
    {
        Hp->Update(-std::max(applied, -std::numeric_limits<int>::max()));
    }
    _buffs.ForEachHeld([damageAmount](const std::shared_ptr<Buff>& buff)
                       { buff->AfterTakeDamage(damageAmount); });
    ForEachInSnapshot(Specials, [damageAmount](const auto& special)
                      { special->OnDamageTaken(damageAmount); });
    for (const auto& effect : std::vector(EffectsReadOnly()))
    {
        effect->OnDamageTaken(damageAmount);
    }
}

void Monster::ApplyBuff(std::shared_ptr<Buff> buff)
{
    if (buff == nullptr)
    {
        return;
    }
    if (auto* override = dynamic_cast<EnemyAttackOverride*>(buff.get()))
    {
        if (override->MonsterAttack() != nullptr)
        {
            override->MonsterAttack()->Owner = this;
        }
        const std::shared_ptr<Buff> held = _buffs.Find(buff->Id);
        if (auto* heldOverride = dynamic_cast<EnemyAttackOverride*>(held.get()))
        {
            heldOverride->SetAttack(override->MonsterAttack());
        }
        else if (held == nullptr)
        {
            UnitDelegate::ApplyBuff(buff, *this);
        }
        SyncCurrentAttack();
        ActionViews::Get().SyncAttackBubble(*this);
        return;
    }
    UnitDelegate::ApplyBuff(buff, *this);
    BuffsChanged.Raise();
    if (const DungeonState* dungeon = CurrentRun::Dungeon();
        dungeon != nullptr && dungeon->Battle != nullptr && dungeon->Battle->Monster != nullptr)
    {
        MonsterTraitViews::Get().SyncAttackPattern();
    }
    Effect::NotifyBuffAppliedToMonsterAction(this, buff.get());
}

int Monster::GetAttackAmount() const
{
    throw std::logic_error("Monster " + Id +
                           ": a monster's damage comes from its attacks, not an attack amount");
}

void Monster::RemoveBuff(Buff* buff)
{
    UnitDelegate::RemoveBuff(buff, _buffs);
    BuffsChanged.Raise();
    Effect::NotifyOnBuffRemovedFromMonster(this, buff);
}

bool Monster::HasBuff(const std::string& id) const
{
    return UnitDelegate::HasBuff(id, _buffs);
}

bool Monster::CanAttack() const
{
    for (const auto& buff : SafeBuffList())
    {
        if (!buff->CanAttack())
        {
            return false;
        }
    }
    return true;
}

int Monster::UpdateHp(int amount)
{
    if (Hp != nullptr)
    {
        Hp->Update(amount);
    }
    return amount;
}

int Monster::CurrentHp() const
{
    return Hp != nullptr ? Hp->Current() : 0;
}

int Monster::MaxHp() const
{
    return Hp != nullptr ? Hp->Max() : 0;
}

void Monster::OnDeath()
{
    if (IsFinished())
    {
        return;
    }
    SetIsFinished(true);
    if (GetView() != nullptr)
    {
        MonsterTraitViews::Get().ShowDeath(*this);
    }
    const DungeonState* dungeon = CurrentRun::Dungeon();
    auto task = std::make_shared<FinishDeadMonsterTask>(
        std::static_pointer_cast<Monster>(shared_from_this()),
        dungeon != nullptr ? dungeon->Board.get() : nullptr);
    // Its own channel, so that one monster's death does not wait behind the main flow.
    task->SetChannel(Guid);
    Timeline::Instance().QueueAction(std::move(task));
}

void Monster::OnAttackBlocked()
{
    Tile::OnAttackBlocked();
    Sounds::PlaySound(Sounds::IMPACT_PARRY);
}

void Monster::OnPreBlockDamageTaken(int damage)
{
    ForEachInSnapshot(Specials,
                      [damage](const auto& special) { special->OnPreArmorDamageTaken(damage); });
}

bool Monster::HasPiercingAttack() const
{
    return CurrentAttack != nullptr && CurrentAttack->IsPiercing();
}

void Monster::ShowFreeze(bool shouldShow)
{
    if (GetView() != nullptr)
    {
        MonsterTraitViews::Get().ShowFreeze(*this, shouldShow);
    }
}

void Monster::OnAfterAttack()
{
    UnitDelegate::OnAfterAttack(*this);
}

void Monster::OnBeforeAttack()
{
    UnitDelegate::OnBeforeAttack(*this);
    if (CurrentAttack != nullptr)
    {
        CurrentAttack->OnBeforeAttack();
    }
}

bool Monster::CanBeTargeted() const
{
    bool targetable = true;
    ForEachInSnapshot(Specials,
                      [&](const auto& special)
                      {
                          if (!special->IsTargetable())
                          {
                              targetable = false;
                          }
                      });
    return Tile::CanBeTargeted() && targetable;
}

void Monster::OnCreate()
{
    Tile::OnCreate();
    ForEachInSnapshot(Specials, [](const auto& special) { special->OnCreated(); });
}

void Monster::NotifyAddedToBoard()
{
    for (const auto& special : SafeSpecials())
    {
        Block += special->BlockAdded();
    }
    SyncViewOf(*this);
}

void Monster::AddSpecial(std::shared_ptr<Effect> special)
{
    if (special == nullptr)
    {
        throw std::invalid_argument("Monster " + Id + ": cannot add a missing special");
    }
    special->SetTile(this);
    Specials.push_back(std::move(special));
}

bool Monster::IsDefender() const
{
    return std::any_of(EffectsReadOnly().begin(), EffectsReadOnly().end(),
                       [](const auto& effect) { return effect->IsDefender(); });
}

void Monster::AfterDirectDamage(int amount)
{
    _buffs.ForEachHeld([amount](const std::shared_ptr<Buff>& buff)
                       { buff->AfterDirectDamage(amount); });
}

void Monster::SyncCurrentAttack()
{
    if (Attacks.empty())
    {
        throw std::logic_error("Monster " + Id + " has no attacks to choose from");
    }
    if (AttackIndex < 0 || static_cast<std::size_t>(AttackIndex) >= Attacks.size())
    {
        throw std::out_of_range("Monster " + Id + ": attack index " + std::to_string(AttackIndex) +
                                " is outside its " + std::to_string(Attacks.size()) + " attacks");
    }
    CurrentAttack = Attacks[static_cast<std::size_t>(AttackIndex)];
    for (const auto& detail : CurrentAttack->Details)
    {
        detail->SetIsCurrentAttack(true);
    }
    if (const std::shared_ptr<Buff> held = _buffs.Find(ENEMY_ATTACK_OVERRIDE_ID))
    {
        const auto* override = dynamic_cast<const EnemyAttackOverride*>(held.get());
        CurrentAttack = override != nullptr ? override->MonsterAttack() : nullptr;
    }
    Effect::ApplyModifyMonsterAttack(Provider, this, CurrentAttack.get());
    MonsterTraitViews::Get().SyncAttackPattern();
}

void Monster::CycleToNextAttack()
{
    if (Attacks.empty())
    {
        throw std::logic_error("Monster " + Id + " has no attacks to cycle through");
    }
    AttackIndex = AttackIndex + 1 >= static_cast<int>(Attacks.size()) ? 0 : AttackIndex + 1;
    SyncCurrentAttack();
}

} // namespace game
