#pragma once

namespace engine
{
class AssetCatalog;
class SceneManager;
class SceneObject;
} // namespace engine

namespace game
{

// The templates of the dungeon screen's heads-up display: the top bar with its deck and gold
// counters, the hero's bubble, the tile tooltip and the keyword panel.
struct HudTemplates
{
    static void Register(engine::AssetCatalog& catalog);
    static engine::SceneObject& BuildHeroBubble(engine::SceneManager& scenes);
};

} // namespace game
