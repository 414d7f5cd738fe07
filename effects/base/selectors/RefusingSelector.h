#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// A target selector that keeps its tile from being activated, with the no-target text, while it
// lists nothing, so the player learns it before choosing a target that is not there.
class RefusingSelector : public Effect
{
public:
    ~RefusingSelector() override;

    TileList ValidTargets() const override = 0;
    bool CanThisTileActivate(game::Tile* tile) const override;
    std::string GetCantActivateReason() const override;
    using Effect::GetCantActivateReason;
    // With OnArrival::RedrawTile, re-draws its own tile, so the card shows at once whether it can
    // be activated on the board it arrives on.
    void OnAddedToDungeon(game::Tile* tile) override;

protected:
    enum class OnArrival
    {
        KeepView,
        RedrawTile,
    };

    explicit RefusingSelector(OnArrival onArrival = OnArrival::KeepView);

private:
    OnArrival _onArrival;
};

} // namespace game
