#pragma once

#include "engine/Event.h"

#include <optional>

namespace engine
{
class AssetCatalog;
class SceneManager;
} // namespace engine

namespace game
{

class ViewLocator;

// The online services' dialogs on screen: their templates, and the seam the main menu opens
// them through.
struct OnlineScreens
{
    static void Register(engine::AssetCatalog& catalog);
    static void Install();
    // The overlay of web links and the build label on the game scene's interface canvas.
    static void Build(engine::SceneManager& scenes, ViewLocator& directory);
    static void Uninstall();

private:
    static inline std::optional<engine::EventToken> _menuShown;
};

} // namespace game
