#pragma once

#include "presenters/DungeonHud.h"

namespace game
{

// DungeonHud with no screen: nothing is drawn and every wait ends at once.
class HeadlessDungeonHud : public DungeonHud
{
public:
    void ShowTopBar() override {}
    void DismissTopBar() override {}
    void ShowGameInfo(bool /*force*/) override {}
    void HideGameInfo() override {}
    void SyncGameInfo() override {}
    void HideSettingsBar() override {}
    void DismissTileToolTip(bool /*ignoreTimeScale*/) override {}
    void ShowPerkBar() override {}
    void HidePerkBar() override {}
    void AttachBeltView(Belt& /*belt*/) override {}
    void ShowBossNotes(Monster& /*boss*/) override {}
};

} // namespace game
