#pragma once

#include "audio/AttackImpactSound.h"
#include "engine/Event.h"
#include "model/BuffMap.h"
#include "model/Tile.h"
#include "model/Unit.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{

class Attack;
class Buff;
class Effect;
class Stat;

// A tile that fights: it lies on the board, the hero battles it, and it strikes back with its
// attacks in cycle order, one per exchange of blows. Besides its tile effects it carries special
// effects that act for it in battle. Block absorbs a blow before armour; armour is worn down by
// every blow that does not pierce. The catalogue builds every monster by id.
class Monster : public Tile, public Unit
{
public:
    Monster();
    ~Monster() override;

    Monster* AsMonster() override { return this; }
    // Buffs are saved by id, with their order beside them.
    void Describe(engine::ObjectMapper& mapper);
    Unit* AsUnit() override { return this; }
    Tile* AsTile() override { return this; }

    // A fresh catalogue build of monster's id that takes over its hit-point stat, block, armour,
    // introduction flag, attack index and buffs (as loaded from a save). None when the id is
    // unknown to the catalogue.
    static std::shared_ptr<Monster> Clone(Monster& monster);

    // Armour absorbs a blow that does not pierce and is worn down by it; listeners hear the
    // amount passed in, before armour.
    void TakeDamage(int damageAmount, bool isPiercing) override;
    game::View* View() const override { return GetView(); }
    BuffMap& Buffs() override { return _buffs; }
    const BuffMap& Buffs() const override { return _buffs; }
    std::vector<std::shared_ptr<Buff>> SafeBuffList() const override { return _buffs.Values(); }
    // An attack override replaces the held override's attack and announces nothing; any other
    // buff follows the stacking rule and is announced.
    void ApplyBuff(std::shared_ptr<Buff> buff) override;
    int GetArmor() const override { return Armor; }
    // A monster's damage comes from its attacks: asking this is an error.
    int GetAttackAmount() const override;
    void RemoveBuff(Buff* buff) override;
    bool HasBuff(const std::string& id) const override;
    bool CanAttack() const override;
    int UpdateHp(int amount) override;
    int BlockAmount() const override { return Block; }
    int CurrentHp() const override;
    int GetThornsAmount() const override { return 0; }
    int MaxHp() const override;
    // Once only: marks the tile finished and queues its removal on its own channel.
    void OnDeath() override;
    // Serves both the tile's and the unit's hook.
    void OnAttackBlocked() override;
    void OnPreBlockDamageTaken(int damage) override;
    bool HasPiercingAttack() const override;
    void ShowFreeze(bool shouldShow) override;
    Stat* GetHp() const override { return Hp.get(); }
    bool IsPoisoned() const override { return HasBuff("Poison"); }
    void OnAfterAttack() override;
    bool HasRegeneration() const override { return HasBuff("Regenerate"); }
    void OnBeforeAttack() override;
    int SelfDamageAfterAttacking() const override { return 0; }
    AttackType GetAttackType() const override { return AttackTypeForSfx; }
    BodyType GetBodyType() const override { return BodyTypeForSfx; }
    game::Provider* GetProvider() const override { return Provider; }

    bool CanBeTargeted() const override;
    void OnCreate() override;
    void NotifyAddedToBoard() override;

    std::vector<std::shared_ptr<Effect>> SafeSpecials() const { return Specials; }
    void AddSpecial(std::shared_ptr<Effect> special);
    bool IsDefender() const;
    void AfterDirectDamage(int amount);
    // The attack at AttackIndex, or the held override's, then modified by what is in play.
    void SyncCurrentAttack();
    // The next attack, wrapping to the first.
    void CycleToNextAttack();
    bool IsBurned() const { return HasBuff("Burn"); }
    bool IsCorrupted() const { return HasBuff("Corrupted"); }
    bool IsFrozen() const { return HasBuff("Frozen"); }
    bool IsStunned() const { return HasBuff("Stunned"); }

    std::string SkeletalAsset;
    std::unique_ptr<Stat> Hp;
    int Block = 0;
    int Armor = 0;
    bool IsBoss = false;
    bool IsIntroduced = false;
    bool IsElite = false;
    int AttackIndex = 0;
    bool ShowWarning = false;
    std::string AttackSfx;
    std::string AttackVo;
    std::string DeathVo;
    std::string HurtVo;
    std::string ThreatenVo;
    std::string AppearanceVo;
    AttackType AttackTypeForSfx = AttackType::Sharp;
    BodyType BodyTypeForSfx = BodyType::Flesh;
    std::string Quote;
    std::string FancyBossName;
    std::string SpecialDescription;
    std::vector<std::shared_ptr<Attack>> Attacks;
    std::shared_ptr<Attack> CurrentAttack;
    std::string Skin;
    std::vector<std::shared_ptr<Effect>> Specials;
    std::string VoOnSpawned;
    std::vector<std::shared_ptr<Buff>> StartingBuffs;
    engine::Event<> BuffsChanged;

private:
    BuffMap _buffs;
};

} // namespace game
