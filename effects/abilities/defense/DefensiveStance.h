#pragma once

#include "model/Buff.h"
#include "model/Effect.h"

#include <string>

namespace game
{

// Puts a stance on the hero for the rest of the battle: block every exchange, a weaker blow.
class DefensiveStance final : public Effect
{
public:
    // Not stackable: a second stance in the same battle changes nothing.
    class BlockBuff final : public Buff
    {
    public:
        BlockBuff();

        int BlockAdded() const override { return BLOCK; }
        int FlatDamageDealt() const override { return -DAMAGE_REDUCTION; }
        void AfterLeaveBattle() override;
    };

    DefensiveStance();
    ~DefensiveStance() override;

    void Apply() override;
    std::string Description() const override;
    std::string PrimaryAttributeString() const override;

    static constexpr int BLOCK = 2;
    static constexpr int DAMAGE_REDUCTION = 1;
};

} // namespace game
