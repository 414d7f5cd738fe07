#pragma once

#include "presenters/PresenterSlot.h"

#include <functional>
#include <memory>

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

// Routes that add entries to the routes installed before them: every entry they do not
// override goes on to those, or to the defaults when none were installed. Each screen that
// adds a menu entry installs one of these over the others, so the order of installing does
// not matter and no entry is lost.
class ForwardingRoutes : public FrontendRoutes
{
public:
    explicit ForwardingRoutes(std::unique_ptr<FrontendRoutes> inner);

    // Puts an instance of Routes over the installed routes, once.
    template <class Routes> static void InstallOver()
    {
        if (dynamic_cast<Routes*>(&Get()) == nullptr)
        {
            Slot::Install(std::make_unique<Routes>(Slot::Release()));
        }
    }
    // Takes the outermost routes off when they are an instance of Routes.
    template <class Routes> static void Uninstall()
    {
        if (auto* routes = dynamic_cast<Routes*>(&Get()))
        {
            Slot::Install(std::move(static_cast<ForwardingRoutes*>(routes)->_inner));
        }
    }

    void BeginStandardRun() override { _inner->BeginStandardRun(); }
    bool HasRunHistory() const override { return _inner->HasRunHistory(); }
    void ShowRunHistory(std::function<void()> onClosed) override
    {
        _inner->ShowRunHistory(std::move(onClosed));
    }
    bool HasDailyChallenge() const override { return _inner->HasDailyChallenge(); }
    void ShowDailyChallenge() override { _inner->ShowDailyChallenge(); }
    bool HasEncyclopedia() const override { return _inner->HasEncyclopedia(); }
    void ShowEncyclopedia(std::function<void()> onClosed) override
    {
        _inner->ShowEncyclopedia(std::move(onClosed));
    }
    bool HasCredits() const override { return _inner->HasCredits(); }
    void ShowCredits() override { _inner->ShowCredits(); }
    bool HasGameModes() const override { return _inner->HasGameModes(); }
    void ShowGameModes(std::function<void()> onClosed) override
    {
        _inner->ShowGameModes(std::move(onClosed));
    }

private:
    std::unique_ptr<FrontendRoutes> _inner;
};

template <> FrontendRoutes& PresenterSlot<FrontendRoutes>::Headless();

} // namespace game
