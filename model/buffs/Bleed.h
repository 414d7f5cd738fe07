#pragma once

#include "model/Buff.h"

#include <string>

namespace game
{

// A monster bleeding takes more from every blow of the hero or a minion, and bleeds one stack
// more after every exchange of blows while it lives.
class Bleed final : public Buff
{
public:
    Bleed();

    std::string GetNumericRepresentation() const override { return NumberRepresentation(); }
    std::string NumberRepresentation() const override { return std::to_string(Level() + 1); }
    int FlatDamageForOpponent() const override { return Level() + 1; }
    void AfterBattleRound() override;
};

} // namespace game
