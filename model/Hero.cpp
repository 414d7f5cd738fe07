#include "model/Hero.h"

#include "audio/AudioHost.h"
#include "audio/GameBanks.h"
#include "audio/Sounds.h"
#include "core/Provider.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "engine/audio/AudioSystem.h"
#include "model/Ability.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Buff.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/ImpactKindNames.h"
#include "model/Item.h"
#include "model/ProviderShortcuts.h"
#include "model/RunSaveFields.h"
#include "model/Snapshot.h"
#include "model/Tile.h"
#include "model/Trait.h"
#include "model/UnitDelegate.h"
#include "model/ViewSync.h"
#include "presenters/BattleAnimations.h"
#include "rules/HeroUtil.h"
#include "rules/ParryUtil.h"
#include "rules/ProcessorPipeline.h"
#include "tasks/PlayerDeathTask.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace game
{

Hero::Hero() : Attack(std::make_unique<Stat>(0)), Hp(std::make_unique<Stat>(0)) {}

Hero::~Hero() = default;

void Hero::Describe(engine::ObjectMapper& mapper)
{
    mapper.Field("Name", Name);
    mapper.Field("HeroCardPrefabPath", HeroCardTemplatePath);
    mapper.Field("HeroBubblePrefabPath", HeroBubbleTemplatePath);
    mapper.Field("VoHeroSelected", VoHeroSelected);
    mapper.Field("PortraitSprite", PortraitSprite);
    mapper.Field("AttackSfx", AttackSfx);
    mapper.Field("AttackVo", AttackVo);
    mapper.Field("ThreatenVo", ThreatenVo);
    mapper.Field("HurtVo", HurtVo);
    mapper.Field("DeathVo", DeathVo);
    mapper.Field("AttackTypeForSfx", AttackTypeForSfx);
    mapper.Field("BodyTypeForSfx", BodyTypeForSfx);
    mapper.Field("HeroClass", HeroClass);
    if (mapper.Field("Perks", Perks) && mapper.IsReading())
    {
        RejectEmptyPlaces(Perks, "Perks");
    }
    // A hero is never without its stats.
    StatField(mapper, "Attack", Attack, true);
    StatField(mapper, "Hp", Hp, true);
    BuffsField(mapper, "Buffs", "BuffOrder", _buffs);
}

void Hero::TakeDamage(int damageAmount, bool /*isPiercing*/)
{
    Hp->Update(-std::max(damageAmount, -std::numeric_limits<int>::max()));
    if (Hp->Current() == 0)
    {
        Effect::NotifyFatalDamage(Provider);
    }
    _buffs.ForEachHeld([damageAmount](const std::shared_ptr<Buff>& buff)
                       { buff->AfterTakeDamage(damageAmount); });
    if (const Belt* belt = ProviderBelt(Provider))
    {
        for (const auto& tile : belt->SafeNonNullTiles())
        {
            ForEachInSnapshot(tile->EffectsReadOnly(), [damageAmount](const auto& effect)
                              { effect->OnDamageTaken(damageAmount); });
            SyncViewOf(*tile);
        }
    }
    if (const Board* board = ProviderBoard(Provider))
    {
        for (const auto& tile : board->SafeNonNullTiles())
        {
            SyncViewOf(*tile);
        }
    }
    if (const Hero* dungeonHero = ProviderHero(Provider))
    {
        for (const auto& perk : dungeonHero->SafePerks())
        {
            if (perk != nullptr && perk->Effect != nullptr)
            {
                perk->Effect->OnDamageTaken(damageAmount);
            }
        }
    }
    // A listener above that restored hit points keeps the voice silent.
    if (Hp->Current() == 0)
    {
        PlayDeathVoice();
    }
    if (const GameState* meta = ProviderMeta(Provider))
    {
        ForEachInSnapshot(meta->GlobalEffectsReadOnly(), [damageAmount](const auto& effect)
                          { effect->OnDamageTaken(damageAmount); });
    }
    if (const DungeonState* dungeon = ProviderDungeon(Provider))
    {
        ForEachInSnapshot(dungeon->GlobalEffects, [damageAmount](const auto& effect)
                          { effect->OnDamageTaken(damageAmount); });
    }
    if (Provider != nullptr)
    {
        if (ProcessorPipeline* pipeline = Provider->Get<ProcessorPipeline>())
        {
            pipeline->OnPlayerTakeDamage();
        }
    }
}

void Hero::PlayDeathVoice() const
{
    const Hero* dungeonHero = ProviderHero(Provider);
    const bool isQueen =
        HeroClass == HeroClass::priest && dungeonHero != nullptr &&
        std::any_of(dungeonHero->Perks.begin(), dungeonHero->Perks.end(),
                    [](const auto& perk) { return perk != nullptr && perk->Id == QUEEN_PERK; });
    if (!isQueen)
    {
        Sounds::PlaySound(DeathVo);
        return;
    }
    // Her shadow form's voice: an instance, so that the parameter is set before it starts.
    engine::AudioSystem& audio = AudioHost::Get();
    const engine::EventInstance voice = Sounds::LoopSound(DeathVo);
    audio.SetParameter(voice, GameBanks::VADI_QUEEN_PARAMETER, 1.0f);
    audio.Start(voice);
    audio.Release(voice);
}

void Hero::ApplyBuff(std::shared_ptr<Buff> buff)
{
    if (buff == nullptr)
    {
        return;
    }
    UnitDelegate::ApplyBuff(buff, *this);
    BuffApplied.Raise(buff.get());
    if (const DungeonState* dungeon = CurrentRun::Dungeon();
        dungeon != nullptr && dungeon->Belt != nullptr)
    {
        dungeon->Belt->SyncTiles();
    }
    Effect::NotifyBuffAppliedToHero(this, buff.get());
}

int Hero::GetAttackAmount() const
{
    return Attack->Current();
}

void Hero::RemoveBuff(Buff* buff)
{
    UnitDelegate::RemoveBuff(buff, _buffs);
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon != nullptr && dungeon->Belt != nullptr)
    {
        dungeon->Belt->SyncTiles();
    }
    BuffRemoved.Raise(buff);
    Effect::NotifyBuffRemovedFromHero(dungeon != nullptr ? dungeon->Hero.get() : nullptr, buff);
    SyncViewOf(*this);
}

