#include "ui/views/DungeonViewPresenters.h"

#include "model/TileExt.h"
#include "presenters/ActionViews.h"
#include "presenters/BattleAnimations.h"
#include "presenters/BoardActionViews.h"
#include "presenters/MinionViews.h"
#include "presenters/MonsterTraitViews.h"
#include "ui/battle/DrawnBattleAnimations.h"
#include "ui/views/DrawnBoardActionViews.h"
#include "ui/views/DrawnTileViewPresenters.h"
#include "ui/views/LiveViews.h"
#include "ui/views/TileViews.h"

#include <memory>

namespace game
{
namespace
{

// The action views' seam holds a pointer it does not own.
DrawnActionViews& Actions()
{
    static DrawnActionViews views;
    return views;
}

DrawnBoardActionViews& BoardActions()
{
    static DrawnBoardActionViews views;
    return views;
}

} // namespace

void DungeonViewPresenters::Install()
{
    TileViews::Install();
    LiveViews::ForgetLogged();
    ActionViews::Install(&Actions());
    BoardActionViews::Install(&BoardActions());
    MinionViews::Slot::Install(std::make_unique<DrawnMinionViews>());
    MonsterTraitViews::Slot::Install(std::make_unique<DrawnMonsterTraitViews>());
    BattleAnimations::Slot::Install(std::make_unique<DrawnBattleAnimations>());
}

void DungeonViewPresenters::Uninstall()
{
    TileExt::SetViewMaker({});
    ActionViews::Install(nullptr);
    BoardActionViews::Install(nullptr);
    MinionViews::Slot::Install(nullptr);
    MonsterTraitViews::Slot::Install(nullptr);
    BattleAnimations::Slot::Install(nullptr);
}

} // namespace game
