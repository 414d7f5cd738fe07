#pragma once

#include "model/Effect.h"

namespace game
{

// One gold cheaper while the hero is hidden in stealth, however many stealth effects there are.
class PrisonShank final : public Effect
{
public:
    PrisonShank();
    ~PrisonShank() override;

    int ModifyCost(game::Tile* tileToCheck, int cost) const override;
    // The price shown follows the hero's stealth.
    void OnBuffAppliedToHero(Hero* hero, Buff* buff) override;
    void OnBuffRemovedFromHero(Hero* hero, Buff* buff) override;
};

} // namespace game
