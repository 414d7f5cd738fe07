#pragma once

#include "presenters/SelectionPresenter.h"

namespace game
{

// SelectionPresenter with no screen: nothing is drawn and every wait ends at once.
class HeadlessSelectionPresenter : public SelectionPresenter
{
public:
    void HideInfoBox() override {}
    void UnhighlightAllTiles() override {}
    void ReleaseHighlights() override {}
    void HighlightTile(Tile& /*tile*/) override {}
    void FinishTweens(Tile& /*tile*/) override {}
    void ShowSelected(Tile& /*tile*/) override {}
    engine::Routine RaiseMonster(Tile& /*tile*/) override { co_return; }
    void OpenTakeBar(Tile& /*tile*/, bool /*showReplaceWarning*/,
                     std::function<void()> /*dismissed*/) override
    {
    }
    void BeginSelected(Tile& /*tile*/) override {}
    void ShowDeselected(Tile& /*tile*/) override {}
    engine::Routine FlyBack(Tile& /*tile*/, int /*cell*/) override { co_return; }
    void Tidy(Tile& /*tile*/) override {}
    void RemoveBoardTap(Tile& /*tile*/) override {}
    void AddBoardTap(Tile& /*tile*/) override {}
    void ShowActionButtons(Tile& /*tile*/) override {}
    void ParkRemovedView(Tile& /*tile*/) override {}
    engine::Routine PrepareReplacement(Tile& /*newTile*/) override { co_return; }
    void PlaceReplacement(Tile& /*newTile*/, Tile& /*oldTile*/) override {}
};

} // namespace game
