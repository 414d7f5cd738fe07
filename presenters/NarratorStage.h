#pragma once

#include "presenters/PresenterSlot.h"

#include <functional>

namespace game
{

class DailyChallenge;

// The narrator's moves around a dungeon: presenting the board when a dungeon begins, putting
// the board box away when it ends, and bringing the camera back to its place. This base is the
// headless narrator, which presents nothing and finishes at once.
class NarratorStage
{
public:
    using Slot = PresenterSlot<NarratorStage>;
    static NarratorStage& Get() { return Slot::Get(); }

    virtual ~NarratorStage() = default;

    // presented runs when the narrator has finished presenting the board.
    virtual void PresentBoard(const std::function<void()>& presented) { presented(); }
    virtual void HideBoardBox(bool /*showAnimation*/) {}
    virtual void ResetCameraView() {}
    // The narrator opens his coat on the hero selection, which receives the run modifier (none
    // for a standard run).
    virtual void OpenCoatOnHeroSelection(const DailyChallenge* /*customMods*/) {}
    // Portrait only: the camera pulls back for the run's start.
    virtual void PullCameraBackForRunStart() {}
};

} // namespace game
