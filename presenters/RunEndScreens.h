#pragma once

#include "engine/Routine.h"
#include "presenters/NarratorStage.h"
#include "presenters/PresenterSlot.h"

#include <string>
#include <vector>

namespace game
{

class GameState;

// The screens and props that close a run: the narrator putting the board away, his page
// dialogs and the props of the victory, and the end-of-run screen that awards experience and
// leads to the summary. The front end installs the drawing version; the headless class's routines
// end at once (a dialog counts as clicked through), which is what a headless run wants.
class RunEndScreens
{
public:
    using Slot = PresenterSlot<RunEndScreens>;
    static RunEndScreens& Get() { return Slot::Get(); }

    virtual ~RunEndScreens() = default;

    // The hero card dissolves (the hero died in battle).
    virtual void DissolveHeroCard() = 0;
    // The narrator hides his box, with or without its animation.
    virtual engine::Routine HideBox(bool showAnimation) = 0;
    // The narrator's page dialog, one voice line per page; ends once the last page is clicked.
    virtual engine::Routine Dialog(const std::vector<std::string>& pages,
                                   const std::vector<std::string>& voices) = 0;
    // The television rises into view, or goes away again.
    virtual engine::Routine ShowTelevision() = 0;
    virtual engine::Routine HideTelevision() = 0;
    // The final boss's defeat on the television screen.
    virtual void ShowTelevisionDefeat() = 0;
    virtual void ShowTea() = 0;
    virtual void DismissTea() = 0;
    // The end-of-run screen for the run, telling whether a prestige level was opened.
    virtual void ShowEndOfRun(GameState& run, bool prestigeUnlocked) = 0;
};

template <> RunEndScreens& PresenterSlot<RunEndScreens>::Headless();

} // namespace game
