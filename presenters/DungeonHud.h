#pragma once

#include "presenters/PresenterSlot.h"

namespace game
{

class Belt;
class Monster;

// The dungeon screen's heads-up widgets as the dungeon rules drive them: the top bar, the game
// information widget, the settings bar, the tile tooltip, the perk strip, the belt view and the
// narrator's notes on a boss. This base is the headless HUD, which shows nothing.
class DungeonHud
{
public:
    using Slot = PresenterSlot<DungeonHud>;
    static DungeonHud& Get() { return Slot::Get(); }

    virtual ~DungeonHud() = default;

    virtual void ShowTopBar() = 0;
    virtual void DismissTopBar() = 0;
    // In portrait the widget shows only when forced.
    virtual void ShowGameInfo(bool force) = 0;
    virtual void HideGameInfo() = 0;
    virtual void SyncGameInfo() = 0;
    virtual void HideSettingsBar() = 0;
    virtual void DismissTileToolTip(bool ignoreTimeScale) = 0;
    virtual void ShowPerkBar() = 0;
    virtual void HidePerkBar() = 0;
    // The belt view now shows this belt.
    virtual void AttachBeltView(Belt& belt) = 0;
    // Opens the narrator's notes on the boss; the caller does not wait for them to close.
    virtual void ShowBossNotes(Monster& boss) = 0;
};

template <> DungeonHud& PresenterSlot<DungeonHud>::Headless();

} // namespace game
