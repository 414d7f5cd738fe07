#pragma once

namespace game
{

// The between-dungeon bar once the rewards of a cleared dungeon are done.
class PostDungeon
{
public:
    // The next-dungeon preview, the shop/deck/go bar and the perk strip, and the shop tutorial
    // the first time.
    static void SetupBottomBar();
};

} // namespace game
