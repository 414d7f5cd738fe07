#pragma once

#include "presenters/PresenterSlot.h"

#include <functional>

namespace game
{

class Journey;

// The journey map between dungeons: it slides in, walks the hero token from the dungeon just
// left to the next one, shows the progress bar and the next location's card, and arms an OK
// bar whose button (and the map's own continue action) is the departure. This base is the
// headless map, on which the player departs at once.
class JourneyMapScreen
{
public:
    using Slot = PresenterSlot<JourneyMapScreen>;
    static JourneyMapScreen& Get() { return Slot::Get(); }

    virtual ~JourneyMapScreen() = default;

    // continueAction is what the player's continue runs; the map may run it more than once.
    virtual void Show(Journey& journey, int currentDungeonIndex,
                      const std::function<void()>& continueAction) = 0;
    // Dismisses the map, its shade, the progress bar, the location card and the OK bar.
    virtual void Dismiss() = 0;
};

template <> JourneyMapScreen& PresenterSlot<JourneyMapScreen>::Headless();

} // namespace game
