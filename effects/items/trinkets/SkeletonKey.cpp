#include "effects/items/trinkets/SkeletonKey.h"

#include "audio/Sounds.h"
#include "core/ActionTask.h"
#include "core/Timeline.h"
#include "effects/base/EffectContext.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"
#include "rules/TileUtil.h"
#include "text/strings/Errors.h"

#include <memory>

namespace game
{

SkeletonKey::SkeletonKey() = default;

SkeletonKey::~SkeletonKey() = default;

Effect::TileList SkeletonKey::ValidTargets() const
{
    TileList targets;
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->Board == nullptr)
    {
        return targets;
    }
    for (const auto& tile : dungeon->Board->Tiles)
    {
        if (tile != nullptr && (tile->AsItem() != nullptr || tile->AsAbility() != nullptr))
        {
            targets.push_back(tile);
        }
    }
    return targets;
}

std::string SkeletonKey::GetCantActivateReason() const
{
    return StringResource::Errors::NO_VALID_TARGETS;
}

bool SkeletonKey::Apply(game::Tile* target)
{
    if (target != nullptr)
    {
        std::shared_ptr<game::Tile> kept = KeepAlive(target);
        Timeline::Instance().QueueAction(std::make_shared<ActionTask>(
            [kept] { TileUtil::RemoveFromBoardAndPutBackIntoDeckWithAnimation(kept); }));
    }
    ActionViews::Get().PlaySound(Sounds::GAIN_XP);
    if (DungeonState* dungeon = CurrentRun::Dungeon())
    {
        dungeon->UpdateGold(GOLD);
    }
    return target != nullptr && (target->AsItem() != nullptr || target->AsAbility() != nullptr);
}

} // namespace game
