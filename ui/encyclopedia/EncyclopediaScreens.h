#pragma once

namespace engine
{
class AssetCatalog;
} // namespace engine

namespace game
{

// The book of tiles: its template, and the main menu's route to it.
struct EncyclopediaScreens
{
    static void Register(engine::AssetCatalog& catalog);
    // The menu's encyclopedia button opens the book from here on; every other route stays with
    // the routes installed before.
    static void Install();
    static void Uninstall();
};

} // namespace game
