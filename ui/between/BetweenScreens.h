#pragma once

namespace engine
{
class AssetCatalog;
} // namespace engine

namespace game
{

// The between-dungeon screens on screen: their templates and the presenter the run rules reach
// them through. The screens not drawn yet keep the headless behaviour of the seam.
struct BetweenScreens
{
    static void Register(engine::AssetCatalog& catalog);
    static void Install();
};

} // namespace game
