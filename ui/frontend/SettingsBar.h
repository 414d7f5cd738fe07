#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/Button.h"

#include <string>

namespace engine
{
class SceneManager;
class SceneObject;
} // namespace engine

namespace game
{

// The strip at the top of the game scene with the button that opens the settings. Screens show
// and hide it as they come and go; a dungeon hides it, for the board's box carries a settings
// button of its own. It sits lower by the "top-margin" preference.
class SettingsBar final : public engine::Component
{
public:
    static constexpr const char* DEBOUNCE_KEY = "SettingsBar";
    // Builds the bar on the game scene's canvas the first time; nothing without a game scene.
    static void Show();
    static void Hide();
    // Show, unless a dungeon is being played: there the board's own button serves.
    static void ShowOutsideDungeon();
    static SettingsBar* Instance() { return _instance.Get(); }

    engine::Button* SettingsButton() const { return _button.Get(); }
    // What the button does: a click, then (once in a second, with every other settings
    // button) the settings dialog.
    static void OpenSettings();
    // The button's press: in a dungeon nothing while its end is queued, else the board's tiles
    // settled first; then OpenSettings.
    static void PressButton();
    // The bar's look: a slate square with three bone stripes, the sign of a menu of settings,
    // drawn under a parent that lies on a canvas; the square takes the clicks.
    static engine::Button& DrawButton(engine::SceneManager& scenes, engine::SceneObject& parent,
                                      engine::Vec2 size);

protected:
    void OnDestroy() override;

private:
    static SettingsBar* Build();

    static inline engine::Handle<SettingsBar> _instance;
    engine::Handle<engine::Button> _button;
};

// The settings button as a component of its own, for a template that carries one (the board's
// box): it presses as the bar's button does.
class SettingsButton final : public engine::Component
{
public:
    // The bar's button drawn under the parent, on a world-space canvas of its own.
    static SettingsButton& Build(engine::SceneManager& scenes, engine::SceneObject& parent,
                                 engine::Vec2 size);
    // Replaces every handler of the button by the press.
    void Bind(engine::Button& button);
    engine::Button* Button() const { return _button.Get(); }

private:
    engine::Handle<engine::Button> _button;
};

} // namespace game
