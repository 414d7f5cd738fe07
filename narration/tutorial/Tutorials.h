#pragma once

#include "core/Tutorial.h"
#include "engine/Routine.h"

#include <memory>

namespace game
{

class Monster;
class Tile;
class Unit;

// One factory per tutorial step. Each builds its step and, through the next factory, the rest
// of its chain, so the first factory of a chain returns the whole chain of fresh steps.
struct Tutorials
{
    // The first-run tutorial: Intro returns the whole chain of 52 steps, and each later
    // factory its own step with the rest of the chain after it.
    // The first battle
    static std::shared_ptr<Tutorial> Intro();
    static std::shared_ptr<Tutorial> Intro2();
    static std::shared_ptr<Tutorial> Intro3();
    static std::shared_ptr<Tutorial> Health();
    static std::shared_ptr<Tutorial> Attack();
    static std::shared_ptr<Tutorial> MonsterAttack();
    static std::shared_ptr<Tutorial> MonsterAttack2();
    static std::shared_ptr<Tutorial> Battle();
    static std::shared_ptr<Tutorial> Battle1();
    static std::shared_ptr<Tutorial> Battle2();
    // Discarding for gold
    static std::shared_ptr<Tutorial> Discard();
    static std::shared_ptr<Tutorial> DiscardToEarnGold();
    static std::shared_ptr<Tutorial> Discard2();
    // Acquiring tiles
    static std::shared_ptr<Tutorial> Items();
    static std::shared_ptr<Tutorial> Items1();
    static std::shared_ptr<Tutorial> Items2();
    static std::shared_ptr<Tutorial> Acquire();
    static std::shared_ptr<Tutorial> GainGold();
    static std::shared_ptr<Tutorial> GainGold2();
    static std::shared_ptr<Tutorial> Acquire1();
    static std::shared_ptr<Tutorial> ExplainCost();
    static std::shared_ptr<Tutorial> Acquire2();
    static std::shared_ptr<Tutorial> Acquire3();
    static std::shared_ptr<Tutorial> Acquire4();
    // The bear
    static std::shared_ptr<Tutorial> PowerfulMonster();
    static std::shared_ptr<Tutorial> PowerfulMonster2();
    static std::shared_ptr<Tutorial> PowerfulMonster3();
    static std::shared_ptr<Tutorial> PowerfulMonster4();
    static std::shared_ptr<Tutorial> PowerfulMonster5();
    static std::shared_ptr<Tutorial> PowerfulMonster6();
    static std::shared_ptr<Tutorial> AttackBearFirstTime();
    static std::shared_ptr<Tutorial> WaitForBearAttack();
    static std::shared_ptr<Tutorial> PowerfulMonster9();
    static std::shared_ptr<Tutorial> PowerfulMonster10();
    static std::shared_ptr<Tutorial> UnequipSword();
    static std::shared_ptr<Tutorial> EquipChainmail();
    static std::shared_ptr<Tutorial> BlockExplanation();
    static std::shared_ptr<Tutorial> AttackBearSecondTime();
    static std::shared_ptr<Tutorial> WaitForBearAttack2();
    static std::shared_ptr<Tutorial> BeginFinishBearBattle();
    static std::shared_ptr<Tutorial> EquipSword();
    static std::shared_ptr<Tutorial> EquipSlash();
    static std::shared_ptr<Tutorial> ExplainSlash();
    static std::shared_ptr<Tutorial> ExplainSlash2();
    static std::shared_ptr<Tutorial> ExplainSlash3();
    static std::shared_ptr<Tutorial> FinishBear();
    static std::shared_ptr<Tutorial> BearDefeated();
    // The home stretch
    static std::shared_ptr<Tutorial> HomeStretch();
    static std::shared_ptr<Tutorial> HomeStretch2();
    static std::shared_ptr<Tutorial> SpawnFinalBoard();
    static std::shared_ptr<Tutorial> Congrats();
    static std::shared_ptr<Tutorial> TutorialOver();
    // Every frame: keeps the take-or-trash bar shown or hidden.
    static engine::Routine AcquireTileBarWatcher(bool visibility);
    // Every frame: keeps the take-or-trash bar's trash button hidden.
    static engine::Routine Acquire4Helper();

    // The one-time tips. A tip whose subject is missing (no view to point at) shows its text
    // with no spotlight.
    static std::shared_ptr<Tutorial> Reward();
    static std::shared_ptr<Tutorial> ReplaceTile();
    static std::shared_ptr<Tutorial> ReplaceTile2();
    static std::shared_ptr<Tutorial> VavivoviFlee();
    static std::shared_ptr<Tutorial> Flee2();
    static std::shared_ptr<Tutorial> Regeneration();
    static std::shared_ptr<Tutorial> Regeneration2();
    static std::shared_ptr<Tutorial> Corrupted(Tile* monster);
    static std::shared_ptr<Tutorial> Corrupted2();
    static std::shared_ptr<Tutorial> Poisoned();
    static std::shared_ptr<Tutorial> Poisoned2();
    static std::shared_ptr<Tutorial> Marked(Tile* unit);
    static std::shared_ptr<Tutorial> Bleed(Tile* unit);
    static std::shared_ptr<Tutorial> TagTeam(Tile* tile);
    static std::shared_ptr<Tutorial> CompanionLeveling();
    static std::shared_ptr<Tutorial> Trap1(Tile* tile);
    static std::shared_ptr<Tutorial> Trap2();
    static std::shared_ptr<Tutorial> Trap3();
    static std::shared_ptr<Tutorial> Push1(Tile* tile);
    static std::shared_ptr<Tutorial> Push2();
    static std::shared_ptr<Tutorial> BasicCompanion(Tile* unit);
    static std::shared_ptr<Tutorial> Burned(Tile* unit);
    static std::shared_ptr<Tutorial> Frozen(Tile* unit);
    static std::shared_ptr<Tutorial> Piercing();
    static std::shared_ptr<Tutorial> Quick();
    static std::shared_ptr<Tutorial> Prestige();
    static std::shared_ptr<Tutorial> Prestige2();
    static std::shared_ptr<Tutorial> Prestige3();
    static std::shared_ptr<Tutorial> Parry();
    static std::shared_ptr<Tutorial> Parry2();
    static std::shared_ptr<Tutorial> Stunned(Tile* unit);
    static std::shared_ptr<Tutorial> ArmoredUnit(Tile* unit);
    static std::shared_ptr<Tutorial> FirstDeath();
    static std::shared_ptr<Tutorial> FirstDeath2();
    static std::shared_ptr<Tutorial> Shop();

    // The object templates' names the tips look for on screens built elsewhere.
    static constexpr const char* NEW_GAME_DESCRIPTION_OBJECT = "NewGameDescription";
    static constexpr const char* SHOP_BUTTON_OBJECT = "ShopButton";
    // Marked targets take this much extra damage, as the mark tip says.
    static constexpr int MARK_EXTRA_DAMAGE = 2;
    static constexpr float FLEE_SPOTLIGHT_DELAY = 0.3f;
};

// The tutorials' start-up: the starter the rules and effects use to begin the tutorials.
struct TutorialInstaller
{
    static void Install();
};

} // namespace game
