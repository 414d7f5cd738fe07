#pragma once

namespace game
{

// The journey map behind its seam: Install puts the drawn map in, Uninstall the headless one.
struct MapScreens
{
    static void Install();
    static void Uninstall();
};

} // namespace game
