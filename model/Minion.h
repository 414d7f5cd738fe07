#pragma once

#include "audio/AttackImpactSound.h"
#include "model/BuffMap.h"
#include "model/BuyableItem.h"
#include "model/Tile.h"
#include "model/Unit.h"

#include <memory>
#include <string>

namespace game
{

class Stat;

// A creature that fights for the hero: a tile summoned into the belt and a unit that can attack
// and take blows in the hero's place. Its behaviour in battle lives in its minion effect.
class Minion : public Tile, public Unit, public BuyableItem
{
public:
    Minion();
    ~Minion() override;

    Minion* AsMinion() override { return this; }
    void Describe(engine::ObjectMapper& mapper);
    // A companion is a minion with a belt of its own; it answers for itself.
    virtual bool IsCompanion() const { return false; }
    Unit* AsUnit() override { return this; }
    Tile* AsTile() override { return this; }

    void TakeDamage(int damageAmount, bool isPiercing) override;
    game::View* View() const override { return GetView(); }
    BuffMap& Buffs() override { return _buffs; }
    const BuffMap& Buffs() const override { return _buffs; }
    std::vector<std::shared_ptr<Buff>> SafeBuffList() const override { return _buffs.Values(); }
    void ApplyBuff(std::shared_ptr<Buff> buff) override;
    int GetArmor() const override { return 0; }
    // Attack plus the minion-attack bonus of the hero's perks.
    int GetAttackAmount() const override;
    void RemoveBuff(Buff* buff) override;
    bool HasBuff(const std::string& id) const override;
    bool CanAttack() const override { return true; }
    int UpdateHp(int amount) override;
    // The block of the selected armour of the belt in use that minions may use.
    int BlockAmount() const override;
    int CurrentHp() const override;
    int GetThornsAmount() const override { return 0; }
    int MaxHp() const override;
    // The minion effect removes a dead minion.
    void OnDeath() override {}
    void OnAttackBlocked() override;
    void OnPreBlockDamageTaken(int /*damage*/) override {}
    bool HasPiercingAttack() const override { return false; }
    void ShowFreeze(bool /*shouldShow*/) override {}
    Stat* GetHp() const override { return Hp.get(); }
    bool IsPoisoned() const override { return HasBuff("Poison"); }
    void OnAfterAttack() override;
    bool HasRegeneration() const override { return HasBuff("Regenerate"); }
    void OnBeforeAttack() override;
    int SelfDamageAfterAttacking() const override { return 0; }
    AttackType GetAttackType() const override { return AttackTypeForSfx; }
    BodyType GetBodyType() const override { return BodyTypeForSfx; }
    game::Provider* GetProvider() const override { return Provider; }

    int GetCost() const override { return Cost; }
    int GetAdjustedGoldCost() const override { return Cost; }
    int GetGoldCost() const override { return Cost; }
    std::string GetName() const override { return Name; }
    // With DescribesLiveStats the text's first two places show the minion's current hit points
    // and attack, read each time.
    std::string GetDescription() const override;
    Tile* GetModel() override { return this; }

    int Cost = 0;
    bool DescribesLiveStats = false;
    std::string SkeletalAsset;
    std::unique_ptr<Stat> Hp;
    int Armor = 0;
    int Attack = 0;
    std::string Skin;
    std::string AttackVo;
    std::string AttackSfx;
    std::string HurtVo;
    std::string DeathVo;
    AttackType AttackTypeForSfx = AttackType::Sharp;
    BodyType BodyTypeForSfx = BodyType::Flesh;
    // The tile whose effect summoned this minion.
    std::shared_ptr<Tile> OriginalSource;

private:
    BuffMap _buffs;
};

} // namespace game
