#pragma once

#include "core/ViewModel.h"

#include <functional>
#include <memory>
#include <string>

namespace game
{

class Buff;
class Effect;

// One part of a monster's attack: deal damage, gain block, heal, poison, disarm or wound the
// opponent, pierce, strike first, wait, or run a special effect. Content builds the parts with
// the factories below; attack parts are never saved.
class AttackDetail : public ViewModel
{
public:
    enum class DetailType
    {
        Damage = 0,
        Healing = 1,
        Armor = 2,
        Poison = 3,
        SelfDamage = 4,
        Buff = 5,
        Debuff = 6,
        Piercing = 7,
        Quick = 8,
        Special = 9,
        Noop = 10,
    };

    AttackDetail();
    ~AttackDetail() override;

    static std::shared_ptr<AttackDetail> Attack(int value);
    static std::shared_ptr<AttackDetail> Heal(int value);
    static std::shared_ptr<AttackDetail> AddArmor(int value);
    static std::shared_ptr<AttackDetail> SetSelfDamage(int value);
    // Shows amount + 1 and lands a poison of level amount each time.
    static std::shared_ptr<AttackDetail> Poison(int amount);
    static std::shared_ptr<AttackDetail> Disarm();
    static std::shared_ptr<AttackDetail> Wound();
    static std::shared_ptr<AttackDetail> Piercing();
    static std::shared_ptr<AttackDetail> Quick();
    static std::shared_ptr<AttackDetail> Noop();

    // The sprite index of the part's kind in the rich-text icon sheet.
    static int IconIdForType(const AttackDetail& detail);

    // For a damage part: its damage plus, in a battle, the battle monster's specials', tile
    // effects' and buffs' bonuses (a freeze only counts once this part belongs to the current
    // attack); never below 0. 0 for every other kind.
    int GetDamage() const;
    // For a healing part: its value plus, in a battle, the battle monster's buffs' healing
    // bonuses; never below 0. 0 for every other kind.
    int GetHealing() const;
    // GetValue applied to this detail; Value when GetValue is unset.
    int CurrentValue() const { return GetValue ? GetValue(*this) : Value; }
    void SetIsCurrentAttack(bool value) { _isCurrentAttack = value; }
    bool IsCurrentAttack() const { return _isCurrentAttack; }

    std::string Description;
    int Value = 0;
    std::string CoreUiAssetPath;
    DetailType Type = DetailType::Damage;
    int Damage = 0;
    int Armor = 0;
    int Healing = 0;
    int SelfDamage = 0;
    // Makes a fresh buff each time the attack lands, when set.
    std::function<std::shared_ptr<game::Buff>()> BuffGenerator;
    // The buff this part applies to the unit under attack (a copy of it is applied).
    std::shared_ptr<game::Buff> Buff;
    std::shared_ptr<game::Effect> Effect;
    // The live number for views and sums: Value unless a factory installs another rule. It is
    // handed the detail it belongs to, so a copied detail reads its own numbers.
    std::function<int(const AttackDetail&)> GetValue;

private:
    bool _isCurrentAttack = false;
};

} // namespace game
