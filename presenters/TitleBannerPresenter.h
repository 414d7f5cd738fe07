#pragma once

#include "presenters/PresenterSlot.h"

#include <string>

namespace game
{

// The waving title banner over a screen (a reward, a perk choice), drawn by the between-dungeon
// screens once they exist; until then, and headless, no banner shows.
class TitleBannerPresenter
{
public:
    using Slot = PresenterSlot<TitleBannerPresenter>;
    static TitleBannerPresenter& Get() { return Slot::Get(); }

    // Where the banner settles when no height is asked.
    static constexpr float DEFAULT_HEIGHT = -1.0f;

    virtual ~TitleBannerPresenter() = default;

    // The banner with the text in capitals, settling at finalY, with its looping sound.
    virtual void Show(const std::string& text, float finalY) = 0;
    // Stops the banner's sound and hides it.
    virtual void Dismiss() = 0;
};

template <> TitleBannerPresenter& PresenterSlot<TitleBannerPresenter>::Headless();

} // namespace game
