/*
 * Recorders that override the headless presenters and keep what they are told in public fields,
 * which a test reads afterwards. They draw nothing and do not call the base versions. Entries pile
 * up for as long as the recorder lives, so one used across several battles holds them all.
 */
#pragma once

#include "model/GameState.h"
#include "presenters/BattleAnimations.h"
#include "presenters/CombatTextPresenter.h"
#include "presenters/RunEndScreens.h"
#include "presenters/ToastPresenter.h"
#include "presenters/headless/HeadlessCombatTextPresenter.h"
#include "presenters/headless/HeadlessRunEndScreens.h"
#include "presenters/headless/HeadlessToastPresenter.h"
#include "tests/support/Installed.h"

#include <memory>
#include <string>
#include <vector>

namespace game::testing
{

// Seams that write down what the battle and the dungeon showed, installed for one test and removed
// after.
class TextRecorder final : public HeadlessCombatTextPresenter
{
public:
    // Only the text is kept; unit, kind and colour cannot be checked through this recorder.
    void ShowNumber(Unit& /*unit*/, Kind /*kind*/, const std::string& text,
                    std::optional<engine::Color> /*color*/) override
    {
        numbers.push_back(text);
    }
    void ShowScrollingText(const std::string& text) override { words.push_back(text); }

    std::vector<std::string> numbers;
    std::vector<std::string> words;
};

class EndRecorder final : public HeadlessRunEndScreens
{
public:
    // The co_return makes this a coroutine that ends without waiting, so the dialog never holds up
    // the run. Pages add up over calls: dialogs of 2 and 3 pages leave 5.
    engine::Routine Dialog(const std::vector<std::string>& pages,
                           const std::vector<std::string>& /*voices*/) override
    {
        dialogPages += static_cast<int>(pages.size());
        co_return;
    }
    void ShowEndOfRun(GameState& run, bool prestigeUnlocked) override
    {
        // The counter shows whether the screen came up more than once; the two flags hold just the
        // latest call's values, copied while the run is at hand.
        ++endScreens;
        wasVictory = run.IsVictory;
        unlocked = prestigeUnlocked;
    }

    int dialogPages = 0;
    int endScreens = 0;
    bool wasVictory = false;
    bool unlocked = false;
};

// The refusals shown as toasts, in order.
class ToastRecorder final : public HeadlessToastPresenter
{
public:
    void ShowError(const std::string& message, double /*seconds*/) override
    {
        errors.push_back(message);
    }

    std::vector<std::string> errors;
};

} // namespace game::testing
