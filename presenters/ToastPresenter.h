#pragma once

#include "presenters/PresenterSlot.h"

#include <string>

namespace game
{

// The short messages that pop up over the dungeon: an error toast with its sound, or a white
// notice with a sound of its own. The dungeon views install theirs; the headless class shows
// nothing.
class ToastPresenter
{
public:
    using Slot = PresenterSlot<ToastPresenter>;
    static ToastPresenter& Get() { return Slot::Get(); }

    virtual ~ToastPresenter() = default;

    virtual void ShowError(const std::string& message, double seconds) = 0;
    // Not a refusal: white, and the given sound in place of the error sound.
    virtual void ShowNotice(const std::string& message, const std::string& sound,
                            double seconds) = 0;
};

template <> ToastPresenter& PresenterSlot<ToastPresenter>::Headless();

} // namespace game
