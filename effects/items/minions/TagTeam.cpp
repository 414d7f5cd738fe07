#include "effects/items/minions/TagTeam.h"

#include "audio/Sounds.h"
#include "effects/items/ActionSupport.h"
#include "effects/items/minions/MinionSupport.h"
#include "model/Belt.h"
#include "model/Hero.h"
#include "model/Minion.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"
#include "rules/ActiveHeroManager.h"
#include "rules/StealthUtil.h"
#include "tasks/SelectTileInBeltTask.h"

namespace game
{

TagTeam::TagTeam() = default;

TagTeam::~TagTeam() = default;

void TagTeam::OnHeroFinishedAttack()
{
    Hero* hero = actions::DungeonHero();
    Belt* belt = minions::HeroBeltOf(GetTile());
    if (hero == nullptr || belt == nullptr || GetTile() == nullptr)
    {
        return;
    }
    if (static_cast<Unit*>(ActiveHeroManager::Instance().ActiveUnit) != hero ||
        !belt->IsTileSelected(GetTile()))
    {
        return;
    }
    const auto minionsInBelt = belt->Minions();
    if (minionsInBelt.empty())
    {
        return;
    }
    if (hero->HasBuff("StealthBuff"))
    {
        StealthUtil::RemoveStealthFromHero();
    }
    ActionViews::Get().PlaySound(Sounds::VIDO_TAGTEAM);
    SelectTileInBeltTask::Execute(minionsInBelt.front().get(), belt, true);
}

} // namespace game
