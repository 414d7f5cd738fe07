#pragma once

namespace engine
{
class AssetCatalog;
class Platform;
class Preferences;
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
};

} // namespace game