bool Hero::HasBuff(const std::string& id) const
{
    return UnitDelegate::HasBuff(id, _buffs);
}

bool Hero::CanAttack() const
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

int Hero::UpdateHp(int amount)
{
    Hp->Update(amount);
    return amount;
}

int Hero::BlockAmount() const
{
    return HeroUtil::CalculateArmorAfterBuffs(HeroUtil::EquippedArmorAmount(Provider), *this);
}

int Hero::CurrentHp() const
{
    return Hp->Current();
}

int Hero::GetThornsAmount() const
{
    int total = 0;
    for (const auto& perk : SafePerks())
    {
        if (perk != nullptr && perk->Effect != nullptr)
        {
            total += perk->Effect->GetThornsAmount();
        }
    }
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon != nullptr && dungeon->Belt != nullptr)
    {
        for (const auto& tile : dungeon->Belt->SafeActiveTiles())
        {
            for (const auto& effect : tile->EffectsReadOnly())
            {
                total += effect->GetThornsAmount();
            }
        }
    }
    return total;
}

int Hero::MaxHp() const
{
    int total = Hp->Max();
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon != nullptr && dungeon->Belt != nullptr)
    {
        for (const auto& tile : dungeon->Belt->SafeNonNullTiles())
        {
            total += tile->GetMaxHpAmount();
        }
    }
    return total;
}

void Hero::OnDeath()
{
    if (_isDeathProcessed)
    {
        return;
    }
    _isDeathProcessed = true;
    Timeline::Instance().QueueAction(std::make_shared<PlayerDeathTask>());
}

void Hero::OnAttackBlocked()
{
    ParryUtil::OnAttackBlocked();
}

bool Hero::HasPiercingAttack() const
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->Belt == nullptr)
    {
        return false;
    }
    for (const auto& tile : dungeon->Belt->SelectedTiles())
    {
        const Item* item = tile->AsItem();
        const Ability* ability = tile->AsAbility();
        const bool pierces = (item != nullptr && item->IsPiercing()) ||
                             (ability != nullptr && ability->IsPiercing());
        // A piercing tile that needs a target does not make the basic attack pierce.
        if (pierces && !tile->RequiresTarget())
        {
            return true;
        }
    }
    return false;
}

void Hero::ShowFreeze(bool /*shouldShow*/)
{
    throw std::logic_error("freeze not implemented for heroes");
}

bool Hero::IsPoisoned() const
{
    return HasBuff("Poison");
}

void Hero::OnAfterAttack()
{
    UnitDelegate::OnAfterAttack(*this);
}

bool Hero::HasRegeneration() const
{
    return HasBuff("Regenerate");
}

void Hero::OnBeforeAttack()
{
    UnitDelegate::OnBeforeAttack(*this);
}

int Hero::SelfDamageAfterAttacking() const
{
    int total = 0;
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon != nullptr && dungeon->Belt != nullptr)
    {
        for (const auto& tile : dungeon->Belt->SafeActiveTiles())
        {
            for (const auto& effect : tile->EffectsReadOnly())
            {
                total += effect->GetSelfDamageAfterAttacking();
            }
        }
    }
    return total;
}

void Hero::ShowHitAnimation()
{
    BattleAnimations::Get().ShowHeroHitAnimation(*this);
}

bool Hero::IsFullHealth() const
{
    return Hp->Current() == MaxHp();
}

} // namespace game
