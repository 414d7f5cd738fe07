#include "effects/items/weapons/Sharur.h"

#include "audio/Sounds.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/abilities/GlobalStatListener.h"
#include "effects/items/weapons/WeaponSupport.h"
#include "model/Buff.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"
#include "rules/DungeonUtil.h"

#include <algorithm>

namespace game
{

Sharur::Sharur()
{
    OnBuffAppliedToMonsterAction = [this](Monster* monster, Buff* buff)
    {
        if (monster == nullptr || buff == nullptr || buff->Id != "Corrupted")
        {
            return;
        }
        const Tile* tile = GetTile();
        const game::GlobalStatListener* listener =
            DungeonUtil::GlobalStatListener(tile != nullptr ? tile->Provider : nullptr);
        if (listener == nullptr)
        {
            return;
        }
        // The listener has already recorded this application: one entry is the first.
        const auto guids = listener->BuffAppliedToMonsters(buff->Id);
        if (std::count(guids.begin(), guids.end(), monster->Guid) == 1)
        {
            ActionViews::Get().PlaySound(Sounds::COMBAT_BUFF_OFFENSIVE);
            weapons::ShowFx(*this, EffectsAssets::AttackUp);
        }
    };
}

Sharur::~Sharur() = default;

} // namespace game
