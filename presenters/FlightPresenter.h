#pragma once

#include "engine/Math.h"
#include "presenters/PresenterSlot.h"

#include <functional>
#include <string>

namespace engine
{
class SceneObject;
}

namespace game
{

class Tile;

// Things that fly across the screen to show where a reward or a card goes: small sprites, cards
// and the gems of a cleared dungeon. The callers change the game state in the actions they
// pass; the presenter only decides when those run. This base is the headless presenter: nothing
// flies and every action runs at once, inside the call, in the order a screen would run them.
class FlightPresenter
{
public:
    using Slot = PresenterSlot<FlightPresenter>;
    static FlightPresenter& Get() { return Slot::Get(); }

    // Where a gem of a cleared dungeon sets off.
    enum class GemSource
    {
        // The deck counter of the top bar, once per card left in the deck.
        DeckCounter,
        // A board tile's view, which grows a little and hides once its gem is away.
        BoardTile,
        // A belt tile's view, which gets a punch; a tile without a view still counts its gem.
        BeltTile,
    };

    virtual ~FlightPresenter() = default;

    // One sprite of the pack flies from the source to a fixed point of the world at a fixed
    // speed after the delay; arrived runs when it is there. The source may be missing.
    virtual void FlySprite(const std::string& bundle, const std::string& spritePath,
                           const engine::SceneObject* source, engine::Vec3 destination,
                           float delaySeconds, const std::function<void()>& arrived) = 0;
    // The point of the world a flight aims at for the object: for something on the screen's
    // interface, the point the main camera shows under it.
    virtual engine::Vec3 WorldPointOf(const engine::SceneObject& object) const = 0;
    // The tile's card flies from the start object to the destination object; departed runs
    // once the next card may leave (the card itself is still under way then).
    virtual void FlyCard(Tile& tile, const engine::SceneObject* start,
                         const engine::SceneObject* destination,
                         const std::function<void()>& departed) = 0;
    // Before the first gem: the clearing snapshot and the gem sound start.
    virtual void BeginGems() = 0;
    // One gem sets off; arrived runs when it reaches the top (the run gains its gems then), next
    // when the following gem may leave. gemNumber drives the rising pitch.
    virtual void FlyGem(GemSource source, const Tile* tile, int gemNumber,
                        const std::function<void()>& arrived,
                        const std::function<void()>& next) = 0;
    // After the last gem: the sounds stop and, after a short pause, done runs.
    virtual void EndGems(const std::function<void()>& done) = 0;
};

template <> FlightPresenter& PresenterSlot<FlightPresenter>::Headless();

} // namespace game
