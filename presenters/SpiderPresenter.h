#pragma once

#include "engine/Routine.h"
#include "presenters/PresenterSlot.h"

namespace game
{

class Tile;

// The spider that comes down from above the board, takes a discarded card's view and climbs
// away with it. The dungeon views install theirs; headless, each leg is over at once.
class SpiderPresenter
{
public:
    using Slot = PresenterSlot<SpiderPresenter>;
    static SpiderPresenter& Get() { return Slot::Get(); }

    virtual ~SpiderPresenter() = default;

    // The spider comes down onto the tile's view and holds it when the routine ends.
    virtual engine::Routine Lower(Tile& tile) = 0;
    // The spider climbs back with the view; the routine ends when it has left.
    virtual engine::Routine Raise(Tile& tile) = 0;
    // The view goes back to its pool; the spider and the view are hidden.
    virtual void Release(Tile& tile) = 0;
};

template <> SpiderPresenter& PresenterSlot<SpiderPresenter>::Headless();

} // namespace game
