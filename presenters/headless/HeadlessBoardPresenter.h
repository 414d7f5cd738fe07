#pragma once

#include "presenters/BoardPresenter.h"

namespace game
{

// BoardPresenter with no screen: nothing is drawn and every wait ends at once.
class HeadlessBoardPresenter : public BoardPresenter
{
public:
    void AttachBoard(Board& /*board*/) override {}
    void Recycle() override {}
    void Sync() override {}
    void SettleGravity() override {}
    void CleanupTiles() override {}
    void CreateTileView(Tile& /*tile*/) override {}
    void DropTileIntoCell(Tile& /*tile*/, int /*cell*/, float /*delaySeconds*/,
                          const std::function<void()>& landed) override
    {
        landed();
    }
    void AddTileBehaviors(Tile& /*tile*/, bool /*isTappable*/) override {}
    void PlaceTileOnCell(Tile& /*tile*/, int /*cell*/) override {}
    void PlaceTileInBeltSlot(Tile& /*tile*/, int /*slot*/) override {}
    void DisableTileTaps(Tile& /*tile*/) override {}
    void HideTileView(Tile& /*tile*/) override {}
    void ReleaseTileView(Tile& /*tile*/) override {}
    void ShowConjuredCard(Tile& /*card*/, engine::Vec3 /*position*/, float /*timeMultiplier*/,
                          const std::function<void()>& shown) override
    {
        shown();
    }
    void FlyTileIntoDeck(Tile& /*tile*/, float /*timeMultiplier*/,
                         const std::function<void()>& arrived) override
    {
        arrived();
    }
    std::optional<engine::Vec3> TileViewPosition(const Tile& /*tile*/) const override
    {
        return std::nullopt;
    }
    engine::SceneObject* ShowFx(engine::Vec3 /*position*/, const std::string& /*effectPath*/,
                                engine::SceneObject* /*parent*/) override
    {
        return nullptr;
    }
    engine::SceneObject* CreateFx(const std::string& /*effectPath*/) override { return nullptr; }
    void SyncBeltAndHero(Belt& /*belt*/) override {}
};

} // namespace game
