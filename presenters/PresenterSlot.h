#pragma once

#include <memory>
#include <utility>

namespace game
{

// The install point of one presentation interface: the views of the game scene install theirs
// when they are built, and until then (and in headless runs and tests) the interface's own base
// class answers, which draws nothing and reports every animation finished at once. The rules
// and tasks therefore run the same with or without a screen.
template <class Interface> class PresenterSlot
{
public:
    static Interface& Get() { return _installed != nullptr ? *_installed : Headless(); }
    // None goes back to the headless base.
    static void Install(std::unique_ptr<Interface> presenter) { _installed = std::move(presenter); }
    // Hands the installed presenter over and leaves the headless base answering: a presenter
    // that adds to another's work takes it this way and forwards to it.
    static std::unique_ptr<Interface> Release() { return std::move(_installed); }

private:
    static Interface& Headless()
    {
        static Interface headless;
        return headless;
    }

    static inline std::unique_ptr<Interface> _installed;
};

} // namespace game
