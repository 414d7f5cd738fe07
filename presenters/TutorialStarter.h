#pragma once

#include "presenters/PresenterSlot.h"

namespace game
{

class Tile;

// The one-time tips, each explaining one mechanic the first time the player meets it.
enum class OneTimeTip
{
    ReplaceTile,
    VavivoviFlee,
    Regeneration,
    Corrupted,
    Poisoned,
    Piercing,
    Quick,
    Burned,
    Marked,
    Bleed,
    TagTeam,
    Push,
    Traps,
    BasicCompanion,
    Frozen,
    ArmoredUnit,
    FirstDeath,
    Stunned,
    Parry,
    CompanionLeveling,
    Shop,
    Prestige,
    Reward,
};

// How the rules and effects start the tutorials, which live above them: the tutorial folder
// installs the real starter at start-up. The headless base starts nothing, so a run without it
// (most tests) plays with no tutorial at all.
class TutorialStarter
{
public:
    using Slot = PresenterSlot<TutorialStarter>;

    virtual ~TutorialStarter() = default;
    static TutorialStarter& Get() { return Slot::Get(); }

    // Queues the tip's chain on the timeline, pointed at its subject where it has one (none
    // for the tips about the hero or the battle).
    virtual void BeginTip(OneTimeTip tip, Tile* subject) = 0;
    // The dungeon start's tutorial set-up: the first-run chain in its own dungeon, otherwise a
    // watcher for every tip not yet seen.
    virtual void InstallDungeonTutorials() = 0;
    // The shop tip on the between-dungeon bar, shown at once and marked seen.
    virtual void ShowShopTip() = 0;
};

template <> TutorialStarter& PresenterSlot<TutorialStarter>::Headless();

} // namespace game
