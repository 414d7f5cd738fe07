#pragma once

namespace game
{

// The between-dungeon phase once a dungeon is cleared: its rewards, then the between-dungeon bar.
class PostDungeon
{
public:
    // What the dismissal of the dungeon-complete panel starts: the shop music, the rewards of
    // the dungeon just cleared, then the bar. A continued run takes the same road from its
    // rewards on, so a live run and a continued one offer the same rewards.
    static void BeginAfterDungeonComplete();
    // Queues a task that resolves the rewards of the journey dungeon at the index that are not
    // completed yet, one at a time, and completes after the last; nothing when none is open.
    static void QueueOpenRewards(int journeyDungeonIndex);
    // The next-dungeon preview, the shop/deck/go bar and the perk strip, and the shop tutorial
    // the first time.
    static void SetupBottomBar();
    // The bar's Go: refused with a toast while the hero's deck holds more cards than it may
    // (the queued work and the bar stay as they are); otherwise the between-dungeon screens
    // close and the journey goes on to its next location. Nothing unless the bar is up.
    static void Go();
    // Whether the bar is up, waiting for Go.
    static bool IsAtUpgradeBar();
};

} // namespace game
