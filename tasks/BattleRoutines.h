#pragma once

namespace engine
{
class Component;
}

namespace game
{

// Where the battle tasks run their routines and how long their waits last.
struct BattleRoutines
{
    // The game scene's view directory, so that leaving the scene stops a fight in progress;
    // the shared host when there is no game scene (a headless run).
    static engine::Component& SceneHost();
    // The player's animation speed setting; battle waits are divided by it.
    static double AnimationSpeed();
};

} // namespace game
