#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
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
// and hide it as they come and go; it stays up in the dungeon, whose board has no settings
// button of its own, and sits lower by the "top-margin" preference.
class SettingsBar final : public engine::Component
{
public:
    static constexpr const char* DEBOUNCE_KEY = "SettingsBar";
    // Builds the bar on the game scene's canvas the first time; nothing without a game scene.
    static void Show();
    static void Hide();
    static SettingsBar* Instance() { return _instance.Get(); }

    engine::Button* SettingsButton() const { return _button.Get(); }
    // What the button does: a click, then (once in a second, with every other settings
    // button) the settings dialog.
    static void OpenSettings();
    // The button's press: in a dungeon nothing while its end is queued, else the board's tiles
    // settled first; then OpenSettings.
    static void PressButton();

protected:
    void OnDestroy() override;

private:
    static SettingsBar* Build();

    static inline engine::Handle<SettingsBar> _instance;
    engine::Handle<engine::Button> _button;
};

} // namespace game
