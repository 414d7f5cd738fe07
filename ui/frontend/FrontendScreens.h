#pragma once

#include <vector>

namespace engine
{
class AssetCatalog;
class Platform;
class Preferences;
class Screen;
struct Resolution;
} // namespace engine

namespace game
{

// The front end's hook-up at start-up: the device preferences its settings read and write, the
// Escape key's way to the settings dialog, and the templates of its screens.
struct FrontendScreens
{
    // Before the game scene is built. Either may be none (tests that boot without).
    static void Install(engine::Preferences* preferences, engine::Platform* platform);
    static void Register(engine::AssetCatalog& catalog);
    // The device preferences in use, or none.
    static engine::Preferences* Preferences();
    // The desktop's services (the clipboard, the browser), or none.
    static engine::Platform* Platform();

    // Device preferences of the front end. "developer-tools" (int, off when absent or not 1)
    // shows the data tools of the settings dialog.
    static constexpr const char* PREF_TOP_MARGIN = "top-margin";
    static constexpr const char* PREF_DEVELOPER_TOOLS = "developer-tools";
    static constexpr float TOP_MARGIN_ON = -60.0f;
    static float TopMargin();
    static bool AreDeveloperToolsOn();

    // The window's size the player chose in the settings, kept on this machine: "screen-width"
    // and "screen-height" (ints) and "screen-fullscreen" (int, 1 for full screen).
    static constexpr const char* PREF_SCREEN_WIDTH = "screen-width";
    static constexpr const char* PREF_SCREEN_HEIGHT = "screen-height";
    static constexpr const char* PREF_FULL_SCREEN = "screen-fullscreen";
    // Sizes the window as last chosen; a size the display cannot show gives the desktop's size,
    // logged, and leaves the stored choice and every other preference as they are. Without a
    // stored choice the window keeps the size it opened with.
    static void ApplySavedResolution();
    // Applies a size chosen in the settings and keeps it for the next start; false, with the
    // window as it was, when the window system refused it.
    static bool ChooseResolution(int width, int height, bool fullScreen);
    // The sizes the settings offer, smallest width first (then smallest height): full screen,
    // the display's modes; in a window also the usual window sizes that fit the desktop and the
    // window's own size, since a window can take any of them whatever modes the display lists.
    static std::vector<engine::Resolution> OfferedResolutions(const engine::Screen& screen);
    // The profile's run-in-background choice, handed to the engine.
    static void ApplyRunInBackground();
};

} // namespace game
