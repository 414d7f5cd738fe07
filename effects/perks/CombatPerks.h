#pragma once

#include "model/Buff.h"
#include "model/Effect.h"

#include <memory>

// The perk effects that act in and around battles: thorns and block from the hero's
// equipment, poison and freezing put on monsters, stealth, and block while fleeing.
namespace game
{

class StealthBuff;

// Thorns while the hero has more block than the requirement.
class Thorny final : public Effect
{
public:
    static constexpr int DAMAGE_AMOUNT = 2;
    static constexpr int BLOCK_REQUIREMENT = 3;
    int GetThornsAmount() const override;
};

// Block for every selected weapon, and never a parry.
class Cautious final : public Effect
{
public:
    static constexpr int BLOCK_PER_WEAPON = 2;
    int BlockAdded() const override;
    bool CanParry() const override { return false; }
    void OnTileEquipped(game::Tile* equippedTile, bool isSelected) override;
};

// A blow with a weapon poisons a monster that lives on; poisoned monsters take 1 more.
class Hornet final : public Effect
{
public:
    void OnHeroFinishedAttack() override;
    int DamageAmount() const override;
    int WillApplyPoison() const override;
};

// The first damaging monster attack of each battle freezes the monster.
class Chill final : public Effect
{
public:
    Chill();
    void Describe(engine::ObjectMapper& mapper);
    void OnBattleBegin() override { _canUse = true; }

private:
    bool _canUse = false;
};

// "Stab" also poisons the monster it is aimed at.
class Toxic final : public Effect
{
public:
    void OnTargeted(game::Tile* targetedTile, game::Tile* targetedBy) override;
};

// Every monster that spawns is poisoned.
class Radioactive final : public Effect
{
public:
    Radioactive();
};

// Stealth whenever the hero is at or below the threshold of health.
class Ghostly final : public Effect
{
public:
    Ghostly();
    explicit Ghostly(int hpThreshold);
    void Describe(engine::ObjectMapper& mapper);
    void OnDamageTaken(int amount) override;
    void OnHeroFinishedAttack() override;
    void OnBattleBegin() override;
    void OnBattleEnd() override;

    int HpThreshold = 0;

private:
    void StealthIfLow();
};

// -1 damage, and stealth against a monster alone in its row for that battle.
class Riffraff final : public Effect
{
public:
    static constexpr int BASE_DAMAGE_BONUS = -1;
    void Describe(engine::ObjectMapper& mapper);
    int DamageAmount() const override { return BASE_DAMAGE_BONUS; }
    void OnBattleBegin() override;
    void OnBattleEnd() override;

private:
    std::shared_ptr<StealthBuff> _tempStealthBuff;
};

// Block while the hero flees, gone once the battle is left.
class ScaredyCat final : public Effect
{
public:
    static constexpr int BLOCK_ADDED = 2;

    class MyBuff final : public Buff
    {
    public:
        MyBuff();
        int BlockAdded() const override { return BLOCK_ADDED; }
        void AfterLeaveBattle() override;
    };

    ScaredyCat();
};

} // namespace game
