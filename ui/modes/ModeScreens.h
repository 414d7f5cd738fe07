#pragma once

namespace engine
{
class AssetCatalog;
}

namespace game
{

// The game-mode chooser and its two dialogs: their templates, and the main menu's way to them.
struct ModeScreens
{
    static void Register(engine::AssetCatalog& catalog);
    static void Install();
    static void Uninstall();
};

} // namespace game
