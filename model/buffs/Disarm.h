#pragma once

#include "model/Buff.h"

#include <string>

namespace game
{

// While disarmed the hero cannot use weapons: attaching deselects the selected ones, and the
// disarm lasts until after the hero's next attack or the end of the battle. It keeps the shared
// default id, as it always has.
class Disarm final : public Buff
{
public:
    Disarm();

    void Attach(Unit* unit) override;
    std::string CantActivateReason() const override;
    void AfterAttack() override;
    void AfterLeaveBattle() override;
    bool CanTileActivate(Tile* tile) const override;
};

} // namespace game
