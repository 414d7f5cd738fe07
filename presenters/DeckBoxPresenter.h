#pragma once

#include "presenters/PresenterSlot.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game
{

class Tile;

// The box that lists a deck's tiles (the dungeon deck, the hero's deck), drawn by the
// between-dungeon screens once they exist; until then, and headless, nothing opens.
class DeckBoxPresenter
{
public:
    using Slot = PresenterSlot<DeckBoxPresenter>;
    static DeckBoxPresenter& Get() { return Slot::Get(); }

    struct Request
    {
        std::vector<std::shared_ptr<Tile>> deck;
        std::string title;
        bool shouldSort = false;
        // Replaces the box's own subtitle when not empty.
        std::string subtitleOverrideText;
        // Runs when a listed tile is tapped; none leaves taps to the box.
        std::function<void(Tile&)> onTileTapped;
    };

    virtual ~DeckBoxPresenter() = default;

    virtual void Show(const Request& /*request*/) {}
};

} // namespace game
