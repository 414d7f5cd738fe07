#pragma once

#include "presenters/BoardActionViews.h"

namespace game
{

// What the board's effects show on the drawn board: the deck counter and its preview, the floor
// cells and perk stickers conjured cards start from, a shaken trap, a tombstone's rise and
// sink, the priest's change of form, and the narrator hushed by the tiles that silence him.
class DrawnBoardActionViews final : public BoardActionViews
{
public:
    void SyncDeckRemaining() override;
    void UpdateNextTileView() override;
    std::optional<engine::Vec3> FloorCellPosition(int cell) const override;
    std::optional<engine::Vec3> PerkViewPosition(const std::string& perkId) const override;
    engine::Routine ShakeTileView(Tile& tile) override;
    void SetDepthShadow(Tile& tile, bool isOn) override;
    void RemoveProhibitedMarker(Tile& tile) override;
    void SetTileViewScale(Tile& tile, float scale) override;
    engine::Routine TweenTileViewScale(Tile& tile, float scale, float seconds,
                                       bool inCirc) override;
    void ShowHeroFormChange(Hero& hero, const std::string& effectsAsset) override;
    void SilenceNarrator(float seconds) override;
};

} // namespace game
