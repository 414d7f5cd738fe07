#pragma once

#include <string>

namespace engine
{
class Engine;
class Platform;
class Preferences;
} // namespace engine

namespace game
{

// Where the game's files live, as the app resolved them.
struct StartupFolders
{
    // The per-user data folder: the profile, the run save and their backups.
    std::string userData;
    // The read-only game data: language files, packs.
    std::string gameData;
    // The device's preferences (the online service's address); none in tests that boot without.
    engine::Preferences* preferences = nullptr;
    // The machine's name, for the cloud store's device id.
    std::string deviceName = {};
    // The desktop's clipboard and browser; none in tests.
    engine::Platform* platform = nullptr;
};

// Hooks the game onto a started engine: installs it for the game's singletons, hands the
// keyboard to the key bindings, loads the profile and the texts of its language, registers the
// three scenes and loads the game scene, which ends in the main menu.
struct GameStartup
{
    static void Start(engine::Engine& engine, const StartupFolders& folders);
    // Finishes the writes still queued; call once the frame loop has ended.
    static void Shutdown();
};

} // namespace game
