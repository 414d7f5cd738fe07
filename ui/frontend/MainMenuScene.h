#pragma once

#include "engine/Event.h"

namespace game
{

// The main menu. Showing it resets the run-only state first.
struct MainMenuScene
{
    static void Show();
    // Raised each time the menu is shown (the return-to-menu sequence ends here).
    static engine::Event<>& Shown();
};

} // namespace game
