#pragma once

#include "presenters/PresenterSlot.h"

#include <functional>

namespace game
{

// Where the main menu's buttons lead. The hero selection and the screens of the other menus
// install theirs when they are built; the default answers for a game without them: a new run
// starts at once with the first unlocked hero, and the menus it has no screen for are hidden.
class FrontendRoutes
{
public:
    using Slot = PresenterSlot<FrontendRoutes>;
    static FrontendRoutes& Get() { return Slot::Get(); }

    virtual ~FrontendRoutes() = default;

    // A new standard run, after the menu has gone: the hero selection.
    virtual void BeginStandardRun();

    // Whether the menu shows the button, and what it opens. onClosed brings the menu back.
    virtual bool HasRunHistory() const { return false; }
    virtual void ShowRunHistory(std::function<void()> onClosed) { onClosed(); }
    // The online dialogs' own: shown while they are installed.
    virtual bool HasDailyChallenge() const;
    virtual void ShowDailyChallenge();
    virtual bool HasEncyclopedia() const { return false; }
    virtual void ShowEncyclopedia(std::function<void()> onClosed) { onClosed(); }
    virtual bool HasCredits() const { return false; }
    virtual void ShowCredits() {}
    // The game-mode chooser: shown while its screens have installed their opener.
    virtual bool HasGameModes() const;
    virtual void ShowGameModes(std::function<void()> onClosed);

    using GameModeOpener = std::function<void(std::function<void()> onClosed)>;
    static void SetGameModeOpener(GameModeOpener opener);
};

} // namespace game
