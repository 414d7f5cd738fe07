#pragma once

#include "model/Buff.h"
#include "model/Effect.h"

#include <string>

namespace game
{

// Puts a stackable damage buff on the hero for the rest of the battle.
class Frenzy final : public Effect
{
public:
    // Adds its bonus for each of its levels to every blow of its unit, until the battle ends.
    class FrenzyBuff final : public Buff
    {
    public:
        FrenzyBuff();
        explicit FrenzyBuff(int damageBonus);

        void Describe(engine::ObjectMapper& mapper);
        int FlatDamageDealt() const override;
        void AfterLeaveBattle() override;

        int DamageBonus = 0;
    };

    Frenzy();
    ~Frenzy() override;

    void Apply() override;
    std::string PrimaryAttributeString() const override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    using Effect::GetCantActivateReason;
    std::string GetCantActivateReason() const override;

    static constexpr int DAMAGE_BOOST = 2;
};

} // namespace game
