#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

class Belt;

// The base of the accept buttons that use a selected belt tile in two steps. An accepted press
// marks the effect in progress until every task queued before the mark's clearing has played,
// so a second press cannot use the tile twice while the first press's work still waits; and
// all accept buttons share one debounce key, so a press on any of them blocks presses on every
// other for a second. The mark belongs to the moment and is not saved: a reloaded run has no
// queued work, and a saved mark would never be cleared.
class ConfirmationButtonCommon : public Effect
{
public:
    static constexpr const char* DEBOUNCE_KEY = "RequiresConfirmation";
    // How far above its tile's card the button sits.
    static constexpr float BUTTON_RAISE = 100.0f;

    // On its own it shows no button; content uses one of the three buttons built on it.
    ConfirmationButtonCommon();
    ~ConfirmationButtonCommon() override;

    bool IsInProgress() const { return _isInProgress; }
    void MarkInProgress() { _isInProgress = true; }
    // Queues the clearing of the mark behind everything already queued on the main channel.
    void QueueNoLongerInProgress();
    // Takes the button away.
    void OnDeactivate() override;

protected:
    // Shows the button above the tile; each press runs the step under the shared debounce key.
    void ShowButton(const std::string& buttonAsset, const std::string& label,
                    std::function<void()> pressStep);
    // Every other tile of the belt hears that this tile was used, and so does the dungeon when
    // it is an ability.
    void AnnounceUse(const Belt* belt) const;

private:
    bool _isInProgress = false;
    int _confirmButton = 0;
};

} // namespace game
