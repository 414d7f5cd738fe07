#pragma once

#include "presenters/DungeonRuleViews.h"

namespace game
{

// DungeonRuleViews with no screen: nothing is drawn and every wait ends at once.
class HeadlessDungeonRuleViews : public DungeonRuleViews
{
public:
    void ShowTopOfDeckBurnt() override {}
    void ShowPoisonAtHeroBubble() override {}
};

} // namespace game
