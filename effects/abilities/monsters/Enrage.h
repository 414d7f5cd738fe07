#pragma once

#include "engine/Routine.h"
#include "engine/audio/AudioTypes.h"
#include "model/Effect.h"

#include <memory>

namespace game
{

// A monster's special: every exchange of blows it survives makes each damage part of its
// attacks hit 1 harder, for the rest of its life. A looping growl follows the rage while the
// battle lasts; it stops when the monster dies, when the battle ends in any other way and when
// the rule itself goes away, so no growl outlives its battle.
class Enrage final : public Effect
{
public:
    static constexpr const char* COUNTER_PARAMETER = "enrageCounter";

    Enrage();
    ~Enrage() override;

    void Describe(engine::ObjectMapper& mapper);
    void OnAfterAttackPhase() override;
    int DamageAmount() const override { return _timesDamageTaken; }
    void OnMonsterDeath(Monster* monster) override;

    // The growl now playing; the zero handle when none plays.
    engine::EventInstance Loop() const { return _enrageSfx; }

private:
    void StopLoop();
    bool IsOwnBattleGoingOn() const;
    static engine::Routine StopWhenBattleEnds(std::weak_ptr<Enrage> self);

    int _timesDamageTaken = 0;
    engine::EventInstance _enrageSfx;
};

} // namespace game
