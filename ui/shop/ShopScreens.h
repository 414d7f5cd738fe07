#pragma once

namespace engine
{
class AssetCatalog;
}

namespace game
{

// The gem shop, its buy view and the deck box: Register adds their templates, Install puts
// them behind the deck-box seam, Uninstall puts the headless default back.
struct ShopScreens
{
    static void Register(engine::AssetCatalog& catalog);
    static void Install();
    static void Uninstall();
};

} // namespace game
