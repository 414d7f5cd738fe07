#pragma once

namespace game
{

// The top bar of the dungeon screen, while one exists.
class TopBar
{
public:
    // TODO: the dungeon screen's top bar installs itself here while it exists; until the HUD
    // is built there is none.
    static TopBar* Instance() { return nullptr; }
};

} // namespace game
