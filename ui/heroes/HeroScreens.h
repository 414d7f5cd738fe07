#pragma once

namespace engine
{
class AssetCatalog;
} // namespace engine

namespace game
{

// The screens around a run: the hero selection and confirmation, and the end-of-run screen,
// the prestige dialog, the run summary and the run history.
struct HeroScreens
{
    // Their templates, in place of the generic shapes of the same names.
    static void Register(engine::AssetCatalog& catalog);
    // The end of a run draws its screens from here on; leaving the hero selection goes back to
    // the main menu.
    static void Install();
    static void Uninstall();
};

} // namespace game
