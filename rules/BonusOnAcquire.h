#pragma once

namespace game
{

class Tile;

// The health and gold that acquiring a tile costs or grants, summed from the board, the perks,
// the hero's buffs and the belt. Health is settled at once; gold arrives as a queued sum.
class BonusOnAcquire
{
public:
    // Negative: a health cost; positive: healing. The board's and the perks' bonuses, then the
    // hero's buffs adjust the sum, then the belt's bonuses are added; isReduced tells whether
    // the buffs and the belt made the result larger. A trap item costs and heals nothing.
    static int HealthAmount(Tile& tile, bool& isReduced);
    static int HealthAmount(Tile& tile);
    // The tile's own bonuses, the other board tiles' and the perks'; the belt and the buffs
    // take no part.
    static int GoldAmount(Tile& tile);
    // Applies the health amount to the dungeon hero. A health cost of a tile created during
    // play rather than drawn from the deck is waived.
    static void OnAcquire(Tile& tile);
    // Grants the gold amount as one queued sum; a tile still on the board also shows coins
    // rising from its cell. A negative amount is refused with an error.
    static void ApplyBonus(Tile& tile);
};

} // namespace game
