#pragma once

#include "model/Effect.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game
{

class TileFilter;

// Opens a choose-one draft over the board: three tiles of fixed ids, or up to three drawn from
// the dungeon hero's card pool through a filter. The chosen tile goes into the belt for free,
// or to the on-take action when one is set. The draft does not hold up the timeline.
class DraftCard final : public Effect
{
public:
    DraftCard();
    DraftCard(std::shared_ptr<TileFilter> filter, int minRarity);
    // The ids are built at once with the global locator and kept with the effect.
    explicit DraftCard(const std::vector<std::string>& tileIds);
    ~DraftCard() override;

    void Describe(engine::ObjectMapper& mapper);
    // Opens the screen and returns as soon as it is up. With nothing to offer no screen opens
    // (it could not be left): the player is told, and the draft is over.
    void Apply() override;
    // A tile whose draft has nothing to offer cannot be used, so its use is not spent.
    bool CanThisTileActivate(game::Tile* tile) const override;
    std::string GetCantActivateReason() const override;
    using Effect::GetCantActivateReason;

    std::shared_ptr<DraftCard> SetOnTakeTileAction(std::function<void(game::Tile*)> action);
    std::shared_ptr<DraftCard> SetCustomConfirmSfx(std::string sound);

    // The tiles this draft would offer now, before traps are taken out. Fixed ids give fresh
    // tiles on every call, so no two uses ever share a tile object.
    std::vector<std::shared_ptr<game::Tile>> OfferedTiles() const;

    std::string CustomConfirmSfx;

private:
    // Whether a use would offer at least one tile; draws nothing.
    bool HasAnythingToOffer() const;
    void RebindFixedTiles();

    std::shared_ptr<TileFilter> _filter;
    int _minRarity = 0;
    std::vector<std::shared_ptr<game::Tile>> _tileIds;
    std::function<void(game::Tile*)> _onTakeTileAction;
};

} // namespace game
