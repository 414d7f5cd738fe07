#include "effects/items/weapons/BoneDagger.h"

#include "effects/items/ActionSupport.h"
#include "model/Hero.h"
#include "rules/HeroUtil.h"
#include "text/StringResource.h"
#include "text/strings/Items.h"

namespace game
{

BoneDagger::BoneDagger() = default;

BoneDagger::~BoneDagger() = default;

int BoneDagger::DamageAmount() const
{
    const Hero* hero = actions::DungeonHero();
    return hero != nullptr && HeroUtil::HasStealth(hero) ? STEALTH_BONUS : 0;
}

void BoneDagger::OnOtherTileAcquired(game::Tile* /*tile*/)
{
    actions::SyncTileView(GetTile());
}

std::string BoneDagger::Description() const
{
    return StringResource::Format(StringResource::Items::DRAGON_FANG_DESCRIPTION, STEALTH_BONUS);
}

} // namespace game
