#pragma once

#include "model/Effect.h"

#include <memory>

namespace game
{

// Applies its effect when a battle begins. Usage rules build on it and set the effect themselves
// when they are attached to a tile.
class WhenEnterBattle : public Effect
{
public:
    WhenEnterBattle();
    explicit WhenEnterBattle(std::shared_ptr<Effect> effectToApply);
    ~WhenEnterBattle() override;

    void Describe(engine::ObjectMapper& mapper);
    void OnBattleBegin() override;

    std::shared_ptr<Effect> EffectToApply;
};

} // namespace game
