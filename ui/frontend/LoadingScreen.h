#pragma once

#include <string>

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
};

} // namespace game
