#include "effects/abilities/stealth/Pickpocket.h"

#include "core/ActionTask.h"
#include "core/Timeline.h"
#include "effects/abilities/AbilitySupport.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "presenters/ActionViews.h"
#include "rules/HeroUtil.h"
#include "rules/StealthUtil.h"
#include "rules/TileUtil.h"
#include "tasks/AddCoinsTask.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"
#include "text/strings/Errors.h"

#include <memory>

namespace game
{

Pickpocket::Pickpocket() = default;

Pickpocket::~Pickpocket() = default;

bool Pickpocket::Apply(game::Tile* target)
{
    if (target == nullptr)
    {
        return false;
    }
    AddCoinsTask::Execute(GOLD_GAINED, abilities::DungeonOf(GetTile()), true);
    ActionViews::Get().ShowSpinningSprites(*target, GOLD_GAINED, "");
    const std::shared_ptr<game::Tile> kept = target->shared_from_this();
    Timeline::Instance().QueueAction(std::make_shared<ActionTask>(
        [kept] { TileUtil::RemoveFromBoardAndPutBackIntoDeckWithAnimation(kept); }));
    StealthUtil::RemoveStealthFromHero();
    return target->AsMonster() != nullptr;
}

std::string Pickpocket::Description() const
{
    return StringResource::Format(StringResource::Abilities::PICKPOCKET_DESCRIPTION, GOLD_GAINED);
}

bool Pickpocket::CanThisTileActivate(game::Tile* /*tile*/) const
{
    const game::Tile* tile = GetTile();
    return HeroUtil::HasStealth(abilities::HeroOf(tile)) && tile != nullptr &&
           !tile->GetValidTargets().empty();
}

std::string Pickpocket::GetCantActivateReason() const
{
    return StringResource::Errors::NEED_STEALTH_TO_USE;
}

} // namespace game
