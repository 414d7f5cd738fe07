#include "rules/PostDungeon.h"

#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "presenters/BetweenDungeonScreens.h"
#include "presenters/DungeonHud.h"

namespace game
{

void PostDungeon::SetupBottomBar()
{
    BetweenDungeonScreens& screens = BetweenDungeonScreens::Get();
    screens.ShowNextDungeonPreview();
    screens.ShowUpgradeBar();
    DungeonHud::Get().ShowPerkBar();
    const auto& save = Storage::Instance().ActiveSave;
    if (save != nullptr && !save->HasSeenShopTutorial)
    {
        // TODO: the shop tutorial also becomes the run's current tutorial once the tutorials
        // exist.
        screens.ShowShopTutorial();
        save->HasSeenShopTutorial = true;
        save->Save(false);
    }
}

} // namespace game
