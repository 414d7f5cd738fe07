#pragma once

#include "model/Buff.h"
#include "model/Effect.h"

namespace game
{

// The hero's next blow deals nothing; once it has landed, holy damage strikes the monster.
class Pacifism final : public Effect
{
public:
    // Stackable and without an id of its own.
    class Passive final : public Buff
    {
    public:
        Passive();

        int FlatDamageDealt() const override { return -DAMAGE; }
        void AfterAttack() override;
        void AfterLeaveBattle() override;
    };

    Pacifism();
    ~Pacifism() override;

    void Apply() override;

    static constexpr int DAMAGE = 99;
};

} // namespace game
