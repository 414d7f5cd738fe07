#pragma once

#include <memory>
#include <utility>

namespace game
{

// The install point of one presentation interface: the views of the game scene install theirs
// when they are built. Until then, and in headless runs and logic tests, the port's headless
// class (presenters/headless/) answers: it draws nothing and reports every animation finished
// at once, so the rules and tasks run the same with or without a screen. The shipped game's
// start-up test checks that every slot holds its drawn class once the game scene is up.
template <class Interface> class PresenterSlot
{
public:
    static Interface& Get() { return _installed != nullptr ? *_installed : Headless(); }
    // None goes back to the headless class.
    static void Install(std::unique_ptr<Interface> presenter) { _installed = std::move(presenter); }
    // Hands the installed presenter over and leaves the headless class answering: a presenter
    // that adds to another's work takes it this way and forwards to it.
    static std::unique_ptr<Interface> Release() { return std::move(_installed); }
    static bool IsInstalled() { return _installed != nullptr; }

    // The port's headless instance, defined beside the headless class of each port.
    static Interface& Headless();

private:
    static inline std::unique_ptr<Interface> _installed;
};

} // namespace game
