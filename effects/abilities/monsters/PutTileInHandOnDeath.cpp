#include "effects/abilities/monsters/PutTileInHandOnDeath.h"

#include "core/ActionTask.h"
#include "core/Timeline.h"
#include "effects/items/belt/PutTileInHand.h"
#include "engine/json/ObjectMapping.h"
#include "model/Monster.h"
#include "rules/DungeonUtil.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace game
{

PutTileInHandOnDeath::PutTileInHandOnDeath()
{
    InstallDeathAction();
}

PutTileInHandOnDeath::PutTileInHandOnDeath(std::string tileId) : _tileId(std::move(tileId))
{
    InstallDeathAction();
}

PutTileInHandOnDeath::~PutTileInHandOnDeath() = default;

void PutTileInHandOnDeath::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_tileId", _tileId);
}

// Unbound, the rule knows its monster only as the one whose specials hold it.
bool PutTileInHandOnDeath::IsOwnMonster(const Monster* monster) const
{
    if (monster == nullptr)
    {
        return false;
    }
    const auto& specials = monster->Specials;
    return std::any_of(specials.begin(), specials.end(),
                       [this](const auto& special) { return special.get() == this; });
}

void PutTileInHandOnDeath::InstallDeathAction()
{
    OnMonsterDeathAction = [this](Monster* monster)
    {
        if (!IsOwnMonster(monster))
        {
            return;
        }
        auto gift = std::make_shared<PutTileInHand>(_tileId);
        auto dead = std::static_pointer_cast<Monster>(monster->shared_from_this());
        Timeline::Instance().QueueAction(std::make_shared<ActionTask>(
            [gift, dead]
            {
                if (DungeonUtil::IsCurrentDungeonCompleted())
                {
                    return;
                }
                gift->SetTile(dead.get());
                gift->Apply();
            }));
    };
}

} // namespace game
