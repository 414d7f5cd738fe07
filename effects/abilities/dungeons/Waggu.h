#pragma once

#include "model/Buff.h"
#include "model/Effect.h"

namespace game
{

// The gobloid capital: when the dungeon starts three tranquilizers join the bottom of the deck and
// the deck is shuffled behind its top card, and every gobloid that lands on the board hits harder.
class Waggu final : public Effect
{
public:
    static constexpr const char* TRANQUILIZER = "Tranquilizer";

    // A gobloid's bonus damage, the same at every level.
    class WagguBuff final : public Buff
    {
    public:
        static constexpr int FLAT_DAMAGE_AMOUNT = 1;

        WagguBuff();

        int FlatDamageDealt() const override { return FLAT_DAMAGE_AMOUNT; }
    };

    Waggu();
    ~Waggu() override;

    // Whether the tile is one of the capital's own gobloids.
    static bool IsGobloid(const Tile& tile);
};

} // namespace game
