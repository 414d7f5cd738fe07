#pragma once

#include "presenters/BoardActionViews.h"

namespace game
{

// BoardActionViews with no screen: nothing is drawn and every wait ends at once.
class HeadlessBoardActionViews : public BoardActionViews
{
public:
    void SyncDeckRemaining() override {}
    void UpdateNextTileView() override {}
    std::optional<engine::Vec3> FloorCellPosition(int /*cell*/) const override
    {
        return std::nullopt;
    }
    std::optional<engine::Vec3> PerkViewPosition(const std::string& /*perkId*/) const override
    {
        return std::nullopt;
    }
    engine::Routine ShakeTileView(Tile& /*tile*/) override { co_return; }
    void SetDepthShadow(Tile& /*tile*/, bool /*isOn*/) override {}
    void RemoveProhibitedMarker(Tile& /*tile*/) override {}
    void SetTileViewScale(Tile& /*tile*/, float /*scale*/) override {}
    engine::Routine TweenTileViewScale(Tile& /*tile*/, float /*scale*/, float /*seconds*/,
                                       bool /*inCirc*/) override
    {
        co_return;
    }
    void ShowHeroFormChange(Hero& /*hero*/, const std::string& /*effectsAsset*/) override {}
    void SilenceNarrator(float /*seconds*/) override {}
};

} // namespace game
