#include "effects/items/trinkets/HolyGrenade.h"

#include "core/assets/loaders/EffectsAssets.h"
#include "effects/base/EffectContext.h"
#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DamageType.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "presenters/ActionViews.h"
#include "tasks/DealDamageTask.h"
#include "tasks/HealTask.h"
#include "text/StringResource.h"
#include "text/strings/Items.h"

#include <memory>
#include <vector>

namespace game
{

HolyGrenade::HolyGrenade() = default;

HolyGrenade::~HolyGrenade() = default;

void HolyGrenade::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("TARGET_DAMAGE", TARGET_DAMAGE);
    mapper.Field("HEALING_PER_MONSTER", HEALING_PER_MONSTER);
}

std::string HolyGrenade::Description() const
{
    return StringResource::Format(StringResource::Items::HOLY_GRENADE_DESCRIPTION, TARGET_DAMAGE,
                                  HEALING_PER_MONSTER);
}

bool HolyGrenade::Apply(game::Tile* target)
{
    if (target == nullptr)
    {
        return true;
    }
    std::vector<std::shared_ptr<game::Tile>> neighbours;
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon != nullptr && dungeon->Board != nullptr)
    {
        for (const auto& tile : dungeon->Board->AdjacentTiles(target))
        {
            if (tile != nullptr && tile->AsMonster() != nullptr)
            {
                neighbours.push_back(tile);
            }
        }
    }
    if (Hero* hero = actions::DungeonHero())
    {
        HealTask::Execute(hero, HEALING_PER_MONSTER * static_cast<int>(neighbours.size()), nullptr,
                          "");
    }
    const std::shared_ptr<game::Tile> kept = KeepAlive(target);
    ActionViews::Get().ShowFxOnTile(*target, EffectsAssets::SMITE);
    if (Monster* monster = target->AsMonster())
    {
        DealDamageTask::Execute(monster, nullptr, TARGET_DAMAGE, true, DamageType::Holy, true);
    }
    for (const auto& neighbour : neighbours)
    {
        // The flash stays on the monster that was hit first.
        ActionViews::Get().ShowFxOnTile(*target, EffectsAssets::SMITE);
        DealDamageTask::Execute(neighbour->AsMonster(), nullptr, TARGET_DAMAGE, true,
                                DamageType::Holy, true);
    }
    return true;
}

} // namespace game
