#pragma once

#include "model/Effect.h"

namespace game
{

// The listeners that notice the achievements earned in a dungeon. Each is one of the dungeon's
// global effects, made new for every dungeon, and reports its achievement every time its
// condition holds; the platform layer keeps what was earned.

// A boss with an achievement of its own dies.
class AchievementBossKill final : public Effect
{
public:
    static constexpr const char* NO_BOSS_MESSAGE = "Could not find achievement for boss : ";
    void OnMonsterDeath(Monster* monster) override;
};

// The hero parries a blow.
class AchievementParry final : public Effect
{
public:
    static constexpr const char* AchievementId = "parry_attack";
    AchievementParry();
};

// The hero's piercing blow kills a monster that still wears armour.
class AchievementKnifeThroughButter final : public Effect
{
public:
    static constexpr const char* AchievementId = "knife_through_butter";
    void OnHeroFinishedAttack() override;
};

// A tile is discarded while the hero is poisoned.
class AchievementGoodMedicine final : public Effect
{
public:
    static constexpr const char* AchievementId = "good_medicine";
    void OnTileDiscarded(game::Tile* tile) override;
};

// A poison lands on a monster and, with the poison it now carries, comes to more than 4.
class AchievementPoisonEnemy final : public Effect
{
public:
    static constexpr const char* AchievementId = "poison_enemy";
    AchievementPoisonEnemy();
};

// A dungeon ends with more than 13 tiles left on the board, in the belt and in the deck.
class AchievementLootHoarder final : public Effect
{
public:
    AchievementLootHoarder();
};

class DualGreatAxe final : public Effect
{
public:
    static constexpr const char* AchievementId = "two_axe_zero_problem";
    void OnTargeted(game::Tile* targetedTile, game::Tile* targetedBy) override;
};

class WhatsYoursIsMine final : public Effect
{
public:
    static constexpr const char* AchievementId = "whats_yours_is_mine";
    void OnTileUsed(game::Tile* tileUsed) override;
};

class SleepMyChild final : public Effect
{
public:
    static constexpr const char* AchievementId = "sleep_my_child";
    void OnTileUsed(game::Tile* tileUsed) override;
};

class Shocking final : public Effect
{
public:
    static constexpr const char* AchievementId = "shocking";
    static constexpr int AchievementThreshold = 6;
    void OnTileUsed(game::Tile* tileUsed) override;
};

class TheOldSwitcheroo final : public Effect
{
public:
    static constexpr const char* AchievementId = "the_old_switcheroo";
    void OnTargeted(game::Tile* targetedTile, game::Tile* targetedBy) override;
};

class EveryDayImHustling final : public Effect
{
public:
    static constexpr const char* AchievementId = "every_day_im_hustling";
    static constexpr int GoldThreshold = 15;
    EveryDayImHustling();
};

class LadyLancelot final : public Effect
{
public:
    static constexpr const char* AchievementId = "lady_lancelot";
    void OnTileUsed(game::Tile* tileUsed) override;
};

// The eighth trap armed in one dungeon.
class TrapperAchievement final : public Effect
{
public:
    static constexpr const char* AchievementId = "trapper";
    static constexpr int TrapTriggerThreshold = 8;
    void Describe(engine::ObjectMapper& mapper);
    void OnTrapArmed(Provider* context, game::Tile* trap) override;

    int TrapsTriggeredCount = 0;
};

class TheMightyVido final : public Effect
{
public:
    static constexpr const char* AchievementId = "the_mighty_vido";
    void OnCompanionLeveled(Companion* companion) override;
};

// The hero lives through an exchange the forecast called fatal, with a tag-team tile selected.
class LoyalCompanion final : public Effect
{
public:
    static constexpr const char* AchievementId = "loyal_companion";
    void Describe(engine::ObjectMapper& mapper);
    void OnHeroBeganAttack(Provider* provider) override;
    void OnHeroFinishedAttack() override;

private:
    bool _hasTagTeam = false;
    bool _wouldDie = false;
};

// The finished tutorial reports its achievement itself; this listener hears nothing.
class AchievementTutorialComplete final : public Effect
{
};

} // namespace game
