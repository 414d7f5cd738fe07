#include "effects/items/armor/BrigandArmor.h"

#include "effects/items/ActionSupport.h"
#include "effects/items/weapons/WeaponSupport.h"
#include "model/Hero.h"
#include "rules/HeroUtil.h"
#include "text/strings/Errors.h"

namespace game
{
namespace
{

bool HeroIsHidden()
{
    const Hero* hero = actions::DungeonHero();
    return hero != nullptr && HeroUtil::HasStealth(hero);
}

void TakeOffUnlessHidden(Tile* tile)
{
    if (!HeroIsHidden() && weapons::IsSelected(tile))
    {
        weapons::Deselect(tile);
    }
}

} // namespace

BrigandArmor::BrigandArmor() = default;

BrigandArmor::~BrigandArmor() = default;

void BrigandArmor::OnAfterAttackPhase()
{
    TakeOffUnlessHidden(GetTile());
}

void BrigandArmor::OnBattleEnd()
{
    TakeOffUnlessHidden(GetTile());
}

bool BrigandArmor::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return HeroIsHidden();
}

std::string BrigandArmor::GetCantActivateReason() const
{
    return StringResource::Errors::NEED_STEALTH_TO_USE;
}

void BrigandArmor::OnBuffAppliedToHero(Hero* /*hero*/, Buff* /*buff*/)
{
    actions::SyncTileView(GetTile());
}

} // namespace game
