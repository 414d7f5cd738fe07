#pragma once

namespace engine
{
class AssetCatalog;
}

namespace game
{

// The online services' dialogs on screen: their templates, and the seam the main menu opens
// them through.
struct OnlineScreens
{
    static void Register(engine::AssetCatalog& catalog);
    static void Install();
    static void Uninstall();
};

} // namespace game
