#pragma once

#include "presenters/PresenterSlot.h"

#include <functional>

namespace game
{

class Belt;
class Tile;

// The screen that asks which belt item to give up for an incoming tile when the belt is full.
// Choosing an item calls ReplaceItemWithOneFromBoardTask::ChooseItemToReplace; cancelling
// leaves the belt as it is. Either way the screen calls dismissed once, when it goes. The
// dungeon views install theirs; the headless class is cancelled at once.
class ReplaceScreenPresenter
{
public:
    using Slot = PresenterSlot<ReplaceScreenPresenter>;
    static ReplaceScreenPresenter& Get() { return Slot::Get(); }

    virtual ~ReplaceScreenPresenter() = default;

    // Shows the screen for the incoming tile, with the belt's tiles made choosable.
    virtual void Show(Tile& incoming, Belt& belt, std::function<void()> dismissed) = 0;
};

template <> ReplaceScreenPresenter& PresenterSlot<ReplaceScreenPresenter>::Headless();

} // namespace game
