#pragma once

namespace game
{

// Brings the player from anywhere back to the main menu, tearing down everything of the run
// that is on screen: pending tasks, screens, run-only state, and the game scene itself.
struct SceneNavigator
{
    // Starts the return-to-menu sequence on the persistent routine host, which survives the
    // sequence's own scene changes. Main thread only.
    static void GoToMainMenu();
};

} // namespace game
