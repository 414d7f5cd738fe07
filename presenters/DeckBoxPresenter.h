#pragma once

#include "presenters/PresenterSlot.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game
{

class Tile;

// The box that lists a deck's tiles (the dungeon deck, the hero's deck) and the gem shop whose
// deck button opens it: what the between-dungeon bar's Shop and Deck buttons open. Headless,
// nothing opens and each closes at once.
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

    virtual void Show(const Request& request) = 0;
    // The run's hero deck, with trashing; dismissed runs once the box has closed.
    virtual void ShowHeroDeck(const std::function<void()>& dismissed) = 0;
    // The gem shop over the run's stock; closed runs once the shop has closed.
    virtual void ShowShop(const std::function<void()>& closed) = 0;
};

template <> DeckBoxPresenter& PresenterSlot<DeckBoxPresenter>::Headless();

} // namespace game
