#pragma once

#include "audio/AttackImpactSound.h"
#include "core/ViewModel.h"
#include "engine/Event.h"
#include "model/BuffMap.h"
#include "model/Unit.h"
#include "profile/HeroClass.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class ObjectMapper;
} // namespace engine

namespace game
{

class Buff;
class Provider;
class Stat;
class Trait;

// The player's unit. A run holds it twice: the run-wide hero carried between dungeons, and the
// working copy the current dungeon fights with, each owned by its state. The hero catalogue
// fills the stats, texts and paths.
class Hero : public ViewModel, public Unit
{
public:
    Hero();
    ~Hero() override;
    Hero(const Hero&) = delete;
    Hero& operator=(const Hero&) = delete;

    // Listeners hear the same amount in a fixed order: the stat, the fatal-damage broadcast at
    // 0 hit points, the hero's buffs, the belt tiles' effects, the board views, the perks, the
    // death voice, the run-wide effects, the dungeon-wide effects, the rule processors.
    void TakeDamage(int damageAmount, bool isPiercing) override;
    game::View* View() const override { return GetView(); }
    BuffMap& Buffs() override { return _buffs; }
    const BuffMap& Buffs() const override { return _buffs; }
    std::vector<std::shared_ptr<Buff>> SafeBuffList() const override { return _buffs.Values(); }
    // The stacking rule, then the announcements, which run even for a dropped buff.
    void ApplyBuff(std::shared_ptr<Buff> buff) override;
    int GetArmor() const override { return 0; }
    int GetAttackAmount() const override;
    // The announcements run even when no such buff was held.
    void RemoveBuff(Buff* buff) override;
    bool HasBuff(const std::string& id) const override;
    bool CanAttack() const override;
    int UpdateHp(int amount) override;
    // The equipped armour, the buffs' and perks' block, times every buff's armour factor,
    // rounded up.
    int BlockAmount() const override;
    int CurrentHp() const override;
    int GetThornsAmount() const override;
    // The stat's maximum plus the maximum-hit-point bonus of the dungeon's belt tiles.
    int MaxHp() const override;
    // Queues the death on the first call only.
    void OnDeath() override;
    void OnAttackBlocked() override;
    void OnPreBlockDamageTaken(int /*damage*/) override {}
    // A selected piercing item or ability that needs no target makes the basic attack pierce.
    bool HasPiercingAttack() const override;
    // The hero has no frozen look: this is an error.
    void ShowFreeze(bool shouldShow) override;
    Stat* GetHp() const override { return Hp.get(); }
    bool IsPoisoned() const override;
    void OnAfterAttack() override;
    bool HasRegeneration() const override;
    void OnBeforeAttack() override;
    int SelfDamageAfterAttacking() const override;
    AttackType GetAttackType() const override { return AttackTypeForSfx; }
    BodyType GetBodyType() const override { return BodyTypeForSfx; }
    game::Provider* GetProvider() const override { return Provider; }

    void RequestSync() { SyncRequested.Raise(); }
    bool IsFullHealth() const;
    std::vector<std::shared_ptr<Trait>> SafePerks() const { return Perks; }
    bool IsDeathProcessed() const { return _isDeathProcessed; }
    // The hurt animation on the bubble or the battle card that shows the hero, if any.
    void ShowHitAnimation();

    // Buffs are saved by id, with their order beside them.
    void Describe(engine::ObjectMapper& mapper);

    std::string Name;
    std::string HeroCardTemplatePath;
    std::string HeroBubbleTemplatePath;
    std::string VoHeroSelected;
    std::string PortraitSprite;
    std::string AttackSfx;
    std::string AttackVo;
    std::string ThreatenVo;
    std::string HurtVo;
    std::string DeathVo;
    AttackType AttackTypeForSfx = AttackType::Sharp;
    BodyType BodyTypeForSfx = BodyType::Flesh;
    game::Provider* Provider = nullptr;
    game::HeroClass HeroClass = game::HeroClass::warrior;
    std::vector<std::shared_ptr<Trait>> Perks;
    // Both stats exist from construction (at 0) so that a hero is never without them.
    std::unique_ptr<Stat> Attack;
    std::unique_ptr<Stat> Hp;

    engine::Event<> SyncRequested;
    engine::Event<Buff*> BuffApplied;
    engine::Event<Buff*> BuffRemoved;

private:
    // The perk of the priest's shadow form, whose death voice is pitched as hers.
    static constexpr const char* QUEEN_PERK = "Queen";

    // At 0 hit points, after the perks heard the blow.
    void PlayDeathVoice() const;

    bool _isDeathProcessed = false;
    BuffMap _buffs;
};

} // namespace game
