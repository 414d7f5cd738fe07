#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Gives a fresh buff of its kind, at the kind's own level, to the hero or to the monster when
// a battle begins.
class GainBuffAtStartOfBattle final : public Effect
{
public:
    GainBuffAtStartOfBattle();
    GainBuffAtStartOfBattle(std::string typeOfBuffToCreate, bool shouldTargetHero);
    ~GainBuffAtStartOfBattle() override;

    void Describe(engine::ObjectMapper& mapper);
    void OnBattleBegin() override;

private:
    std::string _typeOfBuffToCreate;
    bool _shouldTargetHero = false;
};

} // namespace game
