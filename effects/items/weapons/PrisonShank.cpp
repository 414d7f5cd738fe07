#include "effects/items/weapons/PrisonShank.h"

#include "effects/items/ActionSupport.h"
#include "model/Hero.h"
#include "rules/HeroUtil.h"

namespace game
{

PrisonShank::PrisonShank() = default;

PrisonShank::~PrisonShank() = default;

int PrisonShank::ModifyCost(game::Tile* tileToCheck, int cost) const
{
    if (tileToCheck == nullptr || tileToCheck != GetTile())
    {
        return cost;
    }
    const Hero* hero = actions::DungeonHero();
    return hero != nullptr && HeroUtil::HasStealth(hero) ? cost - 1 : cost;
}

void PrisonShank::OnBuffAppliedToHero(Hero* /*hero*/, Buff* /*buff*/)
{
    actions::SyncTileView(GetTile());
}

void PrisonShank::OnBuffRemovedFromHero(Hero* /*hero*/, Buff* /*buff*/)
{
    actions::SyncTileView(GetTile());
}

} // namespace game
