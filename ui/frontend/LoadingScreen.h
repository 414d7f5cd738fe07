#pragma once

#include <cstddef>
#include <string>

namespace engine
{
class Routine;
class SceneManager;
} // namespace engine

namespace game
{

class SaveData;

// The steps of the start-up sequence that set up the player's profile and texts.
struct LoadingScreen
{
    // Picks the language once per process: the profile's pending next language when one is
    // set (it becomes the language, and the profile is saved), else the profile's language,
    // else English; then loads that language's texts from the game data folder and expands
    // their markup. Returns the id of the language in force.
    static std::string ApplyLocalization(SaveData* profile, const std::string& gameDataFolder);

    // The boot scene's picture: the game's name and a bar that fills as the packs load.
    static void BuildBootScene(engine::SceneManager& scenes);
    // The bar shows loaded of total packs (full when there are none).
    static void Sync(std::size_t loaded, std::size_t total);
    // The bar's fill, 0 to 1; 0 without a boot scene.
    static float Progress();
    // Fades the loading screen out over the game scene, which is loaded by then, and ends when
    // it is transparent (at once without a boot scene).
    static engine::Routine FadeOut();
    // Ends the fade at once: the menu, shown early by a skipped intro, is never drawn under the
    // loading screen's last frames.
    static void EndFadeOut();
    // The loading screen's opacity, 1 until the fade; 0 without a boot scene.
    static float Opacity();
    static constexpr double FADE_OUT_SECONDS = 1.5;
    // Makes, once the game scene is up, the pooled objects every dungeon asks for at once (tile
    // views, coins, spell effects, hero cards), so that the first dungeon does not build them
    // mid-play. An asset a pack lacks is logged and skipped.
    static void PreloadAssets();
};

} // namespace game
