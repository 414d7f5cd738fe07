#pragma once

#include "profile/ExperienceTable.h"

#include <array>
#include <climits>

namespace game
{

class Monster;

// The balance numbers many rules share, in groups. The two computed values pass a base number
// through the adjusters that the run's effects and prestige levels hold.
struct Numbers
{
    // Durability of tiles that never wear out.
    static constexpr int INFINITE = INT_MAX;

    struct Hero
    {
        static constexpr int BASE_HP = 10;
        static constexpr int BASE_ATTACK = 2;
        static constexpr int BASE_DECK_SIZE = 10;
        static constexpr int BASE_HP_FROM_DISCARD = 2;
        static constexpr int BASE_COINS_FROM_DISCARD = 1;
        static constexpr int DUNGEON_COMPLETE_CONSTITUTION_BONUS = 1;
        static constexpr int DUNGEON_COMPLETE_INTELLECT_BONUS = 1;
        // The experience each level needs on top of the one before; index n is level n.
        static constexpr std::array<int, 10> XP_REQUIRED = ExperienceTable::XP_REQUIRED;
    };

    struct Board
    {
        static constexpr int BOARD_TILE_COUNT = 9;
        static constexpr float TILE_BOARD_SCALE = 1.0f;
    };

    struct Points
    {
        static constexpr int POINTS_PER_ENEMY = 4;
        static constexpr int POINTS_PER_CARD_IN_DECK = 1;
        static constexpr int POINTS_PER_TILE_ACQUIRED = 2;
        static constexpr int PointsPerGold = 5;
        static constexpr int MaxSpeedBonus = 90;
    };

    struct Attributes
    {
        static constexpr int GEM_COST_TO_BUY_POINT = 25;
        static constexpr int HP_PER_POINT = 2;
        static constexpr int DECK_SIZE_PER_POINT = 2;
        static constexpr int COINS_PER_POINT = 2;
        static constexpr int ATTACK_PER_POINT = 1;
    };

    struct Gems
    {
        static constexpr int GEM_PER_UNUSED_ITEM = 5;
        static constexpr int GEM_BASE_FOR_DUNGEON_COMPLETION = 10;
        static constexpr int GEM_PACK_COST = 10;
        static constexpr int SHOP_COMMON = 15;
        static constexpr int SHOP_RARE = 25;
        static constexpr int SHOP_EPIC = 40;
        static constexpr int SHOP_REROLL_COST = 10;

        // The base bonus through the gem adjuster of every prestige level up to the run's, for
        // the run hero's class; the base alone without a run.
        static int GemsForDungeonCompletion();
    };

    struct MonsterNumbers
    {
        static constexpr int COINS_PER_MONSTER = 1;

        // The base reward through the gold adjusters of the current dungeon's special effects,
        // the run-wide effects and the monster's own effects, in that order. No floor: an
        // adjuster may make a kill cost gold.
        static int GoldRewardForMonsterKill(game::Monster* monster);
    };
};

} // namespace game
