#pragma once

#include "model/Effect.h"

#include <memory>
#include <string>

// The perk effects that change the hero's blow: a flat bonus or malus while a condition holds,
// or a change to one kind of damage. Each answers at every call from the dungeon as it stands.
namespace game
{

class GlobalStatListener;

// +1 against a monster alone in its row; the deck holds one card fewer.
class Bandit final : public Effect
{
public:
    int ModifyMaxDeckSize(int maxDeckSize) const override { return maxDeckSize - 1; }
    int DamageAmount() const override;
};

// +1 while the belt is empty.
class Beggar final : public Effect
{
public:
    int DamageAmount() const override;
    void OnOtherTileAcquired(game::Tile* tile) override;
};

// +1 while more than two tombstones stand on the board.
class Cannibal final : public Effect
{
public:
    static constexpr int TombstoneCountThreshold = 3;
    int DamageAmount() const override;
};

// +1 against a stunned monster.
class Crafty final : public Effect
{
public:
    static constexpr int DAMAGE_AMOUNT = 1;
    int DamageAmount() const override;
};

// +1 against a burned, poisoned or frozen monster.
class Elementalist final : public Effect
{
public:
    static constexpr int BONUS_DAMAGE = 1;
    int DamageAmount() const override;
};

// +2 against a boss.
class Giantslayer final : public Effect
{
public:
    static constexpr int DAMAGE_BONUS = 2;
    int DamageAmount() const override;
};

// +1 with enough gold, -1 without; reaching the threshold by a gain is greeted.
class Greedy final : public Effect
{
public:
    static constexpr int GOLD_THRESHOLD = 4;
    static constexpr int DAMAGE_AMOUNT = 1;
    static constexpr int DAMAGE_PENALTY = -1;

    Greedy();
    int DamageAmount() const override;
};

// +1 for the rest of the dungeon once the hero has lost enough health in it.
class Judicator final : public Effect
{
public:
    static constexpr int Threshold = 15;

    void OnDamageTaken(int amount) override;
    int DamageAmount() const override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    std::string Description() const override;
    // The health lost in this dungeon so far, as the dungeon's statistics count it.
    int HealthLost() const;

private:
    // The dungeon's statistics, found on first use and kept; looked for again only while there
    // are none (outside a dungeon) or the kept ones are gone with their dungeon.
    mutable std::weak_ptr<GlobalStatListener> _listener;
};

// +1 unarmed, -1 with a melee weapon selected.
class MartialArtist final : public Effect
{
public:
    static constexpr int DAMAGE_AMOUNT = 1;
    int DamageAmount() const override;
};

// +1 while the belt holds exactly four tiles.
class PackRat final : public Effect
{
public:
    static constexpr int DAMAGE_AMOUNT = 1;
    static constexpr int BELT_TILES = 4;
    int DamageAmount() const override;
    void OnOtherTileAcquired(game::Tile* tile) override;
    void OnOtherTileRemovedFromBelt(game::Tile* tile) override;
};

// Gold at every dungeon start, for a blow one weaker.
class Privileged final : public Effect
{
public:
    static constexpr int NUM_COINS = 8;
    void OnDungeonStarted() override;
    int DamageAmount() const override { return -1; }
};

// +1 against a damaged monster.
class Reaper final : public Effect
{
public:
    int DamageAmount() const override;
};

// +2 against a monster with armour or block.
class Scrapper final : public Effect
{
public:
    static constexpr int DAMAGE_AMOUNT = 2;
    int DamageAmount() const override;
};

// +1 on the hero's first blow of each battle.
class SneakyProcessor final : public Effect
{
public:
    static constexpr int DAMAGE_AMOUNT = 1;
    void Describe(engine::ObjectMapper& mapper);
    void OnBattleBegin() override;
    void OnHeroFinishedAttack() override;
    int DamageAmount() const override;

private:
    bool _hasUsedThisBattle = false;
};

// +2 while six or more monsters are on the board.
class Valiant final : public Effect
{
public:
    static constexpr int DAMAGE_BONUS = 2;
    static constexpr int MONSTERS_NEEDED = 6;
    int DamageAmount() const override;
};

// +5 while two or more weapons are selected; the perk's card cannot be used otherwise.
class Berserker final : public Effect
{
public:
    static constexpr int BONUS_ATTACK_AMOUNT = 5;
    int DamageAmount() const override;
    bool IsConditionMet() const override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    std::string GetCantActivateReason() const override;
    std::string PrimaryAttributeString() const override;
};

// Every melee weapon hits 1 harder.
class Warmonger final : public Effect
{
public:
    static constexpr int BONUS_DAMAGE = 1;
    int ModifyMeleeWeaponDamage(int damage) const override { return damage + BONUS_DAMAGE; }
};

// "Stab" hits 1 harder.
class Stabby final : public Effect
{
public:
    int ModifyDirectDamage(game::Tile* tile, int damage, Monster* target) const override;
};

// Every burn applied gets one level more.
class Anarchist final : public Effect
{
public:
    int ModifyBurnAmount(int total) const override { return total + 1; }
};

} // namespace game
