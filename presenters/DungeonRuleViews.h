#pragma once

#include "presenters/PresenterSlot.h"

namespace game
{

// What the dungeons' own rules show beyond sounds: the cross on the deck counter when the top of
// the deck burns, and the poison cloud at the top bar's hero bubble. The dungeon screen installs
// its own; the headless class shows nothing.
class DungeonRuleViews
{
public:
    using Slot = PresenterSlot<DungeonRuleViews>;
    static DungeonRuleViews& Get() { return Slot::Get(); }

    virtual ~DungeonRuleViews() = default;

    // The cross over the deck counter grows from nothing to 1.5 times its size in 0.3 s, then
    // hides.
    virtual void ShowTopOfDeckBurnt() = 0;
    // The poison effect plays at the hero bubble, when there is one.
    virtual void ShowPoisonAtHeroBubble() = 0;
};

template <> DungeonRuleViews& PresenterSlot<DungeonRuleViews>::Headless();

} // namespace game
