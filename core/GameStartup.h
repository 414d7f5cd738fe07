#pragma once

namespace engine
{
class Engine;
}

namespace game
{

// Hooks the game onto a started engine: installs it for the game's singletons, hands the
// keyboard to the key bindings, registers the three scenes and loads the game scene, which ends
// in the main menu.
struct GameStartup
{
    static void Start(engine::Engine& engine);
};

} // namespace game
