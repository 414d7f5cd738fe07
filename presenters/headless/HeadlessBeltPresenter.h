#pragma once

#include "presenters/BeltPresenter.h"

namespace game
{

// BeltPresenter with no screen: nothing is drawn and every wait ends at once.
class HeadlessBeltPresenter : public BeltPresenter
{
public:
    void HideHeroBelt() override {}
    void ShowHeroBelt() override {}
    View* ShowCompanionBelt(Minion& /*companion*/, Belt& /*belt*/) override { return nullptr; }
    void HideBeltInUse(Belt& /*belt*/) override {}
    void MoveAboveDungeon() override {}
    void ShowSelection(Tile& /*tile*/, bool /*isSelected*/) override {}
    void ShowTooltip(Tile& /*tile*/, double /*seconds*/) override {}
    void DismissTooltip() override {}
    void SyncHeroCard() override {}
    void FlyIntoSlot(Tile& /*tile*/, int /*slot*/) override {}
    void AddBeltBehaviors(Tile& /*tile*/) override {}
    void RemoveFromSlot(Tile& /*tile*/) override {}
    void HideTileView(Tile& /*tile*/) override {}
};

} // namespace game
